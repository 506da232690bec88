// A B-spline curve read as an open B-spline in homogeneous form, and what
// the range, the evaluation and the clipping of curves do with it.
//
// The open form holds the curve's homogeneous poles (w x, w y, w z, w) (for
// a closed curve the wrapped sequence of Geom/MSBsplineCurve.h) over the
// stored knots, so every curve is evaluated, split and cut one way: the
// curve runs over [knots[FirstSpan()], knots[LastSpan() + 1]] and each
// non-empty span [knots[s], knots[s + 1]] is one rational polynomial piece.
#pragma once

#include <vector>

#include "Geom/MSBsplineCurve.h"

namespace Bentley {
namespace bspline {

// A pole in homogeneous form: (w x, w y, w z, w).
struct Homogeneous {
  double x, y, z, w;

  Homogeneous Blend(const Homogeneous& other, double alpha) const {
    double beta = 1.0 - alpha;
    return Homogeneous{beta * x + alpha * other.x, beta * y + alpha * other.y,
                       beta * z + alpha * other.z, beta * w + alpha * other.w};
  }
  DPoint3d ToPoint() const {
    return w != 0.0 ? DPoint3d{x / w, y / w, z / w} : DPoint3d{x, y, z};
  }
};

struct OpenForm {
  int order = 0;
  std::vector<Homogeneous> poles;
  const double* knots = nullptr; // the curve's own knots (borrowed)

  int Degree() const { return order - 1; }
  int FirstSpan() const { return order - 1; }
  int LastSpan() const { return static_cast<int>(poles.size()) - 1; }
  double Start() const { return knots[FirstSpan()]; }
  double End() const { return knots[LastSpan() + 1]; }
};

/// The open form of a valid curve; it borrows the curve's knots.
OpenForm ToOpenForm(const MSBsplineCurve& curve);

/// The polar form (blossom) of span `span` at the parameters t[0..degree-1],
/// by de Boor's algorithm with one parameter per level.
Homogeneous Blossom(const OpenForm& form, int span, const double* t);

/// The span holding u: knots[span] <= u < knots[span + 1], the last
/// non-empty span for u at the end.
int FindSpan(const OpenForm& form, double u);

/// The Bezier control points of one non-empty span.
std::vector<Homogeneous> BezierOfSpan(const OpenForm& form, int span);

/// The knot parameters strictly inside the curve's range where the signed
/// distance normal . X(u) - distance changes sign or is exactly zero at a
/// knot, in increasing order. The distance's numerator
/// normal . (w X) - distance w is a polynomial on each span whose zeros are
/// the curve's; its roots are isolated in Bernstein form.
std::vector<double> PlaneCrossings(const OpenForm& form, const DVec3d& normal,
                                   double distance);

/// The part of the curve over [u0, u1] (u0 < u1, both within the curve's
/// range) as an open, clamped curve of the same order: its knots are u0 and
/// u1 each `order` times with the curve's knots strictly between them, its
/// poles the blossoms of the curve at those knots, so the piece traces
/// exactly the same points. Rational only when the curve is. ERROR (and a
/// zeroed `out`) when the piece is not a valid curve.
BentleyStatus CopySegment(const OpenForm& form, bool rational, double u0,
                          double u1, MSBsplineCurve& out);

} // namespace bspline
} // namespace Bentley
