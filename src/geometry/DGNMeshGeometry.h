//===- DGNMeshGeometry.h - The vertices, normals and triangles of a mesh --===//
//
// What a DGNPolygonMesh answers the host about its shape: vertices (output
// units), normals and triangles. A mesh fills its own geometry; once filled
// from a polyface it may be handed to the run's mesh-geometry cache
// (DGNMeshGeometryCache) and from then on it is immutable and shared by
// every mesh of the run made from an equal polyface.
//
// Triangles are kept as their indices (12 bytes a triangle, and 12 bytes
// and a bit more once a triangle of the mesh has normal indices) until the
// host first asks for a polygon: PolygonAt then makes the host polygons of every
// triangle kept so far (PolygonFactory::Create(3), owned by the geometry and
// destroyed with it) and drops the indices it made them from. A host that
// reads no polygon of a mesh costs it no polygon object; one that reads
// them all holds what it held before. Making them is guarded by a lock, so
// that meshes sharing one geometry may be read from several threads.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_GEOMETRY_DGNMESHGEOMETRY_H
#define VESK_DGN_GEOMETRY_DGNMESHGEOMETRY_H

#include "vesk/api/Vectors.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace Vesk {

class EditablePolygon;

class DGNMeshGeometry {
public:
  /// One triangle: vertex indices and, when it has them, normal indices.
  struct Triangle {
    std::uint32_t vertices[3];
    std::uint32_t normals[3];
    bool hasNormals;
  };

  DGNMeshGeometry() = default;
  ~DGNMeshGeometry();
  DGNMeshGeometry(const DGNMeshGeometry &) = delete;
  DGNMeshGeometry &operator=(const DGNMeshGeometry &) = delete;

  /// A deep copy: the same vertices, normals and triangles, and no polygon
  /// object shared with this one.
  std::unique_ptr<DGNMeshGeometry> Copy() const;

  std::size_t PolygonCount() const { return polygons.size() + corners.size(); }
  /// The host polygon of the triangle at \p index (below PolygonCount()),
  /// owned by this geometry.
  const EditablePolygon *PolygonAt(std::size_t index) const;
  void AddTriangle(const Triangle &triangle);
  void ReserveTriangles(std::size_t count) {
    corners.reserve(corners.size() + count);
  }

  std::vector<PolygonVertex> vertices;
  std::vector<::Vesk::Normal> normals;

private:
  using Indices = std::array<std::uint32_t, 3>;
  /// The kept triangle at \p index (below corners.size()).
  Triangle KeptTriangle(std::size_t index) const;
  /// Makes the polygons of the kept triangles; the caller holds the lock.
  void MakePolygons() const;

  mutable std::mutex making;
  /// The polygons made so far, for the first triangles.
  mutable std::vector<EditablePolygon *> polygons;
  /// The vertex indices of the triangles after those, not made yet.
  mutable std::vector<Indices> corners;
  /// Whether each kept triangle has normal indices, and which; both empty
  /// while no kept triangle has any.
  mutable std::vector<bool> withNormals;
  mutable std::vector<Indices> cornerNormals;
};

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_DGNMESHGEOMETRY_H
