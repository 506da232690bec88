//===- ObjectCollector.cpp - Registry of produced objects -----------------===//
//
// The current object of each id, and every owned object in the order of its
// first registration, so that Destroy() deletes in registration order and
// each pointer exactly once.
//
//===----------------------------------------------------------------------===//

#include "vesk/api/ObjectCollector.h"

#include "vesk/api/interfaces/IObject.h"

#include <unordered_map>
#include <vector>

namespace Vesk {

// Objects are owned in the order they were first given: `owned` holds them
// in that order (a disposed object leaves a null slot) and `ownedAt` finds an
// object's slot. The keys of `byId` share their text with the objects' ids.
struct ObjectCollector::Store {
  std::unordered_map<UTF8String, IObject *> byId;
  std::unordered_map<const IObject *, std::size_t> ownedAt;
  std::vector<IObject *> owned;

  void Own(IObject *object) {
    if (ownedAt.emplace(object, owned.size()).second)
      owned.push_back(object);
  }

  void Release(IObject *object) {
    auto found = ownedAt.find(object);
    if (found == ownedAt.end())
      return;
    owned[found->second] = nullptr;
    ownedAt.erase(found);
    delete object;
  }
};

ObjectCollector::ObjectCollector() : store(std::make_unique<Store>()) {}

ObjectCollector::~ObjectCollector() { Destroy(); }

bool ObjectCollector::AddObject(IObject *object) {
  if (!object)
    return false;
  store->Own(object);
  auto inserted = store->byId.insert_or_assign(object->Id(), object);
  return inserted.second;
}

bool ObjectCollector::HasObject(const UTF8String &id) const {
  return store->byId.count(id) != 0;
}

IObject *ObjectCollector::QueryObject(const UTF8String &id) const {
  auto found = store->byId.find(id);
  return found == store->byId.end() ? nullptr : found->second;
}

bool ObjectCollector::Dispose(const UTF8String &id) {
  auto found = store->byId.find(id);
  if (found == store->byId.end())
    return false;
  IObject *object = found->second;
  store->byId.erase(found);
  store->Release(object);
  return true;
}

void ObjectCollector::Destroy() {
  // Forget everything before deleting, so that a destructor that looks
  // into the registry finds nothing half-destroyed.
  std::vector<IObject *> doomed;
  doomed.swap(store->owned);
  store->ownedAt.clear();
  store->byId.clear();
  for (IObject *object : doomed)
    delete object;
}

std::size_t ObjectCollector::Size() const { return store->byId.size(); }

std::size_t ObjectCollector::OwnedCount() const { return store->ownedAt.size(); }

} // namespace Vesk
