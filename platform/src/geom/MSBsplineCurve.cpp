/*
 * Owns the pole, knot and weight arrays of a B-spline curve, and evaluates, bounds and transforms
 * it. Poles of a rational curve are stored multiplied by their weights: Populate multiplies,
 * GetPole divides. The arrays are raw pointers that plain assignment shares, and Allocate replaces
 * them without freeing, so an owner calls ReleaseMem before filling a curve again. Evaluation and
 * GetRange convert to an open form first and so treat closed curves like open ones.
 */
#include "Geom/MSBsplineCurve.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "geom/Bernstein.h"
#include "geom/BsplineOpenForm.h"

namespace Bentley {
using bspline::BezierOfSpan;
using bspline::Blossom;
using bspline::FindSpan;
using bspline::Homogeneous;
using bspline::OpenForm;
using bspline::ToOpenForm;

namespace {

bool IsFinite(const DPoint3d& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

template <class T> T* NewZeroed(size_t count) {
  return count > 0 ? new T[count]() : nullptr;
}

} // namespace

int bSplineParam::NumberAllocatedKnots() const {
  // A closed curve has order - 1 extra knots on each side of its range. Four poles of order 3 need
  // 9 knots closed and 7 open.
  return closed != 0 ? numPoles + 2 * order - 1 : numPoles + order;
}

void MSBsplineCurve::Zero() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

BentleyStatus MSBsplineCurve::Allocate(int numPoles, int order, bool closed,
                                       bool isRational) {
  // Cleared before the checks, so a refused call leaves null arrays and zero counts.
  Zero();
  if (order < 2 || order > kMaxOrder || numPoles < order)
    return ERROR;
  params.order = order;
  params.closed = closed ? 1 : 0;
  params.numPoles = numPoles;
  rational = isRational ? 1 : 0;
  poles = NewZeroed<DPoint3d>(static_cast<size_t>(numPoles));
  knots = NewZeroed<double>(static_cast<size_t>(params.NumberAllocatedKnots()));
  weights =
      isRational ? NewZeroed<double>(static_cast<size_t>(numPoles)) : nullptr;
  return SUCCESS;
}

void MSBsplineCurve::ReleaseMem() {
  delete[] poles;
  delete[] knots;
  delete[] weights;
  // Nulls the pointers, so releasing twice does no harm.
  Zero();
}

BentleyStatus MSBsplineCurve::CopyFrom(const MSBsplineCurve& source) {
  MSBsplineCurve from = source; // source may share this curve's arrays
  if (!from.IsValid()) {
    Zero();
    return ERROR;
  }
  if (Allocate(from.params.numPoles, from.params.order, from.IsClosed(),
               from.IsRational()) != SUCCESS)
    return ERROR;
  // Allocate has zeroed the whole curve, so the type must be set after it.
  type = from.type;
  std::copy(from.poles, from.poles + from.params.numPoles, poles);
  std::copy(from.knots, from.knots + from.GetNumKnots(), knots);
  if (from.IsRational())
    std::copy(from.weights, from.weights + from.params.numPoles, weights);
  return SUCCESS;
}

BentleyStatus MSBsplineCurve::Populate(const DPoint3d* unweightedPoles,
                                       const double* poleWeights, int numPoles,
                                       const double* curveKnots, int order,
                                       bool closed) {
  if (unweightedPoles == nullptr ||
      Allocate(numPoles, order, closed, poleWeights != nullptr) != SUCCESS) {
    Zero();
    return ERROR;
  }
  for (int i = 0; i < numPoles; ++i) {
    double w = poleWeights != nullptr ? poleWeights[i] : 1.0;
    // A pole (2, 0, 0) of weight 3 is stored as (6, 0, 0).
    poles[i] = DPoint3d{unweightedPoles[i].x * w, unweightedPoles[i].y * w,
                        unweightedPoles[i].z * w};
    if (poleWeights != nullptr)
      weights[i] = w;
  }
  // No length is passed, so the caller's array must hold GetNumKnots() values.
  if (curveKnots != nullptr)
    std::copy(curveKnots, curveKnots + GetNumKnots(), knots);
  else
    InitUniformKnots();
  // Checked once everything is in place; decreasing knots or a weight that is not positive free
  // the arrays again.
  if (!IsValid()) {
    ReleaseMem();
    return ERROR;
  }
  return SUCCESS;
}

void MSBsplineCurve::InitUniformKnots() {
  if (knots == nullptr)
    return;
  int k = params.order;
  int n = params.numPoles;
  if (IsClosed()) {
    // Even steps of 1/n, with 0 at index k - 1 and 1 at index n + k - 1. For n = 4 and k = 3 the
    // knots run from -0.5 to 1.5 in steps of 0.25.
    for (int i = 0; i < n + 2 * k - 1; ++i)
      knots[i] = static_cast<double>(i - (k - 1)) / n;
    return;
  }
  // The end knots repeat k times, so the curve starts at its first pole and ends at its last. For
  // n = 5 and k = 3 the knots are 0, 0, 0, 1/3, 2/3, 1, 1, 1.
  int interior = n - k;
  for (int i = 0; i < k; ++i) {
    knots[i] = 0.0;
    knots[n + i] = 1.0;
  }
  for (int j = 1; j <= interior; ++j)
    knots[k - 1 + j] = static_cast<double>(j) / (interior + 1);
}

DPoint3d MSBsplineCurve::GetPole(int i) const {
  double w = GetWeight(i);
  const DPoint3d& p = poles[i];
  return w != 0.0 && IsRational() ? DPoint3d{p.x / w, p.y / w, p.z / w} : p;
}

bool MSBsplineCurve::IsValid() const {
  if (params.order < 2 || params.order > kMaxOrder ||
      params.numPoles < params.order)
    return false;
  if (poles == nullptr || knots == nullptr ||
      (IsRational() && weights == nullptr))
    return false;
  for (int i = 0; i < params.numPoles; ++i) {
    if (!IsFinite(poles[i]))
      return false;
    // Positive weights keep the curve's denominator above zero, which the division in GetRange
    // relies on.
    if (IsRational() && !(std::isfinite(weights[i]) && weights[i] > 0.0))
      return false;
  }
  int count = GetNumKnots();
  for (int i = 0; i < count; ++i)
    if (!std::isfinite(knots[i]) || (i > 0 && knots[i] < knots[i - 1]))
      return false;
  double start, end;
  GetKnotRange(start, end);
  // Repeated knots are allowed, but the range must not be empty.
  return start < end;
}

void MSBsplineCurve::GetKnotRange(double& start, double& end) const {
  int k = params.order;
  int n = params.numPoles;
  // The outer knots only support the basis functions. With order 3, an open curve of 5 poles runs
  // from knots[2] to knots[5], a closed one of 4 poles from knots[2] to knots[6].
  start = knots[k - 1];
  end = IsClosed() ? knots[n + k - 1] : knots[n];
}

DPoint3d MSBsplineCurve::KnotToPoint(double u) const {
  if (!IsValid())
    return DPoint3d::FromZero();
  double start, end;
  GetKnotRange(start, end);
  u = std::clamp(u, start, end);
  OpenForm form = ToOpenForm(*this);
  // A blossom whose arguments all equal u is the curve point at u.
  std::vector<double> t(static_cast<size_t>(std::max(form.Degree(), 1)), u);
  return Blossom(form, FindSpan(form, u), t.data()).ToPoint();
}

DPoint3d MSBsplineCurve::FractionToPoint(double f) const {
  if (!IsValid())
    return DPoint3d::FromZero();
  double start, end;
  GetKnotRange(start, end);
  return KnotToPoint(start + f * (end - start));
}

// Boxes the poles, not the curve. With positive weights the curve lies within this box but may not
// reach its sides; GetRange gives the close fit.
bool MSBsplineCurve::GetPoleRange(DRange3d& range) const {
  range = DRange3d::NullRange();
  if (poles == nullptr || params.numPoles <= 0)
    return false;
  for (int i = 0; i < params.numPoles; ++i)
    range.Extend(GetPole(i));
  return true;
}

// Splits the curve into Bezier spans and adds, for each, its end points and the points where a
// coordinate's derivative changes sign.
bool MSBsplineCurve::GetRange(DRange3d& range) const {
  range = DRange3d::NullRange();
  if (!IsValid())
    return false;
  OpenForm form = ToOpenForm(*this);
  double start, end;
  GetKnotRange(start, end);
  for (int span = form.FirstSpan(); span <= form.LastSpan(); ++span) {
    // Skips the empty spans made by repeated knots and the spans outside the curve's range.
    if (!(form.knots[span] < form.knots[span + 1]) ||
        form.knots[span + 1] <= start || form.knots[span] >= end)
      continue;
    std::vector<Homogeneous> bezier = BezierOfSpan(form, span);
    std::vector<double> w, c[3];
    for (const Homogeneous& h : bezier) {
      w.push_back(h.w);
      c[0].push_back(h.x);
      c[1].push_back(h.y);
      c[2].push_back(h.z);
    }
    range.Extend(bezier.front().ToPoint());
    range.Extend(bezier.back().ToPoint());
    auto pointAt = [&](double tau) {
      double ww = bernstein::Evaluate(w, tau);
      double values[3];
      for (int axis = 0; axis < 3; ++axis)
        values[axis] = bernstein::Evaluate(c[axis], tau) / ww;
      return DPoint3d{values[0], values[1], values[2]};
    };
    std::vector<double> dw = bernstein::Derivative(w);
    for (int axis = 0; axis < 3; ++axis) {
      // (X / W)' = (X' W - X W') / W^2: its zeros are those of the numerator.
      std::vector<double> numerator = bernstein::Subtract(
          bernstein::Multiply(bernstein::Derivative(c[axis]), w),
          bernstein::Multiply(c[axis], dw));
      // W^2 is positive, so leaving it out does not move the zeros. Only a sign change can be an
      // inner extreme, and the span's end points are already in.
      for (double tau : bernstein::SignChanges(numerator))
        range.Extend(pointAt(tau));
    }
  }
  return !range.IsNull();
}

bool MSBsplineCurve::TransformCurve(const Transform& transform) {
  if (!transform.IsFinite() || poles == nullptr || params.numPoles <= 0)
    return false;
  RotMatrix matrix = transform.Matrix();
  DPoint3d offset = transform.Origin();
  for (int i = 0; i < params.numPoles; ++i) {
    double w = GetWeight(i);
    DPoint3d p = poles[i];
    matrix.Multiply(p);
    // The stored pole is w * P, so the offset must be scaled by w as well. Stored x = 6 with
    // weight 3, moved by 1, becomes 9, and 9 / 3 = 3 is the old 2 plus 1. The weights do not
    // change.
    poles[i] =
        DPoint3d{p.x + w * offset.x, p.y + w * offset.y, p.z + w * offset.z};
  }
  return true;
}

} // namespace Bentley
