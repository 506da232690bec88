//===- RecentTypes.h - Answers kept for the last few dynamic types --------===//
//
// Some answers about an object depend on its dynamic type alone: where a
// cast lands inside it, which query interfaces it has. RecentTypes keeps
// such an answer for each of the last N dynamic types met, told apart by
// the address of their std::type_info:
//
//   thread_local RecentTypes<Answer, 4> recent;
//   if (const Answer *known = recent.Find(&typeid(*object))) ...
//   recent.Keep(&typeid(*object), WorkedOut(object));
//
// Decisions:
// - Another type replaces the oldest kept one.
// - Two addresses for one type (a type met through two shared libraries)
//   only cost a second search; one address never stands for two types.
// - It is constant-initialised, so a thread_local one costs no set-up check
//   on each use.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_RECENTTYPES_H
#define VESK_DGN_MODEL_RECENTTYPES_H

#include <cstddef>
#include <typeinfo>

namespace Vesk {

template <class Answer, std::size_t N> class RecentTypes {
public:
  /// The answer kept for \p type, or null.
  const Answer *Find(const std::type_info *type) const {
    for (const Entry &entry : entries)
      if (entry.type == type)
        return &entry.answer;
    return nullptr;
  }

  /// Keeps \p answer for \p type in place of the oldest kept answer.
  void Keep(const std::type_info *type, const Answer &answer) {
    entries[oldest] = Entry{type, answer};
    oldest = (oldest + 1) % N;
  }

private:
  struct Entry {
    const std::type_info *type = nullptr;
    Answer answer{};
  };
  Entry entries[N] = {};
  std::size_t oldest = 0;
};

} // namespace Vesk

#endif // VESK_DGN_MODEL_RECENTTYPES_H
