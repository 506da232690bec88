/*
 * Builds, reads, measures, transforms and copies a curve piece of one of several kinds, told apart
 * by the tag m_type. Each factory passes the tag to the constructor and then fills the one member
 * the tag selects; line strings and point strings share m_points. Accessors return null when asked
 * for another kind, and the switches in the remaining methods go by the same tag. A nested curve
 * vector is held by pointer, so calls on it recurse through CurveVector and back here.
 */
#include "Geom/CurvePrimitive.h"

#include "Geom/CurveVector.h"

namespace Bentley {

ICurvePrimitive::ICurvePrimitive(CurvePrimitiveType type) : m_type(type) {}

// The B-spline's raw arrays are freed here by hand through ReleaseMem, whose delete[] does nothing
// for null pointers.
ICurvePrimitive::~ICurvePrimitive() { m_bcurve.ReleaseMem(); }

ICurvePrimitivePtr ICurvePrimitive::CreateLine(const DSegment3d& segment) {
  ICurvePrimitivePtr primitive = new ICurvePrimitive(CURVE_PRIMITIVE_TYPE_Line);
  primitive->m_segment = segment;
  return primitive;
}

ICurvePrimitivePtr ICurvePrimitive::CreateLineString(const DPoint3d* points,
                                                     size_t count) {
  ICurvePrimitivePtr primitive =
      new ICurvePrimitive(CURVE_PRIMITIVE_TYPE_LineString);
  // A null array gives an empty string of points whatever count says. The primitive itself is
  // still returned, and GetStartEnd and GetRange then answer false for it.
  if (points != nullptr)
    primitive->m_points.assign(points, points + count);
  return primitive;
}

ICurvePrimitivePtr
ICurvePrimitive::CreateLineString(const bvector<DPoint3d>& points) {
  return CreateLineString(points.data(), points.size());
}

ICurvePrimitivePtr ICurvePrimitive::CreateArc(const DEllipse3d& ellipse) {
  ICurvePrimitivePtr primitive = new ICurvePrimitive(CURVE_PRIMITIVE_TYPE_Arc);
  primitive->m_arc = ellipse;
  return primitive;
}

ICurvePrimitivePtr
ICurvePrimitive::CreateBsplineCurve(const MSBsplineCurve& curve) {
  ICurvePrimitivePtr primitive =
      new ICurvePrimitive(CURVE_PRIMITIVE_TYPE_BsplineCurve);
  // CopyFrom makes a deep copy, so the primitive owns its own arrays and the caller keeps
  // ownership of the source. An invalid source gives null instead of an empty primitive.
  if (primitive->m_bcurve.CopyFrom(curve) != SUCCESS)
    return nullptr;
  return primitive;
}

ICurvePrimitivePtr ICurvePrimitive::CreatePointString(const DPoint3d* points,
                                                      size_t count) {
  ICurvePrimitivePtr primitive =
      new ICurvePrimitive(CURVE_PRIMITIVE_TYPE_PointString);
  if (points != nullptr)
    primitive->m_points.assign(points, points + count);
  return primitive;
}

ICurvePrimitivePtr
ICurvePrimitive::CreatePointString(const bvector<DPoint3d>& points) {
  return CreatePointString(points.data(), points.size());
}

ICurvePrimitivePtr
ICurvePrimitive::CreateChildCurveVector(CurveVectorPtr child) {
  // Refusing null here lets the switches below dereference m_child without a test whenever the tag
  // is CurveVector.
  if (child.IsNull())
    return nullptr;
  ICurvePrimitivePtr primitive =
      new ICurvePrimitive(CURVE_PRIMITIVE_TYPE_CurveVector);
  // The child is shared, not cloned, so later changes made through another pointer to it show up
  // in this primitive.
  primitive->m_child = std::move(child);
  return primitive;
}

const DSegment3d* ICurvePrimitive::GetLineCP() const {
  return m_type == CURVE_PRIMITIVE_TYPE_Line ? &m_segment : nullptr;
}

const bvector<DPoint3d>* ICurvePrimitive::GetLineStringCP() const {
  return m_type == CURVE_PRIMITIVE_TYPE_LineString ? &m_points : nullptr;
}

// Hands out the live points, so edits change the primitive in place. A point string gets null here
// although it uses the same member.
bvector<DPoint3d>* ICurvePrimitive::GetLineStringP() {
  return m_type == CURVE_PRIMITIVE_TYPE_LineString ? &m_points : nullptr;
}

const DEllipse3d* ICurvePrimitive::GetArcCP() const {
  return m_type == CURVE_PRIMITIVE_TYPE_Arc ? &m_arc : nullptr;
}

const MSBsplineCurve* ICurvePrimitive::GetBsplineCurveCP() const {
  return m_type == CURVE_PRIMITIVE_TYPE_BsplineCurve ? &m_bcurve : nullptr;
}

const bvector<DPoint3d>* ICurvePrimitive::GetPointStringCP() const {
  return m_type == CURVE_PRIMITIVE_TYPE_PointString ? &m_points : nullptr;
}

const CurveVector* ICurvePrimitive::GetChildCurveVectorCP() const {
  // Needs no tag test, since CreateChildCurveVector is the one factory that sets m_child.
  // CurveVector uses a non-null answer to recognise nesting.
  return m_child.get();
}

CurveVectorPtr ICurvePrimitive::GetChildCurveVectorP() const { return m_child; }

// When the answer is false, start and end keep the values the caller gave them.
bool ICurvePrimitive::GetStartEnd(DPoint3d& start, DPoint3d& end) const {
  switch (m_type) {
  case CURVE_PRIMITIVE_TYPE_Line:
    start = m_segment.point[0];
    end = m_segment.point[1];
    return true;
  case CURVE_PRIMITIVE_TYPE_LineString:
  case CURVE_PRIMITIVE_TYPE_PointString:
    // front() and back() are undefined on an empty vector. A single point serves as both start and
    // end.
    if (m_points.empty())
      return false;
    start = m_points.front();
    end = m_points.back();
    return true;
  case CURVE_PRIMITIVE_TYPE_Arc:
    start = m_arc.StartPoint();
    end = m_arc.EndPoint();
    return true;
  case CURVE_PRIMITIVE_TYPE_BsplineCurve:
    start = m_bcurve.StartPoint();
    end = m_bcurve.EndPoint();
    return true;
  case CURVE_PRIMITIVE_TYPE_CurveVector:
    return m_child->GetStartEnd(start, end);
  case CURVE_PRIMITIVE_TYPE_Invalid:
    break;
  }
  return false;
}

bool ICurvePrimitive::GetRange(DRange3d& range) const {
  // Set first, so that a kind without any extent leaves a null range and not the caller's old
  // values.
  range = DRange3d::NullRange();
  switch (m_type) {
  case CURVE_PRIMITIVE_TYPE_Line:
    range = DRange3d::From(m_segment.point[0], m_segment.point[1]);
    return true;
  case CURVE_PRIMITIVE_TYPE_LineString:
  case CURVE_PRIMITIVE_TYPE_PointString:
    range = DRange3d::From(m_points.data(), m_points.size());
    return !m_points.empty();
  case CURVE_PRIMITIVE_TYPE_Arc:
    range = m_arc.GetRange();
    return true;
  case CURVE_PRIMITIVE_TYPE_BsplineCurve:
    return m_bcurve.GetRange(range);
  case CURVE_PRIMITIVE_TYPE_CurveVector:
    return m_child->GetRange(range);
  case CURVE_PRIMITIVE_TYPE_Invalid:
    break;
  }
  return false;
}

bool ICurvePrimitive::TransformInPlace(const Transform& transform) {
  // Refused before any coordinate changes, so a non-finite transform leaves the primitive as it
  // was.
  if (!transform.IsFinite())
    return false;
  switch (m_type) {
  case CURVE_PRIMITIVE_TYPE_Line:
    transform.Multiply(m_segment.point, 2);
    return true;
  case CURVE_PRIMITIVE_TYPE_LineString:
  case CURVE_PRIMITIVE_TYPE_PointString:
    transform.Multiply(m_points.data(), m_points.size());
    return true;
  case CURVE_PRIMITIVE_TYPE_Arc:
    // The arc is both source and target of this call.
    transform.Multiply(m_arc, m_arc);
    return true;
  case CURVE_PRIMITIVE_TYPE_BsplineCurve:
    return m_bcurve.TransformCurve(transform);
  case CURVE_PRIMITIVE_TYPE_CurveVector:
    // This moves the shared child itself, so every other holder of the child sees the move. Clone
    // first when that is not wanted.
    return m_child->TransformInPlace(transform);
  case CURVE_PRIMITIVE_TYPE_Invalid:
    break;
  }
  return false;
}

// Rebuilds the piece through the factories, so the copy shares no data with the original. A nested
// vector is cloned all the way down, unlike in CreateChildCurveVector, which shares it.
ICurvePrimitivePtr ICurvePrimitive::Clone() const {
  switch (m_type) {
  case CURVE_PRIMITIVE_TYPE_Line:
    return CreateLine(m_segment);
  case CURVE_PRIMITIVE_TYPE_LineString:
    return CreateLineString(m_points);
  case CURVE_PRIMITIVE_TYPE_Arc:
    return CreateArc(m_arc);
  case CURVE_PRIMITIVE_TYPE_BsplineCurve:
    // Gives null when the stored curve is no longer valid.
    return CreateBsplineCurve(m_bcurve);
  case CURVE_PRIMITIVE_TYPE_PointString:
    return CreatePointString(m_points);
  case CURVE_PRIMITIVE_TYPE_CurveVector:
    return CreateChildCurveVector(m_child->Clone());
  case CURVE_PRIMITIVE_TYPE_Invalid:
    break;
  }
  return nullptr;
}

} // namespace Bentley
