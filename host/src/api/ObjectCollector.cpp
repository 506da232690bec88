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

/// The object registered under an id and its place in the owned list. The
/// id is the object's own: the table keeps no copy of it.
struct Registration {
  IObject *object = nullptr;
  std::uint32_t hash = 0;
  std::uint32_t owned = 0;
  bool Used() const { return object != nullptr; }
};

} // namespace

// Objects are owned in the order they were first given: `owned` holds them
// in that order, a disposed one leaving a null slot. `byId` finds the
// current object of an id by comparing the objects' own ids. Places in
// `owned` are 32-bit: a registry holds at most 2^32 objects.
struct ObjectCollector::Store {
  OpenHashTable<Registration> byId;
  std::vector<IObject *> owned;
  std::size_t ownedCount = 0;
  /// Objects that another object with their id replaced, with their place
  /// in `owned`: added again, they are owned once still. Usually empty.
  std::unordered_map<const IObject *, std::uint32_t> shadowed;

  static auto HasId(const UTF8String &id) {
    return [&id](const Registration &registration) {
      return registration.object->Id() == id;
    };
  }

  Registration *Find(const UTF8String &id) {
    return byId.Find(HashOf(id), HasId(id));
  }

  /// The slot of \p object in `owned`: the one it kept while shadowed, or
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

  void Release(const Registration &registration) {
    owned[registration.owned] = nullptr;
    --ownedCount;
    delete registration.object;
  }
};

ObjectCollector::ObjectCollector() : store(std::make_unique<Store>()) {}

ObjectCollector::~ObjectCollector() { Destroy(); }

bool ObjectCollector::AddObject(IObject *object) {
  if (!object)
    return false;
  const UTF8String id = object->Id();
  const std::uint32_t hash = HashOf(id);
  auto [registration, inserted] = store->byId.Insert(hash, Store::HasId(id));
  if (inserted) {
    *registration = Registration{object, hash, store->SlotOf(object)};
    return true;
  }
  // The same object again changes nothing; another object shadows the one
  // it replaces, which stays owned.
  if (registration->object == object)
    return false;
  store->shadowed.emplace(registration->object, registration->owned);
  *registration = Registration{object, hash, store->SlotOf(object)};
  return false;
}

bool ObjectCollector::HasObject(const UTF8String &id) const {
  return store->Find(id) != nullptr;
}

IObject *ObjectCollector::QueryObject(const UTF8String &id) const {
  const Registration *found = store->Find(id);
  return found ? found->object : nullptr;
}

bool ObjectCollector::Dispose(const UTF8String &id) {
  Registration *found = store->Find(id);
  if (!found)
    return false;
  const Registration registration = *found;
  store->byId.Erase(found);
  store->Release(registration);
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
