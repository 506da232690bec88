//===- DGNGeometryUtilUnits.h - Storage units to metres, transforms -------===//
//
// The one place that states the output-unit conversion. Design-file
// coordinates are storage units relative to the model's global origin
// (UnitInfo.h); the host wants metres and its own 4x4 matrices (Matrix3d).
// Each caller picks one of two conventions for the origin:
//
//   keepOrigin false (origin subtracted): out = (value - origin) / scale
//   keepOrigin true  (origin carried apart): out = value / scale, and the
//       object carries OriginCompensationTransform, a shift by
//       -origin / scale, in its transform.
//
// The homogeneous form of a platform Transform is its three rows followed by
// (0, 0, 0, 1). Composition follows the host: ConcatenateTransforms(first,
// second) applies first, then second.
//
// Decisions:
// - GetModelUnitInfo: a storage-units-per-metre that is not finite or not
//   above MathUtil::kZEROTOLERANCE would turn every coordinate into inf or
//   NaN; it passes the assertion point and becomes 1.0 (the cameras' rule).
// - A matrix the host refuses (Matrix3d::SetHomogeneousTransf answers false:
//   a non-finite element) passes the assertion point; the result is what the
//   host left in the matrix (the identity for a new one) and the caller goes
//   on.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_GEOMETRY_DGNGEOMETRYUTILUNITS_H
#define VESK_DGN_GEOMETRY_DGNGEOMETRYUTILUNITS_H

#include "geometry/UnitInfo.h"

#include "vesk/api/Matrix3d.h"

#include "DgnPlatform/DgnModel.h"
#include "Geom/DPoint2d.h"
#include "Geom/DPoint3d.h"
#include "Geom/Transform.h"

namespace Vesk {

namespace DGNGeometryUtil {

/// Fills \p out with the model's storage units per metre and global origin;
/// a null model leaves it untouched.
void GetModelUnitInfo(Bentley::DgnPlatform::DgnModel *model, UnitInfo &out);

/// \p in in output units (see the conventions above). The scale is used as
/// it stands.
void ToOutputUnits(const Bentley::DPoint3d &in, Bentley::DPoint3d &out,
                   const UnitInfo &unit, bool keepOrigin);
/// The same for x and y.
void ToOutputUnits(const Bentley::DPoint2d &in, Bentley::DPoint2d &out,
                   const UnitInfo &unit, bool keepOrigin);

/// \p t becomes "\p m, then \p t": ConcatenateTransforms(m, homogeneous t),
/// read back row by row.
void ComposeTransform(Bentley::Transform &t, const Matrix3d &m);

/// The shift by -origin / scale.
Matrix3d OriginCompensationTransform(const UnitInfo &unit);

/// The local transform of an element object: the identity for a null \p t;
/// otherwise t's twelve values when \p full or \p alsoFull, else only t's x
/// and y offsets (linear part identity, z offset 0); composed after \p m
/// (ConcatenateTransforms(m, that)) unless \p m is the identity.
Matrix3d ElementLocalTransform(const Matrix3d &m, const Bentley::Transform *t,
                               bool full, bool alsoFull);

/// \p t in output units: the linear part divided by the scale (copied as it
/// is when the scale is zero within MathUtil::kZEROTOLERANCE), the offset
/// with the origin subtracted unless \p keepOrigin, then divided by the
/// scale (no zero test).
void EntityTransformToMatrix(const Bentley::Transform &t, const UnitInfo &unit,
                             bool keepOrigin, Matrix3d &out);

/// \p t non-null and (\p a or \p b or \p c).
bool NeedsTransform(const Bentley::Transform *t, bool a, bool b, bool c);

} // namespace DGNGeometryUtil

/// The homogeneous form of \p t with its three offsets divided by the scale
/// (the origin is not subtracted; the linear part is copied).
Matrix3d TransformToMatrix3d(const Bentley::Transform &t, const UnitInfo &unit);

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_DGNGEOMETRYUTILUNITS_H
