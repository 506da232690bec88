// MSBsplineSurface: a tensor-product B-spline surface with boundary loops.
//
// Conventions (those of MSBsplineCurve.h, in each direction):
// - uParams and vParams give each direction's order, closure and pole
//   count. The poles form a grid of vParams.numPoles rows of
//   uParams.numPoles poles each, u running fastest: pole (i, j) is
//   poles[j * uPoles + i]. Poles of a rational surface are stored weighted
//   (w P) with weights[j * uPoles + i] = w.
// - uKnots and vKnots hold every knot of their direction, as many as
//   bSplineParam::NumberAllocatedKnots gives; a closed direction wraps its
//   poles as a closed curve does.
// - Boundary loops lie in the surface's normalised parameter square
//   [0, 1] x [0, 1] (fractions of each direction's knot range). The surface
//   keeps the parity region of its loops: a parameter point is on the
//   surface when an odd number of loops encloses it. A surface without
//   loops keeps the whole square.
//
// Decisions:
// - Evaluation is de Boor's algorithm in homogeneous coordinates, first
//   along u in each row, then along v; parameters outside the knot ranges
//   are clamped to them. Normals are the cross product of the two partial
//   derivatives, taken by differences over 1e-7 of the parameter range.
// - BoundaryLoopArea is the shoelace area of loop i in the normalised
//   parameter square (positive counter-clockwise); 0 for a loop that does
//   not exist.
// - Faceting (IPolyfaceConstruction::AddBsplineSurface) lays a grid over the
//   parameter square, as fine as the facet options ask (see
//   PolyfaceConstruction.h), keeps the grid cells inside the boundary
//   region whole, clips the cells its loops cross and triangulates the
//   pieces. Facets face the way of dS/du x dS/dv.
#pragma once

#include "Bentley/RefCounted.h"
#include "Bentley/bvector.h"
#include "Geom/DPoint2d.h"
#include "Geom/DPoint3d.h"
#include "Geom/DRange3d.h"
#include "Geom/MSBsplineCurve.h"
#include "Geom/Transform.h"

namespace Bentley {

class RefCountedMSBsplineSurface;
using MSBsplineSurfacePtr = RefCountedPtr<RefCountedMSBsplineSurface>;

struct DGNPLATFORM_EXPORT MSBsplineSurface {
  int type = 0; ///< surface type as stored; carried, not interpreted
  int rational =
      0; ///< non-zero: poles are weighted and weights holds the weights
  bSplineParam uParams{2, 0, 0};
  bSplineParam vParams{2, 0, 0};
  bvector<DPoint3d> poles;
  bvector<double> uKnots;
  bvector<double> vKnots;
  bvector<double> weights;
  /// Boundary loops in the normalised parameter square.
  bvector<bvector<DPoint2d>> boundaries;

  /// Fills the surface from unweighted poles (u fastest), weights (null:
  /// not rational) and all knots of each direction (null: uniform knots).
  /// ERROR, with the surface emptied, when the result would not be valid.
  BentleyStatus Populate(const bvector<DPoint3d>& unweightedPoles,
                         const bvector<double>* weights,
                         const bvector<double>* uKnotValues, int uOrder,
                         int uPoles, bool uClosed,
                         const bvector<double>* vKnotValues, int vOrder,
                         int vPoles, bool vClosed);

  int GetUOrder() const { return uParams.order; }
  int GetVOrder() const { return vParams.order; }
  int GetNumUPoles() const { return uParams.numPoles; }
  int GetNumVPoles() const { return vParams.numPoles; }
  bool IsRational() const { return rational != 0; }
  /// The number of boundary loops.
  int GetIntNumBounds() const { return static_cast<int>(boundaries.size()); }
  /// The signed area of loop i (see the header).
  double BoundaryLoopArea(int i) const;

  /// Orders, pole and knot counts, finite non-decreasing knots with a
  /// non-empty range, positive finite weights.
  bool IsValid() const;
  /// Pole (i, j) unweighted.
  DPoint3d GetPole(int i, int j) const;
  /// The range of the unweighted poles; false without poles.
  bool GetPoleRange(DRange3d& range) const;
  /// The point at normalised parameters (u, v) in [0, 1] x [0, 1].
  DPoint3d EvaluatePoint(double u, double v) const;
  /// The unit normal at (u, v) (dS/du x dS/dv); zero where it degenerates.
  DVec3d EvaluateNormal(double u, double v) const;
  /// Applies an affine transform exactly (weighted poles map as
  /// M (w P) + w t). False for a transform with a non-finite entry.
  bool TransformSurface(const Transform& transform);
};

/// The reference-counted surface that queries hand out.
class DGNPLATFORM_EXPORT RefCountedMSBsplineSurface
    : public MSBsplineSurface,
      public RefCounted<IRefCounted> {
public:
  static MSBsplineSurfacePtr Create();
  static MSBsplineSurfacePtr Create(const MSBsplineSurface& surface);

private:
  RefCountedMSBsplineSurface() = default;
};

} // namespace Bentley
