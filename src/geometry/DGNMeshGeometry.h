//===- DGNMeshGeometry.h - The vertices, normals and triangles of a mesh --===//
//
// What a DGNPolygonMesh answers the host about its shape: vertices (output
// units), normals and triangles (PolygonFactory::Create(3), owned by the
// geometry and destroyed with it). A mesh fills its own geometry; once
// filled from a polyface it may be handed to the run's mesh-geometry cache
// (DGNMeshGeometryCache) and from then on it is immutable and shared by
// every mesh of the run made from an equal polyface.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_GEOMETRY_DGNMESHGEOMETRY_H
#define VESK_DGN_GEOMETRY_DGNMESHGEOMETRY_H

#include "vesk/api/Vectors.h"

#include <memory>
#include <vector>

namespace Vesk {

class EditablePolygon;

struct DGNMeshGeometry {
  DGNMeshGeometry() = default;
  ~DGNMeshGeometry();
  DGNMeshGeometry(const DGNMeshGeometry &) = delete;
  DGNMeshGeometry &operator=(const DGNMeshGeometry &) = delete;

  /// A deep copy: the same vertices and normals, and polygons of their own
  /// with the same indices.
  std::unique_ptr<DGNMeshGeometry> Copy() const;

  std::vector<PolygonVertex> vertices;
  std::vector<::Vesk::Normal> normals;
  std::vector<EditablePolygon *> polygons;
};

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_DGNMESHGEOMETRY_H
