#include "DgnPlatformStandIn/TextGlyphs.h"

#include <cmath>
#include <functional>

#include "Geom/PolyfaceConstruction.h"
#include "TextFont.h"

namespace standin {

using Bentley::CurveVector;
using Bentley::CurveVectorPtr;
using Bentley::DPoint2d;
using Bentley::DPoint3d;
using Bentley::DVec3d;
using Bentley::ICurvePrimitive;
using Bentley::IFacetOptions;
using Bentley::IPolyfaceConstruction;
using Bentley::IPolyfaceConstructionPtr;
using Bentley::PolyfaceHeader;
using Bentley::PolyfaceHeaderPtr;
using Bentley::RotMatrix;
using Bentley::Transform;
using Bentley::DgnPlatform::TextElementJustification;
using Bentley::DgnPlatform::TextString;

namespace {

using Contour = std::vector<DPoint2d>;

/// Whether `p` lies inside the contour (even-odd rule).
bool Contains(const Contour& contour, DPoint2d p) {
  bool inside = false;
  for (size_t i = 0, j = contour.size() - 1; i < contour.size(); j = i++) {
    const DPoint2d& a = contour[i];
    const DPoint2d& b = contour[j];
    if ((a.y > p.y) != (b.y > p.y) &&
        p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}

/// Where the glyph run starts along the box: 0 for left, the middle for
/// centre, the end for right justifications.
double RunStart(TextElementJustification justification, double boxLength,
                double runLength) {
  const auto code = static_cast<unsigned>(justification);
  if (code >= 6 && code <= 8)
    return (boxLength - runLength) / 2;
  if (code >= 9 && code <= 14)
    return boxLength - runLength;
  return 0;
}

/// Places glyph outlines of one text: font units to storage units. A glyph
/// point (x, y) in font units, drawn with the pen at `penX` along the
/// baseline, goes to the text's (penX + x sx, (y - descender) sy).
class GlyphPlacer {
public:
  GlyphPlacer(const TextString& text, const text::Font& font)
      : m_text(text), m_descender(font.Descender()),
        m_scaleX(text.GetProperties().GetFontSize().x /
                 (font.Ascender() - font.Descender())),
        m_scaleY(text.GetProperties().GetFontSize().y /
                 (font.Ascender() - font.Descender())) {}

  double ScaleX() const { return m_scaleX; }

  /// The glyph's region in storage units, its origin at `penX`.
  CurveVectorPtr Region(const std::vector<Contour>& contours,
                        double penX) const {
    return NestedRegion(contours, [&](DPoint2d p) {
      return m_text.ToWorld(penX + p.x * m_scaleX,
                            (p.y - m_descender) * m_scaleY);
    });
  }

  /// The glyph's region in font units, raised by the descender so that it
  /// stands on y = 0 (the region Placement() places).
  CurveVectorPtr FontRegion(const std::vector<Contour>& contours) const {
    return NestedRegion(contours, [&](DPoint2d p) {
      return DPoint3d{p.x, p.y - m_descender, 0};
    });
  }

  /// The transform from FontRegion's space to storage units with the pen
  /// at `penX`.
  Transform Placement(double penX) const {
    RotMatrix matrix = m_text.GetRotMatrix();
    matrix = RotMatrix::FromColumnVectors(
        DVec3d::FromScale(matrix.GetColumn(0), m_scaleX),
        DVec3d::FromScale(matrix.GetColumn(1), m_scaleY), matrix.GetColumn(2));
    return Transform::From(matrix, m_text.ToWorld(penX, 0));
  }

private:
  /// Contours grouped by nesting into parity regions (an outer contour and
  /// the contours directly inside it), one region or a union of several;
  /// `place` gives each contour point its place.
  template <class Place>
  static CurveVectorPtr NestedRegion(const std::vector<Contour>& contours,
                                     Place place) {
    // Nesting depth of each contour: how many others hold its first point.
    std::vector<size_t> depth(contours.size(), 0);
    for (size_t i = 0; i < contours.size(); ++i)
      for (size_t j = 0; j < contours.size(); ++j)
        if (i != j && Contains(contours[j], contours[i].front()))
          ++depth[i];
    std::vector<CurveVectorPtr> regions;
    std::vector<size_t> regionOf(contours.size(), SIZE_MAX);
    for (size_t i = 0; i < contours.size(); ++i) {
      if (depth[i] % 2 != 0)
        continue;
      regionOf[i] = regions.size();
      CurveVectorPtr region =
          CurveVector::Create(CurveVector::BOUNDARY_TYPE_ParityRegion);
      region->Add(Loop(contours[i], place, CurveVector::BOUNDARY_TYPE_Outer));
      regions.push_back(region);
    }
    for (size_t i = 0; i < contours.size(); ++i) {
      if (depth[i] % 2 == 0)
        continue;
      // The hole belongs to the outer contour one level up that holds it.
      for (size_t j = 0; j < contours.size(); ++j)
        if (regionOf[j] != SIZE_MAX && depth[j] + 1 == depth[i] &&
            Contains(contours[j], contours[i].front())) {
          regions[regionOf[j]]->Add(
              Loop(contours[i], place, CurveVector::BOUNDARY_TYPE_Inner));
          break;
        }
    }
    if (regions.size() == 1)
      return regions.front();
    CurveVectorPtr glyph =
        CurveVector::Create(CurveVector::BOUNDARY_TYPE_UnionRegion);
    for (CurveVectorPtr& region : regions)
      glyph->Add(region);
    return glyph;
  }

  template <class Place>
  static CurveVectorPtr Loop(const Contour& contour, Place place,
                             CurveVector::BoundaryType type) {
    Bentley::bvector<DPoint3d> points;
    points.reserve(contour.size() + 1);
    for (const DPoint2d& p : contour)
      points.push_back(place(p));
    points.push_back(points.front());
    return CurveVector::Create(type, ICurvePrimitive::CreateLineString(points));
  }

  const TextString& m_text;
  double m_descender, m_scaleX, m_scaleY;
};

/// The contours of a character cell's box, in font units.
std::vector<Contour> CellBox(double advance, const text::Font& font) {
  const double width =
      advance > 0 ? advance : font.Ascender() - font.Descender();
  return {{{0, font.Descender()},
           {width, font.Descender()},
           {width, font.Ascender()},
           {0, font.Ascender()}}};
}

/// One character other than the space, as the text draws it.
struct PlacedGlyph {
  /// The outline whose contours the character draws: its own glyph's, or
  /// the missing-character glyph's when its own has none.
  std::shared_ptr<const text::GlyphOutline> outline;
  /// Neither outline has contours: the character draws its cell's box.
  bool cellBox = false;
  /// The character's own advance, font units.
  double advance = 0;
  /// Where the pen stands along the baseline, storage units.
  double penX = 0;
  /// The character's index in the string.
  size_t index = 0;
};

/// The drawn characters of the text, laid out as the header says; none when
/// the text has no size or no font.
std::vector<PlacedGlyph> LayOut(const TextString& text,
                                std::shared_ptr<text::Font>& font) {
  std::vector<PlacedGlyph> placed;
  const Bentley::DPoint2d size = text.GetProperties().GetFontSize();
  if (!std::isfinite(size.x) || !std::isfinite(size.y) || size.x == 0 ||
      size.y == 0)
    return placed;
  font = text::CurrentFont();
  if (!font)
    return placed;
  const std::wstring& characters = text.GetString();
  std::vector<std::shared_ptr<const text::GlyphOutline>> outlines;
  outlines.reserve(characters.size());
  double runLength = 0;
  for (wchar_t character : characters) {
    outlines.push_back(font->Glyph(static_cast<char32_t>(character)));
    runLength += outlines.back()->advance;
  }
  const GlyphPlacer placer(text, *font);
  double pen = RunStart(text.GetProperties().GetJustification(),
                        text.GetBoxLength(), runLength * placer.ScaleX());
  for (size_t i = 0; i < characters.size(); ++i) {
    const std::shared_ptr<const text::GlyphOutline>& glyph = outlines[i];
    if (characters[i] != L' ') {
      PlacedGlyph drawn;
      drawn.outline = glyph->contours.empty() ? font->MissingGlyph() : glyph;
      if (drawn.outline->contours.empty()) {
        drawn.outline = glyph;
        drawn.cellBox = true;
      }
      drawn.advance = glyph->advance;
      drawn.penX = pen;
      drawn.index = i;
      placed.push_back(std::move(drawn));
    }
    pen += glyph->advance * placer.ScaleX();
  }
  return placed;
}

/// The contours a placed character draws.
std::vector<Contour> ContoursOf(const PlacedGlyph& glyph,
                                const text::Font& font) {
  return glyph.cellBox ? CellBox(glyph.advance, font) : glyph.outline->contours;
}

/// The facets of one region with the options' normals and edge hiding;
/// null when it has no area.
PolyfaceHeaderPtr Faceted(const CurveVector& region,
                          const IFacetOptions& options) {
  IPolyfaceConstructionPtr builder = IPolyfaceConstruction::Create(options);
  if (!builder->AddRegion(region))
    return PolyfaceHeaderPtr();
  return builder->GetClientMeshPtr();
}

/// `facets` placed by `placement` into `placed`, whose arrays are reused:
/// points transformed, normals by the inverse transpose and turned with a
/// mirror, so that they agree with the faces' winding as facets of the
/// placed region would.
void PlaceInto(PolyfaceHeader& placed, const PolyfaceHeader& facets,
               const Transform& placement, const RotMatrix& normalMatrix,
               double determinant) {
  placed.Point().resize(facets.Point().size());
  placed.Point().SetActive(facets.Point().Active());
  placement.Multiply(placed.Point().data(), facets.Point().data(),
                     facets.Point().size());
  placed.Normal() = facets.Normal();
  placed.PointIndex() = facets.PointIndex();
  placed.NormalIndex() = facets.NormalIndex();
  for (DVec3d& normal : placed.Normal()) {
    normalMatrix.Multiply(normal);
    normal.Normalize();
    if (determinant < 0)
      normal.Negate();
  }
}

/// The polyface this thread places glyphs into, its arrays kept from text
/// to text; a fresh one while the kept one is handed over (a visit that
/// draws text again).
class PlacedGlyphBuffer {
public:
  PlacedGlyphBuffer() : m_held(!Kept().inUse) {
    if (m_held)
      Kept().inUse = true;
    else
      m_own = PolyfaceHeader::CreateVariableSizeIndexed();
  }
  ~PlacedGlyphBuffer() {
    if (m_held)
      Kept().inUse = false;
  }
  PlacedGlyphBuffer(const PlacedGlyphBuffer&) = delete;
  PlacedGlyphBuffer& operator=(const PlacedGlyphBuffer&) = delete;

  PolyfaceHeader& Get() { return m_held ? *Kept().polyface : *m_own; }

private:
  struct Slot {
    PolyfaceHeaderPtr polyface = PolyfaceHeader::CreateVariableSizeIndexed();
    bool inUse = false;
  };
  static Slot& Kept() {
    thread_local Slot slot;
    return slot;
  }

  bool m_held;
  PolyfaceHeaderPtr m_own;
};

/// A quad over the character's cell, for a character whose glyph gives no
/// facets.
PolyfaceHeaderPtr CellQuad(const TextString& text, size_t index) {
  const Bentley::DPoint2d size = text.GetProperties().GetFontSize();
  const double x = size.x * static_cast<double>(index);
  PolyfaceHeaderPtr quad = PolyfaceHeader::CreateVariableSizeIndexed();
  quad->Point().assign({text.ToWorld(x, 0), text.ToWorld(x + size.x, 0),
                        text.ToWorld(x + size.x, size.y),
                        text.ToWorld(x, size.y)});
  quad->AddIndexedFacet(Bentley::bvector<int>{1, 2, 3, 4});
  return quad;
}

} // namespace

std::vector<CurveVectorPtr> TextGlyphRegions(const TextString& text) {
  std::vector<CurveVectorPtr> glyphs;
  std::shared_ptr<text::Font> font;
  const std::vector<PlacedGlyph> placed = LayOut(text, font);
  if (placed.empty())
    return glyphs;
  const GlyphPlacer placer(text, *font);
  glyphs.reserve(placed.size());
  for (const PlacedGlyph& glyph : placed)
    glyphs.push_back(placer.Region(ContoursOf(glyph, *font), glyph.penX));
  return glyphs;
}

void ForEachTextGlyphPolyface(
    const TextString& text, const IFacetOptions& options,
    const std::function<void(const PolyfaceHeader&)>& visit) {
  std::shared_ptr<text::Font> font;
  const std::vector<PlacedGlyph> placed = LayOut(text, font);
  if (placed.empty())
    return;
  const GlyphPlacer placer(text, *font);
  const Transform origin = placer.Placement(0);
  const RotMatrix matrix = origin.Matrix();
  RotMatrix inverse, normalMatrix;
  const bool invertible = inverse.InverseOf(matrix);
  normalMatrix.TransposeOf(inverse);
  const double determinant = matrix.Determinant();
  // The facets of a region of straight loops depend on the options only
  // through their normals and edge hiding.
  const unsigned layout = (options.GetNormalsRequired() ? 1u : 0u) |
                          (options.GetEdgeHiding() ? 2u : 0u);
  PlacedGlyphBuffer buffer;
  PolyfaceHeader& reused = buffer.Get();
  for (const PlacedGlyph& glyph : placed) {
    if (invertible) {
      const auto faceted = [&] {
        return Faceted(*placer.FontRegion(ContoursOf(glyph, *font)), options);
      };
      // Handed over by reference: a std::function of the lambda itself
      // would allocate its captures for every glyph.
      const PolyfaceHeaderPtr facets =
          font->Facets(*glyph.outline, layout | (glyph.cellBox ? 4u : 0u),
                       std::cref(faceted));
      if (facets.IsValid()) {
        PlaceInto(reused, *facets, placer.Placement(glyph.penX), normalMatrix,
                  determinant);
        visit(reused);
        continue;
      }
    } else if (const PolyfaceHeaderPtr drawn =
                   Faceted(*placer.Region(ContoursOf(glyph, *font), glyph.penX),
                           options);
               drawn.IsValid()) {
      visit(*drawn);
      continue;
    }
    visit(*CellQuad(text, glyph.index));
  }
}

std::vector<PolyfaceHeaderPtr>
TextGlyphPolyfaces(const TextString& text, const IFacetOptions& options) {
  std::vector<PolyfaceHeaderPtr> polyfaces;
  ForEachTextGlyphPolyface(text, options, [&](const PolyfaceHeader& glyph) {
    polyfaces.push_back(glyph.Clone());
  });
  return polyfaces;
}

} // namespace standin
