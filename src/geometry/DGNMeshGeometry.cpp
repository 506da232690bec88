//===- DGNMeshGeometry.cpp - The vertices, normals and triangles of a mesh ===//

#include "geometry/DGNMeshGeometry.h"

#include "vesk/api/Polygon.h"

namespace Vesk {

namespace {

// Has to agree with the array sizes of 3 in Triangle and Indices, which the loops here index up to
// this bound.
constexpr std::uint32_t kCorners = 3;

// Normal indices are set only when the triangle has them, so that triangleOf can read an empty
// normal list as "none". The caller owns the polygon and must end it with Destroy.
EditablePolygon *polygonOf(const DGNMeshGeometry::Triangle &triangle) {
  EditablePolygon *polygon = PolygonFactory::Create(kCorners);
  polygon->SetVertexIndices(kCorners, triangle.vertices);
  if (triangle.hasNormals)
    polygon->SetNormalIndices(kCorners, triangle.normals);
  return polygon;
}

DGNMeshGeometry::Triangle triangleOf(const EditablePolygon &polygon) {
  DGNMeshGeometry::Triangle triangle{};
  const std::vector<std::uint32_t> &corners = polygon.VertexIndices();
  const std::vector<std::uint32_t> &normals = polygon.NormalIndices();
  // Corners the polygon does not have stay 0 from the value initialisation above.
  for (std::size_t k = 0; k < kCorners && k < corners.size(); ++k)
    triangle.vertices[k] = corners[k];
  triangle.hasNormals = !normals.empty();
  for (std::size_t k = 0; k < kCorners && k < normals.size(); ++k)
    triangle.normals[k] = normals[k];
  return triangle;
}

} // namespace

DGNMeshGeometry::~DGNMeshGeometry() {
  for (EditablePolygon *polygon : polygons)
    polygon->Destroy();
}

std::unique_ptr<DGNMeshGeometry> DGNMeshGeometry::Copy() const {
  auto copy = std::make_unique<DGNMeshGeometry>();
  copy->vertices = vertices;
  copy->normals = normals;
  // PolygonAt on another thread may be moving triangles from corners to polygons. The count and
  // both loops need one consistent state. MakePolygons does not touch vertices and normals, so
  // they are copied before the lock.
  std::lock_guard<std::mutex> lock(making);
  copy->ReserveTriangles(PolygonCount());
  // Made polygons come first and kept triangles after them, so each triangle has the same index in
  // the copy.
  for (const EditablePolygon *polygon : polygons)
    copy->AddTriangle(triangleOf(*polygon));
  for (std::size_t i = 0; i < corners.size(); ++i)
    copy->AddTriangle(KeptTriangle(i));
  return copy;
}

void DGNMeshGeometry::AddTriangle(const Triangle &triangle) {
  const bool keepNormals = triangle.hasNormals || !withNormals.empty();
  // The first triangle with normals pads the two lists for those before it. After two plain
  // triangles, a third with normals makes withNormals false, false, true, in step with corners.
  if (keepNormals && withNormals.size() < corners.size()) {
    withNormals.resize(corners.size(), false);
    cornerNormals.resize(corners.size(), Indices{});
  }
  corners.push_back(
      {triangle.vertices[0], triangle.vertices[1], triangle.vertices[2]});
  if (!keepNormals)
    return;
  withNormals.push_back(triangle.hasNormals);
  cornerNormals.push_back(triangle.hasNormals ? Indices{triangle.normals[0],
                                                        triangle.normals[1],
                                                        triangle.normals[2]}
                                              : Indices{});
}

DGNMeshGeometry::Triangle
DGNMeshGeometry::KeptTriangle(std::size_t index) const {
  Triangle triangle{};
  for (std::size_t k = 0; k < kCorners; ++k)
    triangle.vertices[k] = corners[index][k];
  triangle.hasNormals = !withNormals.empty() && withNormals[index];
  for (std::size_t k = 0; triangle.hasNormals && k < kCorners; ++k)
    triangle.normals[k] = cornerNormals[index][k];
  return triangle;
}

const EditablePolygon *DGNMeshGeometry::PolygonAt(std::size_t index) const {
  std::lock_guard<std::mutex> lock(making);
  // One miss makes everything: with 5 polygons made and 3 triangles kept, asking for index 6 makes
  // all 3, and later calls find them ready.
  if (index >= polygons.size())
    MakePolygons();
  return polygons[index];
}

void DGNMeshGeometry::MakePolygons() const {
  polygons.reserve(polygons.size() + corners.size());
  for (std::size_t i = 0; i < corners.size(); ++i)
    polygons.push_back(polygonOf(KeptTriangle(i)));
  // Swapping with a temporary releases the memory, which clear() need not do. Emptying corners
  // also keeps PolygonCount() unchanged, as its triangles are now counted in polygons.
  std::vector<Indices>().swap(corners);
  std::vector<bool>().swap(withNormals);
  std::vector<Indices>().swap(cornerNormals);
}

} // namespace Vesk
