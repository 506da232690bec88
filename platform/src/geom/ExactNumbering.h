// ExactNumbering: numbers of exactly equal triples of doubles (points,
// normals), as an ordered map of them would give them.
//
// A mesh writer shares a point among its triangles by looking the point up
// among those written. Most pieces have a few points, for which ordered map
// nodes cost more than the lookups; the numbering keeps a short list then,
// and moves to the map once the list is long or a NaN comes (NaN breaks the
// map's ordering, and the map's answers for it depend on how it was
// filled). Moving, the list's entries go into the map in the order they
// came, so that the map is the one that would have been filled from the
// start: its answers stay the same in every case.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <map>
#include <tuple>
#include <utility>

namespace Bentley {
namespace geomdetail {

class ExactNumbering {
public:
  using Key = std::tuple<double, double, double>;

  /// Most entries kept in the list.
  static constexpr std::size_t kMaxListed = 16;

  /// The number of `key` and false when it is known; otherwise `number`
  /// becomes its number and the answer is (number, true), as
  /// std::map::emplace answers.
  std::pair<int, bool> Emplace(const Key& key, int number) {
    if (!m_mapped) {
      if (!HasNaN(key)) {
        for (std::size_t i = 0; i < m_listed; ++i)
          if (m_list[i].first == key)
            return {m_list[i].second, false};
        if (m_listed < kMaxListed) {
          m_list[m_listed++] = {key, number};
          return {number, true};
        }
      }
      MoveToMap();
    }
    auto [at, added] = m_map.emplace(key, number);
    return {at->second, added};
  }

private:
  static bool HasNaN(const Key& key) {
    return std::isnan(std::get<0>(key)) || std::isnan(std::get<1>(key)) ||
           std::isnan(std::get<2>(key));
  }

  void MoveToMap() {
    for (std::size_t i = 0; i < m_listed; ++i)
      m_map.emplace(m_list[i].first, m_list[i].second);
    m_listed = 0;
    m_mapped = true;
  }

  bool m_mapped = false;
  std::size_t m_listed = 0;
  std::array<std::pair<Key, int>, kMaxListed> m_list;
  std::map<Key, int> m_map;
};

} // namespace geomdetail
} // namespace Bentley
