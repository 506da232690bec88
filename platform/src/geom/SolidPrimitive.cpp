/*
 * Keeps a solid as a type tag with one detail member per kind, of which the tag selects the one
 * that counts. The factories set the tag and the detail together and refuse a swept solid without
 * a profile, so the range and transform code can dereference baseCurve unchecked. Ranges are built
 * from the curves or corners that bound each shape. Transforming rewrites the selected detail in
 * place, and Clone gives an independent solid to do that to.
 */
#include "Geom/SolidPrimitive.h"

#include <algorithm>
#include <cmath>

#include "Geom/PolyfaceConstruction.h"
#include "geom/Rotation.h"

namespace Bentley {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The full ellipse with half axes v0 and v90 times radius; a radius of 0 shrinks it to the centre,
// as at a cone's apex.
DEllipse3d SectionOf(const DPoint3d& centre, const DVec3d& v0,
                     const DVec3d& v90, double radius) {
  return DEllipse3d::FromVectors(centre, DVec3d::FromScale(v0, radius),
                                 DVec3d::FromScale(v90, radius), 0.0,
                                 2.0 * kPi);
}

// A null transform takes the curves where they lie. Curves that report no range leave the given
// range as it was.
void ExtendByCurves(DRange3d& range, const CurveVector& curves,
                    const Transform* transform) {
  DRange3d part;
  if (transform != nullptr ? curves.GetRange(part, *transform)
                           : curves.GetRange(part))
    range.Extend(part);
}

// Every point of the profile that bounds the swept surface: the vertices
// of its lines and line strings, the stroke points of its arcs and curves.
void ProfilePoints(const CurveVector& curves, bvector<DPoint3d>& points) {
  IFacetOptionsPtr fine = IFacetOptions::Create();
  // A step of 3.6 degrees, fixed here so that the range does not depend on the options a caller
  // uses for facets.
  fine->SetAngleTolerance(2.0 * kPi / 100.0);
  for (const ICurvePrimitivePtr& primitive : curves) {
    if (primitive.IsValid())
      IPolyfaceConstruction::StrokePrimitive(*primitive, *fine, points);
  }
}

} // namespace

ISolidPrimitivePtr ISolidPrimitive::CreateDgnCone(const DgnConeDetail& detail) {
  ISolidPrimitivePtr primitive =
      new ISolidPrimitive(SolidPrimitiveType_DgnCone);
  primitive->m_cone = detail;
  return primitive;
}

ISolidPrimitivePtr ISolidPrimitive::CreateDgnBox(const DgnBoxDetail& detail) {
  ISolidPrimitivePtr primitive = new ISolidPrimitive(SolidPrimitiveType_DgnBox);
  primitive->m_box = detail;
  return primitive;
}

ISolidPrimitivePtr
ISolidPrimitive::CreateDgnSphere(const DgnSphereDetail& detail) {
  ISolidPrimitivePtr primitive =
      new ISolidPrimitive(SolidPrimitiveType_DgnSphere);
  primitive->m_sphere = detail;
  return primitive;
}

ISolidPrimitivePtr
ISolidPrimitive::CreateDgnExtrusion(const DgnExtrusionDetail& detail) {
  if (detail.baseCurve.IsNull())
    return nullptr;
  ISolidPrimitivePtr primitive =
      new ISolidPrimitive(SolidPrimitiveType_DgnExtrusion);
  primitive->m_extrusion = detail;
  return primitive;
}

ISolidPrimitivePtr ISolidPrimitive::CreateDgnRotationalSweep(
    const DgnRotationalSweepDetail& detail) {
  // Normalize returns the former length, so 0 rejects an axis without direction. The unit vector
  // is what gets stored, (0, 0, 2) becoming (0, 0, 1), because AxisFoot and SweptArc give true
  // distances only for a unit axis.
  DVec3d direction = detail.axisDirection;
  if (detail.baseCurve.IsNull() || direction.Normalize() == 0.0)
    return nullptr;
  ISolidPrimitivePtr primitive =
      new ISolidPrimitive(SolidPrimitiveType_DgnRotationalSweep);
  primitive->m_sweep = detail;
  primitive->m_sweep.axisDirection = direction;
  return primitive;
}

// On a mismatch the caller's detail stays untouched, here and in the getters below, so a caller
// can try one kind after another, as FacetSolidPrimitive does.
bool ISolidPrimitive::TryGetDgnConeDetail(DgnConeDetail& detail) const {
  if (m_type != SolidPrimitiveType_DgnCone)
    return false;
  detail = m_cone;
  return true;
}

bool ISolidPrimitive::TryGetDgnBoxDetail(DgnBoxDetail& detail) const {
  if (m_type != SolidPrimitiveType_DgnBox)
    return false;
  detail = m_box;
  return true;
}

bool ISolidPrimitive::TryGetDgnSphereDetail(DgnSphereDetail& detail) const {
  if (m_type != SolidPrimitiveType_DgnSphere)
    return false;
  detail = m_sphere;
  return true;
}

bool ISolidPrimitive::TryGetDgnExtrusionDetail(
    DgnExtrusionDetail& detail) const {
  if (m_type != SolidPrimitiveType_DgnExtrusion)
    return false;
  detail = m_extrusion;
  return true;
}

bool ISolidPrimitive::TryGetDgnRotationalSweepDetail(
    DgnRotationalSweepDetail& detail) const {
  if (m_type != SolidPrimitiveType_DgnRotationalSweep)
    return false;
  detail = m_sweep;
  return true;
}

// Reports the stored flag alone. An extrusion or sweep of an open path may carry it without
// bounding a volume, which is why FacetSolidPrimitive also asks whether the profile is a region.
bool ISolidPrimitive::GetCapped() const {
  switch (m_type) {
  case SolidPrimitiveType_DgnCone:
    return m_cone.capped;
  case SolidPrimitiveType_DgnBox:
    return m_box.capped;
  case SolidPrimitiveType_DgnSphere:
    return m_sphere.capped;
  case SolidPrimitiveType_DgnExtrusion:
    return m_extrusion.capped;
  case SolidPrimitiveType_DgnRotationalSweep:
    return m_sweep.capped;
  default:
    return false;
  }
}

bool ISolidPrimitive::GetRange(DRange3d& range) const {
  // Starting from the null range discards whatever the caller passed in and lets the final test
  // tell whether anything was added.
  range = DRange3d::NullRange();
  switch (m_type) {
  case SolidPrimitiveType_DgnCone:
    // The two end sections are enough: the side consists of straight lines between them, which
    // cannot leave the box around both.
    range.Extend(SectionOf(m_cone.centerA, m_cone.vector0, m_cone.vector90,
                           m_cone.radiusA)
                     .GetRange());
    range.Extend(SectionOf(m_cone.centerB, m_cone.vector0, m_cone.vector90,
                           m_cone.radiusB)
                     .GetRange());
    break;
  case SolidPrimitiveType_DgnBox: {
    const DgnBoxDetail& b = m_box;
    for (int top = 0; top < 2; ++top) {
      const DPoint3d& origin = top ? b.topOrigin : b.baseOrigin;
      const double sx = top ? b.topX : b.baseX, sy = top ? b.topY : b.baseY;
      // Bit 0 of the counter steps along vectorX and bit 1 along vectorY, so 0 to 3 visit the
      // origin, the X corner, the Y corner and the one opposite. Base and top have their own
      // sizes, so a tapered box needs all eight corners.
      for (int corner = 0; corner < 4; ++corner) {
        DPoint3d p =
            DPoint3d::FromSumOf(origin, b.vectorX, (corner & 1) ? sx : 0.0);
        range.Extend(
            DPoint3d::FromSumOf(p, b.vectorY, (corner & 2) ? sy : 0.0));
      }
    }
    break;
  }
  case SolidPrimitiveType_DgnSphere: {
    // Per axis the ellipsoid reaches centre +- the length of that row of
    // its matrix.
    const Transform& t = m_sphere.localToWorld;
    DPoint3d low, high;
    double* lows[3] = {&low.x, &low.y, &low.z};
    double* highs[3] = {&high.x, &high.y, &high.z};
    for (int row = 0; row < 3; ++row) {
      // A row's dot product with a unit vector is at most the row's length. A row (3, 0, 4) with
      // translation 10 gives extent 5 and the span 5 to 15.
      const double extent = std::sqrt(t.form3d[row][0] * t.form3d[row][0] +
                                      t.form3d[row][1] * t.form3d[row][1] +
                                      t.form3d[row][2] * t.form3d[row][2]);
      *lows[row] = t.form3d[row][3] - extent;
      *highs[row] = t.form3d[row][3] + extent;
    }
    range.Extend(low);
    range.Extend(high);
    break;
  }
  case SolidPrimitiveType_DgnExtrusion: {
    ExtendByCurves(range, *m_extrusion.baseCurve, nullptr);
    // Points between the ends lie on segments joining the two profile copies, so the box of both
    // copies holds the whole extrusion.
    const Transform shift = Transform::FromTranslation(
        DPoint3d{m_extrusion.extrusionVector.x, m_extrusion.extrusionVector.y,
                 m_extrusion.extrusionVector.z});
    ExtendByCurves(range, *m_extrusion.baseCurve, &shift);
    break;
  }
  case SolidPrimitiveType_DgnRotationalSweep: {
    // The ends of the sweep would not be enough here, since an arc can bulge past both; each
    // profile point therefore adds the range of the full arc it traces.
    bvector<DPoint3d> points;
    ProfilePoints(*m_sweep.baseCurve, points);
    for (const DPoint3d& p : points)
      range.Extend(geomdetail::SweptArc(p, m_sweep.axisOrigin,
                                        m_sweep.axisDirection,
                                        m_sweep.sweepAngle)
                       .GetRange());
    break;
  }
  default:
    break;
  }
  return !range.IsNull();
}

ISolidPrimitivePtr ISolidPrimitive::Clone() const {
  ISolidPrimitivePtr copy = new ISolidPrimitive(m_type);
  copy->m_cone = m_cone;
  copy->m_box = m_box;
  copy->m_sphere = m_sphere;
  copy->m_extrusion = m_extrusion;
  copy->m_sweep = m_sweep;
  // The assignments above carry over baseCurve as a pointer. Cloning the profile separates the two
  // solids, as TransformInPlace changes a profile in place and would otherwise move both. The
  // curve is null for kinds that have none.
  if (m_extrusion.baseCurve.IsValid())
    copy->m_extrusion.baseCurve = m_extrusion.baseCurve->Clone();
  if (m_sweep.baseCurve.IsValid())
    copy->m_sweep.baseCurve = m_sweep.baseCurve->Clone();
  return copy;
}

bool ISolidPrimitive::TransformInPlace(const Transform& transform) {
  // Checked before anything is written, so a refused transform leaves the solid as it was.
  if (!transform.IsFinite())
    return false;
  auto point = [&](DPoint3d& p) { transform.Multiply(p); };
  // Directions and extents take the matrix without the translation: a move by (10, 0, 0) shifts
  // origins but must leave an extrusion vector (0, 0, 5) alone.
  auto vector = [&](DVec3d& v) { transform.MultiplyMatrixOnly(v); };
  switch (m_type) {
  case SolidPrimitiveType_DgnCone: {
    // The sections stay circles of the transformed unit vectors only
    // under similarities; the radii take the scale of vector0.
    point(m_cone.centerA);
    point(m_cone.centerB);
    vector(m_cone.vector0);
    vector(m_cone.vector90);
    // Normalize returns the length gained, which moves into the radii: under a uniform scale of 2,
    // a unit vector0 yields 2 and radius 3 becomes 6.
    const double scale = m_cone.vector0.Normalize();
    m_cone.vector90.Normalize();
    m_cone.radiusA *= scale;
    m_cone.radiusB *= scale;
    break;
  }
  case SolidPrimitiveType_DgnBox: {
    point(m_box.baseOrigin);
    point(m_box.topOrigin);
    vector(m_box.vectorX);
    vector(m_box.vectorY);
    // Each direction has its own factor, so stretching along one edge direction changes just the
    // sizes measured along it. Base and top share the vectors and so take the same factors.
    const double sx = m_box.vectorX.Normalize(), sy = m_box.vectorY.Normalize();
    m_box.baseX *= sx;
    m_box.topX *= sx;
    m_box.baseY *= sy;
    m_box.topY *= sy;
    break;
  }
  case SolidPrimitiveType_DgnSphere:
    // The new transform stands on the left, so it acts after the existing placement of the unit
    // sphere.
    m_sphere.localToWorld.InitProduct(transform, m_sphere.localToWorld);
    break;
  case SolidPrimitiveType_DgnExtrusion:
    m_extrusion.baseCurve->TransformInPlace(transform);
    vector(m_extrusion.extrusionVector);
    break;
  case SolidPrimitiveType_DgnRotationalSweep:
    m_sweep.baseCurve->TransformInPlace(transform);
    point(m_sweep.axisOrigin);
    vector(m_sweep.axisDirection);
    // Restores the unit length that the factory established; the distance to the axis needs no
    // scaling because it comes from the profile itself.
    m_sweep.axisDirection.Normalize();
    // A mirror reverses the sense of turning. Flipping x with the axis along z sends the start (1,
    // 0, 0) to (-1, 0, 0) but leaves the quarter-turn end (0, 1, 0), which is now reached by -90
    // degrees.
    if (transform.Matrix().Determinant() < 0.0)
      m_sweep.sweepAngle = -m_sweep.sweepAngle;
    break;
  default:
    break;
  }
  return true;
}

} // namespace Bentley
