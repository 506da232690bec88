//===- DGNUniverse.h - What holds for the whole produced file -------------===//
//
// The universe answers the viewing directions, a short list of named
// universe properties, and the property database in which every property
// object of a run is registered. It is created with the producer context and
// lives as long as it; EndProcess leaves it unchanged.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_DGNUNIVERSE_H
#define VESK_DGN_MODEL_DGNUNIVERSE_H

#include "vesk/api/PropertyDatabase.h"
#include "vesk/api/Strings.h"
#include "vesk/api/Variant.h"
#include "vesk/api/interfaces/IUniverse.h"

#include <map>
#include <unordered_set>
#include <vector>

namespace Vesk {

class IProperty;

class DGNUniverse : public IUniverse {
public:
  DGNUniverse();
  ~DGNUniverse() override;

  DGNUniverse(const DGNUniverse &) = delete;
  DGNUniverse &operator=(const DGNUniverse &) = delete;

  /// Up (0, 0, 1) and front (0, -1, 0); always specified.
  IsValueSpecifiedEnum ViewingData(::Vesk::ViewingData &data) const override;

  /// The number of names given to AddUniverseProperty, repeats included.
  unsigned NumberOfUniverseProperties() const override;

  /// The index-th name given, with the first value given for that name.
  /// An index at or past NumberOfUniverseProperties throws std::out_of_range.
  IsValueSpecifiedEnum UniversePropertyAt(unsigned index, UTF8String &name,
                                          Variant &value) const override;

  ::Vesk::PropertyDatabase *PropertyDatabase() const override;

  /// Lists \p name once more; a name keeps the first value it was given.
  void AddUniverseProperty(const UTF8String &name, const Variant &value);

  /// Notes that \p property goes to the database; false when it went there
  /// before. The database owns what it is given, so each property object is
  /// registered once, however many objects list its id.
  bool NoteRegistration(const IProperty *property);

private:
  ::Vesk::PropertyDatabase *propertyDatabase;
  std::unordered_set<const IProperty *> registered;
  std::map<UTF8String, Variant> properties;
  std::vector<UTF8String> names;
};

} // namespace Vesk

#endif // VESK_DGN_MODEL_DGNUNIVERSE_H
