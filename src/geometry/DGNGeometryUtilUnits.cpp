//===- DGNGeometryUtilUnits.cpp - Storage units to metres, transforms -----===//

#include "geometry/DGNGeometryUtilUnits.h"

#include "producer/AssertionPoint.h"

#include "vesk/api/MathUtil.h"
#include "vesk/api/Transf.h"

#include <cmath>

using Bentley::DPoint2d;
using Bentley::DPoint3d;
using Bentley::DgnPlatform::DgnModel;

namespace Vesk {

namespace {

using Homogeneous = double[4][4];

// Writes all sixteen cells, because a Homogeneous is declared without initial values. Callers that
// overwrite only some cells must call this first, or the rest would be indeterminate.
void setIdentity(Homogeneous &h) {
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column)
      h[row][column] = row == column ? 1.0 : 0.0;
}

/// The three rows of \p t followed by (0, 0, 0, 1).
void setHomogeneous(Homogeneous &h, const Bentley::Transform &t) {
  // The identity goes in first because the loop below fills only rows 0 to 2; the last row is the
  // one left here.
  setIdentity(h);
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 4; ++column)
      h[row][column] = t.form3d[row][column];
}

/// Sets \p matrix from \p h; a refused array reaches the assertion point.
void setMatrix(Matrix3d &matrix, const Homogeneous &h) {
  if (!matrix.SetHomogeneousTransf(h))
    PassAssertionPoint();
}

Matrix3d matrixOf(const Homogeneous &h) {
  Matrix3d matrix;
  setMatrix(matrix, h);
  return matrix;
}

// Lets a loop over matrix rows pick the matching origin coordinate: 0 gives x, 1 gives y and any
// other index gives z, so callers keep to 0..2.
double originCoordinate(const UnitInfo &unit, int axis) {
  switch (axis) {
  case 0:
    return unit.origin.X();
  case 1:
    return unit.origin.Y();
  default:
    return unit.origin.Z();
  }
}

} // namespace

void DGNGeometryUtil::GetModelUnitInfo(DgnModel *model, UnitInfo &out) {
  if (!model)
    return;
  const Bentley::DgnPlatform::ModelInfo &info = model->GetModelInfo();
  double scale = info.GetUorPerMeter();
  // The negated comparison also sends zero and negative scales to the fallback: 1000 is kept,
  // while 0 or -1000 becomes 1.0, so later divisions by the scale stay defined.
  if (!std::isfinite(scale) || !(scale > MathUtil::kZEROTOLERANCE)) {
    PassAssertionPoint();
    scale = 1.0;
  }
  out.scale = scale;
  // The origin is stored as the model gives it, not divided by the scale. The conversions
  // therefore subtract it before they divide.
  const DPoint3d origin = info.GetGlobalOrigin();
  out.origin.SetX(origin.x);
  out.origin.SetY(origin.y);
  out.origin.SetZ(origin.z);
}

// With scale 1000 and origin x 2000, an x of 5000 becomes (5000 - 2000) / 1000 = 3. With
// keepOrigin it becomes 5, and the compensation shift of -2 brings it to the same 3 later. The
// caller must pair each choice with the right object transform, or the origin is applied twice or
// not at all.
void DGNGeometryUtil::ToOutputUnits(const DPoint3d &in, DPoint3d &out,
                                    const UnitInfo &unit, bool keepOrigin) {
  // Everything after this copy works on out alone, so in and out may be the same point.
  out = in;
  if (!keepOrigin) {
    out.x -= unit.origin.X();
    out.y -= unit.origin.Y();
    out.z -= unit.origin.Z();
  }
  out.x /= unit.scale;
  out.y /= unit.scale;
  out.z /= unit.scale;
}

// The origin's z plays no part here; x and y follow the same order of subtraction and division as
// the 3D variant.
void DGNGeometryUtil::ToOutputUnits(const DPoint2d &in, DPoint2d &out,
                                    const UnitInfo &unit, bool keepOrigin) {
  out = in;
  if (!keepOrigin) {
    out.x -= unit.origin.X();
    out.y -= unit.origin.Y();
  }
  out.x /= unit.scale;
  out.y /= unit.scale;
}

// The old value of t is copied into h before t is overwritten. For example, if m shifts x by -2
// and t doubles it, x = 5 goes to 3 and then 6, so the new t has factor 2 and offset -4. Only
// three rows are read back, so m must be affine for the result to be complete.
void DGNGeometryUtil::ComposeTransform(Bentley::Transform &t,
                                       const Matrix3d &m) {
  Homogeneous h;
  setHomogeneous(h, t);
  const Matrix3d r = TransformUtil::ConcatenateTransforms(m, matrixOf(h));
  t.InitFromRowValues(r.Element(0, 0), r.Element(0, 1), r.Element(0, 2),
                      r.Element(0, 3), r.Element(1, 0), r.Element(1, 1),
                      r.Element(1, 2), r.Element(1, 3), r.Element(2, 0),
                      r.Element(2, 1), r.Element(2, 2), r.Element(2, 3));
}

Matrix3d DGNGeometryUtil::OriginCompensationTransform(const UnitInfo &unit) {
  const Vector shift(unit.origin.X() * -1.0 / unit.scale,
                     unit.origin.Y() * -1.0 / unit.scale,
                     unit.origin.Z() * -1.0 / unit.scale);
  Matrix3d matrix;
  matrix.SetTransf(Transf::TranslateTransf(shift));
  return matrix;
}

Matrix3d DGNGeometryUtil::ElementLocalTransform(const Matrix3d &m,
                                                const Bentley::Transform *t,
                                                bool full, bool alsoFull) {
  // A null t discards m as well. A caller that wants to keep m, such as an origin shift, has to
  // test t before calling.
  if (!t)
    return Matrix3d();
  Homogeneous h;
  setIdentity(h);
  if (full || alsoFull) {
    setHomogeneous(h, *t);
  } else {
    // A t with a rotation and offsets (3, 4, 5) contributes only the shift (3, 4, 0) here. The
    // offsets are not divided by any scale, so they must already be in the units that m produces.
    h[0][3] = t->form3d[0][3];
    h[1][3] = t->form3d[1][3];
  }
  const Matrix3d local = matrixOf(h);
  if (m.IsIdentity())
    return local;
  return TransformUtil::ConcatenateTransforms(m, local);
}

// The result takes geometry still in storage units, which is why the linear part is scaled too.
// With scale 1000, origin x 2000, a unit linear part and offset 5000, the factor becomes 0.001 and
// the offset 3, so a local x of 500 lands at 0.5 + 3 = 3.5.
void DGNGeometryUtil::EntityTransformToMatrix(const Bentley::Transform &t,
                                              const UnitInfo &unit,
                                              bool keepOrigin, Matrix3d &out) {
  const bool zeroScale =
      MathUtil::IsEqual(unit.scale, 0.0, MathUtil::kZEROTOLERANCE);
  Homogeneous h;
  setIdentity(h);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column)
      h[row][column] = zeroScale ? t.form3d[row][column]
                                 : t.form3d[row][column] / unit.scale;
    h[row][3] = t.form3d[row][3];
  }
  for (int row = 0; row < 3; ++row) {
    if (!keepOrigin)
      h[row][3] -= originCoordinate(unit, row);
    h[row][3] /= unit.scale;
  }
  setMatrix(out, h);
}

bool DGNGeometryUtil::NeedsTransform(const Bentley::Transform *t, bool a,
                                     bool b, bool c) {
  return t && (a || b || c);
}

// Suits geometry whose coordinates are already in output units: scaling the linear part as well
// would shrink them a second time. An offset of 5000 at scale 1000 becomes 5.
Matrix3d TransformToMatrix3d(const Bentley::Transform &t,
                             const UnitInfo &unit) {
  Homogeneous h;
  setHomogeneous(h, t);
  for (int row = 0; row < 3; ++row)
    h[row][3] /= unit.scale;
  return matrixOf(h);
}

} // namespace Vesk
