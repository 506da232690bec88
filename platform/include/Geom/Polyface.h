// PolyfaceQuery and PolyfaceHeader: an indexed polygon mesh.
//
// A polyface holds four arrays, each with an active flag: points, normals,
// point indices and normal indices. Index arrays are one-based and
// variable-size: the entries of a face are followed by a 0 terminator. A
// negative point index marks the edge that starts at that corner as hidden
// (the absolute value is the index). The normal-index array, when active,
// runs parallel to the point-index array (the same length, the 0
// terminators at the same places) and gives each corner its normal.
//
// PolyfaceQuery is the read-only view that graphics output hands to a
// processor; PolyfaceHeader owns the arrays and is reference-counted.
//
// Decisions:
// - Triangulate() splits every face of more than three corners into
//   triangles of the face's own polygon: the corners are projected to the
//   plane of the face (its normal by Newell's method) and triangulated there
//   (PlanarTriangulation.h), so concave faces come out right. It fails, and
//   changes nothing, when a face has no area or cannot be triangulated (a
//   self-intersecting face). Triangulate(maxPerFace) is the fallback: every
//   face with more than maxPerFace corners becomes a fan from its first
//   corner (maxPerFace below 3 is refused). Both keep the signs of the
//   face's own edges and hide (negate) the new inner edges, and carry the
//   normal indices with the corners. A face that indexes a point outside the
//   point array is never measured: Triangulate() leaves it to a fan as well.
// - When the normal-index array is active but not parallel to the
//   point-index array, the operations that rebuild faces drop it (cleared
//   and inactive): its entries could not be matched to corners.
// - FixupVertexNormalDirectionToFaceOrientation flips a corner's normal
//   that points against its face (face normal by Newell's method, negative
//   dot product). A normal shared by faces that disagree is copied, the copy
//   negated, and the disagreeing corners index the copy. Each flip adds a
//   line to the annotation list.
#pragma once

#include "Bentley/RefCounted.h"
#include "Bentley/WString.h"
#include "Bentley/bvector.h"
#include "Geom/DPoint3d.h"
#include "Geom/DRange3d.h"
#include "Geom/Transform.h"

namespace Bentley {

/// One array of a polyface: its values and whether it is in use.
template <class T> class BlockedVector : public bvector<T> {
public:
  bool Active() const { return m_active; }
  void SetActive(bool active) { m_active = active; }

private:
  bool m_active = false;
};

class PolyfaceHeader;
using PolyfaceHeaderPtr = RefCountedPtr<PolyfaceHeader>;

/// The read-only view of a polyface.
class DGNPLATFORM_EXPORT PolyfaceQuery {
public:
  virtual ~PolyfaceQuery();

  const BlockedVector<DPoint3d>& Point() const { return m_point; }
  const BlockedVector<DVec3d>& Normal() const { return m_normal; }
  const BlockedVector<int>& PointIndex() const { return m_pointIndex; }
  const BlockedVector<int>& NormalIndex() const { return m_normalIndex; }

  size_t GetPointCount() const { return m_point.size(); }
  size_t GetNormalCount() const { return m_normal.size(); }
  size_t GetPointIndexCount() const { return m_pointIndex.size(); }
  /// The number of faces (0 terminators of the point-index array).
  size_t GetFaceCount() const;
  /// The range of the points; null when there are none.
  DRange3d PointRange() const;
  /// Whether the normal-index array is active and parallel to the
  /// point-index array.
  bool HasParallelNormalIndices() const;

protected:
  PolyfaceQuery() = default;
  PolyfaceQuery(const PolyfaceQuery&) = default;
  PolyfaceQuery& operator=(const PolyfaceQuery&) = default;

  BlockedVector<DPoint3d> m_point;
  BlockedVector<DVec3d> m_normal;
  BlockedVector<int> m_pointIndex;
  BlockedVector<int> m_normalIndex;
};

class DGNPLATFORM_EXPORT PolyfaceHeader : public PolyfaceQuery,
                                          public RefCounted<IRefCounted> {
public:
  /// A new empty polyface of variable-size faces: points and point indices
  /// active, normals and normal indices not.
  static PolyfaceHeaderPtr CreateVariableSizeIndexed();

  BlockedVector<DPoint3d>& Point() { return m_point; }
  BlockedVector<DVec3d>& Normal() { return m_normal; }
  BlockedVector<int>& PointIndex() { return m_pointIndex; }
  BlockedVector<int>& NormalIndex() { return m_normalIndex; }
  using PolyfaceQuery::Normal;
  using PolyfaceQuery::NormalIndex;
  using PolyfaceQuery::Point;
  using PolyfaceQuery::PointIndex;

  /// Replaces every array (values and active flags) by a copy of `source`'s.
  void CopyFrom(const PolyfaceQuery& source);
  /// A deep copy.
  PolyfaceHeaderPtr Clone() const;
  /// Appends `other` when both have the same active arrays: its points and
  /// normals after these, its indices shifted past them (signs and
  /// terminators kept). False, with nothing changed, when the layouts
  /// differ.
  bool AddIfMatchedLayout(const PolyfaceQuery& other);

  /// Appends one face of one-based point indices (and, when given, as many
  /// normal indices), with its 0 terminator.
  void AddIndexedFacet(const bvector<int>& pointIndices,
                       const bvector<int>* normalIndices = nullptr);

  /// Removes every face with fewer than three corners.
  void RemoveTwoEdgeFacesFromVariableSizeOneBasedMesh();
  /// Splits faces into triangles of their own polygons (see the header).
  bool Triangulate();
  /// Splits faces of more than `maxPerFace` corners into fans.
  bool Triangulate(int maxPerFace);
  /// Flips corner normals that point against their faces (see the header).
  void
  FixupVertexNormalDirectionToFaceOrientation(bvector<WString>& annotations,
                                              bool applyFixup);
  /// Reverses every face (corner order and hidden-edge signs) and negates
  /// every normal.
  void ReverseIndicesAllFaces();
  /// Applies `transform` to the points and its linear part to the normals
  /// (renormalised, and reversed with the faces when it mirrors).
  void TransformInPlace(const Bentley::Transform& transform);

  /// The area of every face, each as the area of its polygon (Newell).
  double SumFacetAreas() const;
  /// The signed volume enclosed by the faces (positive when a closed mesh
  /// is oriented outwards).
  double SignedVolume() const;

private:
  PolyfaceHeader() = default;
};

} // namespace Bentley
