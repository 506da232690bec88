//===- ObjectCollector.cpp - Registry of produced objects -----------------===//
//
// The current object of each id, and every owned object in the order of its
// first registration, so that Destroy() deletes in registration order and
// each pointer exactly once.
//
//===----------------------------------------------------------------------===//

#include "vesk/api/ObjectCollector.h"

#include "vesk/api/interfaces/IObject.h"

#include "OpenHashTable.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vesk {

namespace {

std::uint32_t HashOf(const UTF8String &id) { return id.Hash32(); }

/// A slot of the id table: the hash of an id and the place of its current
/// object in the owned list, counted from one so that zero is the empty
/// slot. Eight bytes: the table of a large file stays small enough to keep
/// in cache, and the object itself is read only to compare ids.
struct Registration {
  std::uint32_t hash = 0;
  std::uint32_t place = 0;
  bool Used() const { return place != 0; }
  std::uint32_t Owned() const { return place - 1; }
};

std::uint32_t PlaceOf(std::uint32_t owned) { return owned + 1; }

/// Destroy() deletes the objects from the last added to the first, and each
/// deletion starts with reads of the object (its virtual table pointer, its
/// first members) that miss the cache: the reads of the object this many
/// places on are started early.
constexpr std::size_t kPrefetchedAhead = 8;
constexpr std::size_t kCacheLine = 64;

/// Starts reading the first two cache lines of \p object (a disposed
/// object's null place reads nothing).
void PrefetchObject(const IObject *object) {
#if defined(__GNUC__) || defined(__clang__)
  if (!object)
    return;
  __builtin_prefetch(object);
  __builtin_prefetch(reinterpret_cast<const char *>(object) + kCacheLine);
#else
  (void)object;
#endif
}

} // namespace

// Objects are owned in the order they were first given: `owned` holds them
// in that order, a disposed one leaving a null slot, and `ownedHashes` the
// hashes of their ids. `byId` finds the place in `owned` of the current
// object of an id, comparing the objects' own ids. Places are 32-bit and
// counted from one: a registry holds fewer than 2^32 objects.
//
// Lookups come mostly in about the order the objects were added (a walk
// reaches a part's children in the order they were made, a parent just
// before or after its children), so a lookup first tries the few places
// around the one found last: where the hash kept there matches, the
// object's id is compared, and the table is not read at all. Once an object
// has been shadowed, finding an id's object in `owned` no longer tells that
// it is the id's current one, and lookups go by the table only.
struct ObjectCollector::Store {
  OpenHashTable<Registration> byId;
  std::vector<IObject *> owned;
  std::vector<std::uint32_t> ownedHashes;
  std::size_t ownedCount = 0;
  /// Objects that another object with their id replaced, with their place
  /// in `owned`: added again, they are owned once still. Usually empty.
  std::unordered_map<const IObject *, std::uint32_t> shadowed;
  /// Whether every object in `owned` is the current one of its id.
  bool noneShadowed = true;
  /// The index in `owned` of the object found last. Atomic, as lookups
  /// may come from several threads; a stale value only costs a table
  /// lookup.
  mutable std::atomic<std::uint32_t> lastFound{0};
  /// The places tried before the table: this many before the one found
  /// last and after it.
  static constexpr std::uint32_t kTriedBefore = 2;
  static constexpr std::uint32_t kTriedAfter = 4;

  IObject *ObjectOf(const Registration &registration) const {
    return owned[registration.Owned()];
  }

  auto HasId(const UTF8String &id) const {
    return [this, &id](const Registration &registration) {
      return ObjectOf(registration)->Id() == id;
    };
  }

  Registration *Find(const UTF8String &id) {
    return byId.Find(HashOf(id), HasId(id));
  }

  /// The object of \p id (of hash \p hash) among the few around the one
  /// found last, or null.
  IObject *FindNearLast(const UTF8String &id, std::uint32_t hash) const {
    if (!noneShadowed)
      return nullptr;
    const std::uint32_t last = lastFound.load(std::memory_order_relaxed);
    const std::size_t first = last > kTriedBefore ? last - kTriedBefore : 0;
    const std::size_t end = std::min<std::size_t>(
        owned.size(), std::size_t{last} + kTriedAfter + 1);
    for (std::size_t at = first; at < end; ++at) {
      if (ownedHashes[at] != hash)
        continue;
      IObject *object = owned[at];
      if (object && object->Id() == id) {
        lastFound.store(static_cast<std::uint32_t>(at),
                        std::memory_order_relaxed);
        return object;
      }
    }
    return nullptr;
  }

  /// The current object of \p id, or null.
  IObject *FindObject(const UTF8String &id) const {
    const std::uint32_t hash = HashOf(id);
    if (IObject *near = FindNearLast(id, hash))
      return near;
    const Registration *found = byId.Find(hash, HasId(id));
    if (!found)
      return nullptr;
    lastFound.store(found->Owned(), std::memory_order_relaxed);
    return ObjectOf(*found);
  }

  /// The place of \p object in `owned`: the one it kept while shadowed, or
  /// a new one.
  std::uint32_t SlotOf(IObject *object, std::uint32_t hash) {
    if (!shadowed.empty()) {
      auto again = shadowed.find(object);
      if (again != shadowed.end()) {
        const std::uint32_t slot = again->second;
        shadowed.erase(again);
        return slot;
      }
    }
    owned.push_back(object);
    ownedHashes.push_back(hash);
    ++ownedCount;
    return static_cast<std::uint32_t>(owned.size() - 1);
  }

  void Release(std::uint32_t slot) {
    IObject *object = owned[slot];
    owned[slot] = nullptr;
    --ownedCount;
    delete object;
  }
};

ObjectCollector::ObjectCollector() : store(std::make_unique<Store>()) {}

ObjectCollector::~ObjectCollector() { Destroy(); }

bool ObjectCollector::AddObject(IObject *object) {
  if (!object)
    return false;
  const UTF8String id = object->Id();
  const std::uint32_t hash = HashOf(id);
  auto [registration, inserted] = store->byId.Insert(hash, store->HasId(id));
  if (inserted) {
    *registration = Registration{hash, PlaceOf(store->SlotOf(object, hash))};
    return true;
  }
  // The same object again changes nothing; another object shadows the one
  // it replaces, which stays owned.
  IObject *current = store->ObjectOf(*registration);
  if (current == object)
    return false;
  store->shadowed.emplace(current, registration->Owned());
  store->noneShadowed = false;
  *registration = Registration{hash, PlaceOf(store->SlotOf(object, hash))};
  return false;
}

bool ObjectCollector::HasObject(const UTF8String &id) const {
  return store->FindObject(id) != nullptr;
}

IObject *ObjectCollector::QueryObject(const UTF8String &id) const {
  return store->FindObject(id);
}

bool ObjectCollector::Dispose(const UTF8String &id) {
  Registration *found = store->Find(id);
  if (!found)
    return false;
  const std::uint32_t slot = found->Owned();
  store->byId.Erase(found);
  store->Release(slot);
  return true;
}

void ObjectCollector::Destroy() {
  // Forget everything before deleting, so that a destructor that looks
  // into the registry finds nothing half-destroyed.
  std::vector<IObject *> doomed;
  doomed.swap(store->owned);
  store->ownedHashes.clear();
  store->ownedHashes.shrink_to_fit();
  store->ownedCount = 0;
  store->noneShadowed = true;
  store->lastFound.store(0, std::memory_order_relaxed);
  store->byId.Clear();
  store->shadowed.clear();
  // Last added first: the objects that gather the others (layers with
  // their member lists, parts with their children, the file) were added
  // after what they gather, and hold the few large blocks. Freed while the
  // allocator still holds few small freed blocks, they cost little; freed
  // after a million small objects, each large free made the C library's
  // allocator sweep all those blocks, and the end of a run grew faster than
  // the file.
  for (std::size_t left = doomed.size(); left > 0; --left) {
    if (left > kPrefetchedAhead)
      PrefetchObject(doomed[left - 1 - kPrefetchedAhead]);
    delete doomed[left - 1];
  }
}

std::size_t ObjectCollector::Size() const { return store->byId.Size(); }

std::size_t ObjectCollector::OwnedCount() const { return store->ownedCount; }

} // namespace Vesk
