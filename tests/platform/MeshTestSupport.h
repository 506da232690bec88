// Checks shared by the platform's mesh tests: areas, containment and the
// edge structure of polyfaces.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include "Geom/GeomApi.h"

namespace mesh_test {

using namespace Bentley;

/// The corners of every face, one-based signed entries.
inline std::vector<std::vector<int>> Faces(const PolyfaceQuery& mesh) {
  std::vector<std::vector<int>> faces(1);
  for (int entry : mesh.PointIndex()) {
    if (entry == 0)
      faces.emplace_back();
    else
      faces.back().push_back(entry);
  }
  faces.pop_back();
  return faces;
}

inline DPoint3d At(const PolyfaceQuery& mesh, int entry) {
  return mesh.Point()[static_cast<size_t>(std::abs(entry)) - 1];
}

inline DVec3d TriangleNormal(const DPoint3d& a, const DPoint3d& b,
                             const DPoint3d& c) {
  return DVec3d::FromCrossProduct(DVec3d::FromStartEnd(a, b),
                                  DVec3d::FromStartEnd(a, c));
}

/// Whether every face is a triangle.
inline bool AllTriangles(const PolyfaceQuery& mesh) {
  for (const auto& face : Faces(mesh))
    if (face.size() != 3)
      return false;
  return true;
}

/// Whether every directed edge occurs once and its reverse once: a closed
/// surface whose faces all wind the same way.
inline bool IsClosedAndConsistent(const PolyfaceQuery& mesh) {
  std::map<std::pair<int, int>, int> edges;
  for (const auto& face : Faces(mesh))
    for (size_t i = 0; i < face.size(); ++i)
      ++edges[{std::abs(face[i]), std::abs(face[(i + 1) % face.size()])}];
  for (const auto& [edge, count] : edges) {
    auto reverse = edges.find({edge.second, edge.first});
    if (count != 1 || reverse == edges.end() || reverse->second != 1)
      return false;
  }
  return !edges.empty();
}

/// Whether every corner normal points to the side its face winds towards.
inline bool NormalsAgreeWithWinding(const PolyfaceQuery& mesh) {
  if (!mesh.NormalIndex().Active())
    return true;
  size_t at = 0;
  for (const auto& face : Faces(mesh)) {
    const DVec3d winding =
        TriangleNormal(At(mesh, face[0]), At(mesh, face[1]), At(mesh, face[2]));
    for (size_t k = 0; k < face.size(); ++k) {
      const int n = mesh.NormalIndex()[at + k];
      if (mesh.Normal()[static_cast<size_t>(n) - 1].DotProduct(winding) <= 0.0)
        return false;
    }
    at += face.size() + 1;
  }
  return true;
}

/// Whether (x, y) lies inside the polygon (crossing rule).
inline bool Inside(const std::vector<DPoint3d>& polygon, double x, double y) {
  bool inside = false;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const DPoint3d& a = polygon[i];
    const DPoint3d& b = polygon[j];
    if ((a.y > y) != (b.y > y) &&
        x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}

/// The area of a plane polygon in the xy plane (shoelace, signed, relative
/// to its first point so that large coordinates keep their precision).
inline double ShoelaceArea(const std::vector<DPoint3d>& polygon) {
  double sum = 0;
  const DPoint3d& o = polygon.front();
  for (size_t i = 0; i < polygon.size(); ++i) {
    const DPoint3d& a = polygon[i];
    const DPoint3d& b = polygon[(i + 1) % polygon.size()];
    sum += (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  }
  return sum / 2;
}

} // namespace mesh_test
