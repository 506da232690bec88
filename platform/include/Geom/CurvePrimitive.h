// ICurvePrimitive: one curve of a curve vector: a line, a line string, an
// elliptic arc, a B-spline curve, a point string, or a child curve vector.
//
// Primitives are reference-counted and made by the Create functions; each
// answers its geometry through the accessor of its kind (the others answer
// null). The primitive owns its geometry: a B-spline curve given to
// CreateBsplineCurve is copied, and freed with the primitive.
//
// Type numbers (`GetCurvePrimitiveType`) are 1 line, 2 line string, 3 arc,
// 4 B-spline curve, 7 point string, 8 child curve vector, 0 invalid.
#pragma once

#include "Bentley/RefCounted.h"
#include "Bentley/bvector.h"
#include "Geom/DEllipse3d.h"
#include "Geom/DPoint3d.h"
#include "Geom/DRange3d.h"
#include "Geom/DSegment3d.h"
#include "Geom/MSBsplineCurve.h"
#include "Geom/Transform.h"

namespace Bentley {

class CurveVector;
class ICurvePrimitive;
using CurveVectorPtr = RefCountedPtr<CurveVector>;
using ICurvePrimitivePtr = RefCountedPtr<ICurvePrimitive>;

class DGNPLATFORM_EXPORT ICurvePrimitive : public RefCounted<IRefCounted> {
public:
  enum CurvePrimitiveType : int {
    CURVE_PRIMITIVE_TYPE_Invalid = 0,
    CURVE_PRIMITIVE_TYPE_Line = 1,
    CURVE_PRIMITIVE_TYPE_LineString = 2,
    CURVE_PRIMITIVE_TYPE_Arc = 3,
    CURVE_PRIMITIVE_TYPE_BsplineCurve = 4,
    CURVE_PRIMITIVE_TYPE_PointString = 7,
    CURVE_PRIMITIVE_TYPE_CurveVector = 8,
  };

  static ICurvePrimitivePtr CreateLine(const DSegment3d& segment);
  static ICurvePrimitivePtr CreateLineString(const DPoint3d* points,
                                             size_t count);
  static ICurvePrimitivePtr CreateLineString(const bvector<DPoint3d>& points);
  static ICurvePrimitivePtr CreateArc(const DEllipse3d& ellipse);
  /// A deep copy of `curve`; null when the curve is not valid.
  static ICurvePrimitivePtr CreateBsplineCurve(const MSBsplineCurve& curve);
  static ICurvePrimitivePtr CreatePointString(const DPoint3d* points,
                                              size_t count);
  static ICurvePrimitivePtr CreatePointString(const bvector<DPoint3d>& points);
  /// A primitive holding a child curve vector (shared, not copied); null for
  /// a null child.
  static ICurvePrimitivePtr CreateChildCurveVector(CurveVectorPtr child);

  ~ICurvePrimitive() override;
  ICurvePrimitive(const ICurvePrimitive&) = delete;
  ICurvePrimitive& operator=(const ICurvePrimitive&) = delete;

  CurvePrimitiveType GetCurvePrimitiveType() const { return m_type; }
  const DSegment3d* GetLineCP() const;
  const bvector<DPoint3d>* GetLineStringCP() const;
  bvector<DPoint3d>* GetLineStringP();
  const DEllipse3d* GetArcCP() const;
  const MSBsplineCurve* GetBsplineCurveCP() const;
  const bvector<DPoint3d>* GetPointStringCP() const;
  const CurveVector* GetChildCurveVectorCP() const;
  CurveVectorPtr GetChildCurveVectorP() const;

  /// The first and last point (of a point string: its first and last point;
  /// of a child vector: the start of its first and the end of its last
  /// primitive). False when there is none.
  bool GetStartEnd(DPoint3d& start, DPoint3d& end) const;
  /// The exact range (arcs and B-splines by their true extent); false when
  /// the primitive has no point.
  bool GetRange(DRange3d& range) const;
  /// Applies the transform exactly (an arc's centre as a point, its vectors
  /// by the linear part; B-splines through their weighted poles). False, and
  /// nothing changed, when the transform has a non-finite entry.
  bool TransformInPlace(const Transform& transform);
  /// A deep copy (a child curve vector is copied too).
  ICurvePrimitivePtr Clone() const;

private:
  explicit ICurvePrimitive(CurvePrimitiveType type);

  CurvePrimitiveType m_type;
  DSegment3d m_segment{};
  bvector<DPoint3d> m_points; // line string or point string
  DEllipse3d m_arc{};
  MSBsplineCurve m_bcurve{}; // owned; released by the destructor
  CurveVectorPtr m_child;
};

} // namespace Bentley
