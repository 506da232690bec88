//===- InlineValues.h - A short list of values kept in place --------------===//
//
// The symbology of one element is a handful of values of each kind, most
// often one. InlineValues keeps up to N values inside the object and only a
// longer list on the heap, so that collecting an element's symbology does
// not allocate:
//
//   InlineValues<std::uint32_t, 4> levels;
//   levels.push_back(5);            // in place
//   for (std::uint32_t level : levels) ...
//
// It answers the reads its users make (iteration, size, empty, front, back,
// indexing), takes a braced list, and equals another list, or a std::vector,
// of the same values in the same order.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_INLINEVALUES_H
#define VESK_DGN_MODEL_INLINEVALUES_H

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace Vesk {

template <class T, std::size_t N> class InlineValues {
public:
  using value_type = T;
  using iterator = const T *;
  using const_iterator = const T *;

  InlineValues() = default;
  InlineValues(std::initializer_list<T> values) { assign(values); }
  InlineValues &operator=(std::initializer_list<T> values) {
    assign(values);
    return *this;
  }

  const T *begin() const { return data(); }
  const T *end() const { return data() + size(); }
  std::size_t size() const { return spilled.empty() ? count : spilled.size(); }
  bool empty() const { return size() == 0; }
  const T &operator[](std::size_t index) const { return data()[index]; }
  const T &front() const { return *begin(); }
  const T &back() const { return *(end() - 1); }

  void push_back(const T &value) {
    if (spilled.empty() && count < N) {
      inPlace[count++] = value;
      return;
    }
    if (spilled.empty())
      spilled.assign(inPlace.begin(), inPlace.begin() + count);
    spilled.push_back(value);
  }
  void clear() {
    count = 0;
    spilled.clear();
  }

  friend bool operator==(const InlineValues &a, const InlineValues &b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }
  friend bool operator==(const InlineValues &a, const std::vector<T> &b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }
  friend bool operator==(const std::vector<T> &a, const InlineValues &b) {
    return b == a;
  }
  friend bool operator!=(const InlineValues &a, const InlineValues &b) {
    return !(a == b);
  }

private:
  const T *data() const {
    return spilled.empty() ? inPlace.data() : spilled.data();
  }
  void assign(std::initializer_list<T> values) {
    clear();
    for (const T &value : values)
      push_back(value);
  }

  /// The first N values; the list lives here while it is no longer.
  std::array<T, N> inPlace{};
  std::size_t count = 0;
  /// The whole list once it outgrew the place; emptied, the list starts in
  /// place again.
  std::vector<T> spilled;
};

} // namespace Vesk

#endif // VESK_DGN_MODEL_INLINEVALUES_H
