// DEllipse3d: an elliptic arc X(t) = center + vector0 cos t + vector90 sin t
// for t from `start` through `start + sweep` (radians; a negative sweep runs
// clockwise).
//
// vector0 and vector90 are conjugate semi-diameters: they need not be
// perpendicular nor of equal length. `GetScaledRotMatrix` finds the principal
// axes.
#pragma once

#include "Bentley/Bentley.h"
#include "Geom/DPoint3d.h"
#include "Geom/DRange3d.h"
#include "Geom/RotMatrix.h"

namespace Bentley {

struct DGNPLATFORM_EXPORT DEllipse3d {
  DPoint3d center;
  DVec3d vector0;
  DVec3d vector90;
  double start;
  double sweep;

  static DEllipse3d FromVectors(const DPoint3d& center, const DVec3d& vector0,
                                const DVec3d& vector90, double start,
                                double sweep);
  /// A full circle of the given radius in the xy plane.
  static DEllipse3d FromCenterRadiusXY(const DPoint3d& center, double radius);
  /// The ellipse X(t) = center + matrix * (r0 cos t, r1 sin t, 0), t from
  /// theta0 through theta0 + sweep (the inverse of GetScaledRotMatrix).
  static DEllipse3d FromScaledRotMatrix(const DPoint3d& center,
                                        const RotMatrix& matrix, double r0,
                                        double r1, double theta0, double sweep);

  /// The point at parameter t.
  DPoint3d Evaluate(double t) const;
  DPoint3d StartPoint() const { return Evaluate(start); }
  DPoint3d EndPoint() const { return Evaluate(start + sweep); }

  /// True when the two vectors are perpendicular and of equal length, within
  /// a relative tolerance of 1e-10.
  bool IsCircular() const;
  /// True when the sweep covers a whole turn: |sweep| >= 2 pi - 1e-10.
  bool IsFullEllipse() const;

  /// The exact range of the arc: per coordinate, the end points and the
  /// extremes c +- sqrt(u^2 + v^2) whose parameter lies within the sweep.
  DRange3d GetRange() const;

  /// The ellipse in principal form: `matrix` has as columns the unit first
  /// axis, the unit second axis (perpendicular to the first) and the unit
  /// normal (first x second); r0 and r1 are the radii along the two axes, and
  /// theta0 and sweepOut the start and sweep measured in that frame, so that
  /// X(t) = center + matrix * (r0 cos t, r1 sin t, 0) for t from theta0 through
  /// theta0 + sweepOut traces the same arc in the same direction.
  ///
  /// The first axis is the principal axis nearest to vector0 (the parameter
  /// shift is at most a quarter turn), so an ellipse whose vectors are already
  /// perpendicular keeps them exactly: columns vector0/|vector0| and
  /// vector90/|vector90|, the same start and sweep. When vector90 is zero (a
  /// degenerate ellipse) the second axis is any unit vector perpendicular to
  /// the first, r1 is 0, and the normal completes the frame; when both are
  /// zero the matrix is the identity. Returns false only for that last case.
  bool GetScaledRotMatrix(DPoint3d& centerOut, RotMatrix& matrix, double& r0,
                          double& r1, double& theta0, double& sweepOut) const;
};

} // namespace Bentley
