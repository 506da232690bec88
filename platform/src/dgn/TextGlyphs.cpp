#include "DgnPlatform/TextGlyphs.h"

#include <cmath>

#include "TextFont.h"

namespace standin {

using Bentley::CurveVector;
using Bentley::CurveVectorPtr;
using Bentley::DPoint2d;
using Bentley::DPoint3d;
using Bentley::ICurvePrimitive;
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
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}

/// Where the glyph run starts along the box: 0 for left, the middle for
/// centre, the end for right justifications.
double RunStart(TextElementJustification justification, double boxLength, double runLength) {
  const auto code = static_cast<unsigned>(justification);
  if (code >= 6 && code <= 8)
    return (boxLength - runLength) / 2;
  if (code >= 9 && code <= 14)
    return boxLength - runLength;
  return 0;
}

/// Places glyph outlines of one text: font units to storage units.
class GlyphPlacer {
 public:
  GlyphPlacer(const TextString& text, const text::Font& font)
      : m_text(text),
        m_descender(font.Descender()),
        m_scaleX(text.GetProperties().GetFontSize().x / (font.Ascender() - font.Descender())),
        m_scaleY(text.GetProperties().GetFontSize().y / (font.Ascender() - font.Descender())) {}

  double ScaleX() const { return m_scaleX; }

  /// The glyph's region with its origin at `penX` along the baseline.
  CurveVectorPtr Region(const std::vector<Contour>& contours, double penX) const {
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
      CurveVectorPtr region = CurveVector::Create(CurveVector::BOUNDARY_TYPE_ParityRegion);
      region->Add(Loop(contours[i], penX, CurveVector::BOUNDARY_TYPE_Outer));
      regions.push_back(region);
    }
    for (size_t i = 0; i < contours.size(); ++i) {
      if (depth[i] % 2 == 0)
        continue;
      // The hole belongs to the outer contour one level up that holds it.
      for (size_t j = 0; j < contours.size(); ++j)
        if (regionOf[j] != SIZE_MAX && depth[j] + 1 == depth[i] && Contains(contours[j], contours[i].front())) {
          regions[regionOf[j]]->Add(Loop(contours[i], penX, CurveVector::BOUNDARY_TYPE_Inner));
          break;
        }
    }
    if (regions.size() == 1)
      return regions.front();
    CurveVectorPtr glyph = CurveVector::Create(CurveVector::BOUNDARY_TYPE_UnionRegion);
    for (CurveVectorPtr& region : regions)
      glyph->Add(region);
    return glyph;
  }

 private:
  CurveVectorPtr Loop(const Contour& contour, double penX, CurveVector::BoundaryType type) const {
    Bentley::bvector<DPoint3d> points;
    points.reserve(contour.size() + 1);
    for (const DPoint2d& p : contour)
      points.push_back(m_text.ToWorld(penX + p.x * m_scaleX, (p.y - m_descender) * m_scaleY));
    points.push_back(points.front());
    return CurveVector::Create(type, ICurvePrimitive::CreateLineString(points));
  }

  const TextString& m_text;
  double m_descender, m_scaleX, m_scaleY;
};

/// The contours of a character cell's box, in font units.
std::vector<Contour> CellBox(double advance, const text::Font& font) {
  const double width = advance > 0 ? advance : font.Ascender() - font.Descender();
  return {{{0, font.Descender()}, {width, font.Descender()}, {width, font.Ascender()}, {0, font.Ascender()}}};
}

}  // namespace

std::vector<CurveVectorPtr> TextGlyphRegions(const TextString& text) {
  std::vector<CurveVectorPtr> glyphs;
  const Bentley::DPoint2d size = text.GetProperties().GetFontSize();
  if (!std::isfinite(size.x) || !std::isfinite(size.y) || size.x == 0 || size.y == 0)
    return glyphs;
  std::shared_ptr<text::Font> font = text::CurrentFont();
  if (!font)
    return glyphs;

  std::vector<std::shared_ptr<const text::GlyphOutline>> outlines;
  outlines.reserve(text.GetString().size());
  double runLength = 0;
  for (wchar_t character : text.GetString()) {
    outlines.push_back(font->Glyph(static_cast<char32_t>(character)));
    runLength += outlines.back()->advance;
  }
  GlyphPlacer placer(text, *font);
  double pen = RunStart(text.GetProperties().GetJustification(), text.GetBoxLength(), runLength * placer.ScaleX());
  const std::wstring& characters = text.GetString();
  for (size_t i = 0; i < characters.size(); ++i) {
    const text::GlyphOutline& glyph = *outlines[i];
    if (characters[i] != L' ') {
      std::shared_ptr<const text::GlyphOutline> missing;
      const std::vector<Contour>* contours = &glyph.contours;
      if (contours->empty()) {
        missing = font->MissingGlyph();
        contours = &missing->contours;
      }
      glyphs.push_back(placer.Region(contours->empty() ? CellBox(glyph.advance, *font) : *contours, pen));
    }
    pen += glyph.advance * placer.ScaleX();
  }
  return glyphs;
}

}  // namespace standin
