//===- DGNMeshGeometry.cpp - The vertices, normals and triangles of a mesh ===//

#include "geometry/DGNMeshGeometry.h"

#include "vesk/api/Polygon.h"

#include <cstdint>

namespace Vesk {

DGNMeshGeometry::~DGNMeshGeometry() {
  for (EditablePolygon *polygon : polygons)
    polygon->Destroy();
}

std::unique_ptr<DGNMeshGeometry> DGNMeshGeometry::Copy() const {
  auto copy = std::make_unique<DGNMeshGeometry>();
  copy->vertices = vertices;
  copy->normals = normals;
  copy->polygons.reserve(polygons.size());
  for (const EditablePolygon *polygon : polygons) {
    EditablePolygon *own = PolygonFactory::Create(polygon->CornerCount());
    const std::vector<std::uint32_t> &corners = polygon->VertexIndices();
    own->SetVertexIndices(static_cast<std::uint32_t>(corners.size()), corners.data());
    const std::vector<std::uint32_t> &cornerNormals = polygon->NormalIndices();
    if (!cornerNormals.empty())
      own->SetNormalIndices(static_cast<std::uint32_t>(cornerNormals.size()),
                            cornerNormals.data());
    copy->polygons.push_back(own);
  }
  return copy;
}

} // namespace Vesk
