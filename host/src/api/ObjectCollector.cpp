//===- ObjectCollector.cpp - Registry of produced objects -----------------===//
//
// The current object of each id, and every owned object in the order of its
// first registration, so that Destroy() deletes in registration order and
// each pointer exactly once.
//
//===----------------------------------------------------------------------===//

#include "vesk/api/ObjectCollector.h"

#include "vesk/api/interfaces/IObject.h"

#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vesk {

namespace {

/// An id with its hash, worked out once: lookups then compare hashes before
/// they compare texts, and growing the table rehashes nothing.
struct Key {
  explicit Key(const UTF8String &text) : id(text), hash(std::hash<UTF8String>()(text)) {}
  UTF8String id;
  std::size_t hash;
  friend bool operator==(const Key &a, const Key &b) { return a.hash == b.hash && a.id == b.id; }
};

struct KeyHash {
  std::size_t operator()(const Key &key) const { return key.hash; }
};

/// The object registered under an id and its place in the owned list.
struct Registration {
  IObject *object;
  std::size_t owned;
};

} // namespace

// Objects are owned in the order they were first given: `owned` holds them
// in that order, a disposed one leaving a null slot. The keys of `byId` share
// their text with the objects' ids.
struct ObjectCollector::Store {
  std::unordered_map<Key, Registration, KeyHash> byId;
  std::vector<IObject *> owned;
  std::size_t ownedCount = 0;
  /// Objects that another object with their id replaced, with their place
  /// in `owned`: added again, they are owned once still. Usually empty.
  std::unordered_map<const IObject *, std::size_t> shadowed;

  /// The slot of \p object in `owned`: the one it kept while shadowed, or
  /// a new one.
  std::size_t SlotOf(IObject *object) {
    if (!shadowed.empty()) {
      auto again = shadowed.find(object);
      if (again != shadowed.end()) {
        const std::size_t slot = again->second;
        shadowed.erase(again);
        return slot;
      }
    }
    owned.push_back(object);
    ++ownedCount;
    return owned.size() - 1;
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
  Key key(object->Id());
  auto found = store->byId.find(key);
  if (found == store->byId.end()) {
    store->byId.emplace(std::move(key), Registration{object, store->SlotOf(object)});
    return true;
  }
  // The same object again changes nothing; another object shadows the one
  // it replaces, which stays owned.
  Registration &current = found->second;
  if (current.object == object)
    return false;
  store->shadowed.emplace(current.object, current.owned);
  current = Registration{object, store->SlotOf(object)};
  return false;
}

bool ObjectCollector::HasObject(const UTF8String &id) const {
  return store->byId.count(Key(id)) != 0;
}

IObject *ObjectCollector::QueryObject(const UTF8String &id) const {
  auto found = store->byId.find(Key(id));
  return found == store->byId.end() ? nullptr : found->second.object;
}

bool ObjectCollector::Dispose(const UTF8String &id) {
  auto found = store->byId.find(Key(id));
  if (found == store->byId.end())
    return false;
  const Registration registration = found->second;
  store->byId.erase(found);
  store->Release(registration);
  return true;
}

void ObjectCollector::Destroy() {
  // Forget everything before deleting, so that a destructor that looks
  // into the registry finds nothing half-destroyed.
  std::vector<IObject *> doomed;
  doomed.swap(store->owned);
  store->ownedCount = 0;
  store->byId.clear();
  store->shadowed.clear();
  for (IObject *object : doomed)
    delete object;
}

std::size_t ObjectCollector::Size() const { return store->byId.size(); }

std::size_t ObjectCollector::OwnedCount() const { return store->ownedCount; }

} // namespace Vesk
