//===- OpenHashTable.h - A flat hash table of small entries ---------------===//
//
// The registry and the test kit's walker look up one id per object among
// hundreds of thousands. A node-based table costs an allocation and a few
// cache misses per entry (bucket, node, key text); this one keeps its
// entries in one array, open addressed with linear probing, so that a lookup
// usually reads one cache line and an entry costs no allocation.
//
// An Entry is default-constructible (the empty slot), answers Used(), and
// keeps the 32-bit hash of its key in `hash`: probes compare hashes first and
// ask the caller's `same` only on equal hashes, and growing the table hashes
// no key again. Keys themselves are the caller's business.
//
// Decisions:
// - The capacity is a power of two, at most three quarters full; it doubles
//   as the table grows and never shrinks until Clear().
// - Erase shifts the entries that follow back into the hole (no tombstones),
//   so a table that loses entries probes as short as one that never had
//   them.
// - A pointer to an entry stays valid until the next Insert or Erase.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_HOST_SHARED_OPENHASHTABLE_H
#define VESK_HOST_SHARED_OPENHASHTABLE_H

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Vesk {

template <class Entry> class OpenHashTable {
public:
  std::size_t Size() const { return count; }

  /// The entry of hash \p hash for which \p same answers true, or null.
  template <class Same> Entry *Find(std::uint32_t hash, Same same) {
    if (slots.empty())
      return nullptr;
    for (std::size_t at = hash & Mask();; at = (at + 1) & Mask()) {
      Entry &slot = slots[at];
      if (!slot.Used())
        return nullptr;
      if (slot.hash == hash && same(slot))
        return &slot;
    }
  }
  template <class Same> const Entry *Find(std::uint32_t hash, Same same) const {
    return const_cast<OpenHashTable *>(this)->Find(hash, same);
  }

  /// The entry of hash \p hash for which \p same answers true and false; or
  /// an empty slot where such an entry belongs and true, which the caller
  /// then fills (Used() true, `hash` set to \p hash).
  template <class Same>
  std::pair<Entry *, bool> Insert(std::uint32_t hash, Same same) {
    if ((count + 1) * 4 > slots.size() * 3)
      Grow();
    for (std::size_t at = hash & Mask();; at = (at + 1) & Mask()) {
      Entry &slot = slots[at];
      if (!slot.Used()) {
        ++count;
        return {&slot, true};
      }
      if (slot.hash == hash && same(slot))
        return {&slot, false};
    }
  }

  /// Removes \p entry, which Find or Insert answered.
  void Erase(Entry *entry) {
    std::size_t hole = static_cast<std::size_t>(entry - slots.data());
    for (std::size_t at = (hole + 1) & Mask();; at = (at + 1) & Mask()) {
      Entry &slot = slots[at];
      if (!slot.Used())
        break;
      // An entry may fill the hole when the hole lies on its probe path:
      // between its home slot and where it is now, going round.
      const std::size_t home = slot.hash & Mask();
      if (((at - home) & Mask()) >= ((at - hole) & Mask())) {
        slots[hole] = std::move(slot);
        hole = at;
      }
    }
    slots[hole] = Entry();
    --count;
  }

  void Clear() {
    slots.clear();
    slots.shrink_to_fit();
    count = 0;
  }

private:
  std::size_t Mask() const { return slots.size() - 1; }

  void Grow() {
    std::vector<Entry> old(slots.empty() ? 16 : slots.size() * 2);
    old.swap(slots);
    for (Entry &entry : old) {
      if (!entry.Used())
        continue;
      std::size_t at = entry.hash & Mask();
      while (slots[at].Used())
        at = (at + 1) & Mask();
      slots[at] = std::move(entry);
    }
  }

  std::vector<Entry> slots;
  std::size_t count = 0;
};

} // namespace Vesk

#endif // VESK_HOST_SHARED_OPENHASHTABLE_H
