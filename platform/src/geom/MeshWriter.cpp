/*
 * Numbers points and normals as they first appear: Point and Normal return one-based indices, and
 * Triangle appends such indices to the mesh, ending each face with a zero. A caller therefore
 * needs the indices before it writes the triangle, the order FlatTriangle follows.
 */
#include "geom/MeshWriter.h"

namespace Bentley {
namespace geomdetail {

MeshWriter::MeshWriter(const IFacetOptions& options)
    : m_options(options), m_mesh(PolyfaceHeader::CreateVariableSizeIndexed()),
      m_withNormals(options.GetNormalsRequired()),
      m_hideEdges(options.GetEdgeHiding()) {
  m_mesh->Normal().SetActive(m_withNormals);
  m_mesh->NormalIndex().SetActive(m_withNormals);
}

int MeshWriter::Point(const DPoint3d& point) {
  // The index a new point would get, so it is taken before the push_back: with 5 points stored it
  // is 6.
  const int next = static_cast<int>(m_mesh->Point().size()) + 1;
  const auto [number, added] =
      m_points.Emplace({point.x, point.y, point.z}, next);
  if (added)
    m_mesh->Point().push_back(point);
  return number;
}

int MeshWriter::Normal(const DVec3d& normal) {
  if (!m_withNormals)
    return 0;
  const int next = static_cast<int>(m_mesh->Normal().size()) + 1;
  const auto [number, added] =
      m_normals.Emplace({normal.x, normal.y, normal.z}, next);
  if (added)
    m_mesh->Normal().push_back(normal);
  return number;
}

void MeshWriter::Triangle(const int (&corners)[3], const int (&normals)[3],
                          const bool (&visible)[3]) {
  // Tested before anything is appended, so a dropped triangle leaves no partial face; its points
  // stay in the mesh.
  if (corners[0] == corners[1] || corners[1] == corners[2] ||
      corners[2] == corners[0])
    return;
  for (int k = 0; k < 3; ++k) {
    const bool hidden = m_hideEdges && !visible[k];
    m_mesh->PointIndex().push_back(hidden ? -corners[k] : corners[k]);
    if (m_withNormals)
      m_mesh->NormalIndex().push_back(normals[k]);
  }
  // Both arrays get the terminator, which keeps them parallel.
  m_mesh->PointIndex().push_back(0);
  if (m_withNormals)
    m_mesh->NormalIndex().push_back(0);
  ++m_triangles;
}

void MeshWriter::FlatTriangle(const DPoint3d& a, const DPoint3d& b,
                              const DPoint3d& c, const DVec3d& normal) {
  const int n = Normal(normal);
  Triangle({Point(a), Point(b), Point(c)}, {n, n, n}, {true, true, true});
}

} // namespace geomdetail
} // namespace Bentley
