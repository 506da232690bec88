// ClipPlaneSet::ClipCurveVector: the exact parts of curves inside a union of
// convex plane sets (see Geom/ClipPlaneSet.h).
//
// Each primitive is read over a parameter range of its own (a line over
// [0, 1], a line string over [0, segments], an arc over the fraction of its
// sweep, a B-spline over its knot range). Its crossings with every plane of
// every convex set cut that range into intervals; an interval whose middle
// lies inside the set is kept, and kept intervals that meet are one. So the
// union of the convex sets needs no special care: a curve passing from one
// set into a neighbour is cut at their common plane and joined again.

#include <algorithm>
#include <cmath>
#include <vector>

#include "geom/CurveClipping.h"

#include "geom/BsplineOpenForm.h"

namespace Bentley {
namespace clipping {
namespace {

constexpr double kTwoPi = 6.283185307179586476925286766559;
// Kept intervals shorter than this part of the parameter range are touches.
constexpr double kShortest = 1e-12;

// A parameter where the primitive meets a plane (null for a range end).
struct Cut {
  double parameter;
  const ClipPlane* plane;
};

struct Interval {
  Cut from;
  Cut to;
};

// One primitive read over a parameter range.
class Parametrised {
public:
  explicit Parametrised(const ICurvePrimitive& primitive)
      : m_primitive(primitive) {
    if (const MSBsplineCurve* curve = primitive.GetBsplineCurveCP()) {
      m_form = bspline::ToOpenForm(*curve);
      m_rational = curve->IsRational();
    }
  }

  double Low() const {
    return m_primitive.GetBsplineCurveCP() ? m_form.Start() : 0.0;
  }
  double High() const {
    if (const bvector<DPoint3d>* points = m_primitive.GetLineStringCP())
      return points->size() > 1 ? static_cast<double>(points->size() - 1) : 1.0;
    return m_primitive.GetBsplineCurveCP() ? m_form.End() : 1.0;
  }

  DPoint3d PointAt(double u) const {
    switch (m_primitive.GetCurvePrimitiveType()) {
    case ICurvePrimitive::CURVE_PRIMITIVE_TYPE_Line: {
      const DSegment3d& s = *m_primitive.GetLineCP();
      return DPoint3d::FromInterpolate(s.point[0], u, s.point[1]);
    }
    case ICurvePrimitive::CURVE_PRIMITIVE_TYPE_LineString: {
      const bvector<DPoint3d>& p = *m_primitive.GetLineStringCP();
      if (p.size() < 2)
        return p.front();
      size_t segment = std::min(static_cast<size_t>(u), p.size() - 2);
      return DPoint3d::FromInterpolate(
          p[segment], u - static_cast<double>(segment), p[segment + 1]);
    }
    case ICurvePrimitive::CURVE_PRIMITIVE_TYPE_Arc: {
      const DEllipse3d& e = *m_primitive.GetArcCP();
      return e.Evaluate(e.start + u * e.sweep);
    }
    default: {
      std::vector<double> t(static_cast<size_t>(std::max(m_form.Degree(), 1)),
                            u);
      return bspline::Blossom(m_form, bspline::FindSpan(m_form, u), t.data())
          .ToPoint();
    }
    }
  }

  void AddCrossings(const ClipPlane& plane, std::vector<Cut>& cuts) const {
    const double low = Low();
    const double high = High();
    auto add = [&](double u) {
      if (u > low && u < high)
        cuts.push_back(Cut{u, &plane});
    };
    switch (m_primitive.GetCurvePrimitiveType()) {
    case ICurvePrimitive::CURVE_PRIMITIVE_TYPE_Line: {
      const DSegment3d& s = *m_primitive.GetLineCP();
      AddSegmentCrossing(plane, s.point[0], s.point[1], 0.0, add);
      break;
    }
    case ICurvePrimitive::CURVE_PRIMITIVE_TYPE_LineString: {
      const bvector<DPoint3d>& p = *m_primitive.GetLineStringCP();
      for (size_t i = 0; i + 1 < p.size(); ++i) {
        AddSegmentCrossing(plane, p[i], p[i + 1], static_cast<double>(i), add);
        if (i > 0 && plane.EvaluatePoint(p[i]) == 0.0)
          add(static_cast<double>(i));
      }
      break;
    }
    case ICurvePrimitive::CURVE_PRIMITIVE_TYPE_Arc:
      AddArcCrossings(plane, *m_primitive.GetArcCP(), add);
      break;
    default:
      for (double u :
           bspline::PlaneCrossings(m_form, plane.normal, plane.distance))
        add(u);
      break;
    }
  }

  /// The primitive over [from, to]; cut points of linear curves are moved
  /// onto their planes.
  ICurvePrimitivePtr Piece(const Interval& interval) const {
    switch (m_primitive.GetCurvePrimitiveType()) {
    case ICurvePrimitive::CURVE_PRIMITIVE_TYPE_Line:
      return ICurvePrimitive::CreateLine(
          DSegment3d{{End(interval.from), End(interval.to)}});
    case ICurvePrimitive::CURVE_PRIMITIVE_TYPE_LineString: {
      const bvector<DPoint3d>& p = *m_primitive.GetLineStringCP();
      bvector<DPoint3d> points{End(interval.from)};
      for (size_t i = 0; i < p.size(); ++i) {
        double vertex = static_cast<double>(i);
        if (vertex > interval.from.parameter && vertex < interval.to.parameter)
          points.push_back(p[i]);
      }
      points.push_back(End(interval.to));
      return ICurvePrimitive::CreateLineString(points);
    }
    case ICurvePrimitive::CURVE_PRIMITIVE_TYPE_Arc: {
      DEllipse3d arc = *m_primitive.GetArcCP();
      double sweep = arc.sweep;
      arc.start = arc.start + interval.from.parameter * sweep;
      arc.sweep = (interval.to.parameter - interval.from.parameter) * sweep;
      return ICurvePrimitive::CreateArc(arc);
    }
    default: {
      MSBsplineCurve segment;
      if (bspline::CopySegment(m_form, m_rational, interval.from.parameter,
                               interval.to.parameter, segment) != SUCCESS)
        return nullptr;
      ICurvePrimitivePtr piece = ICurvePrimitive::CreateBsplineCurve(segment);
      segment.ReleaseMem();
      return piece;
    }
    }
  }

private:
  template <class Add>
  static void AddSegmentCrossing(const ClipPlane& plane, const DPoint3d& a,
                                 const DPoint3d& b, double base, Add& add) {
    double fa = plane.EvaluatePoint(a);
    double fb = plane.EvaluatePoint(b);
    if ((fa < 0.0 && fb > 0.0) || (fa > 0.0 && fb < 0.0))
      add(base + fa / (fa - fb));
  }

  // a cos t + b sin t + c = 0 with a = n . vector0, b = n . vector90 and
  // c = n . center - distance, taken into the arc's sweep.
  template <class Add>
  static void AddArcCrossings(const ClipPlane& plane, const DEllipse3d& arc,
                              Add& add) {
    const DVec3d& n = plane.normal;
    double a = n.DotProduct(arc.vector0);
    double b = n.DotProduct(arc.vector90);
    double c = plane.EvaluatePoint(arc.center);
    double r = std::hypot(a, b);
    if (r == 0.0 || std::fabs(c) >= r || arc.sweep == 0.0)
      return;
    double phi = std::atan2(b, a);
    double alpha = std::acos(-c / r);
    for (double theta : {phi + alpha, phi - alpha}) {
      double along = arc.sweep > 0.0 ? theta - arc.start : arc.start - theta;
      along = std::fmod(along, kTwoPi);
      if (along < 0.0)
        along += kTwoPi;
      add(along / std::fabs(arc.sweep));
    }
  }

  DPoint3d End(const Cut& cut) const {
    DPoint3d point = PointAt(cut.parameter);
    return cut.plane != nullptr && m_primitive.GetArcCP() == nullptr &&
                   m_primitive.GetBsplineCurveCP() == nullptr
               ? cut.plane->ProjectPoint(point)
               : point;
  }

  const ICurvePrimitive& m_primitive;
  bspline::OpenForm m_form;
  bool m_rational = false;
};

std::vector<Interval> KeptIntervals(const Parametrised& curve,
                                    const Region& region) {
  std::vector<Cut> cuts{Cut{curve.Low(), nullptr}};
  for (const ClipPlane* plane : region.planes)
    curve.AddCrossings(*plane, cuts);
  cuts.push_back(Cut{curve.High(), nullptr});
  std::sort(cuts.begin() + 1, cuts.end() - 1, [](const Cut& a, const Cut& b) {
    return a.parameter < b.parameter;
  });

  const double shortest = kShortest * (curve.High() - curve.Low());
  std::vector<Interval> kept;
  for (size_t i = 0; i + 1 < cuts.size(); ++i) {
    const Cut& from = cuts[i];
    const Cut& to = cuts[i + 1];
    if (to.parameter <= from.parameter)
      continue;
    if (!region.keeps(curve.PointAt(0.5 * (from.parameter + to.parameter))))
      continue;
    if (!kept.empty() && kept.back().to.parameter == from.parameter)
      kept.back().to = to;
    else
      kept.push_back(Interval{from, to});
  }
  kept.erase(std::remove_if(kept.begin(), kept.end(),
                            [&](const Interval& i) {
                              return i.to.parameter - i.from.parameter <
                                     shortest;
                            }),
             kept.end());
  return kept;
}

bool IsLinear(const ICurvePrimitive& p) {
  return p.GetLineCP() != nullptr || p.GetLineStringCP() != nullptr;
}

void AppendPoints(const ICurvePrimitive& p, bvector<DPoint3d>& points,
                  bool skipFirst) {
  bvector<DPoint3d> own;
  if (const DSegment3d* s = p.GetLineCP())
    own = {s->point[0], s->point[1]};
  else
    own = *p.GetLineStringCP();
  points.insert(points.end(), own.begin() + (skipFirst && !own.empty() ? 1 : 0),
                own.end());
}

// The end angle of `a` is the start angle of `b`, on one ellipse.
bool ContinuesArc(const DEllipse3d& a, const DEllipse3d& b) {
  if (!a.center.IsEqual(b.center) || !a.vector0.IsEqual(b.vector0) ||
      !a.vector90.IsEqual(b.vector90) || (a.sweep > 0.0) != (b.sweep > 0.0))
    return false;
  double gap = std::fmod(std::fabs(a.start + a.sweep - b.start), kTwoPi);
  return std::min(gap, kTwoPi - gap) < 1e-12;
}

// Appends a primitive to a run, joining it to the run's last one where both
// are linear or both pieces of one arc.
void AppendToRun(CurveVector& run, const ICurvePrimitivePtr& next) {
  if (next.IsNull())
    return;
  if (run.empty()) {
    run.Add(next);
    return;
  }
  const ICurvePrimitivePtr last = run.back();
  ICurvePrimitivePtr joined;
  if (IsLinear(*last) && IsLinear(*next)) {
    bvector<DPoint3d> points;
    AppendPoints(*last, points, false);
    AppendPoints(*next, points, true);
    joined = ICurvePrimitive::CreateLineString(points);
  } else if (last->GetArcCP() && next->GetArcCP() &&
             ContinuesArc(*last->GetArcCP(), *next->GetArcCP())) {
    DEllipse3d arc = *last->GetArcCP();
    arc.sweep += next->GetArcCP()->sweep;
    joined = ICurvePrimitive::CreateArc(arc);
  }
  if (joined.IsNull()) {
    run.Add(next);
    return;
  }
  *(run.end() - 1) = joined;
}

// The kept runs of a path (open, or a closed loop when `closed`); false
// when some part of it is not kept.
bool ClipPath(const CurveVector& path, bool closed, const Region& region,
              bvector<CurveVectorPtr>& pieces) {
  bvector<CurveVectorPtr> runs;
  bool continues =
      false; // the last run reaches the end of the previous primitive
  bool firstFromStart = false; // the first run starts at the path's start
  bool whole = true;
  for (size_t index = 0; index < path.size(); ++index) {
    Parametrised curve(*path[index]);
    std::vector<Interval> kept = KeptIntervals(curve, region);
    whole = whole && kept.size() == 1 && kept[0].from.plane == nullptr &&
            kept[0].to.plane == nullptr;
    if (kept.empty())
      continues = false;
    for (const Interval& interval : kept) {
      bool fromStart = interval.from.parameter == curve.Low();
      if (!(fromStart && continues) || runs.empty())
        runs.push_back(CurveVector::Create(CurveVector::BOUNDARY_TYPE_Open));
      if (index == 0 && runs.size() == 1 && fromStart)
        firstFromStart = true;
      AppendToRun(*runs.back(), curve.Piece(interval));
      continues = interval.to.parameter == curve.High();
    }
  }
  if (whole && !path.empty()) {
    CurveVectorPtr copy = path.Clone();
    if (closed)
      copy->SetBoundaryType(CurveVector::BOUNDARY_TYPE_Outer);
    pieces.push_back(copy);
    return true;
  }
  if (closed && runs.size() > 1 && continues && firstFromStart) {
    CurveVectorPtr first = runs.front();
    for (const ICurvePrimitivePtr& primitive : *first)
      AppendToRun(*runs.back(), primitive);
    runs.erase(runs.begin());
  }
  for (CurveVectorPtr& run : runs)
    if (!run->empty())
      pieces.push_back(run);
  return path.empty();
}

bool IsClippable(const ICurvePrimitive& p) {
  switch (p.GetCurvePrimitiveType()) {
  case ICurvePrimitive::CURVE_PRIMITIVE_TYPE_Line:
  case ICurvePrimitive::CURVE_PRIMITIVE_TYPE_Arc:
    return true;
  case ICurvePrimitive::CURVE_PRIMITIVE_TYPE_LineString:
    return !p.GetLineStringCP()->empty();
  case ICurvePrimitive::CURVE_PRIMITIVE_TYPE_BsplineCurve:
    return p.GetBsplineCurveCP()->IsValid();
  default:
    return false;
  }
}

} // namespace

bool CanClip(const CurveVector& curves) {
  bool paths = curves.GetBoundaryType() == CurveVector::BOUNDARY_TYPE_Open ||
               curves.IsClosedPath();
  for (const ICurvePrimitivePtr& primitive : curves) {
    if (primitive.IsNull())
      return false;
    if (const CurveVector* child = primitive->GetChildCurveVectorCP()) {
      if (paths || !CanClip(*child))
        return false;
    } else if (primitive->GetPointStringCP() == nullptr
                   ? !IsClippable(*primitive)
                   : paths) {
      return false;
    }
  }
  return true;
}

bool Clip(const CurveVector& curves, const Region& region,
          bvector<CurveVectorPtr>& pieces) {
  if (curves.GetBoundaryType() == CurveVector::BOUNDARY_TYPE_Open ||
      curves.IsClosedPath())
    return ClipPath(curves, curves.IsClosedPath(), region, pieces);
  bool whole = true;
  for (const ICurvePrimitivePtr& primitive : curves) {
    if (const CurveVector* child = primitive->GetChildCurveVectorCP()) {
      whole = Clip(*child, region, pieces) && whole;
    } else if (const bvector<DPoint3d>* points =
                   primitive->GetPointStringCP()) {
      bvector<DPoint3d> inside;
      for (const DPoint3d& point : *points)
        if (region.keeps(point))
          inside.push_back(point);
      whole = whole && inside.size() == points->size();
      if (!inside.empty())
        pieces.push_back(
            CurveVector::Create(CurveVector::BOUNDARY_TYPE_None,
                                ICurvePrimitive::CreatePointString(inside)));
    } else {
      CurveVectorPtr single =
          CurveVector::Create(CurveVector::BOUNDARY_TYPE_Open, primitive);
      whole = ClipPath(*single, false, region, pieces) && whole;
    }
  }
  return whole;
}

} // namespace clipping

bool ClipPlaneSet::ClipCurveVector(const CurveVector& curves,
                                   bvector<CurveVectorPtr>& pieces) const {
  if (!clipping::CanClip(curves))
    return false;
  clipping::Region region;
  for (const ConvexClipPlaneSet& set : *this)
    for (const ClipPlane& plane : set)
      region.planes.push_back(&plane);
  region.keeps = [this](const DPoint3d& point) { return IsPointInside(point); };
  clipping::Clip(curves, region, pieces);
  return true;
}

} // namespace Bentley
