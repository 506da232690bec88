//===- DGNMeshGeometryCache.h - Mesh geometry shared within a run ---------===//
//
// Many elements of a file draw the same polyface: every text of the same
// string, font, size and place gives the same glyph facets, every copy of a
// filled shape the same region. A DGNPolygonMesh filled from a polyface
// (SetFromPolyface) is a function of that polyface's four arrays (points,
// normals, point indices, normal indices: values and active flags) and of
// the unit scale alone, so the run keeps the geometry of the last few
// distinct polyfaces (DGNRunCaches::meshGeometries), and a mesh filled from
// an equal polyface holds the kept geometry instead of making its own.
//
//   Key      the polyface as it was given (before its faces are prepared)
//            and the unit scale; equal means bit for bit equal
//   Find     the kept geometry of a key equal to a polyface and scale, or
//            null
//   Keep     files the geometry a fill made from a key (taken before the
//            fill changed the polyface); the oldest entry goes when the
//            cache is full
//   Seen     whether a polyface of a hash was met before, noting it when
//            not: a polyface is kept from its second fill on, so that the
//            many met once are never copied
//
// Decisions:
// - Only the last kMeshGeometries distinct keys are kept: an entry holds a
//   copy of its polyface, and the files that repeat a polyface repeat it
//   from element to element, so a short memory finds them while the copies
//   stay few.
// - A key is found by its hash and then compared in full, so two polyfaces
//   that differ never share. The hash reads the sizes and a few values of
//   each array only, so that it costs the same for every polyface; the
//   comparison reads everything.
// - Kept geometry is immutable (DGNMeshGeometry); a mesh that changes its
//   geometry afterwards works on a copy of its own.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_GEOMETRY_DGNMESHGEOMETRYCACHE_H
#define VESK_DGN_GEOMETRY_DGNMESHGEOMETRYCACHE_H

#include "geometry/DGNMeshGeometry.h"
#include "geometry/UnitInfo.h"

#include "Geom/Polyface.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Vesk {

class DGNMeshGeometryCache {
public:
  /// The number of distinct polyfaces kept.
  static constexpr std::size_t kMeshGeometries = 64;
  /// The number of distinct hashes remembered for Seen.
  static constexpr std::size_t kSeenHashes = 256;

  /// A polyface's arrays and a unit scale, copied.
  class Key {
  public:
    Key(const Bentley::PolyfaceQuery &polyface, const UnitInfo &unit);

    /// The hash of a key made of \p polyface and \p unit.
    static std::uint64_t HashOf(const Bentley::PolyfaceQuery &polyface,
                                const UnitInfo &unit);
    std::uint64_t Hash() const { return hash; }
    /// Whether this key is bit for bit \p polyface and \p unit, whose
    /// hash is \p polyfaceHash.
    bool Matches(const Bentley::PolyfaceQuery &polyface, const UnitInfo &unit,
                 std::uint64_t polyfaceHash) const;

  private:
    std::uint64_t hash = 0;
    double scale = 1.0;
    bool active[4] = {};
    std::vector<Bentley::DPoint3d> points;
    std::vector<Bentley::DVec3d> normals;
    std::vector<int> pointIndices;
    std::vector<int> normalIndices;
  };

  /// The geometry kept for a key that \p polyface and \p unit match, whose
  /// hash is \p hash (Key::HashOf); null when there is none.
  std::shared_ptr<const DGNMeshGeometry>
  Find(const Bentley::PolyfaceQuery &polyface, const UnitInfo &unit,
       std::uint64_t hash) const;
  /// Whether a polyface of \p hash was met among the last kSeenHashes
  /// distinct ones; when not, \p hash is noted.
  bool Seen(std::uint64_t hash);
  /// Keeps \p geometry as what \p key makes.
  void Keep(Key key, std::shared_ptr<const DGNMeshGeometry> geometry);
  /// Forgets every entry.
  void Clear();

private:
  struct Entry {
    Key key;
    std::shared_ptr<const DGNMeshGeometry> geometry;
  };
  std::vector<Entry> entries;
  std::size_t oldest = 0;
  std::vector<std::uint64_t> seen;
  std::size_t oldestSeen = 0;
};

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_DGNMESHGEOMETRYCACHE_H
