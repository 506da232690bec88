// The triangles of recently triangulated small regions, kept by their exact
// loops.
//
// Shapes repeat: the same rectangle or symbol drawn at many places in a
// design file's integer units projects, relative to its first point, to the
// very same plane loops, and GEOS answers the very same triangles for them
// every time. The cache keeps those answers, so that a region met again
// costs a comparison instead of a triangulation.
//
// Decisions:
// - Loops match only when every coordinate has the same bits (so 0 and -0,
//   or two NaNs of different bits, are different loops); a match is then
//   the same input, whose triangles cannot differ.
// - Only regions of at most kMaxPoints points are kept, at most kMaxEntries
//   of them, the oldest replaced first: at most some 150 kilobytes per
//   thread.
// - One cache per thread (GEOS runs with one context per thread too), so
//   no lock is taken.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "geom/PlanarTriangulation.h"

namespace Bentley {
namespace planar {

class RegionTriangleCache {
public:
  static constexpr std::size_t kMaxPoints = 32;
  static constexpr std::size_t kMaxEntries = 64;

  /// The calling thread's cache.
  static RegionTriangleCache& ForThisThread();

  /// The kept triangles of `loops`, or null when they are not kept.
  const std::vector<Triangle>* Find(const std::vector<Loop>& loops) const;
  /// Keeps the triangles of `loops` (a region too large is not kept).
  void Keep(const std::vector<Loop>& loops,
            const std::vector<Triangle>& triangles);

private:
  struct Entry {
    std::uint64_t hash = 0;
    std::vector<Loop> loops;
    std::vector<Triangle> triangles;
  };

  std::vector<Entry> m_entries;
  std::size_t m_next = 0; ///< The entry replaced next once all are in use.
};

} // namespace planar
} // namespace Bentley
