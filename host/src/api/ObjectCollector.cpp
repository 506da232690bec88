//===- ObjectCollector.cpp - Registry of produced objects -----------------===//
//
// Two maps: the current object of each id, and every owned object with the
// sequence number of its first registration, so that Destroy() deletes in
// registration order and each pointer exactly once.
//
//===----------------------------------------------------------------------===//

#include "vesk/api/ObjectCollector.h"

#include "vesk/api/interfaces/IObject.h"

#include <cstdint>
#include <map>
#include <unordered_map>

namespace Vesk {

struct ObjectCollector::Store {
  std::unordered_map<UTF8String, IObject *> byId;
  std::unordered_map<IObject *, std::uint64_t> owned;
  std::map<std::uint64_t, IObject *> ownedInOrder;
  std::uint64_t nextSequence = 0;

  void Own(IObject *object) {
    if (owned.count(object))
      return;
    owned.emplace(object, nextSequence);
    ownedInOrder.emplace(nextSequence, object);
    ++nextSequence;
  }

  void Release(IObject *object) {
    auto found = owned.find(object);
    if (found == owned.end())
      return;
    ownedInOrder.erase(found->second);
    owned.erase(found);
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
  std::map<std::uint64_t, IObject *> doomed;
  doomed.swap(store->ownedInOrder);
  store->owned.clear();
  store->byId.clear();
  for (auto &entry : doomed)
    delete entry.second;
}

std::size_t ObjectCollector::Size() const { return store->byId.size(); }

std::size_t ObjectCollector::OwnedCount() const { return store->owned.size(); }

} // namespace Vesk
