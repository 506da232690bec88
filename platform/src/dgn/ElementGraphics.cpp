/*
 * Walks one element recursively and hands its graphics to a caller-supplied processor as curves,
 * text, polyfaces or solid entities. ElementGraphicsOutput::Process checks the element data and
 * finds the file used for shared cell lookup, then an Output object dispatches on the element
 * kind. Each element or script piece announces its transform and display parameters before its
 * geometry, so a processor must apply the latest announcement to whatever follows. Geometry is
 * passed in local coordinates, with nested placements combined only in the announced transform.
 * The processor's answers steer the form of the output: a refused string becomes glyph facets, and
 * a refused filled region becomes facets or a plain outline.
 */
#include "DgnPlatform/ElementGraphics.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "DgnPlatform/AreaPattern.h"
#include "DgnPlatform/DgnModel.h"
#include "DgnPlatform/DgnPlatformLib.h"
#include "DgnPlatformStandIn/ElementGeometry.h"
#include "DgnPlatformStandIn/TextGlyphs.h"
#include "dgn/SharedCellDefinitions.h"
#include "geom/PlanarTriangulation.h"
#include "geom/PlaneFrame.h"

namespace Bentley {
namespace DgnPlatform {

using standin::ElementData;
using standin::ElementKind;
using standin::GraphicsParams;

IElementGraphicsProcessor::~IElementGraphicsProcessor() = default;
void IElementGraphicsProcessor::AnnounceTransform(const Transform*) {}
ElemDisplayParams::ElemDisplayParams(const standin::GraphicsParams& params)
    : m_level(params.level), m_lineColor(params.lineColor),
      m_lineColorTBGR(params.lineColorTBGR), m_fillColor(params.fillColor),
      m_fillColorTBGR(params.fillColorTBGR),
      m_transparency(params.transparency), m_fillDisplay(params.fillDisplay),
      m_weight(params.weight) {}

void IElementGraphicsProcessor::AnnounceDisplayParams(
    const ElemDisplayParams&) {}
// ERROR means "not handled" and is what triggers a fallback: DrawText goes on to draw the
// background box and glyphs when it gets this result.
BentleyStatus IElementGraphicsProcessor::ProcessTextString(const TextString&) {
  return ERROR;
}
// For a filled region, ERROR makes Curves try facets or an unfilled outline. For other curves the
// result is ignored.
BentleyStatus IElementGraphicsProcessor::ProcessCurveVector(const CurveVector&,
                                                            bool) {
  return ERROR;
}
BentleyStatus
IElementGraphicsProcessor::ProcessSolidKernelEntity(const ISolidKernelEntity&) {
  return ERROR;
}
BentleyStatus IElementGraphicsProcessor::ProcessPolyface(const PolyfaceQuery&) {
  return ERROR;
}

namespace {

// Returns a pointer into the element's own payload, so it must not outlive the data. Callers test
// it for null before use.
template <class T> const T* PayloadOf(const ElementData& data) {
  return standin::PayloadIf<T>(data.payload);
}

GraphicsParams ParamsOf(const ElementData& data) {
  const MSElement& el = *data.Element();
  GraphicsParams params;
  params.level = el.GetLevel();
  params.lineColor = el.GetColor();
  // Without a solid fill the fill color repeats the line color, so the field always holds a color
  // of the element; fillDisplay tells the two cases apart.
  params.fillColor = data.fill.solid ? data.fill.fillColor : el.GetColor();
  params.transparency = el.GetTransparency();
  params.fillDisplay = data.fill.solid ? 1 : 0;
  params.weight = el.GetWeight();
  return params;
}

// A copy of the curves with every arc and B-spline replaced by the line
// string of its stroke points.
CurveVectorPtr Stroked(const CurveVector& curves,
                       const IFacetOptions& options) {
  // The boundary type is carried over so that the stroked copy still counts as the same kind of
  // path or region.
  CurveVectorPtr out = CurveVector::Create(curves.GetBoundaryType());
  for (const ICurvePrimitivePtr& primitive : curves) {
    if (primitive.IsNull())
      continue;
    if (const CurveVector* child = primitive->GetChildCurveVectorCP()) {
      // Nested loops are stroked recursively and added as children, which keeps the outer and
      // inner loops of a region separate.
      out->Add(Stroked(*child, options));
    } else if (primitive->GetArcCP() != nullptr ||
               primitive->GetBsplineCurveCP() != nullptr) {
      bvector<DPoint3d> points;
      IPolyfaceConstruction::StrokePrimitive(*primitive, options, points);
      out->Add(ICurvePrimitive::CreateLineString(points));
    } else {
      // Cloning keeps the result independent of the stored primitives.
      out->Add(primitive->Clone());
    }
  }
  return out;
}

// The hatch lines of a region: parallel lines `spacing` apart at `angle` in
// the region's plane, clipped to the region.
std::vector<CurveVectorPtr> HatchLines(const CurveVector& region,
                                       const IFacetOptions& options,
                                       double angle, double spacing) {
  std::vector<CurveVectorPtr> lines;
  std::vector<bvector<DPoint3d>> loops;
  // Joins the stroke points of all primitives in one loop into a single polygon. Fewer than three
  // points enclose no area, so such a loop is dropped.
  auto strokeLoop = [&](const CurveVector& loop) {
    bvector<DPoint3d> points;
    for (const ICurvePrimitivePtr& primitive : loop)
      if (primitive.IsValid())
        IPolyfaceConstruction::StrokePrimitive(*primitive, options, points);
    if (points.size() >= 3)
      loops.push_back(std::move(points));
  };
  if (region.IsClosedPath()) {
    strokeLoop(region);
  } else if (region.IsParityRegion()) {
    for (const ICurvePrimitivePtr& child : region)
      if (child.IsValid() && child->GetChildCurveVectorCP() != nullptr)
        strokeLoop(*child->GetChildCurveVectorCP());
  }
  if (loops.empty())
    return lines;
  // The first loop sets the plane for the whole region, and the other loops are projected onto it.
  // If its points are collinear the normal has zero length, no plane exists and no hatching is
  // made.
  DVec3d normal =
      Bentley::geomdetail::NewellNormal(loops[0].data(), loops[0].size());
  if (normal.Normalize() == 0.0)
    return lines;
  const auto frame =
      Bentley::geomdetail::PlaneFrame::FromOriginAndNormal(loops[0][0], normal);
  std::vector<planar::Loop> flat;
  for (const auto& loop : loops) {
    planar::Loop projected;
    for (const DPoint3d& p : loop)
      projected.push_back(frame.Project(p));
    flat.push_back(std::move(projected));
  }
  // The region's extent across and along the hatch direction.
  const double c = std::cos(angle), s = std::sin(angle);
  // The limits start inverted so that the first point replaces all of them.
  double acrossLow = 1e300, acrossHigh = -1e300, alongLow = 1e300,
         alongHigh = -1e300;
  for (const auto& loop : flat) {
    for (const DPoint2d& p : loop) {
      // Rotates the point into hatch axes. At an angle of 90 degrees c is 0 and s is 1, so the
      // point (3, 7) gets along 7 and across -3.
      const double along = p.x * c + p.y * s, across = -p.x * s + p.y * c;
      acrossLow = std::min(acrossLow, across);
      acrossHigh = std::max(acrossHigh, across);
      alongLow = std::min(alongLow, along);
      alongHigh = std::max(alongHigh, along);
    }
  }
  // The negated test also catches a NaN spacing. The substitute is a tenth of the larger extent: a
  // region 20 by 5 in hatch axes gets a spacing of 2.
  if (!(spacing > 0.0))
    spacing = std::max(acrossHigh - acrossLow, alongHigh - alongLow) / 10.0;
  // Spacing is still not positive here when the region has no extent, and the loop below would
  // then never advance. The ratio limit bounds the number of lines, and with it time and memory,
  // when the spacing is tiny against the region.
  if (!(spacing > 0.0) || (acrossHigh - acrossLow) / spacing > 10000.0)
    return lines;
  std::vector<std::pair<DPoint2d, DPoint2d>> segments;
  // Lines sit on whole multiples of the spacing rather than at the region's edge. With acrossLow
  // -3 and spacing 2, ceil(-1.5) is -1, so the first line is at -2, followed by 0 and 2.
  for (double across = std::ceil(acrossLow / spacing) * spacing;
       across <= acrossHigh; across += spacing) {
    // Turns hatch axes back into plane coordinates, the inverse of the rotation above: along 7 and
    // across -3 at 90 degrees give (3, 7) again. Both ends span the full extent, so clipping alone
    // decides where a line stops.
    const DPoint2d a{alongLow * c - across * s, alongLow * s + across * c};
    const DPoint2d b{alongHigh * c - across * s, alongHigh * s + across * c};
    // Clipping appends to segments, and one line can yield several pieces where it crosses a hole
    // or a concave edge.
    planar::ClipSegmentToRegion(flat, a, b, segments);
  }
  for (const auto& [a, b] : segments) {
    lines.push_back(
        CurveVector::Create(CurveVector::BOUNDARY_TYPE_Open,
                            ICurvePrimitive::CreateLine(DSegment3d::From(
                                frame.Unproject(a), frame.Unproject(b)))));
  }
  return lines;
}

// The polyface of one quadrilateral face.
PolyfaceHeaderPtr QuadPolyface(const std::array<DPoint3d, 4>& corners) {
  PolyfaceHeaderPtr quad = PolyfaceHeader::CreateVariableSizeIndexed();
  quad->Point().assign(corners.begin(), corners.end());
  // Facet indices are one-based, so 1 to 4 name the four points just assigned. The corners must
  // run around the face in order.
  quad->AddIndexedFacet(bvector<int>{1, 2, 3, 4});
  return quad;
}

// Carries the state of one Process call. It borrows the processor and the file, which must outlive
// it, and owns only the default facet options.
class Output {
public:
  Output(IElementGraphicsProcessor& processor, DgnFile* file)
      : m_processor(processor), m_file(file),
        m_defaultOptions(IFacetOptions::Create()) {}

  // Announces first, then dispatches on the kind. The placement is null at top level; inside a
  // shared cell it points to a local variable of Instance, so a processor that needs it after the
  // call must copy the transform, not keep the pointer.
  void Element(const ElementData& data, const Transform* placement, int depth) {
    Announce(placement, ParamsOf(data));
    switch (data.kind) {
    case ElementKind::NormalCell:
    case ElementKind::TextNode:
    case ElementKind::Dimension:
      // Children take the same placement and depth, since these containers add no transform of
      // their own here. Each child announces its own parameters, replacing those of the container.
      for (const auto& child : data.children)
        if (child != nullptr)
          Element(*child, placement, depth);
      return;
    case ElementKind::SharedCellInstance:
      Instance(data, placement, depth);
      return;
    case ElementKind::Text:
      Text(data);
      return;
    case ElementKind::MultiLine:
      MultiLine(data);
      return;
    case ElementKind::Mesh:
      if (const auto* mesh = PayloadOf<standin::MeshPayload>(data);
          mesh != nullptr && mesh->polyface.IsValid())
        m_processor.ProcessPolyface(*mesh->polyface);
      return;
    case ElementKind::SolidPrimitive:
    case ElementKind::MeshedSolidPrimitive:
      if (const auto* solid = PayloadOf<standin::SolidPrimitivePayload>(data);
          solid != nullptr && solid->primitive.IsValid())
        Facets([&](IPolyfaceConstruction& builder) {
          return builder.AddSolidPrimitive(*solid->primitive);
        });
      return;
    case ElementKind::BsplineSurface:
      if (const auto* surface = PayloadOf<standin::BsplineSurfacePayload>(data);
          surface != nullptr && surface->surface.IsValid())
        Facets([&](IPolyfaceConstruction& builder) {
          return builder.AddBsplineSurface(*surface->surface);
        });
      return;
    case ElementKind::Brep:
    case ElementKind::BrepWithMesh:
      if (const auto* body = PayloadOf<standin::BrepPayload>(data))
        Body(*body);
      return;
    case ElementKind::Extended:
      if (const auto* script = PayloadOf<standin::GraphicsScriptPayload>(data))
        Script(*script, placement);
      return;
    // Any kind not listed above is treated as curves and draws nothing if it yields none, so a new
    // kind with other geometry needs its own case.
    default:
      if (CurveVectorPtr curves = standin::CurvesOf(data); curves.IsValid())
        Curves(*curves, data.fill.solid, data.fill.pattern);
      return;
    }
  }

private:
  // The processor's options win when it supplies them; otherwise the defaults owned by this object
  // are used, so the reference stays valid without the caller holding it.
  const IFacetOptions& Options() {
    IFacetOptions* options = m_processor.GetFacetOptions();
    return options != nullptr ? *options : *m_defaultOptions;
  }

  void Announce(const Transform* placement, const GraphicsParams& params) {
    m_processor.AnnounceTransform(placement);
    m_processor.AnnounceDisplayParams(ElemDisplayParams(params));
  }

  // The add callback fills the builder and reports whether it succeeded; on failure no polyface is
  // sent. The processor is asked first, so declined facets cost no meshing.
  template <class Add> void Facets(Add add) {
    if (!m_processor.ProcessAsFacets(true))
      return;
    IPolyfaceConstructionPtr builder = IPolyfaceConstruction::Create(Options());
    if (add(*builder))
      m_processor.ProcessPolyface(*builder->GetClientMeshPtr());
  }

  void Curves(const CurveVector& stored, bool filled, bool patterned) {
    CurveVectorPtr curves = m_processor.ProcessCurvesExactly()
                                ? stored.Clone()
                                : Stroked(stored, Options());
    const bool region = stored.IsAnyRegionType();
    // Fill is requested only for regions, as open curves enclose nothing. If a filled region is
    // refused, facets of it are tried, and a processor that also declines facets is offered the
    // same curves once more without fill.
    if (m_processor.ProcessCurveVector(*curves, filled && region) != SUCCESS &&
        filled && region) {
      if (m_processor.ProcessAsFacets(true)) {
        IPolyfaceConstructionPtr builder =
            IPolyfaceConstruction::Create(Options());
        // The facets are built from the stored curves, not from the copy that may already be
        // stroked.
        if (builder->AddRegion(stored))
          m_processor.ProcessPolyface(*builder->GetClientMeshPtr());
      } else {
        m_processor.ProcessCurveVector(*curves, false);
      }
    }
    // Hatching is independent of the fill outcome, so a region can get both. Angle and spacing
    // come from default-created pattern parameters, and HatchLines derives a spacing if that one
    // is not positive.
    if (patterned && region && m_processor.ProcessPatternHatching()) {
      PatternParamsPtr params = PatternParams::Create();
      for (const CurveVectorPtr& line : HatchLines(
               stored, Options(), params->primaryAngle, params->primarySpacing))
        m_processor.ProcessCurveVector(*line, false);
    }
  }

  void MultiLine(const ElementData& data) {
    const auto* line = PayloadOf<standin::MultiLinePayload>(data);
    if (line == nullptr)
      return;
    for (const auto& profile : standin::MultiLineProfileLines(*line)) {
      CurveVectorPtr curves = CurveVector::Create(
          CurveVector::BOUNDARY_TYPE_Open,
          ICurvePrimitive::CreateLineString(profile.data(), profile.size()));
      m_processor.ProcessCurveVector(*curves, false);
    }
  }

  void Text(const ElementData& data) {
    if (const auto* text = PayloadOf<standin::TextPayload>(data))
      DrawText(standin::TextStringOf(*text));
  }

  void DrawText(const TextString& string) {
    // The string is offered only when the processor wants strings, and a failure falls through to
    // the drawing below.
    if (m_processor.ProcessTextAsString() &&
        m_processor.ProcessTextString(string) == SUCCESS)
      return;
    // A text of no size (or of a size that is no number) has no box and no
    // glyph to draw.
    const DPoint2d fontSize = string.GetProperties().GetFontSize();
    if (!std::isfinite(fontSize.x) || !std::isfinite(fontSize.y) ||
        fontSize.x == 0 || fontSize.y == 0)
      return;
    // The background goes out before the glyphs, so a processor that paints in order of arrival
    // keeps the text on top.
    if (string.GetProperties().ShouldUseBackground())
      m_processor.ProcessPolyface(*QuadPolyface(string.GetBoxCorners()));
    standin::ForEachTextGlyphPolyface(string, Options(),
                                      [this](const PolyfaceHeader& glyph) {
                                        m_processor.ProcessPolyface(glyph);
                                      });
  }

  void Instance(const ElementData& data, const Transform* placement,
                int depth) {
    const auto* instance = PayloadOf<standin::SharedCellPayload>(data);
    // Depth counts only shared cell instances, and the limit also ends a definition that contains
    // itself. If the limit were 3, instances at depths 0 and 1 would expand and one at depth 2
    // would draw nothing.
    if (instance == nullptr || depth + 1 >= standin::detail::kMaxNesting)
      return;
    ElementRefP definition = standin::detail::FindSharedCellDefinition(
        instance->definitionId, m_file);
    const standin::ElementDataPtr definitionData =
        definition != nullptr ? definition->GetData() : nullptr;
    if (definitionData == nullptr)
      return;
    Transform local = instance->placement.ToTransform();
    // The enclosing placement stands on the left, so a point passes through this instance's
    // placement first. With a shift of 5 inside an outer scale of 2, x = 1 becomes 6 and then 12.
    if (placement != nullptr)
      local = Transform::FromProduct(*placement, local);
    for (const auto& child : definitionData->children)
      if (child != nullptr)
        Element(*child, &local, depth + 1);
  }

  void Body(const standin::BrepPayload& body) {
    if (!m_processor.ProcessBodiesAsEntities())
      return;
    ISolidKernelEntityPtr entity;
    // Empty data is passed as a null pointer with size 0.
    const Byte* bytes = body.data.empty() ? nullptr : body.data.data();
    if (DgnPlatformLib::GetHost()
                .GetSolidsKernelAdmin()
                .RestoreEntityFromMemory(
                    entity, bytes, static_cast<UInt32>(body.data.size()),
                    body.kind, body.transform) == SUCCESS &&
        entity.IsValid())
      m_processor.ProcessSolidKernelEntity(*entity);
  }

  // Each piece announces its own transform and parameters, replacing those Element announced for
  // the whole element.
  void Script(const standin::GraphicsScriptPayload& script,
              const Transform* placement) {
    for (const standin::GraphicsPiece& piece : script.pieces) {
      Transform local = piece.transform.value_or(Transform::FromIdentity());
      if (placement != nullptr)
        local = Transform::FromProduct(*placement, local);
      // Null is announced only if neither the piece nor its surroundings has a transform, matching
      // how top-level elements are announced.
      const bool identity =
          placement == nullptr && !piece.transform.has_value();
      Announce(identity ? nullptr : &local, piece.params);
      using Kind = standin::GraphicsPiece::Kind;
      switch (piece.kind) {
      case Kind::Curves:
        if (piece.curves.IsValid())
          Curves(*piece.curves, piece.filled, false);
        break;
      case Kind::Polyface:
        if (piece.polyface.IsValid())
          m_processor.ProcessPolyface(*piece.polyface);
        break;
      case Kind::Body:
        Body(piece.body);
        break;
      case Kind::Text:
        // The text is made at the origin with size 1 by 1, leaving position and scale to the
        // piece's announced transform.
        DrawText(
            TextString(WString(piece.text), DPoint3d{0, 0, 0},
                       RunPropertiesBase(0, DPoint2d{1, 1},
                                         TextElementJustification::LeftBaseline,
                                         piece.background)));
        break;
      }
    }
  }

  IElementGraphicsProcessor& m_processor;
  DgnFile* m_file;
  IFacetOptionsPtr m_defaultOptions;
};

} // namespace

void ElementGraphicsOutput::Process(const ElementHandle& element,
                                    IElementGraphicsProcessor& processor,
                                    DgnModelRef* modelRef) {
  const ElementData* data = element.GetData();
  // The header is read for level, color and weight before any dispatch, so data too short to hold
  // one is rejected here.
  if (data == nullptr || data->bytes.size() < MSElement::kHeaderSize)
    return;
  // An explicit model decides which file shared cell definitions are looked up in; without one,
  // the element's own file is used.
  DgnFile* file = modelRef != nullptr ? modelRef->GetDgnFileP()
                                      : standin::detail::FileOf(element);
  Output(processor, file).Element(*data, nullptr, 0);
}

} // namespace DgnPlatform
} // namespace Bentley
