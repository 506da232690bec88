/*
 * Converts between stored elements and curves, and computes, transforms and flattens element
 * geometry. CurvesOf turns an element into curves, and ElementFromCurves goes the other way, with
 * an optional template for symbology. GeometryRange measures through CurvesOf where it can and
 * through the payload and children otherwise. Child records and payload objects may be shared
 * between elements, so changing functions put copies in place before they write. Whatever builds
 * or transforms an element also refreshes the range stored in its header.
 */
#include "DgnPlatformStandIn/ElementGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "DgnPlatform/MSElement.h"

namespace standin {

using Bentley::CurveVector;
using Bentley::CurveVectorPtr;
using Bentley::DEllipse3d;
using Bentley::DPoint3d;
using Bentley::DRange3d;
using Bentley::DSegment3d;
using Bentley::DVec3d;
using Bentley::ICurvePrimitive;
using Bentley::ICurvePrimitivePtr;
using Bentley::MSBsplineCurve;
using Bentley::RotMatrix;
using Bentley::Transform;
using Bentley::DgnPlatform::MSElement;

namespace {

// ---------------------------------------------------------------------------
// Small helpers

template <class T> const T* PayloadOf(const ElementData& data) {
  return PayloadIf<T>(data.payload);
}

// Drops only consecutive repeats: A, A, B, A becomes A, B, A. A closed loop therefore keeps its
// last point.
std::vector<DPoint3d> WithoutRepeats(const DPoint3d* points, size_t count) {
  std::vector<DPoint3d> distinct;
  for (size_t i = 0; i < count; ++i)
    if (distinct.empty() || !distinct.back().IsEqual(points[i]))
      distinct.push_back(points[i]);
  return distinct;
}

DVec3d UnitChord(const DPoint3d& a, const DPoint3d& b) {
  DVec3d chord = DVec3d::FromStartEnd(a, b);
  chord.Normalize();
  return chord;
}

double DistanceOf(const DVec3d& a, const DVec3d& b) {
  return DVec3d{a.x - b.x, a.y - b.y, a.z - b.z}.Magnitude();
}

// Akima's tangent at q[i] from the unit chords d[i-2] .. d[i+1].
DVec3d AkimaTangent(const std::vector<DPoint3d>& q, size_t i) {
  // Reads two points on either side, so `i` needs at least 2 before it and 2 after it in `q`, with
  // neighbours distinct.
  DVec3d d0 = UnitChord(q[i - 2], q[i - 1]);
  DVec3d d1 = UnitChord(q[i - 1], q[i]);
  DVec3d d2 = UnitChord(q[i], q[i + 1]);
  DVec3d d3 = UnitChord(q[i + 1], q[i + 2]);
  // Each chord is weighted by the bend on the far side. If the two chords before the point agree,
  // w2 is 0 and the tangent is d1, so a straight run stays straight up to its end. With no bend on
  // either side the plain mean is used.
  double w1 = DistanceOf(d3, d2);
  double w2 = DistanceOf(d1, d0);
  DVec3d tangent = w1 + w2 > 0.0 ? DVec3d::FromSumOf(d1, w1, d2, w2)
                                 : DVec3d::FromSumOf(d1, 0.5, d2, 0.5);
  // The weighted sum vanishes when the curve turns straight back on itself; the outgoing chord
  // then gives the direction.
  if (tangent.Normalize() == 0.0)
    tangent = d2;
  return tangent;
}

// The loop curves of a region's child element: its own curves as a closed
// loop of the given type.
CurveVectorPtr LoopOf(const ElementData& child,
                      CurveVector::BoundaryType type) {
  CurveVectorPtr curves = CurvesOf(child);
  if (curves.IsNull() || curves->empty())
    return nullptr;
  // Point strings and nested regions are neither open nor closed paths and give null. Setting the
  // type in place is harmless to the element, because CurvesOf builds a new vector on each call.
  if (curves->IsClosedPath() || curves->IsOpenPath()) {
    curves->SetBoundaryType(type);
    return curves;
  }
  return nullptr;
}

// Joins the primitives of all children into one flat path, in child order. Children without curves
// are skipped, and a chain left empty gives null.
CurveVectorPtr ChainOf(const ElementData& data,
                       CurveVector::BoundaryType type) {
  CurveVectorPtr chain = CurveVector::Create(type);
  for (const ElementDataPtr& child : data.children) {
    if (child == nullptr)
      continue;
    CurveVectorPtr part = CurvesOf(*child);
    if (part.IsNull())
      continue;
    for (const ICurvePrimitivePtr& primitive : *part)
      chain->Add(primitive);
  }
  return chain->empty() ? nullptr : chain;
}

CurveVectorPtr RegionOf(const ElementData& data) {
  CurveVectorPtr region =
      CurveVector::Create(CurveVector::BOUNDARY_TYPE_ParityRegion);
  for (const ElementDataPtr& child : data.children) {
    if (child == nullptr)
      continue;
    // Decided by whether the region is still empty, not by the child's index, so a null first
    // child does not use up the outer place. Child order matters: the outer loop comes first.
    auto type = region->empty() ? CurveVector::BOUNDARY_TYPE_Outer
                                : CurveVector::BOUNDARY_TYPE_Inner;
    region->Add(LoopOf(*child, type));
  }
  return region->empty() ? nullptr : region;
}

CurveVectorPtr PointsCurves(const ElementData& data) {
  const auto* points = PayloadOf<PointsPayload>(data);
  if (points == nullptr)
    return nullptr;
  const auto& p = points->points;
  switch (data.kind) {
  case ElementKind::LineString:
    if (p.size() < 2)
      return nullptr;
    return CurveVector::Create(CurveVector::BOUNDARY_TYPE_Open,
                               ICurvePrimitive::CreateLineString(p));
  case ElementKind::Shape: {
    if (p.size() < 3)
      return nullptr;
    Bentley::bvector<DPoint3d> loop = p;
    // Shapes may be stored with or without the closing point. A square stored as 4 points gets a
    // fifth, while one stored as 5 is left alone. The copy keeps the payload unchanged.
    if (!loop.back().IsEqual(loop.front()))
      loop.push_back(loop.front());
    return CurveVector::Create(CurveVector::BOUNDARY_TYPE_Outer,
                               ICurvePrimitive::CreateLineString(loop));
  }
  case ElementKind::PointString:
  case ElementKind::PointCloud:
    if (p.empty())
      return nullptr;
    // BOUNDARY_TYPE_None keeps separate points from being taken for a path.
    return CurveVector::Create(CurveVector::BOUNDARY_TYPE_None,
                               ICurvePrimitive::CreatePointString(p));
  case ElementKind::Point:
    if (p.empty())
      return nullptr;
    // A point is shown as a line of zero length.
    return CurveVector::Create(
        CurveVector::BOUNDARY_TYPE_Open,
        ICurvePrimitive::CreateLine(DSegment3d::From(p.front(), p.front())));
  case ElementKind::Curve: {
    MSBsplineCurve curve;
    // Curves with too few distinct points for a spline fall back to a line string through those
    // points.
    if (CurveElementToBspline(p.data(), p.size(), curve) == Bentley::SUCCESS) {
      ICurvePrimitivePtr primitive = ICurvePrimitive::CreateBsplineCurve(curve);
      curve.ReleaseMem();
      return CurveVector::Create(CurveVector::BOUNDARY_TYPE_Open, primitive);
    }
    std::vector<DPoint3d> distinct = WithoutRepeats(p.data(), p.size());
    if (distinct.size() < 2)
      return nullptr;
    return CurveVector::Create(
        CurveVector::BOUNDARY_TYPE_Open,
        ICurvePrimitive::CreateLineString(distinct.data(), distinct.size()));
  }
  default:
    return nullptr;
  }
}

// ---------------------------------------------------------------------------
// Ranges and transforms

void ExtendTransformed(DRange3d& range, DPoint3d point,
                       const Transform* transform) {
  if (transform != nullptr)
    transform->Multiply(point);
  range.Extend(point);
}

bool StoredRange(const ElementData& data, DRange3d& range) {
  // The range lies in the header, so a record shorter than that has none to read.
  if (data.bytes.size() < MSElement::kHeaderSize)
    return false;
  const MSElement& el = *data.Element();
  Bentley::Int64 v[6];
  for (int i = 0; i < 6; ++i)
    v[i] = el.GetRangeValue(i);
  if (v[0] > v[3] || v[1] > v[4])
    return false;
  // A low z at the maximum and a high z at the minimum marks a range without z, which is read as z
  // 0. It has to be recognised before the z order test, which would reject it as inverted.
  bool flat = v[2] == std::numeric_limits<Bentley::Int64>::max() &&
              v[5] == std::numeric_limits<Bentley::Int64>::min();
  if (!flat && v[2] > v[5])
    return false;
  range.low = DPoint3d{double(v[0]), double(v[1]), flat ? 0.0 : double(v[2])};
  range.high = DPoint3d{double(v[3]), double(v[4]), flat ? 0.0 : double(v[5])};
  return true;
}

// Rounds outward so that the stored whole numbers still enclose the geometry: a low of 1.2 is
// stored as 1 and a high of 3.1 as 4. Values that are not finite become 0.
Bentley::Int64 ToStorage(double value, bool roundUp) {
  if (!std::isfinite(value))
    return 0;
  double rounded = roundUp ? std::ceil(value) : std::floor(value);
  // Just inside the range of a 64-bit integer, as converting a larger double would be undefined.
  constexpr double kLimit = 9.0e18;
  return static_cast<Bentley::Int64>(std::clamp(rounded, -kLimit, kLimit));
}

// The scale a transform applies to lengths in the xy plane.
double PlanarScale(const Transform& t) {
  // The square root of the area factor: scales of 2 in x and 8 in y give 4. The absolute value
  // lets mirroring transforms through.
  return std::sqrt(std::fabs(t.form3d[0][0] * t.form3d[1][1] -
                             t.form3d[0][1] * t.form3d[1][0]));
}

void TransformPlacement(Placement& placement, const Transform& transform) {
  transform.Multiply(placement.origin);
  RotMatrix rotation;
  // The separate scale stays as it is, and any scale in the transform goes into the rotation
  // matrix. ToTransform multiplies rotation by scale, so its result is still the transform applied
  // to the old placement.
  rotation.InitProduct(transform.Matrix(), placement.rotation);
  placement.rotation = rotation;
}

// A text's origin moves; its axes turn with the transform, and its sizes
// take the lengths the transform gives them.
void TransformText(TextPayload& text, const Transform& transform) {
  transform.Multiply(text.origin);
  RotMatrix turned;
  turned.InitProduct(transform.Matrix(), text.rotation);
  // The length of each turned axis is the scale along it. Under a uniform scale of 2, both lengths
  // are 2 and a width of 3 becomes 6, while the axes return to unit length.
  DVec3d x = turned.GetColumn(0), y = turned.GetColumn(1),
         z = turned.GetColumn(2);
  const double xScale = x.Normalize(), yScale = y.Normalize();
  z.Normalize();
  // If an axis collapses, as when text is flattened edge on, only the origin moves; the old
  // rotation and sizes stay.
  if (xScale == 0 || yScale == 0)
    return;
  text.rotation = RotMatrix::FromColumnVectors(x, y, z);
  text.width *= xScale;
  text.height *= yScale;
}

/// The payload itself, a boxed one unboxed.
template <class T> T& Unboxed(T& payload) { return payload; }
// More specialised than the template above, so overload resolution picks it for a boxed payload.
template <class T> T& Unboxed(Boxed<T>& payload) { return *payload; }

void TransformPayload(ElementPayload& payload, const Transform& transform) {
  // Payload types without a branch below, such as NoPayload, stay as they are; their element's
  // children are handled by TransformElement.
  std::visit(
      [&](auto& stored) {
        auto& p = Unboxed(stored);
        using T = std::decay_t<decltype(p)>;
        if constexpr (std::is_same_v<T, LinePayload>) {
          transform.Multiply(p.segment.point, 2);
        } else if constexpr (std::is_same_v<T, PointsPayload>) {
          transform.Multiply(p.points.data(), p.points.size());
        } else if constexpr (std::is_same_v<T, ArcPayload>) {
          transform.Multiply(p.ellipse, p.ellipse);
        } else if constexpr (std::is_same_v<T, CellPayload> ||
                             std::is_same_v<T, SharedCellPayload>) {
          TransformPlacement(p.placement, transform);
        } else if constexpr (std::is_same_v<T, TextPayload>) {
          TransformText(p, transform);
        } else if constexpr (std::is_same_v<T, BrepPayload>) {
          // Only the transform kept beside the body changes, not the body. The new transform is
          // applied after the old one.
          p.transform = Transform::FromProduct(transform, p.transform);
        } else if constexpr (std::is_same_v<T, BsplineCurvePayload>) {
          transform.Multiply(
              p.poles.data(),
              p.poles.size()); // exact: w (M P + t) = M (w P) + w t
        } else if constexpr (std::is_same_v<T, MultiLinePayload>) {
          transform.Multiply(p.points.data(), p.points.size());
          // Offsets are lengths and not points, so they take a single scale instead of the full
          // transform.
          double scale = PlanarScale(transform);
          for (double& offset : p.offsets)
            offset *= scale;
        } else if constexpr (std::is_same_v<T, MeshPayload>) {
          // Payload objects are shared between copies of a record: the
          // transformed one is a new object.
          if (p.polyface.IsValid()) {
            p.polyface = p.polyface->Clone();
            p.polyface->TransformInPlace(transform);
          }
        } else if constexpr (std::is_same_v<T, SolidPrimitivePayload>) {
          if (p.primitive.IsValid()) {
            p.primitive = p.primitive->Clone();
            p.primitive->TransformInPlace(transform);
          }
        } else if constexpr (std::is_same_v<T, BsplineSurfacePayload>) {
          if (p.surface.IsValid()) {
            p.surface = Bentley::RefCountedMSBsplineSurface::Create(*p.surface);
            p.surface->TransformSurface(transform);
          }
        } else if constexpr (std::is_same_v<T, GraphicsScriptPayload>) {
          // A piece without a transform counts as having the identity, so each piece has one
          // afterwards.
          for (GraphicsPiece& piece : p.pieces)
            piece.transform = Transform::FromProduct(
                transform, piece.transform.value_or(Transform::FromIdentity()));
        }
      },
      payload);
}

// Copies the record and all its descendants, so that nothing below the result is shared with the
// source. Payload objects such as meshes are still shared.
std::shared_ptr<ElementData> DeepCopy(const ElementData& data) {
  auto copy = std::make_shared<ElementData>(data);
  for (ElementDataPtr& child : copy->children)
    if (child != nullptr)
      child = DeepCopy(*child);
  return copy;
}

// The stored range after a transform, from the eight corners of the old one.
bool TransformedStoredRange(const ElementData& data, const Transform& transform,
                            DRange3d& range) {
  DRange3d stored;
  if (!StoredRange(data, stored))
    return false;
  // All eight corners are needed because a rotated box no longer lies along the axes. The result
  // can be larger than the element: a square of side 1 turned by 45 degrees gives a box about 1.41
  // wide.
  DPoint3d corners[8];
  stored.Get8Corners(corners);
  transform.Multiply(corners, 8);
  range = DRange3d::From(corners, 8);
  return true;
}

// ---------------------------------------------------------------------------
// Elements from curves

void CopyHeaderSymbology(const ElementData* templateElement,
                         MSElement& target) {
  // Without a usable template the target keeps the values it has. Type, ids and range are not
  // copied, because they belong to the new element.
  if (templateElement == nullptr ||
      templateElement->bytes.size() < MSElement::kHeaderSize)
    return;
  const MSElement& source = *templateElement->Element();
  target.SetLevel(source.GetLevel());
  target.SetColor(source.GetColor());
  target.SetWeight(source.GetWeight());
  target.SetStyle(source.GetStyle());
  target.SetDisplayPriority(source.GetDisplayPriority());
  target.SetElementClass(source.GetElementClass());
  target.SetGraphicGroup(source.GetGraphicGroup());
  target.SetTransparency(source.GetTransparency());
  target.SetNotDisplayed(source.IsNotDisplayed());
}

// Sets up the header but not the range, which depends on the children. FinishElement has to follow
// once they are in place.
std::shared_ptr<ElementData> NewElement(ElementKind kind,
                                        ElementPayload payload,
                                        const ElementData* templateElement,
                                        bool component) {
  auto data = std::make_shared<ElementData>();
  data->kind = kind;
  data->payload = std::move(payload);
  MSElement& el = *data->Element();
  el.SetType(DefaultElementType(kind));
  el.SetGraphic(KindIsGraphic(kind));
  el.SetComponent(component);
  el.SetSizeInBytes(static_cast<Bentley::UInt32>(data->bytes.size()));
  el.SetLinkageStart(static_cast<Bentley::UInt32>(MSElement::kHeaderSize));
  CopyHeaderSymbology(templateElement, el);
  return data;
}

void FinishElement(ElementData& data) {
  DRange3d range;
  // An element without measurable geometry keeps the range already in its header.
  if (GeometryRange(data, nullptr, range))
    WriteStoredRange(data, range);
}

// `closed` matters only for line strings, which become shapes, and for full ellipses. A partial
// arc stays an arc even in a closed path.
std::shared_ptr<ElementData> FromPrimitive(const ICurvePrimitive& primitive,
                                           bool closed,
                                           const ElementData* templateElement,
                                           bool component) {
  std::shared_ptr<ElementData> data;
  switch (primitive.GetCurvePrimitiveType()) {
  case ICurvePrimitive::CURVE_PRIMITIVE_TYPE_Line:
    data = NewElement(ElementKind::Line, LinePayload{*primitive.GetLineCP()},
                      templateElement, component);
    break;
  case ICurvePrimitive::CURVE_PRIMITIVE_TYPE_LineString:
    data = NewElement(closed ? ElementKind::Shape : ElementKind::LineString,
                      PointsPayload{*primitive.GetLineStringCP()},
                      templateElement, component);
    break;
  case ICurvePrimitive::CURVE_PRIMITIVE_TYPE_Arc: {
    const DEllipse3d& arc = *primitive.GetArcCP();
    ElementKind kind =
        closed && arc.IsFullEllipse() ? ElementKind::Ellipse : ElementKind::Arc;
    data = NewElement(kind, ArcPayload{arc}, templateElement, component);
    break;
  }
  case ICurvePrimitive::CURVE_PRIMITIVE_TYPE_BsplineCurve:
    data = NewElement(ElementKind::BsplineCurve,
                      BsplineToPayload(*primitive.GetBsplineCurveCP()),
                      templateElement, component);
    break;
  case ICurvePrimitive::CURVE_PRIMITIVE_TYPE_PointString:
    data = NewElement(ElementKind::PointString,
                      PointsPayload{*primitive.GetPointStringCP()},
                      templateElement, component);
    break;
  // Child vectors have no single element form; callers flatten them with CollectLeaves first.
  case ICurvePrimitive::CURVE_PRIMITIVE_TYPE_CurveVector:
  case ICurvePrimitive::CURVE_PRIMITIVE_TYPE_Invalid:
    return nullptr;
  }
  FinishElement(*data);
  return data;
}

// Appends the leaf primitives of `curves` (child vectors flattened) to `out`.
void CollectLeaves(const CurveVector& curves,
                   std::vector<const ICurvePrimitive*>& out) {
  // The collected pointers are bare and stay valid only as long as `curves` does.
  for (const ICurvePrimitivePtr& primitive : curves) {
    if (const CurveVector* child = primitive->GetChildCurveVectorCP())
      CollectLeaves(*child, out);
    else
      out.push_back(primitive.get());
  }
}

std::shared_ptr<ElementData> FromCurves(const CurveVector& curves,
                                        const ElementData* templateElement,
                                        bool component) {
  if (curves.IsParityRegion() || curves.IsUnionRegion()) {
    // Each child vector of a region becomes one component loop. A curve placed directly in the
    // region is not taken over, and a region that yields no loops gives null.
    auto hole = NewElement(ElementKind::GroupedHole, NoPayload{},
                           templateElement, component);
    for (const ICurvePrimitivePtr& primitive : curves)
      if (const CurveVector* loop = primitive->GetChildCurveVectorCP())
        if (auto child = FromCurves(*loop, templateElement, true))
          hole->children.push_back(child);
    if (hole->children.empty())
      return nullptr;
    FinishElement(*hole);
    return hole;
  }
  std::vector<const ICurvePrimitive*> leaves;
  CollectLeaves(curves, leaves);
  if (leaves.empty())
    return nullptr;
  // A closed path of one line string becomes a Shape, while a closed path of a line and an arc
  // becomes a ComplexShape holding both.
  bool closed = curves.IsClosedPath();
  if (leaves.size() == 1)
    return FromPrimitive(*leaves.front(), closed, templateElement, component);
  auto complex =
      NewElement(closed ? ElementKind::ComplexShape : ElementKind::ComplexChain,
                 NoPayload{}, templateElement, component);
  // Members are converted as open, because only the whole path closes. Passing `closed` on would
  // turn a line string member into a shape.
  for (const ICurvePrimitive* leaf : leaves)
    if (auto child = FromPrimitive(*leaf, false, templateElement, true))
      complex->children.push_back(child);
  FinishElement(*complex);
  return complex;
}

} // namespace

// ---------------------------------------------------------------------------
// Curves

CurveVectorPtr CurvesOf(const ElementData& data) {
  // Gives null for kinds without a curve form, such as text, meshes and cells, and for records
  // whose payload does not fit their kind. GeometryRange relies on this to move on to the payload.
  switch (data.kind) {
  case ElementKind::Line: {
    if (const auto* line = PayloadOf<LinePayload>(data))
      return CurveVector::Create(CurveVector::BOUNDARY_TYPE_Open,
                                 ICurvePrimitive::CreateLine(line->segment));
    return nullptr;
  }
  case ElementKind::Point:
    // A point may be stored as a line, whose first end is then used, or as a list of points.
    if (const auto* line = PayloadOf<LinePayload>(data)) {
      DPoint3d p = line->segment.point[0];
      return CurveVector::Create(
          CurveVector::BOUNDARY_TYPE_Open,
          ICurvePrimitive::CreateLine(DSegment3d::From(p, p)));
    }
    return PointsCurves(data);
  case ElementKind::LineString:
  case ElementKind::Shape:
  case ElementKind::PointString:
  case ElementKind::PointCloud:
  case ElementKind::Curve:
    return PointsCurves(data);
  case ElementKind::Arc:
  case ElementKind::Ellipse: {
    const auto* arc = PayloadOf<ArcPayload>(data);
    if (arc == nullptr)
      return nullptr;
    // An Ellipse record with a partial sweep counts as open, just like an Arc.
    bool closed =
        data.kind == ElementKind::Ellipse && arc->ellipse.IsFullEllipse();
    return CurveVector::Create(closed ? CurveVector::BOUNDARY_TYPE_Outer
                                      : CurveVector::BOUNDARY_TYPE_Open,
                               ICurvePrimitive::CreateArc(arc->ellipse));
  }
  case ElementKind::BsplineCurve: {
    const auto* payload = PayloadOf<BsplineCurvePayload>(data);
    MSBsplineCurve curve;
    if (payload == nullptr ||
        PayloadToBspline(*payload, curve) != Bentley::SUCCESS)
      return nullptr;
    ICurvePrimitivePtr primitive = ICurvePrimitive::CreateBsplineCurve(curve);
    // The primitive holds its own copy of the spline, so the local curve's memory has to be freed
    // here.
    curve.ReleaseMem();
    return CurveVector::Create(payload->closed
                                   ? CurveVector::BOUNDARY_TYPE_Outer
                                   : CurveVector::BOUNDARY_TYPE_Open,
                               primitive);
  }
  case ElementKind::ComplexChain:
    return ChainOf(data, CurveVector::BOUNDARY_TYPE_Open);
  case ElementKind::ComplexShape:
    return ChainOf(data, CurveVector::BOUNDARY_TYPE_Outer);
  case ElementKind::GroupedHole:
  case ElementKind::AssocRegion:
    return RegionOf(data);
  default:
    return nullptr;
  }
}

// Builds a cubic spline from one Bezier piece per span between drawn points, with Akima tangents
// at the joints. The first two and last two points only steer the tangents and are not passed
// through.
Bentley::BentleyStatus CurveElementToBspline(const DPoint3d* points,
                                             size_t count,
                                             MSBsplineCurve& curve) {
  curve.Zero();
  if (points == nullptr)
    return Bentley::ERROR;
  std::vector<DPoint3d> q = WithoutRepeats(points, count);
  // Six distinct points are the least that leave one span: points 2 and 3 are drawn, with two more
  // on each side. The curve stays zeroed on failure.
  if (q.size() < 6)
    return Bentley::ERROR;
  size_t first = 2, last = q.size() - 3; // the drawn points
  size_t spans = last - first;
  std::vector<DVec3d> tangents;
  for (size_t i = first; i <= last; ++i)
    tangents.push_back(AkimaTangent(q, i));
  std::vector<DPoint3d> poles;
  for (size_t s = 0; s < spans; ++s) {
    const DPoint3d& a = q[first + s];
    const DPoint3d& b = q[first + s + 1];
    // Inner poles lie a third of the chord from each end along the tangents, which makes those
    // tangents the directions at the joints.
    double third = a.Distance(b) / 3.0;
    poles.push_back(a);
    poles.push_back(DPoint3d::FromSumOf(a, tangents[s], third));
    poles.push_back(DPoint3d::FromSumOf(b, tangents[s + 1], -third));
  }
  // Each span adds 3 poles and this adds the last end: 8 distinct points give 3 spans and 10
  // poles.
  poles.push_back(q[last]);
  std::vector<double> knots;
  for (int i = 0; i < 4; ++i)
    knots.push_back(0.0);
  // Each inner joint is a triple knot, which makes the cubic pass through the joint pole. For 3
  // spans that is 4 zeros, 1/3 and 2/3 three times each, and 4 ones: 14 knots, the 10 poles plus
  // the order 4.
  for (size_t s = 1; s < spans; ++s)
    for (int i = 0; i < 3; ++i)
      knots.push_back(static_cast<double>(s) / spans);
  for (int i = 0; i < 4; ++i)
    knots.push_back(1.0);
  return curve.Populate(poles.data(), nullptr, static_cast<int>(poles.size()),
                        knots.data(), 4, false);
}

Bentley::BentleyStatus PayloadToBspline(const BsplineCurvePayload& payload,
                                        MSBsplineCurve& curve) {
  curve.Zero();
  int n = static_cast<int>(payload.poles.size());
  Bentley::bSplineParam params{payload.order, payload.closed ? 1 : 0, n};
  bool rational = !payload.weights.empty();
  // Empty weights mean a non-rational curve and empty knots are passed on as null. When present,
  // both must have the exact count, since Populate gets bare pointers and only the pole count.
  if (n == 0 || (rational && static_cast<int>(payload.weights.size()) != n) ||
      (!payload.knots.empty() &&
       static_cast<int>(payload.knots.size()) != params.NumberAllocatedKnots()))
    return Bentley::ERROR;
  return curve.Populate(payload.poles.data(),
                        rational ? payload.weights.data() : nullptr, n,
                        payload.knots.empty() ? nullptr : payload.knots.data(),
                        payload.order, payload.closed);
}

// Expands interior knots on 0 to 1 to the full vector. An order below 2, fewer poles than the
// order, or a wrong number of interior knots gives an empty result.
std::vector<double> FullKnotsFromInterior(const std::vector<double>& interior,
                                          int numPoles, int order,
                                          bool closed) {
  std::vector<double> knots;
  int n = numPoles, k = order;
  if (k < 2 || n < k)
    return knots;
  if (!closed) {
    if (static_cast<int>(interior.size()) != n - k)
      return knots;
    // The end knots repeat `order` times so that the curve starts and ends on its end poles. With
    // 5 poles, order 4 and interior 0.5 the result is 0, 0, 0, 0, 0.5, 1, 1, 1, 1.
    knots.assign(static_cast<size_t>(k), 0.0);
    knots.insert(knots.end(), interior.begin(), interior.end());
    knots.insert(knots.end(), static_cast<size_t>(k), 1.0);
    return knots;
  }
  if (static_cast<int>(interior.size()) != n - 1)
    return knots;
  std::vector<double> period = {0.0};
  period.insert(period.end(), interior.begin(),
                interior.end()); // n values; the next period starts at 1
  // Repeats the period to both sides, shifted by whole turns. With 4 poles, order 3 and interior
  // 0.25, 0.5, 0.75 the 9 knots run from -0.5 to 1.5 in steps of 0.25.
  for (int i = 0; i < n + 2 * k - 1; ++i) {
    int j = i - (k - 1);
    // Division rounded down: C++ integer division rounds towards zero, which would give a wrong
    // index for negative j. For n = 4, j = -1 gives turn -1 and index 3.
    int turn = j >= 0 ? j / n : -((-j + n - 1) / n);
    knots.push_back(period[static_cast<size_t>(j - turn * n)] + turn);
  }
  return knots;
}

BsplineCurvePayload BsplineToPayload(const MSBsplineCurve& curve) {
  BsplineCurvePayload payload;
  payload.order = curve.params.order;
  payload.closed = curve.IsClosed();
  // Returns only order and closure, which PayloadToBspline later rejects for having no poles.
  if (curve.poles == nullptr || curve.knots == nullptr)
    return payload;
  for (int i = 0; i < curve.params.numPoles; ++i) {
    payload.poles.push_back(curve.GetPole(i));
    if (curve.IsRational())
      payload.weights.push_back(curve.GetWeight(i));
  }
  payload.knots.assign(curve.knots, curve.knots + curve.GetNumKnots());
  return payload;
}

// Returns one line per offset, parallel to the path in the xy plane, with mitred corners. Fewer
// than two distinct points give no lines.
std::vector<std::vector<DPoint3d>>
MultiLineProfileLines(const MultiLinePayload& line) {
  std::vector<DPoint3d> path =
      WithoutRepeats(line.points.data(), line.points.size());
  // The stored closing point is removed, because the segments below already wrap from the last
  // point to the first. Kept, it would add a segment of no length.
  if (line.closed && path.size() > 2 && path.back().IsEqual(path.front()))
    path.pop_back();
  std::vector<std::vector<DPoint3d>> lines;
  if (path.size() < 2)
    return lines;
  size_t n = path.size();
  size_t segments = line.closed ? n : n - 1;
  // The left normal of each segment, in the xy plane.
  std::vector<DVec3d> normals;
  for (size_t s = 0; s < segments; ++s) {
    DVec3d d = DVec3d::FromStartEnd(path[s], path[(s + 1) % n]);
    // Positive offsets lie to the left of the path: direction (1, 0) has the normal (0, 1).
    DVec3d left{-d.y, d.x, 0.0};
    left.Normalize();
    normals.push_back(left);
  }
  for (double offset : line.offsets) {
    std::vector<DPoint3d> points;
    for (size_t i = 0; i < n; ++i) {
      // The ends of an open path have only one neighbouring segment, whose normal then serves for
      // both sides.
      bool hasIn = line.closed || i > 0;
      bool hasOut = line.closed || i + 1 < n;
      DVec3d in = hasIn ? normals[(i + segments - 1) % segments] : normals[i];
      DVec3d out = hasOut ? normals[i % segments] : in;
      // The corner moves along the bisector of the two normals, and dividing by the cosine keeps
      // the offset distance from both segments. For normals (0, 1) and (-1, 0) and offset 1 the
      // cosine is 0.707, the shift 1.414 long, and the corner moves by (-1, 1).
      DVec3d miter = DVec3d::FromSumOf(in, 1.0, out, 1.0);
      double length = miter.Normalize();
      double cosine = miter.DotProduct(in);
      // Where the path doubles back the normals cancel and no mitre exists, so the incoming normal
      // is used and the division by almost 0 is avoided.
      DVec3d shift = length > 1e-12 && cosine > 1e-12
                         ? DVec3d::FromScale(miter, offset / cosine)
                         : DVec3d::FromScale(in, offset);
      points.push_back(DPoint3d::FromSumOf(path[i], shift));
    }
    if (line.closed)
      points.push_back(points.front());
    lines.push_back(std::move(points));
  }
  return lines;
}

// ---------------------------------------------------------------------------
// Ranges

// The range of one scripted piece under its own transform and `transform`.
void ExtendByPiece(DRange3d& range, const GraphicsPiece& piece,
                   const Transform* transform) {
  Transform placement = piece.transform.value_or(Transform::FromIdentity());
  // The piece's own transform is applied first, then the caller's.
  if (transform != nullptr)
    placement = Transform::FromProduct(*transform, placement);
  if (piece.curves.IsValid()) {
    DRange3d one;
    if (piece.curves->GetRange(one, placement))
      range.Extend(one);
  }
  if (piece.polyface.IsValid()) {
    for (DPoint3d p : piece.polyface->Point()) {
      placement.Multiply(p);
      range.Extend(p);
    }
  }
}

// `range` is reset first and stays null when the function returns false. The transform is applied
// while measuring and the element is not changed.
bool GeometryRange(const ElementData& data, const Transform* transform,
                   DRange3d& range) {
  range = DRange3d::NullRange();
  // Returns without visiting the children, because the curves of chains and regions already
  // include them.
  if (CurveVectorPtr curves = CurvesOf(data); curves.IsValid()) {
    DRange3d one;
    if (transform != nullptr ? curves->GetRange(one, *transform)
                             : curves->GetRange(one))
      range.Extend(one);
    return !range.IsNull();
  }
  if (const auto* multiLine = PayloadOf<MultiLinePayload>(data)) {
    for (const auto& profile : MultiLineProfileLines(*multiLine))
      for (const DPoint3d& p : profile)
        ExtendTransformed(range, p, transform);
  } else if (const auto* text = PayloadOf<TextPayload>(data)) {
    for (const DPoint3d& corner : TextBoxCorners(*text))
      ExtendTransformed(range, corner, transform);
  } else if (const auto* mesh = PayloadOf<MeshPayload>(data);
             mesh != nullptr && mesh->polyface.IsValid()) {
    for (const DPoint3d& p : mesh->polyface->Point())
      ExtendTransformed(range, p, transform);
  } else if (const auto* solid = PayloadOf<SolidPrimitivePayload>(data);
             solid != nullptr && solid->primitive.IsValid()) {
    Bentley::ISolidPrimitivePtr placed = solid->primitive;
    // The primitive may be shared with other records, so it is moved as a clone.
    if (transform != nullptr) {
      placed = placed->Clone();
      placed->TransformInPlace(*transform);
    }
    DRange3d one;
    if (placed->GetRange(one))
      range.Extend(one);
  } else if (const auto* surface = PayloadOf<BsplineSurfacePayload>(data);
             surface != nullptr && surface->surface.IsValid()) {
    // The poles' range holds the surface (the convex hull property).
    DRange3d poles;
    if (surface->surface->GetPoleRange(poles)) {
      DPoint3d corners[8];
      poles.Get8Corners(corners);
      for (const DPoint3d& corner : corners)
        ExtendTransformed(range, corner, transform);
    }
  } else if (const auto* script = PayloadOf<GraphicsScriptPayload>(data)) {
    for (const GraphicsPiece& piece : script->pieces)
      ExtendByPiece(range, piece, transform);
  }
  // Each child is measured into its own range, because the call resets the range it is given.
  // Cells and other containers get their extent here.
  for (const ElementDataPtr& child : data.children) {
    DRange3d one;
    if (child != nullptr && GeometryRange(*child, transform, one))
      range.Extend(one);
  }
  return !range.IsNull();
}

Bentley::DgnPlatform::TextString TextStringOf(const TextPayload& text) {
  using Bentley::DgnPlatform::RunPropertiesBase;
  using Bentley::DgnPlatform::TextElementJustification;
  // Stored width and height become the run's character size, so the box used for ranges is the one
  // TextString works out.
  const RunPropertiesBase properties(
      text.font, Bentley::DPoint2d{text.width, text.height},
      static_cast<TextElementJustification>(text.justification),
      text.background);
  return Bentley::DgnPlatform::TextString(
      Bentley::WString(text.text), text.origin, text.rotation, properties);
}

std::array<DPoint3d, 4> TextBoxCorners(const TextPayload& text) {
  return TextStringOf(text).GetBoxCorners();
}

void WriteStoredRange(ElementData& data, const DRange3d& range) {
  // Lengthens a short record so that the range fits. This can move the bytes, so a reference
  // obtained earlier from Element() must not be used after the call.
  if (data.bytes.size() < MSElement::kHeaderSize)
    data.bytes.resize(MSElement::kHeaderSize, 0);
  Bentley::Int64 values[6] = {
      ToStorage(range.low.x, false), ToStorage(range.low.y, false),
      ToStorage(range.low.z, false), ToStorage(range.high.x, true),
      ToStorage(range.high.y, true), ToStorage(range.high.z, true)};
  for (int i = 0; i < 6; ++i)
    data.Element()->SetRangeValue(i, values[i]);
}

// ---------------------------------------------------------------------------
// Transforms

void TransformElement(ElementData& data, const Transform& transform) {
  // Payload and children are transformed before the range is measured, since measuring reads both.
  TransformPayload(data.payload, transform);
  for (ElementDataPtr& child : data.children) {
    if (child == nullptr)
      continue;
    // The child may be shared with another element, so a copy is transformed and put in its place.
    auto copy = DeepCopy(*child);
    TransformElement(*copy, transform);
    child = copy;
  }
  DRange3d range;
  // When there is nothing to measure, the old stored range is transformed instead. It is still in
  // the header, as nothing above overwrites this element's own range.
  if (GeometryRange(data, nullptr, range) ||
      TransformedStoredRange(data, transform, range))
    WriteStoredRange(data, range);
}

void FlattenElement(ElementData& data, const Transform& transform,
                    const DVec3d& direction) {
  DVec3d d = direction;
  // A zero direction defines no plane, so only the transform is applied. The length has to be 1
  // because the matrix below is a projection only for a unit vector.
  if (d.Normalize() == 0.0) {
    TransformElement(data, transform);
    return;
  }
  // P = I - d d^T projects onto the plane through the origin normal to d.
  RotMatrix projection = RotMatrix::FromRowValues(
      1 - d.x * d.x, -d.x * d.y, -d.x * d.z, -d.y * d.x, 1 - d.y * d.y,
      -d.y * d.z, -d.z * d.x, -d.z * d.y, 1 - d.z * d.z);
  // The transform acts first and the projection second. For direction (0, 0, 2), `d` is (0, 0, 1),
  // and a transformed point (3, 4, 5) ends at (3, 4, 0).
  TransformElement(
      data, Transform::FromProduct(Transform::From(projection), transform));
}

void ClearElementIds(ElementData& data) {
  if (data.bytes.size() >= MSElement::kHeaderSize)
    data.Element()->SetElementId(0);
  for (ElementDataPtr& child : data.children) {
    if (child == nullptr)
      continue;
    // One level is copied at a time; the recursion copies the next, so records shared with the
    // source keep their ids.
    auto copy = std::make_shared<ElementData>(*child);
    ClearElementIds(*copy);
    child = copy;
  }
}

// The outermost element is never marked as a component, unlike the members made inside. Null means
// that the curves held nothing to convert.
std::shared_ptr<ElementData>
ElementFromCurves(const CurveVector& curves,
                  const ElementData* templateElement) {
  return FromCurves(curves, templateElement, false);
}

} // namespace standin
