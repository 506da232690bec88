/*
 * Holds a B-spline surface as a grid of poles, with the u index running fastest, and evaluates it
 * at parameters normalised to 0..1. Populate fills the surface and keeps it only if IsValid
 * accepts it. EvaluatePoint reduces each row of poles along u, then the resulting column along v,
 * and divides by the weight once at the end. Poles of a rational surface are stored multiplied by
 * their weights, so reading or moving a pole has to take the weight into account.
 */
#include "Geom/MSBsplineSurface.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geom/PlanarTriangulation.h"

namespace Bentley {

namespace {

struct Homogeneous {
  double x, y, z, w;

  // The weight is blended together with the coordinates; alpha 0 gives this point and alpha 1 the
  // other.
  Homogeneous Blend(const Homogeneous& other, double alpha) const {
    const double beta = 1.0 - alpha;
    return Homogeneous{beta * x + alpha * other.x, beta * y + alpha * other.y,
                       beta * z + alpha * other.z, beta * w + alpha * other.w};
  }
};

bool IsFinite(const DPoint3d& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

void KnotRange(const bSplineParam& params, const bvector<double>& knots,
               double& start, double& end) {
  const int k = params.order, n = params.numPoles;
  // The usable range leaves out order - 1 knots at each end. With order 3 and 5 poles it runs from
  // knots[2] to knots[5] when open and to knots[7] when closed.
  start = knots[static_cast<size_t>(k - 1)];
  end = knots[static_cast<size_t>(params.closed != 0 ? n + k - 1 : n)];
}

bvector<double> UniformKnots(int order, int poles, bool closed) {
  bvector<double> knots(
      static_cast<size_t>(closed ? poles + 2 * order - 1 : poles + order));
  if (closed) {
    // The index is cast to int before the subtraction, because the first order - 1 values are
    // negative and would wrap around as size_t.
    for (size_t i = 0; i < knots.size(); ++i)
      knots[i] = static_cast<double>(static_cast<int>(i) - (order - 1)) / poles;
    return knots;
  }
  // With as many poles as the order there are no interior knots, only zeros followed by ones.
  const int interior = poles - order;
  for (int i = 0; i < order; ++i) {
    knots[static_cast<size_t>(i)] = 0.0;
    knots[static_cast<size_t>(poles + i)] = 1.0;
  }
  for (int j = 1; j <= interior; ++j)
    knots[static_cast<size_t>(order - 1 + j)] =
        static_cast<double>(j) / (interior + 1);
  return knots;
}

bool ValidDirection(const bSplineParam& params, const bvector<double>& knots) {
  if (params.order < 2 || params.order > MSBsplineCurve::kMaxOrder ||
      params.numPoles < params.order)
    return false;
  // The size is settled before KnotRange indexes into the knots.
  if (knots.size() != static_cast<size_t>(params.NumberAllocatedKnots()))
    return false;
  for (size_t i = 0; i < knots.size(); ++i) {
    if (!std::isfinite(knots[i]) || (i > 0 && knots[i] < knots[i - 1]))
      return false;
  }
  double start = 0, end = 0;
  KnotRange(params, knots, start, end);
  // A range that is not empty guarantees that EvaluateDirection finds a span of positive length.
  return start < end;
}

// One direction's B-spline of homogeneous poles at the normalised
// parameter f, by de Boor's algorithm; a closed direction wraps its poles
// as a closed curve does (Geom/MSBsplineCurve.h).
Homogeneous EvaluateDirection(const std::vector<Homogeneous>& poles,
                              const bSplineParam& params,
                              const bvector<double>& knots, double f) {
  const int k = params.order, n = params.numPoles;
  std::vector<Homogeneous> open;
  if (params.closed != 0) {
    // Unrolls the ring of poles, repeating k - 1 of them. For n = 4 and k = 3 the order is 3, 0,
    // 1, 2, 3, 0. The second modulo is needed because % of a negative number is not positive in
    // C++.
    for (int i = 0; i < n + k - 1; ++i)
      open.push_back(poles[static_cast<size_t>(((i - k / 2) % n + n) % n)]);
  } else {
    open = poles;
  }
  double start = 0, end = 0;
  KnotRange(params, knots, start, end);
  // Values of f outside 0..1 give the end of the range.
  const double u = std::clamp(start + f * (end - start), start, end);
  const int last = static_cast<int>(open.size()) - 1;
  int span = k - 1;
  // Keeps the last span of positive length that starts at or below u. The loop stops at the span
  // that closes the range, so u = end is evaluated there and not beyond it.
  for (int s = k - 1; s <= last; ++s) {
    if (knots[static_cast<size_t>(s)] < knots[static_cast<size_t>(s + 1)] &&
        knots[static_cast<size_t>(s)] <= u)
      span = s;
  }
  const int p = k - 1;
  // Only the k poles from span - p to span affect the point at u.
  std::vector<Homogeneous> d(open.begin() + (span - p),
                             open.begin() + (span + 1));
  // Each round blends neighbours and leaves one fewer value in use. For order 2, knots 0, 0, 1, 1,
  // poles at x = 0 and 10 and u = 0.25, alpha is 0.25 and the result 2.5.
  for (int r = 1; r <= p; ++r) {
    // Runs downwards so that d[j - 1] still holds the previous round's value when it is read.
    for (int j = p; j >= r; --j) {
      const int i = span - p + j;
      const double denominator = knots[static_cast<size_t>(i + p - r + 1)] -
                                 knots[static_cast<size_t>(i)];
      // Coinciding knots would otherwise give 0 / 0.
      const double alpha =
          denominator != 0.0 ? (u - knots[static_cast<size_t>(i)]) / denominator
                             : 0.0;
      d[static_cast<size_t>(j)] =
          d[static_cast<size_t>(j - 1)].Blend(d[static_cast<size_t>(j)], alpha);
    }
  }
  return d[static_cast<size_t>(p)];
}

} // namespace

// Starts by clearing the surface and clears it again on failure, so a half-filled one is never
// left behind. The arguments must therefore not be this surface's own vectors.
BentleyStatus MSBsplineSurface::Populate(
    const bvector<DPoint3d>& unweightedPoles,
    const bvector<double>* poleWeights, const bvector<double>* uKnotValues,
    int uOrder, int uPoles, bool uClosed, const bvector<double>* vKnotValues,
    int vOrder, int vPoles, bool vClosed) {
  *this = MSBsplineSurface();
  // The counts are multiplied as size_t, after the test for positive values, so that the product
  // is not formed in int.
  if (uPoles <= 0 || vPoles <= 0 ||
      unweightedPoles.size() !=
          static_cast<size_t>(uPoles) * static_cast<size_t>(vPoles) ||
      (poleWeights != nullptr && poleWeights->size() != unweightedPoles.size()))
    return ERROR;
  uParams = bSplineParam{uOrder, uClosed ? 1 : 0, uPoles};
  vParams = bSplineParam{vOrder, vClosed ? 1 : 0, vPoles};
  rational = poleWeights != nullptr ? 1 : 0;
  poles = unweightedPoles;
  if (poleWeights != nullptr) {
    weights = *poleWeights;
    for (size_t i = 0; i < poles.size(); ++i)
      poles[i].Scale(weights[i]);
  }
  // UniformKnots is called only for an order and pole count it can index. Otherwise, as with order
  // 4 and 3 poles, the knots stay empty and IsValid rejects the surface.
  if (uOrder >= 2 && uPoles >= uOrder)
    uKnots = uKnotValues != nullptr ? *uKnotValues
                                    : UniformKnots(uOrder, uPoles, uClosed);
  if (vOrder >= 2 && vPoles >= vOrder)
    vKnots = vKnotValues != nullptr ? *vKnotValues
                                    : UniformKnots(vOrder, vPoles, vClosed);
  if (!IsValid()) {
    *this = MSBsplineSurface();
    return ERROR;
  }
  return SUCCESS;
}

bool MSBsplineSurface::IsValid() const {
  // Tested first, because it proves both pole counts positive before they are converted to size_t.
  if (!ValidDirection(uParams, uKnots) || !ValidDirection(vParams, vKnots))
    return false;
  const size_t count = static_cast<size_t>(uParams.numPoles) *
                       static_cast<size_t>(vParams.numPoles);
  if (poles.size() != count || (IsRational() && weights.size() != count))
    return false;
  for (size_t i = 0; i < count; ++i) {
    if (!IsFinite(poles[i]))
      return false;
    if (IsRational() && !(std::isfinite(weights[i]) && weights[i] > 0.0))
      return false;
  }
  return true;
}

double MSBsplineSurface::BoundaryLoopArea(int i) const {
  // An index outside the boundaries gives 0; otherwise the area keeps its sign, which depends on
  // the way the loop runs.
  if (i < 0 || i >= GetIntNumBounds())
    return 0.0;
  return 0.5 * planar::TwiceSignedArea(boundaries[static_cast<size_t>(i)]);
}

DPoint3d MSBsplineSurface::GetPole(int i, int j) const {
  // With 5 poles along u, pole (2, 1) is at index 7. The indices are not checked here.
  const size_t at =
      static_cast<size_t>(j) * static_cast<size_t>(uParams.numPoles) +
      static_cast<size_t>(i);
  DPoint3d p = poles[at];
  if (IsRational() && weights[at] != 0.0)
    p.Scale(1.0 / weights[at]);
  return p;
}

bool MSBsplineSurface::GetPoleRange(DRange3d& range) const {
  range = DRange3d::NullRange();
  for (int j = 0; j < vParams.numPoles; ++j) {
    for (int i = 0; i < uParams.numPoles; ++i) {
      // Skips grid positions beyond the stored poles, so it can be called on a surface that
      // IsValid would refuse.
      if (static_cast<size_t>(j) * static_cast<size_t>(uParams.numPoles) +
              static_cast<size_t>(i) <
          poles.size())
        range.Extend(GetPole(i, j));
    }
  }
  return !range.IsNull();
}

DPoint3d MSBsplineSurface::EvaluatePoint(double u, double v) const {
  if (!IsValid())
    return DPoint3d::FromZero();
  const size_t nu = static_cast<size_t>(uParams.numPoles),
               nv = static_cast<size_t>(vParams.numPoles);
  std::vector<Homogeneous> column(nv);
  std::vector<Homogeneous> row(nu);
  for (size_t j = 0; j < nv; ++j) {
    for (size_t i = 0; i < nu; ++i) {
      const DPoint3d& p = poles[j * nu + i];
      row[i] =
          Homogeneous{p.x, p.y, p.z, IsRational() ? weights[j * nu + i] : 1.0};
    }
    // Left undivided, since the weights still have to take part in the pass along v.
    column[j] = EvaluateDirection(row, uParams, uKnots, u);
  }
  const Homogeneous h = EvaluateDirection(column, vParams, vKnots, v);
  return h.w != 0.0 ? DPoint3d{h.x / h.w, h.y / h.w, h.z / h.w}
                    : DPoint3d{h.x, h.y, h.z};
}

DVec3d MSBsplineSurface::EvaluateNormal(double u, double v) const {
  // The tangents are differences between surface points a tiny step to either side in the
  // normalised parameters. Their lengths do not matter, because only the direction of the cross
  // product is wanted.
  constexpr double h = 1e-7;
  auto difference = [&](double a0, double b0, double a1, double b1) {
    return DVec3d::FromStartEnd(EvaluatePoint(a0, b0), EvaluatePoint(a1, b1));
  };
  // At an edge the step becomes one-sided: u = 0 uses 0 and 1e-7.
  const double u0 = std::max(0.0, u - h), u1 = std::min(1.0, u + h);
  const double v0 = std::max(0.0, v - h), v1 = std::min(1.0, v + h);
  // u before v fixes the side the normal points to. Where one direction shrinks to a point, the
  // cross product is zero and gives no direction.
  DVec3d normal = DVec3d::FromCrossProduct(difference(u0, v, u1, v),
                                           difference(u, v0, u, v1));
  normal.Normalize();
  return normal;
}

bool MSBsplineSurface::TransformSurface(const Transform& transform) {
  if (!transform.IsFinite() || poles.empty())
    return false;
  for (size_t i = 0; i < poles.size(); ++i) {
    const double w = IsRational() ? weights[i] : 1.0;
    DPoint3d p = poles[i];
    transform.Matrix().Multiply(p);
    const DPoint3d t = transform.Origin();
    // The offset is scaled by the weight because the stored pole is. Stored x = 6 with weight 2,
    // moved by 5, becomes 16, which reads back as 8, the old 3 plus 5.
    poles[i] = DPoint3d{p.x + w * t.x, p.y + w * t.y, p.z + w * t.z};
  }
  return true;
}

MSBsplineSurfacePtr RefCountedMSBsplineSurface::Create() {
  return new RefCountedMSBsplineSurface();
}

MSBsplineSurfacePtr
RefCountedMSBsplineSurface::Create(const MSBsplineSurface& surface) {
  MSBsplineSurfacePtr copy = new RefCountedMSBsplineSurface();
  // Assigns only the MSBsplineSurface part, so whatever else the new counted object holds stays
  // its own.
  static_cast<MSBsplineSurface&>(*copy) = surface;
  return copy;
}

} // namespace Bentley
