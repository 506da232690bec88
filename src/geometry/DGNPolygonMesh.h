//===- DGNPolygonMesh.h - A triangle mesh ---------------------------------===//
//
// A DGNPolygonMesh is the host polygon mesh made of surface geometry: mesh
// elements, solid primitives, B-spline surfaces and filled closed regions
// (DGNMeshBuilder) and the mesh records of the element-graphics collector.
// It turns one polyface, or several appended one after another for a merge
// group, into vertices (output units), normals (as the polyface gives them)
// and triangles, made into host polygons (PolygonFactory::Create(3)) when
// the host first asks for one (DGNMeshGeometry). It shares the behaviour
// of every geometry object (DGNGeometryObject) and keeps properties.
//
// Reading the triangles of a polyface (both fill operations), after
// removing faces of fewer than three corners and triangulating
// (Triangulate(), else Triangulate(3); both failing: the assertion point,
// and the fill fails; a polyface whose faces are all triangles, each ended
// by its 0, with normal indices parallel or none, is already what the two
// make of it and is read as it stands): each 0 entry of the one-based point-index list that
// has three entries before it ends a triangle of those three entries.
//   - a triangle with a 0 among its entries is skipped;
//   - each entry e becomes the index |e| - 1 (a negative entry marks a
//     hidden edge);
//   - a triangle with an index past the vertices is skipped (the indices
//     are the polyface's own, so a damaged one costs its triangle only);
//   - a triangle with two equal indices is skipped (degenerate);
//   - when the polyface has normal indices and the mesh has normals, the
//     entries at the same places give the normal indices (entry - 1); a
//     triangle any of whose normal indices is not a normal of the mesh keeps
//     its vertex indices and gets no normal indices.
// A valid polyface is read exactly as it stands.
//
// SetFromPolyface fills the mesh from one polyface (normals turned to agree
// with their faces first; space reserved for every point, normal and a
// quarter as many triangles as index entries); true when the mesh holds a
// triangle. AppendPolyface adds one member of a merge group: its vertices
// and normals are shared with earlier members through the caller's two maps
// (exact coordinates), its triangles follow the earlier ones, and in a
// model treated as 2D each call that leaves the mesh with a triangle
// records a segment (triangle count so far, the member's priority). A null
// polyface or model, an inactive point or point-index array, or a failed
// triangulation fails a fill; what a failed call appended stays.
//
// Sharing: within a production run, SetFromPolyface on an empty mesh looks
// the polyface up in the run's mesh-geometry cache (DGNMeshGeometryCache)
// first; an equal polyface filled before gives its geometry, shared and
// immutable, and a fill that succeeds files its geometry there for the
// polyfaces that follow (from the polyface's second fill on: the first only
// notes it, DGNMeshGeometryCache::Seen). A mesh that is changed after that (a second fill,
// an append) works on a copy of its own. The answers are those of a mesh
// that filled itself.
//
// Extension data: in 2D the geometry-info record, and the curve-merge
// segments record when there are segments; in 3D nothing.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_GEOMETRY_DGNPOLYGONMESH_H
#define VESK_DGN_GEOMETRY_DGNPOLYGONMESH_H

#include "geometry/DGNMeshGeometry.h"
#include "geometry/UnitInfo.h"
#include "model/DGNObjectFamilies.h"

#include "vesk/api/Vectors.h"
#include "vesk/api/interfaces/IPolygonMesh.h"
#include "vesk/extension_data/DGNCurveMergeExtensionData.h"

#include "DgnPlatform/DgnModel.h"
#include "Geom/Polyface.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Vesk {

class EditablePolygon;

class DGNPolygonMesh : public WithProperties<DGNGeometryObject<IPolygonMesh>> {
  using Base = WithProperties<DGNGeometryObject<IPolygonMesh>>;

public:
  using VertexMap = std::map<PolygonVertex, std::size_t>;
  using NormalMap = std::map<Normal, std::size_t>;

  explicit DGNPolygonMesh(const UTF8String &objectId);
  ~DGNPolygonMesh() override;
  DGNPolygonMesh(const DGNPolygonMesh &) = delete;
  DGNPolygonMesh &operator=(const DGNPolygonMesh &) = delete;

  bool SetFromPolyface(Bentley::PolyfaceHeaderPtr polyface,
                       Bentley::DgnPlatform::DgnModel *model,
                       const UnitInfo &unit);
  bool AppendPolyface(Bentley::PolyfaceHeaderPtr polyface,
                      std::int64_t memberPriority,
                      Bentley::DgnPlatform::DgnModel *model,
                      VertexMap &vertexMap, NormalMap &normalMap,
                      const UnitInfo &unit);

  unsigned long VertexCount() const override;
  PolygonVertex VertexAt(std::uint32_t index) const override;
  unsigned long NormalCount() const override;
  ::Vesk::Normal NormalAt(std::uint32_t index) const override;
  unsigned long PolygonCount() const override;
  bool PolygonAt(std::uint32_t index,
                 const EditablePolygon *&polygon) const override;
  std::uint32_t ReservedFlag() const override { return reservedFlag; }
  std::int32_t ReservedQuery() const override { return 0; }

  IsValueSpecifiedEnum
  ExtensionDataByTypeId(const UTF8String &typeId,
                        ExtensionDataContent &content) const override;

  /// The curve-merge segments recorded so far.
  const DGNCurveMergeExtensionData::DGNCurveSegments &Segments() const {
    return segments;
  }

private:
  /// One triangle read from a polyface: vertex indices and, when taken,
  /// normal indices, both the polyface's zero-based ones.
  using Triangle = DGNMeshGeometry::Triangle;
  static bool PrepareTriangles(Bentley::PolyfaceHeader &polyface);
  /// Whether every face of \p polyface is a triangle ended by its 0 and its
  /// normal indices are parallel or not in use.
  static bool HoldsOnlyTriangles(const Bentley::PolyfaceQuery &polyface);
  /// Hands each triangle read from \p polyface to \p onTriangle, in order.
  template <class OnTriangle>
  static void ReadTriangles(const Bentley::PolyfaceQuery &polyface,
                            bool meshHasNormals, OnTriangle &&onTriangle);
  /// SetFromPolyface without the cache.
  bool FillFromPolyface(Bentley::PolyfaceHeader &polyface,
                        const UnitInfo &unit);
  /// The geometry, an empty one before the first fill.
  const DGNMeshGeometry &Geometry() const;
  /// The mesh's own geometry, made (or copied from a shared one) first.
  DGNMeshGeometry &EditableGeometry();

  std::uint32_t reservedFlag = 1;
  std::shared_ptr<const DGNMeshGeometry> geometry;
  /// The geometry when it is this mesh's own; null while none is made or
  /// while it is shared.
  DGNMeshGeometry *editable = nullptr;
  DGNCurveMergeExtensionData::DGNCurveSegments segments;
};

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_DGNPOLYGONMESH_H
