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

} // namespace

// Objects are owned in the order they were first given: `owned` holds them
// in that order, a disposed one leaving a null slot. `byId` finds the place
// in `owned` of the current object of an id, comparing the objects' own
// ids. Places are 32-bit and counted from one: a registry holds fewer than
// 2^32 objects.
struct ObjectCollector::Store {
  OpenHashTable<Registration> byId;
  std::vector<IObject *> owned;
  std::size_t ownedCount = 0;
  /// Objects that another object with their id replaced, with their place
  /// in `owned`: added again, they are owned once still. Usually empty.
  std::unordered_map<const IObject *, std::uint32_t> shadowed;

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

  /// The place of \p object in `owned`: the one it kept while shadowed, or
  /// a new one.
  std::uint32_t SlotOf(IObject *object) {
    if (!shadowed.empty()) {
      auto again = shadowed.find(object);
      if (again != shadowed.end()) {
        const std::uint32_t slot = again->second;
        shadowed.erase(again);
        return slot;
      }
    }
    owned.push_back(object);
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
    *registration = Registration{hash, PlaceOf(store->SlotOf(object))};
    return true;
  }
  // The same object again changes nothing; another object shadows the one
  // it replaces, which stays owned.
  IObject *current = store->ObjectOf(*registration);
  if (current == object)
    return false;
  store->shadowed.emplace(current, registration->Owned());
  *registration = Registration{hash, PlaceOf(store->SlotOf(object))};
  return false;
}

bool ObjectCollector::HasObject(const UTF8String &id) const {
  return store->Find(id) != nullptr;
}

IObject *ObjectCollector::QueryObject(const UTF8String &id) const {
  const Registration *found = store->Find(id);
  return found ? store->ObjectOf(*found) : nullptr;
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
  store->ownedCount = 0;
  store->byId.Clear();
  store->shadowed.clear();
  for (IObject *object : doomed)
    delete object;
}

std::size_t ObjectCollector::Size() const { return store->byId.Size(); }

std::size_t ObjectCollector::OwnedCount() const { return store->ownedCount; }

} // namespace Vesk
