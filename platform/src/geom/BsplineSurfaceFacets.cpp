// Facets of B-spline surfaces (rules in Geom/MSBsplineSurface.h and
// Geom/PolyfaceConstruction.h).
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "geom/Faceting.h"
#include "geom/PlanarTriangulation.h"

namespace Bentley {
namespace geomdetail {

namespace {

// The grid lines of one direction in normalised parameters: each knot span
// split into `steps` equal parts.
std::vector<double> GridLines(const bSplineParam& params,
                              const bvector<double>& knots, size_t steps) {
  // The range runs from knot k - 1 to knot n in an open direction and to knot n + k - 1 in a
  // closed one. With a range of [0, 2], one inner knot at 1 and two steps, the result is 0, 0.25,
  // 0.5, 0.75, 1.
  const int k = params.order, n = params.numPoles;
  const double start = knots[static_cast<size_t>(k - 1)];
  const double end =
      knots[static_cast<size_t>(params.closed != 0 ? n + k - 1 : n)];
  std::vector<double> breaks{start};
  for (double knot : knots) {
    // Knots up to the start and repeats of a knot fail the first test, so each span kept has a
    // positive length and no grid line comes twice. This relies on knots in increasing order.
    if (knot > breaks.back() && knot < end)
      breaks.push_back(knot);
  }
  breaks.push_back(end);
  std::vector<double> lines{0.0};
  for (size_t s = 0; s + 1 < breaks.size(); ++s) {
    for (size_t j = 1; j <= steps; ++j) {
      const double at = breaks[s] + (breaks[s + 1] - breaks[s]) *
                                        static_cast<double>(j) /
                                        static_cast<double>(steps);
      lines.push_back((at - start) / (end - start));
    }
  }
  // The step arithmetic may round, so the last line is set to exactly 1 to lie on the surface's
  // edge.
  lines.back() = 1.0;
  return lines;
}

// The steps per span of one direction: the finest that any row (u) or
// column (v) of the control net asks for.
size_t DirectionSteps(const MSBsplineSurface& surface, bool alongU,
                      const IFacetOptions& options) {
  const int nu = surface.GetNumUPoles(), nv = surface.GetNumVPoles();
  size_t steps = 1;
  // One count serves the whole direction, so neighbouring cells share full edges and no corner
  // falls inside another cell's side.
  for (int line = 0; line < (alongU ? nv : nu); ++line) {
    bvector<DPoint3d> controls;
    for (int i = 0; i < (alongU ? nu : nv); ++i)
      controls.push_back(alongU ? surface.GetPole(i, line)
                                : surface.GetPole(line, i));
    // A closed direction has one more leg, from the last pole back to the first, which must count
    // towards the steps too.
    if (alongU ? surface.uParams.closed != 0 : surface.vParams.closed != 0)
      controls.push_back(controls.front());
    steps = std::max(steps, SplineStepsPerSpan(controls,
                                               alongU ? surface.GetUOrder()
                                                      : surface.GetVOrder(),
                                               options));
  }
  return steps;
}

// Corners of the faceted surface by parameters, evaluated once each.
class CornerCache {
public:
  CornerCache(const MSBsplineSurface& surface, MeshWriter& writer)
      : m_surface(surface), m_writer(writer) {}

  // The point and normal indices at (u, v); `fallback` stands in for a
  // normal that degenerates there.
  void At(const DPoint2d& uv, int& point, int& normal) {
    // The key compares doubles exactly. Neighbouring grid cells pass the same stored values, and
    // emplace leaves an existing entry untouched, so a shared corner keeps its one point index.
    auto [entry, added] =
        m_corners.emplace(std::make_pair(uv.x, uv.y), Entry{});
    if (added) {
      entry->second.position = m_surface.EvaluatePoint(uv.x, uv.y);
      entry->second.normal = m_writer.WithNormals()
                                 ? m_surface.EvaluateNormal(uv.x, uv.y)
                                 : DVec3d::FromZero();
      entry->second.point = m_writer.Point(entry->second.position);
    }
    point = entry->second.point;
    // An index of -1 tells the caller that normals are wanted but the one here has zero length.
    normal =
        entry->second.normal.MagnitudeSquared() > 0.0 || !m_writer.WithNormals()
            ? m_writer.Normal(entry->second.normal)
            : -1;
  }
  // At must have been called with the same parameters before, since map::at throws on a missing
  // key.
  const DPoint3d& Position(const DPoint2d& uv) const {
    return m_corners.at(std::make_pair(uv.x, uv.y)).position;
  }

private:
  struct Entry {
    DPoint3d position;
    DVec3d normal;
    int point = 0;
  };
  const MSBsplineSurface& m_surface;
  MeshWriter& m_writer;
  std::map<std::pair<double, double>, Entry> m_corners;
};

// The corners are looked up first, which also fills the cache that Position reads for the facet's
// own normal.
void WriteTriangle(CornerCache& corners, MeshWriter& writer,
                   const planar::Triangle& t, const bool (&visible)[3]) {
  int points[3], normals[3];
  for (int k = 0; k < 3; ++k)
    corners.At(t[k], points[k], normals[k]);
  if (writer.WithNormals()) {
    // Where the surface normal degenerates (a collapsed edge) the facet's
    // own normal stands in.
    DVec3d facet = DVec3d::FromCrossProduct(
        DVec3d::FromStartEnd(corners.Position(t[0]), corners.Position(t[1])),
        DVec3d::FromStartEnd(corners.Position(t[0]), corners.Position(t[2])));
    facet.Normalize();
    for (int& n : normals) {
      if (n < 0)
        n = writer.Normal(facet);
    }
  }
  writer.Triangle(points, normals, visible);
}

} // namespace

// Returns false for an invalid surface, for trimming loops that leave an empty region, and when
// the writer holds no triangle at the end.
bool FacetBsplineSurface(const MSBsplineSurface& surface, MeshWriter& writer) {
  if (!surface.IsValid())
    return false;
  const std::vector<double> us =
      GridLines(surface.uParams, surface.uKnots,
                DirectionSteps(surface, true, writer.Options()));
  const std::vector<double> vs =
      GridLines(surface.vParams, surface.vKnots,
                DirectionSteps(surface, false, writer.Options()));
  std::unique_ptr<planar::PreparedRegion> region;
  if (surface.GetIntNumBounds() > 0) {
    std::vector<planar::Loop> loops(surface.boundaries.begin(),
                                    surface.boundaries.end());
    region = std::make_unique<planar::PreparedRegion>(loops);
    if (region->IsEmpty())
      return false;
  }
  CornerCache corners(surface, writer);
  std::vector<planar::Triangle> pieces;
  for (size_t j = 0; j + 1 < vs.size(); ++j) {
    for (size_t i = 0; i + 1 < us.size(); ++i) {
      const DPoint2d low{us[i], vs[j]}, high{us[i + 1], vs[j + 1]};
      if (region == nullptr) {
        // Both triangles run counter-clockwise in (u, v). The flags hide their shared diagonal
        // from low to high, which is the third edge of this triangle and the first edge of the
        // next.
        WriteTriangle(corners, writer, {low, DPoint2d{high.x, low.y}, high},
                      {true, true, false});
        WriteTriangle(corners, writer, {low, high, DPoint2d{low.x, high.y}},
                      {false, true, true});
        continue;
      }
      // The buffer is reused from cell to cell, and without clearing it the previous cell's
      // triangles would be written again.
      pieces.clear();
      region->TriangulateInBox(low, high, pieces);
      for (const planar::Triangle& t : pieces)
        WriteTriangle(corners, writer, t, {true, true, true});
    }
  }
  return writer.TriangleCount() > 0;
}

} // namespace geomdetail
} // namespace Bentley
