// CurveVector: an ordered list of curve primitives with a boundary type.
//
// Boundary types: 0 none (loose curves, point strings), 1 open (a path),
// 2 outer and 3 inner (closed loops), 4 parity region (an outer loop and its
// holes, each a child curve vector), 5 union region (child regions).
// `IsClosedPath` is true for outer and inner loops only.
//
// How the platform presents each curve-bearing element (storage units):
//   line, point            open, one line (a point: start equal to end)
//   line string            open, one line string
//   shape                  outer, one line string (closed: last = first)
//   arc                    open, one arc
//   ellipse                outer, one arc (open when its sweep is partial)
//   curve                  open, one B-spline curve
//   B-spline curve         open, one B-spline curve (outer when it is closed)
//   complex chain          open, the components' primitives in order
//   complex shape          outer, the components' primitives in order
//   point string, cloud    none, one point string
//   grouped hole           parity region: the outer loop, then inner loops
//   associative region     parity region of its loops (first outer, rest inner)
#pragma once

#include <vector>

#include "Bentley/RefCounted.h"
#include "Geom/CurvePrimitive.h"

namespace Bentley {

class DGNPLATFORM_EXPORT CurveVector : public RefCounted<IRefCounted> {
public:
  enum BoundaryType : int {
    BOUNDARY_TYPE_None = 0,
    BOUNDARY_TYPE_Open = 1,
    BOUNDARY_TYPE_Outer = 2,
    BOUNDARY_TYPE_Inner = 3,
    BOUNDARY_TYPE_ParityRegion = 4,
    BOUNDARY_TYPE_UnionRegion = 5,
  };

  using iterator = bvector<ICurvePrimitivePtr>::iterator;
  using const_iterator = bvector<ICurvePrimitivePtr>::const_iterator;

  /// A new empty curve vector.
  static CurveVectorPtr Create(BoundaryType type);
  /// A new curve vector holding one primitive (none for a null primitive).
  static CurveVectorPtr Create(BoundaryType type, ICurvePrimitivePtr primitive);

  BoundaryType GetBoundaryType() const { return m_boundaryType; }
  void SetBoundaryType(BoundaryType type) { m_boundaryType = type; }

  size_t size() const { return m_primitives.size(); }
  bool empty() const { return m_primitives.empty(); }
  iterator begin() { return m_primitives.begin(); }
  iterator end() { return m_primitives.end(); }
  const_iterator begin() const { return m_primitives.begin(); }
  const_iterator end() const { return m_primitives.end(); }
  const ICurvePrimitivePtr& operator[](size_t i) const {
    return m_primitives[i];
  }
  const ICurvePrimitivePtr& front() const { return m_primitives.front(); }
  const ICurvePrimitivePtr& back() const { return m_primitives.back(); }
  void push_back(ICurvePrimitivePtr primitive) { Add(std::move(primitive)); }

  /// Appends a primitive (a null one is ignored).
  void Add(ICurvePrimitivePtr primitive);
  /// Appends a child curve vector, as a child-curve-vector primitive (a null
  /// one is ignored). The child is shared, not copied.
  void Add(CurveVectorPtr child);

  /// The type of the only primitive, or CURVE_PRIMITIVE_TYPE_Invalid when
  /// the vector holds none or several (a single child vector answers
  /// CURVE_PRIMITIVE_TYPE_CurveVector).
  ICurvePrimitive::CurvePrimitiveType HasSingleCurvePrimitive() const;
  /// An outer or inner loop.
  bool IsClosedPath() const;
  bool IsOpenPath() const { return m_boundaryType == BOUNDARY_TYPE_Open; }
  bool IsParityRegion() const {
    return m_boundaryType == BOUNDARY_TYPE_ParityRegion;
  }
  bool IsUnionRegion() const {
    return m_boundaryType == BOUNDARY_TYPE_UnionRegion;
  }
  /// A closed loop or a region of loops.
  bool IsAnyRegionType() const;

  /// The exact range of every primitive (children included); false (range
  /// null) when there is no point.
  bool GetRange(DRange3d& range) const;
  /// The exact range of the curves after applying `transform`.
  bool GetRange(DRange3d& range, const Transform& transform) const;
  /// Transforms every primitive exactly. False, and nothing changed, when
  /// the transform has a non-finite entry.
  bool TransformInPlace(const Transform& transform);
  /// The first and last point of the path; false for an empty vector.
  bool GetStartEnd(DPoint3d& start, DPoint3d& end) const;
  /// The number of primitives, counting into child vectors (a child vector
  /// itself is not counted).
  size_t CountPrimitivesBelow() const;
  /// A deep copy.
  CurveVectorPtr Clone() const;

private:
  explicit CurveVector(BoundaryType type) : m_boundaryType(type) {}

  BoundaryType m_boundaryType;
  bvector<ICurvePrimitivePtr> m_primitives;
};

} // namespace Bentley
