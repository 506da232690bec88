// MSBsplineCurve: a B-spline curve (rational or not, open or closed) with
// its poles, knots and weights in memory the curve owns.
//
// It is a plain struct, copied by value: a copy shares the arrays of its
// source, and exactly one holder frees them with `ReleaseMem`. `CopyFrom`
// makes a deep copy. `Allocate`, `CopyFrom` and `Populate` never free what
// the curve held before (it may be a shallow copy of another curve): call
// `ReleaseMem` first when the curve owns its arrays.
//
// Conventions of this layer:
// - Order k = degree + 1, from 2 to kMaxOrder; numPoles >= k.
// - Poles of a rational curve are stored weighted (homogeneous): pole i holds
//   w_i * P_i, and weights[i] holds w_i (> 0). `GetPole` answers P_i.
// - Knots: the array always holds every knot, `NumberAllocatedKnots` of them,
//   in non-decreasing order:
//     open curve, n poles:   n + k knots; the curve runs over
//                            [knots[k-1], knots[n]];
//     closed curve, n poles: n + 2k - 1 knots; the curve is the open curve of
//                            the n + k - 1 poles Q_i = P[(i - k/2) mod n]
//                            (k/2 in integer division) over these knots, and
//                            runs over [knots[k-1], knots[n+k-1]]. For a
//                            periodic knot sequence (equal spacing across the
//                            ends) the curve closes smoothly.
//   So a closed curve reads as an open one whose poles start k/2 places
//   before pole 0 and whose first k - 1 poles repeat at the end.
// - Uniform knots (`InitUniformKnots`): an open curve is clamped (k knots 0,
//   the interior evenly spaced, k knots 1); a closed one has knots
//   (i - (k - 1)) / n, running over [0, 1].
// - Evaluation is de Boor's algorithm in homogeneous coordinates; parameters
//   outside the curve's knot range are clamped to it.
#pragma once

#include "Bentley/Bentley.h"
#include "Geom/DPoint3d.h"
#include "Geom/DRange3d.h"
#include "Geom/Transform.h"

namespace Bentley {

/// The shape parameters of a B-spline curve.
struct DGNPLATFORM_EXPORT bSplineParam {
  int order;  ///< degree + 1
  int closed; ///< non-zero: a closed (periodic) curve
  int numPoles;

  /// The number of knots the curve stores (see the header comment).
  int NumberAllocatedKnots() const;
  static int NumberAllocatedKnots(const bSplineParam& params) {
    return params.NumberAllocatedKnots();
  }
};

using BsplineParam = bSplineParam;

struct DGNPLATFORM_EXPORT MSBsplineCurve {
  static constexpr int kMaxOrder = 26;

  int type;     ///< curve type as stored (0: general); carried, not interpreted
  int rational; ///< non-zero: poles are weighted and weights holds the weights
  bSplineParam params;
  DPoint3d* poles; ///< numPoles poles (weighted when rational)
  double* knots;   ///< NumberAllocatedKnots knots
  double* weights; ///< numPoles weights when rational, else null

  /// Sets every field to zero (no memory held; nothing is freed).
  void Zero();
  /// Allocates zeroed arrays for a curve of that shape. ERROR (and a zeroed
  /// curve) for an order outside 2..kMaxOrder or fewer poles than the order.
  BentleyStatus Allocate(int numPoles, int order, bool closed, bool rational);
  /// Frees the pole, knot and weight arrays and zeroes the curve.
  void ReleaseMem();
  /// Makes this a deep copy of `source` (which may share this curve's
  /// arrays). ERROR, and a zeroed curve, when the source is not valid.
  BentleyStatus CopyFrom(const MSBsplineCurve& source);

  /// Fills the curve from unweighted poles, their weights (null: not
  /// rational) and all its knots (null: uniform knots). ERROR, with a zeroed
  /// curve, when the result would not be valid.
  BentleyStatus Populate(const DPoint3d* unweightedPoles, const double* weights,
                         int numPoles, const double* knots, int order,
                         bool closed);
  /// Fills the knots as uniform knots for the curve's shape.
  void InitUniformKnots();

  int GetOrder() const { return params.order; }
  int GetNumPoles() const { return params.numPoles; }
  int GetNumKnots() const { return params.NumberAllocatedKnots(); }
  bool IsClosed() const { return params.closed != 0; }
  bool IsRational() const { return rational != 0; }
  /// Pole i as a point (divided by its weight when rational).
  DPoint3d GetPole(int i) const;
  double GetWeight(int i) const {
    return rational != 0 && weights != nullptr ? weights[i] : 1.0;
  }
  double GetKnot(int i) const { return knots[i]; }

  /// Shape and arrays consistent: order 2..kMaxOrder, numPoles >= order,
  /// arrays present, knots finite and non-decreasing with a non-empty
  /// parameter range, weights finite and positive.
  bool IsValid() const;
  /// The parameter range the curve runs over (see the header comment).
  void GetKnotRange(double& start, double& end) const;
  /// The point at knot parameter u (clamped to the knot range).
  DPoint3d KnotToPoint(double u) const;
  /// The point at fraction f of the knot range (0 start, 1 end).
  DPoint3d FractionToPoint(double f) const;
  DPoint3d StartPoint() const { return FractionToPoint(0.0); }
  DPoint3d EndPoint() const { return FractionToPoint(1.0); }

  /// The exact range of the curve (not of its poles): per coordinate, the
  /// ends of each polynomial span and the interior extremes, found as roots
  /// of the derivative isolated in Bernstein form. False for a curve that is
  /// not valid.
  bool GetRange(DRange3d& range) const;
  /// The range of the poles (the convex hull's box; contains the curve).
  bool GetPoleRange(DRange3d& range) const;
  /// Applies an affine transform exactly: weighted poles map as
  /// M (w P) + w t. False (nothing changed) for a transform with a
  /// non-finite entry or a curve without poles.
  bool TransformCurve(const Transform& transform);
};

} // namespace Bentley
