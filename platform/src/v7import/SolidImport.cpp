/*
 * Builds platform geometry from decoded V7 cones, surfaces, solids and B-spline surfaces. Cones
 * and B-spline surfaces are read straight from the element, while surfaces and solids take their
 * curves from the already imported children and only the classes from the element's components.
 * Those components are split into a first boundary, a second boundary and one rule, and that split
 * decides between a rotational sweep and an extrusion. Input that cannot form a shape ends in an
 * empty result and not in an exception.
 */
#include "SolidImport.h"

#include <cmath>
#include <map>

#include "DgnPlatformStandIn/ElementGeometry.h"
#include "PayloadImport.h"

namespace standin {
namespace v7import {

using Bentley::CurveVector;
using Bentley::CurveVectorPtr;
using Bentley::DPoint3d;
using Bentley::DVec3d;

namespace {

constexpr double kPi = 3.14159265358979323846;

// The matrix is stored row by row, so column 1 is made of entries 1, 4 and 7.
DVec3d Column(const DgnV7::Matrix3& m, int column) {
  return DVec3d{m[column], m[3 + column], m[6 + column]};
}

bool IsRule(const DgnV7::Element& component) {
  const int elementClass = component.ElementClassValue();
  return elementClass == DgnV7::ElementClass::kPrimaryRule ||
         elementClass == DgnV7::ElementClass::kConstructionRule;
}

// The curves of consecutive boundary elements joined into one path; a
// loop (outer) when it ends where it starts.
CurveVectorPtr JoinedCurves(const std::vector<const ElementData*>& elements) {
  // The path starts as open and becomes a loop only once its two ends are seen to meet.
  CurveVectorPtr path = CurveVector::Create(CurveVector::BOUNDARY_TYPE_Open);
  for (const ElementData* element : elements) {
    // A child that is null or has no curves is passed over, and its neighbours are still joined.
    CurveVectorPtr curves = element != nullptr ? CurvesOf(*element) : nullptr;
    if (curves.IsNull())
      continue;
    // The primitives are cloned so that the path does not share them with the child's own record.
    for (const auto& primitive : *curves)
      path->Add(primitive->Clone());
  }
  if (path->empty())
    return nullptr;
  DPoint3d start, end;
  // The tolerance grows with the start point's x and y, because large coordinates carry larger
  // rounding errors: at x = 1,000,000 and y = 0 it is about 0.001.
  if (path->GetStartEnd(start, end) &&
      start.Distance(end) <=
          1e-9 * (1.0 + std::fabs(start.x) + std::fabs(start.y)))
    path->SetBoundaryType(CurveVector::BOUNDARY_TYPE_Outer);
  return path;
}

SolidPrimitivePayload Sweep(CurveVectorPtr profile,
                            const Bentley::DEllipse3d& rule, bool capped) {
  DVec3d axis = DVec3d::FromCrossProduct(rule.vector0, rule.vector90);
  // A zero length means that the arc's two vectors are parallel or zero, so they span no plane and
  // give no axis to turn about.
  if (axis.Normalize() == 0.0 || rule.sweep == 0.0)
    return {};
  double sweep = rule.sweep;
  // Turning by -90 degrees about +Z is the same motion as turning by 90 degrees about -Z, so the
  // sweep handed on is positive.
  if (sweep < 0) {
    axis.Negate();
    sweep = -sweep;
  }
  // A rule that sweeps more than one full turn is cut to 2 pi.
  return {Bentley::ISolidPrimitive::CreateDgnRotationalSweep(
      Bentley::DgnRotationalSweepDetail{profile, rule.center, axis,
                                        std::min(sweep, 2 * kPi), capped})};
}

} // namespace

ElementPayload ConeOf(const DgnV7::Element& element) {
  const auto* cone = std::get_if<DgnV7::ConePayload>(&element.payload);
  if (cone == nullptr)
    return NoPayload{};
  const DgnV7::Matrix3 axes = cone->orientation.Matrix();
  Bentley::ISolidPrimitivePtr primitive =
      Bentley::ISolidPrimitive::CreateDgnCone(Bentley::DgnConeDetail{
          ToPoint(cone->centre1), ToPoint(cone->centre2), Column(axes, 0),
          Column(axes, 1), cone->radius1, cone->radius2, !cone->IsSurface()});
  return SolidPrimitivePayload{primitive};
}

ElementPayload SurfaceOrSolidOf(const DgnV7::Element& element,
                                const std::vector<ElementDataPtr>& children) {
  // Classes are read from components[i] and curves from children[i], so the two lists must match
  // one to one.
  const auto* header = std::get_if<DgnV7::SurfacePayload>(&element.payload);
  if (header == nullptr || children.size() != element.components.size())
    return NoPayload{};
  // A stored 2 means three elements per boundary: the first three components that are not rules
  // form the profile, the next three the second boundary, and later ones are ignored.
  const size_t perBoundary =
      static_cast<size_t>(header->boundaryElementsMinusOne) + 1;
  std::vector<const ElementData*> first, second;
  const ElementData* rule = nullptr;
  for (size_t i = 0; i < children.size(); ++i) {
    // Rules may stand anywhere among the boundaries without using up a boundary's place. The first
    // one decides and further ones are dropped.
    if (IsRule(element.components[i])) {
      if (rule == nullptr)
        rule = children[i].get();
    } else if (first.size() < perBoundary) {
      first.push_back(children[i].get());
    } else if (second.size() < perBoundary) {
      second.push_back(children[i].get());
    }
  }
  CurveVectorPtr profile = JoinedCurves(first);
  if (profile.IsNull())
    return NoPayload{};
  const bool capped =
      element.type == DgnV7::ElementType::kSolid && profile->IsClosedPath();
  // An arc rule wins even when a second boundary is present. A rule of another kind falls through
  // to the extrusion below.
  if (rule != nullptr) {
    if (const auto* arc = std::get_if<ArcPayload>(&rule->payload))
      return Sweep(profile, arc->ellipse, capped);
  }
  DPoint3d start, end, otherStart, otherEnd;
  CurveVectorPtr far = JoinedCurves(second);
  DVec3d step = DVec3d::FromZero();
  // Only the two start points are compared, so the second boundary gives the direction and length
  // of the step but not its shape. The rule line is consulted only when this fails.
  if (far.IsValid() && profile->GetStartEnd(start, end) &&
      far->GetStartEnd(otherStart, otherEnd)) {
    step = DVec3d::FromStartEnd(start, otherStart);
  } else if (rule != nullptr) {
    CurveVectorPtr line = CurvesOf(*rule);
    if (line.IsValid() && line->GetStartEnd(start, end))
      step = DVec3d::FromStartEnd(start, end);
  }
  if (step.MagnitudeSquared() == 0.0)
    return NoPayload{};
  return SolidPrimitivePayload{Bentley::ISolidPrimitive::CreateDgnExtrusion(
      Bentley::DgnExtrusionDetail{profile, step, capped})};
}

ElementPayload BsplineSurfaceOf(const DgnV7::Element& element) {
  const auto* header =
      std::get_if<DgnV7::BsplineSurfacePayload>(&element.payload);
  if (header == nullptr)
    return NoPayload{};
  const bool rational = (header->uFlags & 0x40) != 0;
  const bool uClosed = (header->uFlags & 0x80) != 0,
             vClosed = (header->vFlags & 0x80) != 0;
  Bentley::bvector<DPoint3d> poles;
  Bentley::bvector<double> weights;
  const std::vector<double>* knots = nullptr;
  // The map gathers the points by boundary number, and loopOrder remembers when each number first
  // appeared. Components numbered 2, 1, 2 give loop 2, holding the points of both its components,
  // and then loop 1.
  std::map<int, Bentley::bvector<Bentley::DPoint2d>> loops;
  std::vector<int> loopOrder;
  for (const DgnV7::Element& component : element.components) {
    if (const auto* row =
            std::get_if<DgnV7::PointListPayload>(&component.payload)) {
      for (const DgnV7::Point3d& p : row->points)
        poles.push_back(ToPoint(p));
    } else if (const auto* values = std::get_if<DgnV7::BsplineValuesPayload>(
                   &component.payload)) {
      if (component.type == DgnV7::ElementType::kBsplineWeight)
        weights.insert(weights.end(), values->values.begin(),
                       values->values.end());
      else if (component.type == DgnV7::ElementType::kBsplineKnot &&
               knots == nullptr)
        knots = &values->values;
    } else if (const auto* boundary =
                   std::get_if<DgnV7::BsplineBoundaryPayload>(
                       &component.payload)) {
      if (loops.find(boundary->boundaryNumber) == loops.end())
        loopOrder.push_back(boundary->boundaryNumber);
      auto& loop = loops[boundary->boundaryNumber];
      for (const DgnV7::Point2d& p : boundary->points)
        loop.push_back(Bentley::DPoint2d{p.x, p.y});
    }
  }
  const int uOrder = header->UOrder(), vOrder = header->VOrder();
  const int uPoles = header->uPoles, vPoles = header->vPoles;
  // Both counts must be positive before they are cast to size_t, where a negative one would turn
  // into a huge number.
  if (uPoles <= 0 || vPoles <= 0 ||
      poles.size() < static_cast<size_t>(uPoles) * static_cast<size_t>(vPoles))
    return NoPayload{};
  // Poles beyond the grid are cut off, and the weight check below relies on this exact size.
  poles.resize(static_cast<size_t>(uPoles) * static_cast<size_t>(vPoles));
  // Interior knots: the U ones first, then the V ones, each direction's
  // sequence used only when it fits.
  auto fullKnots = [&](size_t from, int count, int order, int numPoles,
                       bool closed) {
    std::vector<double> interior;
    if (knots != nullptr && count > 0 &&
        from + static_cast<size_t>(count) <= knots->size())
      interior.assign(knots->begin() + static_cast<std::ptrdiff_t>(from),
                      knots->begin() + static_cast<std::ptrdiff_t>(
                                           from + static_cast<size_t>(count)));
    return interior.empty()
               ? std::vector<double>()
               : FullKnotsFromInterior(interior, numPoles, order, closed);
  };
  const std::vector<double> uKnots =
      fullKnots(0, header->uKnots, uOrder, uPoles, uClosed);
  const std::vector<double> vKnots =
      fullKnots(static_cast<size_t>(std::max(header->uKnots, 0)),
                header->vKnots, vOrder, vPoles, vClosed);
  const Bentley::bvector<double> uAll(uKnots.begin(), uKnots.end()),
      vAll(vKnots.begin(), vKnots.end());
  // There must be a weight for every pole, and a single weight that is not finite or not positive
  // drops them all.
  bool useWeights = rational && weights.size() >= poles.size();
  if (useWeights) {
    weights.resize(poles.size());
    for (double w : weights)
      useWeights = useWeights && std::isfinite(w) && w > 0.0;
  }
  Bentley::MSBsplineSurfacePtr surface =
      Bentley::RefCountedMSBsplineSurface::Create();
  // If the surface refuses the stored knots, the second call tries again with none, so that bad
  // knots alone do not lose the surface.
  if (surface->Populate(poles, useWeights ? &weights : nullptr,
                        uAll.empty() ? nullptr : &uAll, uOrder, uPoles, uClosed,
                        vAll.empty() ? nullptr : &vAll, vOrder, vPoles,
                        vClosed) != Bentley::SUCCESS &&
      surface->Populate(poles, useWeights ? &weights : nullptr, nullptr, uOrder,
                        uPoles, uClosed, nullptr, vOrder, vPoles,
                        vClosed) != Bentley::SUCCESS)
    return NoPayload{};
  surface->type = header->surfaceType;
  // A loop needs at least three points to enclose an area, so shorter ones are left out.
  for (int number : loopOrder)
    if (loops[number].size() >= 3)
      surface->boundaries.push_back(loops[number]);
  return BsplineSurfacePayload{surface};
}

} // namespace v7import
} // namespace standin
