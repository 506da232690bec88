// ISolidPrimitive: a surface or solid of one of five analytic kinds.
//
//   cone       two parallel elliptic sections: at centre A of radius A and
//              at centre B of radius B, both spanned by vector0 and vector90
//              (unit, perpendicular); A to B need not be perpendicular to
//              them (a skewed cone); a radius may be 0 (an apex). Cylinders
//              are cones of equal radii.
//   box        a slab: the base rectangle at baseOrigin spanned by vectorX *
//              baseX and vectorY * baseY, the top rectangle at topOrigin by
//              vectorX * topX and vectorY * topY (vectorX, vectorY unit).
//   sphere     the unit sphere under localToWorld (an ellipsoid in general).
//   extrusion  a base curve vector swept along a vector.
//   rotational sweep
//              a base curve vector turned about an axis (origin and unit
//              direction) by a sweep angle (radians, right-handed about the
//              direction; +-2 pi for a whole turn).
// `capped` closes the solid with end faces (disc, rectangle, the base region
// and its copy); a cone with a zero radius has no cap there, a whole turn and
// a sphere need none. An uncapped primitive is a surface.
//
// Decisions:
// - GetRange is the exact range of the surface for cones (their two
//   ellipses), boxes (their eight corners), spheres (the ellipsoid's extent
//   per axis), extrusions (the base curves and their swept copy) and for
//   rotational sweeps of line and line-string profiles (the arcs their
//   vertices sweep: a straight segment turned about an axis reaches its
//   extremes at its ends). Curved profiles of sweeps contribute the arcs of
//   their stroked points (1/100 of a turn or finer), which is not exact.
// - Faceting (IPolyfaceConstruction::AddSolidPrimitive) orients a closed
//   solid outwards: when the faces come out enclosing a negative volume they
//   are reversed.
#pragma once

#include "Bentley/RefCounted.h"
#include "Geom/CurveVector.h"
#include "Geom/DPoint3d.h"
#include "Geom/DRange3d.h"
#include "Geom/Transform.h"

namespace Bentley {

enum SolidPrimitiveType : int {
  SolidPrimitiveType_None = 0,
  SolidPrimitiveType_DgnTorusPipe = 1,
  SolidPrimitiveType_DgnCone = 2,
  SolidPrimitiveType_DgnBox = 3,
  SolidPrimitiveType_DgnSphere = 4,
  SolidPrimitiveType_DgnExtrusion = 5,
  SolidPrimitiveType_DgnRotationalSweep = 6,
};

struct DgnConeDetail {
  DPoint3d centerA;
  DPoint3d centerB;
  DVec3d vector0;
  DVec3d vector90;
  double radiusA;
  double radiusB;
  bool capped;
};

struct DgnBoxDetail {
  DPoint3d baseOrigin;
  DPoint3d topOrigin;
  DVec3d vectorX;
  DVec3d vectorY;
  double baseX, baseY;
  double topX, topY;
  bool capped;
};

struct DgnSphereDetail {
  Transform localToWorld;
  bool capped;
};

struct DgnExtrusionDetail {
  CurveVectorPtr baseCurve;
  DVec3d extrusionVector;
  bool capped;
};

struct DgnRotationalSweepDetail {
  CurveVectorPtr baseCurve;
  DPoint3d axisOrigin;
  DVec3d axisDirection;
  double sweepAngle;
  bool capped;
};

class ISolidPrimitive;
using ISolidPrimitivePtr = RefCountedPtr<ISolidPrimitive>;

class DGNPLATFORM_EXPORT ISolidPrimitive : public RefCounted<IRefCounted> {
public:
  static ISolidPrimitivePtr CreateDgnCone(const DgnConeDetail& detail);
  static ISolidPrimitivePtr CreateDgnBox(const DgnBoxDetail& detail);
  static ISolidPrimitivePtr CreateDgnSphere(const DgnSphereDetail& detail);
  /// Null for a null base curve.
  static ISolidPrimitivePtr
  CreateDgnExtrusion(const DgnExtrusionDetail& detail);
  /// Null for a null base curve or a zero axis direction.
  static ISolidPrimitivePtr
  CreateDgnRotationalSweep(const DgnRotationalSweepDetail& detail);

  SolidPrimitiveType GetSolidPrimitiveType() const { return m_type; }
  bool TryGetDgnConeDetail(DgnConeDetail& detail) const;
  bool TryGetDgnBoxDetail(DgnBoxDetail& detail) const;
  bool TryGetDgnSphereDetail(DgnSphereDetail& detail) const;
  bool TryGetDgnExtrusionDetail(DgnExtrusionDetail& detail) const;
  bool TryGetDgnRotationalSweepDetail(DgnRotationalSweepDetail& detail) const;

  bool GetCapped() const;
  /// The range of the surface (see the header); false when it has none.
  bool GetRange(DRange3d& range) const;
  /// A deep copy (base curves copied too).
  ISolidPrimitivePtr Clone() const;
  /// Applies the transform (base curves and every point and vector).
  bool TransformInPlace(const Transform& transform);

private:
  explicit ISolidPrimitive(SolidPrimitiveType type) : m_type(type) {}

  SolidPrimitiveType m_type;
  DgnConeDetail m_cone{};
  DgnBoxDetail m_box{};
  DgnSphereDetail m_sphere{};
  DgnExtrusionDetail m_extrusion{};
  DgnRotationalSweepDetail m_sweep{};
};

} // namespace Bentley
