/*
 * Looks up stored triangulations by hash first and by full coordinate comparison second. Find and
 * Keep apply the same point limit and the same hash, so a region too large to be kept is turned
 * away before any hashing. Entries fill a vector, which then serves as a ring written at m_next.
 */
#include "geom/RegionTriangleCache.h"

#include <cstring>

namespace Bentley {
namespace planar {

namespace {

std::size_t PointCount(const std::vector<Loop>& loops) {
  std::size_t count = 0;
  for (const Loop& loop : loops)
    count += loop.size();
  return count;
}

std::uint64_t Mixed(std::uint64_t hash, std::uint64_t value) {
  // FNV-1a over whole words: enough to tell the few kept regions apart
  // before their coordinates are compared.
  constexpr std::uint64_t kPrime = 0x100000001b3ull;
  return (hash ^ value) * kPrime;
}

std::uint64_t HashOf(const std::vector<Loop>& loops) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (const Loop& loop : loops) {
    // The size goes in ahead of the points, so seven points split 3 + 4 or 4 + 3 feed the hash
    // differently.
    hash = Mixed(hash, loop.size());
    for (const DPoint2d& p : loop) {
      std::uint64_t bits[2];
      std::memcpy(bits, &p, sizeof bits);
      hash = Mixed(Mixed(hash, bits[0]), bits[1]);
    }
  }
  return hash;
}

/// Whether the loops have the same points, bit for bit.
bool SameBits(const std::vector<Loop>& a, const std::vector<Loop>& b) {
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The size check comes first because it bounds the memcmp; empty loops skip the memcmp, as
    // their data() may be null.
    if (a[i].size() != b[i].size() ||
        (!a[i].empty() && std::memcmp(a[i].data(), b[i].data(),
                                      a[i].size() * sizeof(DPoint2d)) != 0))
      return false;
  }
  return true;
}

} // namespace

RegionTriangleCache& RegionTriangleCache::ForThisThread() {
  thread_local RegionTriangleCache cache;
  return cache;
}

// The result points into m_entries. A later Keep on this cache may reallocate or overwrite that
// entry, so the triangles must be used or copied before then.
const std::vector<Triangle>*
RegionTriangleCache::Find(const std::vector<Loop>& loops) const {
  if (m_entries.empty() || PointCount(loops) > kMaxPoints)
    return nullptr;
  const std::uint64_t hash = HashOf(loops);
  for (const Entry& entry : m_entries)
    if (entry.hash == hash && SameBits(entry.loops, loops))
      return &entry.triangles;
  return nullptr;
}

void RegionTriangleCache::Keep(const std::vector<Loop>& loops,
                               const std::vector<Triangle>& triangles) {
  if (PointCount(loops) > kMaxPoints)
    return;
  Entry entry{HashOf(loops), loops, triangles};
  if (m_entries.size() < kMaxEntries) {
    m_entries.push_back(std::move(entry));
    return;
  }
  m_entries[m_next] = std::move(entry);
  m_next = (m_next + 1) % kMaxEntries;
}

} // namespace planar
} // namespace Bentley
