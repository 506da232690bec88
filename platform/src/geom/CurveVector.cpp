/*
 * Groups curve primitives under a boundary type and answers for the group by asking its primitives
 * in turn. A nested group is stored as a primitive that wraps it, so most calls recurse through
 * ICurvePrimitive. Both Add overloads drop null, which is why the loops dereference entries
 * unchecked.
 */
#include "Geom/CurveVector.h"

#include <algorithm>

namespace Bentley {

CurveVectorPtr CurveVector::Create(BoundaryType type) {
  return new CurveVector(type);
}

CurveVectorPtr CurveVector::Create(BoundaryType type,
                                   ICurvePrimitivePtr primitive) {
  CurveVectorPtr curves = Create(type);
  curves->Add(std::move(primitive));
  return curves;
}

void CurveVector::Add(ICurvePrimitivePtr primitive) {
  if (primitive.IsValid())
    m_primitives.push_back(std::move(primitive));
}

void CurveVector::Add(CurveVectorPtr child) {
  if (child.IsValid())
    m_primitives.push_back(
        ICurvePrimitive::CreateChildCurveVector(std::move(child)));
}

ICurvePrimitive::CurvePrimitiveType
CurveVector::HasSingleCurvePrimitive() const {
  // Invalid covers both an empty vector and one with several primitives.
  if (m_primitives.size() != 1)
    return ICurvePrimitive::CURVE_PRIMITIVE_TYPE_Invalid;
  return m_primitives.front()->GetCurvePrimitiveType();
}

bool CurveVector::IsClosedPath() const {
  return m_boundaryType == BOUNDARY_TYPE_Outer ||
         m_boundaryType == BOUNDARY_TYPE_Inner;
}

bool CurveVector::IsAnyRegionType() const {
  return IsClosedPath() || m_boundaryType == BOUNDARY_TYPE_ParityRegion ||
         m_boundaryType == BOUNDARY_TYPE_UnionRegion;
}

bool CurveVector::GetRange(DRange3d& range) const {
  range = DRange3d::NullRange();
  for (const ICurvePrimitivePtr& primitive : m_primitives) {
    DRange3d one;
    if (primitive->GetRange(one))
      range.Extend(one);
  }
  return !range.IsNull();
}

// Measures a transformed deep copy, which is tighter than transforming the box: a circle of radius
// 1 turned 45 degrees stays 2 wide, while its turned box would span about 2.83.
bool CurveVector::GetRange(DRange3d& range, const Transform& transform) const {
  CurveVectorPtr copy = Clone();
  if (!copy->TransformInPlace(transform)) {
    range = DRange3d::NullRange();
    return false;
  }
  return copy->GetRange(range);
}

bool CurveVector::TransformInPlace(const Transform& transform) {
  if (!transform.IsFinite())
    return false;
  bool all = true;
  // The call stands before && so that a failure does not stop the rest from being transformed.
  // After false, some primitives may have moved.
  for (ICurvePrimitivePtr& primitive : m_primitives)
    all = primitive->TransformInPlace(transform) && all;
  return all;
}

bool CurveVector::GetStartEnd(DPoint3d& start, DPoint3d& end) const {
  DPoint3d unused;
  auto first = std::find_if(m_primitives.begin(), m_primitives.end(),
                            [&](const ICurvePrimitivePtr& primitive) {
                              return primitive->GetStartEnd(start, unused);
                            });
  if (first == m_primitives.end())
    return false;
  // Searched separately from the back, because the last primitive may be an empty one without end
  // points.
  for (auto it = m_primitives.rbegin(); it != m_primitives.rend(); ++it)
    if ((*it)->GetStartEnd(unused, end))
      return true;
  return false;
}

size_t CurveVector::CountPrimitivesBelow() const {
  size_t count = 0;
  for (const ICurvePrimitivePtr& primitive : m_primitives) {
    // A child counts for its leaves and not for itself: a line beside a child of two lines gives
    // 3.
    if (const CurveVector* child = primitive->GetChildCurveVectorCP())
      count += child->CountPrimitivesBelow();
    else
      ++count;
  }
  return count;
}

CurveVectorPtr CurveVector::Clone() const {
  CurveVectorPtr copy = Create(m_boundaryType);
  for (const ICurvePrimitivePtr& primitive : m_primitives)
    copy->Add(primitive->Clone());
  return copy;
}

} // namespace Bentley
