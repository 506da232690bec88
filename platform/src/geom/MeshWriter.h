// MeshWriter: writes the triangles of one faceted piece into a polyface.
//
// Points (and normals) are shared where they are exactly equal. Each
// triangle gives its three corners, their normals (when the mesh has
// normals) and which of its edges are visible; a hidden edge is written as
// a negative index at the corner it starts from.
#pragma once

#include "Geom/FacetOptions.h"
#include "Geom/Polyface.h"
#include "geom/ExactNumbering.h"

namespace Bentley {
namespace geomdetail {

class MeshWriter {
public:
  /// Writes into a new polyface whose normals are active when the options
  /// require them. The options must outlive the writer.
  explicit MeshWriter(const IFacetOptions& options);

  const IFacetOptions& Options() const { return m_options; }
  bool WithNormals() const { return m_withNormals; }
  bool HidesEdges() const { return m_hideEdges; }
  /// The one-based index of the point, added when new.
  int Point(const DPoint3d& point);
  /// The one-based index of the normal, added when new (0 without normals).
  int Normal(const DVec3d& normal);
  /// One triangle of points a, b, c (one-based) with normals na, nb, nc;
  /// edge k runs from corner k to corner k + 1. Hidden edges are written
  /// only when the options hide edges. A triangle with two equal corners is
  /// left out.
  void Triangle(const int (&corners)[3], const int (&normals)[3],
                const bool (&visible)[3]);
  /// A triangle of positions with one normal for all corners (ignored
  /// without normals) and every edge visible.
  void FlatTriangle(const DPoint3d& a, const DPoint3d& b, const DPoint3d& c,
                    const DVec3d& normal);

  PolyfaceHeaderPtr Mesh() const { return m_mesh; }
  size_t TriangleCount() const { return m_triangles; }

private:
  const IFacetOptions& m_options;
  PolyfaceHeaderPtr m_mesh;
  bool m_withNormals;
  bool m_hideEdges;
  size_t m_triangles = 0;
  ExactNumbering m_points;
  ExactNumbering m_normals;
};

} // namespace geomdetail
} // namespace Bentley
