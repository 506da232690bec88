//===- DGNUniverse.cpp - What holds for the whole produced file -----------===//

#include "model/DGNUniverse.h"

#include "vesk/api/ViewingData.h"

#include <stdexcept>

namespace Vesk {

DGNUniverse::DGNUniverse() : propertyDatabase(new ::Vesk::PropertyDatabase) {}

// The universe owns the database, so a pointer handed out by PropertyDatabase() is valid only
// while the universe lives.
DGNUniverse::~DGNUniverse() { delete propertyDatabase; }

IsValueSpecifiedEnum DGNUniverse::ViewingData(::Vesk::ViewingData &data) const {
  data.SetUpVector(Vector(0.0, 0.0, 1.0));
  data.SetFrontVector(Vector(0.0, -1.0, 0.0));
  return IsValueSpecifiedEnum::Specified;
}

unsigned DGNUniverse::NumberOfUniverseProperties() const {
  return static_cast<unsigned>(names.size());
}

IsValueSpecifiedEnum DGNUniverse::UniversePropertyAt(unsigned index,
                                                     UTF8String &name,
                                                     Variant &value) const {
  if (index >= names.size())
    throw std::out_of_range("invalid vector subscript");
  // The name is written before the lookup, so the caller has it even when the answer is
  // NotSpecified; `value` is then left untouched.
  name = names[index];
  auto found = properties.find(name);
  if (found == properties.end())
    return IsValueSpecifiedEnum::NotSpecified;
  value = found->second;
  return IsValueSpecifiedEnum::Specified;
}

::Vesk::PropertyDatabase *DGNUniverse::PropertyDatabase() const {
  return propertyDatabase;
}

bool DGNUniverse::NoteRegistration(const IProperty *property) {
  // Identity is the object's address, not its content: two equal properties at different addresses
  // both return true.
  return registered.insert(property).second;
}

void DGNUniverse::AddUniverseProperty(const UTF8String &name,
                                      const Variant &value) {
  // emplace does nothing for a name already present, while the list still grows. Adding "A" with 1
  // and then "A" with 2 gives two indices, both answering 1.
  properties.emplace(name, value);
  names.push_back(name);
}

} // namespace Vesk
