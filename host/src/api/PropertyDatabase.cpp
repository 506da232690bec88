//===- PropertyDatabase.cpp - The universe's property objects -------------===//

#include "vesk/api/PropertyDatabase.h"

#include "vesk/api/Property.h"

#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace Vesk {

// Keeps the properties registered with the database and deletes each of them once at the end.
// AddProperty records every non-null pointer in registrations, which Size() and At() read, but
// enters it in the owned set, the ordered list and the id index only the first time. Adding one
// object twice therefore gives a Size() of 2 and an OwnedCount() of 1.
struct PropertyDatabase::Store {
  std::vector<const IProperty *> registrations;
  std::vector<const IProperty *> ownedInOrder;
  std::unordered_set<const IProperty *> owned;
  /// The owned properties of each id, in registration order.
  std::unordered_map<UTF8String, std::vector<const IProperty *>> byId;
};

PropertyDatabase::PropertyDatabase() : store(std::make_unique<Store>()) {}

PropertyDatabase::~PropertyDatabase() {
  for (const IProperty *property : store->ownedInOrder)
    delete property;
}

void PropertyDatabase::AddProperty(const IProperty *property) {
  if (!property)
    return;
  store->registrations.push_back(property);
  // Ownership goes by address: two distinct objects with the same id are both owned and both
  // listed under that id.
  if (store->owned.insert(property).second) {
    store->ownedInOrder.push_back(property);
    store->byId[property->Id()].push_back(property);
  }
}

std::size_t PropertyDatabase::Size() const {
  return store->registrations.size();
}

const IProperty *PropertyDatabase::At(std::size_t index) const {
  if (index >= store->registrations.size())
    throw std::out_of_range("PropertyDatabase::At: index past the end");
  return store->registrations[index];
}

std::size_t PropertyDatabase::OwnedCount() const { return store->owned.size(); }

bool PropertyDatabase::HasProperty(const UTF8String &id) const {
  return store->byId.count(id) != 0;
}

// Returns a copy of the list, but the properties in it still belong to the database.
std::vector<const IProperty *>
PropertyDatabase::PropertiesById(const UTF8String &id) const {
  auto found = store->byId.find(id);
  return found != store->byId.end() ? found->second
                                    : std::vector<const IProperty *>();
}

} // namespace Vesk
