/*
 * Turns curves and planar regions into facets and gathers them in one mesh. Curves are stroked to
 * points under the angle and chord tolerances of the facet options. A region's loops are then
 * projected to a common plane, triangulated there, and put back in space on their own stroke
 * points. Each Add call fills a writer of its own and joins the result to m_mesh only when
 * faceting succeeded, so a failed faceting leaves the gathered mesh as it was.
 */
#include "Geom/PolyfaceConstruction.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "geom/Faceting.h"
#include "geom/MeshWriter.h"
#include "geom/PlanarTriangulation.h"
#include "geom/PlaneFrame.h"

namespace Bentley {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr size_t kMaxArcSteps = 10000;
constexpr size_t kMaxSplineStepsPerSpan = 256;

bool IsFinite(const DPoint3d& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// Drops a point equal to the last one, so primitives that meet end to end give their joint once
// and a zero-length line gives a single point. Only the last point is compared; a loop's closing
// point stays until StrokeRegionLoops removes it.
void AppendPoint(bvector<DPoint3d>& points, const DPoint3d& p) {
  if (points.empty() || !points.back().IsEqual(p))
    points.push_back(p);
}

// The larger radius needs the finer steps under a chord tolerance, so it serves for the whole
// ellipse. An ellipse without scaled axes gives 0, which switches the chord rule off in
// ArcStepCount and leaves the angle or default rule.
double LargerRadius(const DEllipse3d& ellipse) {
  DPoint3d centre;
  RotMatrix axes;
  double r0 = 0, r1 = 0, theta0 = 0, sweep = 0;
  if (!ellipse.GetScaledRotMatrix(centre, axes, r0, r1, theta0, sweep))
    return 0.0;
  return std::max(std::fabs(r0), std::fabs(r1));
}

// The angle between two legs of a control polygon (0 for a zero leg).
double TurnAngle(const DPoint3d& a, const DPoint3d& b, const DPoint3d& c) {
  DVec3d u = DVec3d::FromStartEnd(a, b), w = DVec3d::FromStartEnd(b, c);
  if (u.Normalize() == 0.0 || w.Normalize() == 0.0)
    return 0.0;
  // Rounding can push the dot product of two unit vectors just past 1 or -1, where acos gives NaN;
  // hence the clamp.
  return std::acos(std::max(-1.0, std::min(1.0, u.DotProduct(w))));
}

// The cross product with the unit chord gives the distance to the endless line through a and b,
// not to the segment. When a and b coincide there is no line, and the distance to a is used.
double DistanceFromChord(const DPoint3d& p, const DPoint3d& a,
                         const DPoint3d& b) {
  DVec3d chord = DVec3d::FromStartEnd(a, b);
  const double length = chord.Normalize();
  DVec3d d = DVec3d::FromStartEnd(a, p);
  if (length == 0.0)
    return d.Magnitude();
  return DVec3d::FromCrossProduct(d, chord).Magnitude();
}

// Appends the curve's points to those already there, with the same number of steps in each knot
// span. An invalid curve adds nothing.
void StrokeBspline(const MSBsplineCurve& curve, const IFacetOptions& options,
                   bvector<DPoint3d>& points) {
  if (!curve.IsValid())
    return;
  const int k = curve.GetOrder();
  const int n = curve.GetNumPoles();
  bvector<DPoint3d> controls;
  for (int i = 0; i < n; ++i)
    controls.push_back(curve.GetPole(i));
  // The first pole is repeated so that the leg closing the control polygon counts in the turning
  // and deviation too.
  if (curve.IsClosed())
    controls.push_back(controls.front());
  size_t steps = geomdetail::SplineStepsPerSpan(controls, k, options);
  double start = 0, end = 0;
  curve.GetKnotRange(start, end);
  // The distinct knots inside the range split it into spans.
  bvector<double> breaks{start};
  for (int i = 0; i < curve.GetNumKnots(); ++i) {
    const double knot = curve.GetKnot(i);
    // Skips repeated knots and those outside the range. With knots 0, 0, 0, 1, 2, 2, 2 and the
    // range 0 to 2, breaks becomes 0, 1, 2. The comparison with the last break relies on knots
    // that do not decrease.
    if (knot > breaks.back() && knot < end)
      breaks.push_back(knot);
  }
  breaks.push_back(end);
  AppendPoint(points, curve.KnotToPoint(start));
  for (size_t s = 0; s + 1 < breaks.size(); ++s) {
    // j starts at 1 because the span's start was already appended, by the previous span or as the
    // curve's first point.
    for (size_t j = 1; j <= steps; ++j) {
      const double u = breaks[s] + (breaks[s + 1] - breaks[s]) *
                                       static_cast<double>(j) /
                                       static_cast<double>(steps);
      AppendPoint(points, curve.KnotToPoint(u));
    }
  }
}

} // namespace

namespace geomdetail {

// Takes the line from the first point to the one farthest from it, then the point that spans the
// largest area with that line, which keeps the cross product well away from rounding noise.
// Returns false for fewer than three points or when all lie on one line.
bool PlaneNormalOfPoints(const bvector<DPoint3d>& points, DVec3d& normal) {
  if (points.size() < 3)
    return false;
  const DPoint3d& a = points[0];
  size_t far = 0;
  for (size_t i = 1; i < points.size(); ++i) {
    if (a.DistanceSquared(points[i]) > a.DistanceSquared(points[far]))
      far = i;
  }
  const DVec3d ab = DVec3d::FromStartEnd(a, points[far]);
  normal = DVec3d::FromZero();
  for (const DPoint3d& p : points) {
    const DVec3d candidate =
        DVec3d::FromCrossProduct(ab, DVec3d::FromStartEnd(a, p));
    if (candidate.MagnitudeSquared() > normal.MagnitudeSquared())
      normal = candidate;
  }
  if (normal.Normalize() == 0.0)
    return false;
  // Makes the sign independent of point order: z positive, or y positive when z is 0, or x
  // positive when both are 0. So (0, 0, -1) becomes (0, 0, 1) and (0, -1, 0) becomes (0, 1, 0).
  if (normal.z < 0.0 ||
      (normal.z == 0.0 &&
       (normal.y < 0.0 || (normal.y == 0.0 && normal.x < 0.0))))
    normal.Negate();
  return true;
}

// --- Regions -----------------------------------------------------------------

bool StrokeRegionLoops(const CurveVector& region, const IFacetOptions& options,
                       std::vector<bvector<DPoint3d>>& loops) {
  auto strokeLoop = [&](const CurveVector& loop) {
    bvector<DPoint3d> points;
    for (const ICurvePrimitivePtr& primitive : loop) {
      if (primitive.IsValid())
        IPolyfaceConstruction::StrokePrimitive(*primitive, options, points);
    }
    // The closing point, and a last stroke point that misses the first by
    // rounding only (a whole ellipse evaluated at start + 2 pi).
    const double closeEnough =
        1e-12 * DRange3d::From(points.data(), points.size()).DiagonalLength();
    while (points.size() > 1 &&
           points.back().Distance(points.front()) <= closeEnough)
      points.pop_back();
    // One infinite or NaN coordinate rejects the whole region, since neither the plane nor the
    // triangulation could be trusted with it.
    for (const DPoint3d& p : points) {
      if (!IsFinite(p))
        return false;
    }
    // A loop of fewer than three points encloses nothing. It is left out without failing the
    // region.
    if (points.size() >= 3)
      loops.push_back(std::move(points));
    return true;
  };
  if (region.IsClosedPath())
    return strokeLoop(region);
  if (!region.IsParityRegion())
    return false;
  for (const ICurvePrimitivePtr& child : region) {
    const CurveVector* loop =
        child.IsValid() ? child->GetChildCurveVectorCP() : nullptr;
    if (loop != nullptr && !strokeLoop(*loop))
      return false;
  }
  return true;
}

namespace {

using PlaneKey = std::pair<double, double>;

/// A region's boundary as its triangles are looked up in: the point each
/// projected corner came from (the first, when several project alike) and
/// the directed edges of its loops, both ways.
class OrderedBoundary {
public:
  void AddCorner(const PlaneKey& key, const DPoint3d& point) {
    // emplace keeps the entry already stored for a key, which is what makes the first of several
    // corners win.
    m_source.emplace(key, point);
  }
  void AddEdge(const PlaneKey& from, const PlaneKey& to) {
    m_edges.insert({from, to});
  }
  const DPoint3d* SourceOf(const PlaneKey& key) const {
    auto found = m_source.find(key);
    return found != m_source.end() ? &found->second : nullptr;
  }
  bool HasEdge(const PlaneKey& from, const PlaneKey& to) const {
    return m_edges.count({from, to}) > 0;
  }

private:
  std::map<PlaneKey, DPoint3d> m_source;
  std::set<std::pair<PlaneKey, PlaneKey>> m_edges;
};

/// OrderedBoundary's answers for a small region, found by going through
/// lists in turn: cheaper than the ordered containers' nodes for a few
/// points.
class ListedBoundary {
public:
  void AddCorner(const PlaneKey& key, const DPoint3d& point) {
    m_source.emplace_back(key, point);
  }
  void AddEdge(const PlaneKey& from, const PlaneKey& to) {
    m_edges.emplace_back(from, to);
  }
  const DPoint3d* SourceOf(const PlaneKey& key) const {
    // Searching from the front finds the earliest corner with this key, matching the map's
    // first-wins rule. The pointer refers into the vector, so corners must all be added before any
    // lookup.
    for (const auto& [corner, point] : m_source)
      if (corner == key)
        return &point;
    return nullptr;
  }
  bool HasEdge(const PlaneKey& from, const PlaneKey& to) const {
    for (const auto& edge : m_edges)
      if (edge.first == from && edge.second == to)
        return true;
    return false;
  }

private:
  std::vector<std::pair<PlaneKey, DPoint3d>> m_source;
  std::vector<std::pair<PlaneKey, PlaneKey>> m_edges;
};

/// Most points of a region whose boundary is looked up in lists.
constexpr size_t kMaxPointsLookedUpInTurn = 32;

/// The triangles in space: each corner at the point it was projected from
/// (or lifted back from the plane, where loops crossed), each edge visible
/// when it runs along a loop.
template <class Boundary>
void PlaceTriangles(const std::vector<bvector<DPoint3d>>& loops,
                    const std::vector<planar::Loop>& projected,
                    const PlaneFrame& frame,
                    const std::vector<planar::Triangle>& triangles,
                    FlatPiece& piece) {
  // The boundary is filled completely before the first lookup. Keys are compared exactly, so a
  // triangle corner finds its source point only if its plane coordinates equal the projected ones.
  Boundary boundary;
  for (size_t l = 0; l < loops.size(); ++l) {
    const planar::Loop& flat = projected[l];
    for (size_t i = 0; i < flat.size(); ++i)
      boundary.AddCorner(PlaneKey{flat[i].x, flat[i].y}, loops[l][i]);
    for (size_t i = 0; i < flat.size(); ++i) {
      const DPoint2d& a = flat[i];
      const DPoint2d& b = flat[(i + 1) % flat.size()];
      boundary.AddEdge(PlaneKey{a.x, a.y}, PlaneKey{b.x, b.y});
      // Both directions are stored because a triangle may run along a loop edge either way,
      // depending on how that loop is wound.
      boundary.AddEdge(PlaneKey{b.x, b.y}, PlaneKey{a.x, a.y});
    }
  }
  piece.triangles.reserve(triangles.size());
  piece.visible.reserve(triangles.size());
  for (const planar::Triangle& t : triangles) {
    std::array<DPoint3d, 3> corners;
    std::array<bool, 3> visible;
    for (int k = 0; k < 3; ++k) {
      const DPoint3d* source = boundary.SourceOf(PlaneKey{t[k].x, t[k].y});
      corners[k] = source != nullptr ? *source : frame.Unproject(t[k]);
      const DPoint2d& next = t[(k + 1) % 3];
      // Flag k belongs to the edge from corner k to the next one, with edge 2 running from corner
      // 2 back to corner 0. WriteFlat depends on this order.
      visible[k] =
          boundary.HasEdge(PlaneKey{t[k].x, t[k].y}, PlaneKey{next.x, next.y});
    }
    piece.triangles.push_back(corners);
    piece.visible.push_back(visible);
  }
}

} // namespace

// Finds one plane for all loops, triangulates in it and fills piece with corners, edge flags and
// normal. piece is reset first, so a false return leaves it empty.
bool TriangulateLoops(const std::vector<bvector<DPoint3d>>& loops,
                      FlatPiece& piece) {
  piece = FlatPiece();
  if (loops.empty())
    return false;
  // The plane of the largest loop; the first loop (the outer one) decides
  // which way the facets face.
  size_t largest = 0;
  DVec3d largestNormal = DVec3d::FromZero();
  for (size_t i = 0; i < loops.size(); ++i) {
    // A Newell normal's length grows with the area enclosed, so comparing lengths finds the
    // largest loop, whose plane suffers least from rounding.
    DVec3d normal = NewellNormal(loops[i].data(), loops[i].size());
    if (normal.Magnitude() > largestNormal.Magnitude()) {
      largest = i;
      largestNormal = normal;
    }
  }
  // A loop that crosses itself can enclose no net area (a bow tie); the
  // plane of its points then serves.
  if (largestNormal.Normalize() == 0.0 &&
      !PlaneNormalOfPoints(loops[0], largestNormal))
    return false;
  const DVec3d outerNormal = NewellNormal(loops[0].data(), loops[0].size());
  // If the largest loop is wound against the first one, its normal points the other way and is
  // turned round here. A first loop with no net area gives a dot product of 0 and changes nothing.
  if (outerNormal.DotProduct(largestNormal) < 0.0)
    largestNormal.Negate();
  const PlaneFrame frame =
      PlaneFrame::FromOriginAndNormal(loops[largest][0], largestNormal);

  std::vector<planar::Loop> projected;
  size_t pointCount = 0;
  bool anyNaN = false;
  for (const bvector<DPoint3d>& loop : loops) {
    planar::Loop flat;
    flat.reserve(loop.size());
    for (const DPoint3d& p : loop) {
      flat.push_back(frame.Project(p));
      anyNaN = anyNaN || std::isnan(flat.back().x) || std::isnan(flat.back().y);
    }
    pointCount += flat.size();
    projected.push_back(std::move(flat));
  }
  std::vector<planar::Triangle> triangles;
  if (!planar::TriangulateRegion(projected, triangles))
    return false;
  piece.normal = largestNormal;
  // Both lookups answer alike wherever no coordinate is NaN (a NaN key
  // leaves the ordered containers' answers to the order of insertion).
  if (!anyNaN && pointCount <= kMaxPointsLookedUpInTurn)
    PlaceTriangles<ListedBoundary>(loops, projected, frame, triangles, piece);
  else
    PlaceTriangles<OrderedBoundary>(loops, projected, frame, triangles, piece);
  return true;
}

// Writes every triangle with one shared normal, after moving it by the transform if there is one.
// With reversed set, both the normal and the winding are turned, so that they still agree.
void WriteFlat(MeshWriter& writer, const FlatPiece& piece, bool reversed,
               const Transform* transform) {
  DVec3d normal = piece.normal;
  if (transform != nullptr) {
    transform->MultiplyMatrixOnly(normal);
    normal.Normalize();
  }
  if (reversed)
    normal.Negate();
  const int n = writer.Normal(normal);
  for (size_t i = 0; i < piece.triangles.size(); ++i) {
    int corners[3];
    for (int k = 0; k < 3; ++k) {
      DPoint3d p = piece.triangles[i][k];
      if (transform != nullptr)
        transform->Multiply(p);
      corners[k] = writer.Point(p);
    }
    const std::array<bool, 3>& v = piece.visible[i];
    if (reversed)
      writer.Triangle({corners[0], corners[2], corners[1]}, {n, n, n},
                      {v[2], v[1], v[0]});
    else
      writer.Triangle(corners, {n, n, n}, {v[0], v[1], v[2]});
  }
}

// Takes the largest of three counts: the degree, the turning per span over the angle tolerance,
// and the root of the deviation over the chord tolerance. For order 4 and controls (0,0), (0,1),
// (1,1), (1,0), the degree gives 3, a turning of pi at pi/8 gives 8, and a deviation of 0.707 at
// tolerance 0.01 gives 9, so the result is 9.
size_t SplineStepsPerSpan(const bvector<DPoint3d>& controls, int order,
                          const IFacetOptions& options) {
  // Tested first because the sizes are unsigned: with fewer controls than the order the
  // subtraction would wrap round. Seven controls of order 4 give 4 spans.
  const size_t spans = controls.size() >= static_cast<size_t>(order)
                           ? controls.size() - order + 1
                           : 1;
  double turning = 0.0;
  for (size_t i = 0; i + 2 < controls.size(); ++i)
    turning += TurnAngle(controls[i], controls[i + 1], controls[i + 2]);
  double deviation = 0.0;
  for (size_t i = 1; i + 1 < controls.size(); ++i)
    deviation =
        std::max(deviation, DistanceFromChord(controls[i], controls[i - 1],
                                              controls[i + 1]));
  double steps = std::max(1, order - 1);
  const double angle =
      options.GetAngleTolerance() > 0.0 ? options.GetAngleTolerance() : kPi / 8;
  steps =
      std::max(steps, std::ceil(turning / angle / static_cast<double>(spans)));
  // The square root reflects that a chord's error falls with the square of the step count: twice
  // the steps leave about a quarter of the error.
  if (options.GetChordTolerance() > 0.0)
    steps = std::max(
        steps, std::ceil(std::sqrt(deviation / options.GetChordTolerance())));
  if (!std::isfinite(steps))
    steps = 1;
  return std::min<size_t>(kMaxSplineStepsPerSpan, static_cast<size_t>(steps));
}

// A union is faceted part by part into the same writer and succeeds if any part does; null
// children and those without a curve vector are skipped. Other regions are stroked, triangulated
// and written only when both earlier stages succeed.
bool FacetRegion(const CurveVector& region, MeshWriter& writer) {
  if (region.IsUnionRegion()) {
    bool any = false;
    for (const ICurvePrimitivePtr& child : region) {
      const CurveVector* part =
          child.IsValid() ? child->GetChildCurveVectorCP() : nullptr;
      if (part != nullptr && FacetRegion(*part, writer))
        any = true;
    }
    return any;
  }
  std::vector<bvector<DPoint3d>> loops;
  FlatPiece piece;
  if (!StrokeRegionLoops(region, writer.Options(), loops) ||
      !TriangulateLoops(loops, piece))
    return false;
  WriteFlat(writer, piece, false, nullptr);
  return writer.TriangleCount() > 0;
}

} // namespace geomdetail

// Returns the steps that meet both tolerances, at least 1. For radius 10, a full turn and chord
// tolerance 0.1, one step may span 2 * acos(0.99), about 0.283, so 6.283 / 0.283 rounds up to 23.
size_t IPolyfaceConstruction::ArcStepCount(double radius, double sweep,
                                           const IFacetOptions& options) {
  const double magnitude = std::fabs(sweep);
  if (!std::isfinite(magnitude) || !std::isfinite(radius))
    return 1;
  double steps = 1;
  const double angle = options.GetAngleTolerance();
  const double chord = options.GetChordTolerance();
  if (angle > 0.0)
    steps = std::max(steps, std::ceil(magnitude / angle));
  // A chord tolerance not below the radius sets no limit here; beyond twice the radius the
  // argument of acos would fall under -1 and give NaN.
  if (chord > 0.0 && chord < radius)
    steps = std::max(
        steps, std::ceil(magnitude / (2.0 * std::acos(1.0 - chord / radius))));
  // With neither tolerance in effect, steps of pi/8 are used: a half turn gets 8.
  if (!(angle > 0.0) && !(chord > 0.0 && chord < radius))
    steps = std::max(steps, std::ceil(magnitude / (kPi / 8)));
  // A full turn starts and ends at one point, so with one or two steps it would enclose no area.
  // Four steps keep at least a quadrilateral; the small allowance accepts a sweep just short of 2
  // pi.
  if (magnitude >= 2.0 * kPi - 1e-10)
    steps = std::max(steps, 4.0);
  return std::min<size_t>(kMaxArcSteps, static_cast<size_t>(steps));
}

// Appends to points, so calling it for a loop's primitives in turn chains them into one polyline.
// Nested curve vectors are walked in order by recursion, and a primitive of any other kind adds
// nothing.
void IPolyfaceConstruction::StrokePrimitive(const ICurvePrimitive& primitive,
                                            const IFacetOptions& options,
                                            bvector<DPoint3d>& points) {
  if (const DSegment3d* line = primitive.GetLineCP()) {
    AppendPoint(points, line->point[0]);
    AppendPoint(points, line->point[1]);
  } else if (const bvector<DPoint3d>* lineString =
                 primitive.GetLineStringCP()) {
    for (const DPoint3d& p : *lineString)
      AppendPoint(points, p);
  } else if (const DEllipse3d* arc = primitive.GetArcCP()) {
    const size_t steps = ArcStepCount(LargerRadius(*arc), arc->sweep, options);
    // Both ends are included, giving steps + 1 evaluations; for a whole ellipse the last one
    // repeats the first.
    for (size_t i = 0; i <= steps; ++i)
      AppendPoint(points, arc->Evaluate(arc->start +
                                        arc->sweep * static_cast<double>(i) /
                                            static_cast<double>(steps)));
  } else if (const MSBsplineCurve* curve = primitive.GetBsplineCurveCP()) {
    StrokeBspline(*curve, options, points);
  } else if (const CurveVector* child = primitive.GetChildCurveVectorCP()) {
    for (const ICurvePrimitivePtr& inner : *child) {
      if (inner.IsValid())
        StrokePrimitive(*inner, options, points);
    }
  }
}

IPolyfaceConstruction::IPolyfaceConstruction(const IFacetOptions& options)
    : m_options(options.Clone()) {
  // An empty writer made from the same options supplies the starting mesh, so its layout comes
  // from the same source as the meshes that the Add methods join to it later.
  geomdetail::MeshWriter empty(*m_options);
  m_mesh = empty.Mesh();
}

IPolyfaceConstructionPtr
IPolyfaceConstruction::Create(const IFacetOptions& options) {
  return new IPolyfaceConstruction(options);
}

bool IPolyfaceConstruction::AddRegion(const CurveVector& region) {
  geomdetail::MeshWriter writer(*m_options);
  if (!geomdetail::FacetRegion(region, writer))
    return false;
  // A false result can also come from here, when the new mesh's layout does not match that of
  // m_mesh.
  return m_mesh->AddIfMatchedLayout(*writer.Mesh());
}

bool IPolyfaceConstruction::AddSolidPrimitive(
    const ISolidPrimitive& primitive) {
  geomdetail::MeshWriter writer(*m_options);
  if (!geomdetail::FacetSolidPrimitive(primitive, writer))
    return false;
  return m_mesh->AddIfMatchedLayout(*writer.Mesh());
}

bool IPolyfaceConstruction::AddBsplineSurface(const MSBsplineSurface& surface) {
  geomdetail::MeshWriter writer(*m_options);
  if (!geomdetail::FacetBsplineSurface(surface, writer))
    return false;
  return m_mesh->AddIfMatchedLayout(*writer.Mesh());
}

} // namespace Bentley
