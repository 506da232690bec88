//===- DGNMeshGeometryCache.cpp - Mesh geometry shared within a run -------===//

#include "geometry/DGNMeshGeometryCache.h"

#include <algorithm>
#include <cstring>

using namespace Bentley;

namespace Vesk {

namespace {

// An odd factor, so multiplying modulo 2^64 maps different hashes to different hashes.
constexpr std::uint64_t kMultiplier = 0x9e3779b97f4a7c15ULL;

/// Mixes the bytes of \p value into \p hash, eight at a time.
template <class T> std::uint64_t mixBytes(std::uint64_t hash, const T &value) {
  const unsigned char *bytes = reinterpret_cast<const unsigned char *>(&value);
  std::size_t at = 0;
  // Whole words first, then single bytes: a double takes one round here, while a 4-byte int or the
  // four active flags go entirely through the byte loop below. memcpy reads the word without
  // alignment or aliasing trouble.
  for (; at + sizeof(std::uint64_t) <= sizeof(T); at += sizeof(std::uint64_t)) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes + at, sizeof(word));
    hash = (hash ^ word) * kMultiplier;
    // Multiplication carries changes only towards the high bits; this brings them back down into
    // the low ones.
    hash ^= hash >> 29;
  }
  for (; at < sizeof(T); ++at)
    hash = (hash ^ bytes[at]) * kMultiplier;
  return hash;
}

/// Mixes the size of \p list and a few of its values, spread over it, into
/// \p hash: the hash tells most different lists apart and costs the same
/// for every list; equal keys are told apart by the full comparison.
template <class List>
std::uint64_t mixSample(std::uint64_t hash, const List &list) {
  constexpr std::size_t kSampled = 8;
  hash = (hash ^ list.size()) * kMultiplier;
  // Gives at most 8 samples. For 100 values the step is 13 and positions 0, 13, up to 91 are read;
  // for 5 values the step is 1 and all are read. The last value is mixed in afterwards in both
  // cases.
  const std::size_t step = list.size() / kSampled + 1;
  for (std::size_t at = 0; at < list.size(); at += step)
    hash = mixBytes(hash, list[at]);
  return list.empty() ? hash : mixBytes(hash, list.back());
}

// Compares bits and not numbers: 0.0 and -0.0 differ, while identical NaN patterns are equal.
// Empty lists are settled by their size, so memcmp is not handed their data pointers, which may be
// null.
template <class T, class List>
bool sameBytes(const std::vector<T> &kept, const List &given) {
  return kept.size() == given.size() &&
         (kept.empty() ||
          std::memcmp(kept.data(), given.data(), kept.size() * sizeof(T)) == 0);
}

} // namespace

DGNMeshGeometryCache::Key::Key(const PolyfaceQuery &polyface,
                               const UnitInfo &unit)
    : hash(HashOf(polyface, unit)),
      scale(unit.scale), active{polyface.Point().Active(),
                                polyface.Normal().Active(),
                                polyface.PointIndex().Active(),
                                polyface.NormalIndex().Active()},
      points(polyface.Point().begin(), polyface.Point().end()),
      normals(polyface.Normal().begin(), polyface.Normal().end()),
      pointIndices(polyface.PointIndex().begin(), polyface.PointIndex().end()),
      normalIndices(polyface.NormalIndex().begin(),
                    polyface.NormalIndex().end()) {}

std::uint64_t DGNMeshGeometryCache::Key::HashOf(const PolyfaceQuery &polyface,
                                                const UnitInfo &unit) {
  // The order of the four flags must stay the same here, in the constructor and in Matches, or
  // equal polyfaces would no longer match.
  const bool active[4] = {polyface.Point().Active(), polyface.Normal().Active(),
                          polyface.PointIndex().Active(),
                          polyface.NormalIndex().Active()};
  std::uint64_t hash = mixBytes(0, unit.scale);
  hash = mixBytes(hash, active);
  hash = mixSample(hash, polyface.Point());
  hash = mixSample(hash, polyface.Normal());
  hash = mixSample(hash, polyface.PointIndex());
  return mixSample(hash, polyface.NormalIndex());
}

bool DGNMeshGeometryCache::Key::Matches(const PolyfaceQuery &polyface,
                                        const UnitInfo &unit,
                                        std::uint64_t polyfaceHash) const {
  const bool given[4] = {polyface.Point().Active(), polyface.Normal().Active(),
                         polyface.PointIndex().Active(),
                         polyface.NormalIndex().Active()};
  // The hash comes first, so an entry for another polyface is nearly always rejected by one
  // integer comparison, before the arrays are read.
  return hash == polyfaceHash &&
         std::memcmp(&scale, &unit.scale, sizeof(double)) == 0 &&
         std::memcmp(active, given, sizeof(active)) == 0 &&
         sameBytes(points, polyface.Point()) &&
         sameBytes(normals, polyface.Normal()) &&
         sameBytes(pointIndices, polyface.PointIndex()) &&
         sameBytes(normalIndices, polyface.NormalIndex());
}

std::shared_ptr<const DGNMeshGeometry>
DGNMeshGeometryCache::Find(const PolyfaceQuery &polyface, const UnitInfo &unit,
                           std::uint64_t hash) const {
  // A linear scan over at most kMeshGeometries entries. The shared pointer returned keeps the
  // geometry alive even if Keep later replaces the entry.
  for (const Entry &entry : entries)
    if (entry.key.Matches(polyface, unit, hash))
      return entry.geometry;
  return nullptr;
}

void DGNMeshGeometryCache::Keep(
    Key key, std::shared_ptr<const DGNMeshGeometry> geometry) {
  if (entries.size() < kMeshGeometries) {
    entries.push_back(Entry{std::move(key), std::move(geometry)});
    return;
  }
  // Works as a ring once full: the 65th key replaces slot 0, the 66th slot 1, and after slot 63 it
  // starts again at 0. A hit in Find does not change this order.
  entries[oldest] = Entry{std::move(key), std::move(geometry)};
  oldest = (oldest + 1) % kMeshGeometries;
}

bool DGNMeshGeometryCache::Seen(std::uint64_t hash) {
  // Two different polyfaces with the same hash count as met. That cannot cause wrong sharing,
  // because Matches still compares the full arrays.
  if (std::find(seen.begin(), seen.end(), hash) != seen.end())
    return true;
  if (seen.size() < kSeenHashes) {
    seen.push_back(hash);
    return false;
  }
  // The 257th distinct hash overwrites the first one noted, which then counts as new again.
  seen[oldestSeen] = hash;
  oldestSeen = (oldestSeen + 1) % kSeenHashes;
  return false;
}

// Both ring positions must go back to 0 with their lists; otherwise a refilled cache would begin
// replacing in the middle and not at its oldest entry. Geometry still held by a mesh outlives this
// call.
void DGNMeshGeometryCache::Clear() {
  entries.clear();
  oldest = 0;
  seen.clear();
  oldestSeen = 0;
}

} // namespace Vesk
