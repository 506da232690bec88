//===- vesk/api/PropertyDatabase.h - The universe's property objects ------===//
//
// Every property object of a run is registered here; objects refer to their
// properties by id.
//
// Ownership (a decision of this library): the database owns each distinct
// property pointer it is given and deletes it once, when the database is
// destroyed. The same pointer registered again is tolerated and listed
// again, because one property can be attached to several objects. Several
// properties may share one id; PropertiesById answers all of them in
// registration order.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_PROPERTYDATABASE_H
#define VESK_API_PROPERTYDATABASE_H

#include "vesk/Export.h"
#include "vesk/api/Strings.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Vesk {

class IProperty;

class VESK_API_EXPORT PropertyDatabase {
public:
  PropertyDatabase();
  PropertyDatabase(const PropertyDatabase &) = delete;
  PropertyDatabase &operator=(const PropertyDatabase &) = delete;
  ~PropertyDatabase();

  /// Registers \p property and takes ownership (once per pointer); a null
  /// property is ignored.
  void AddProperty(const IProperty *property);

  /// Number of registrations (a pointer registered twice counts twice).
  std::size_t Size() const;
  /// The registration at \p index; throws std::out_of_range past the end.
  const IProperty *At(std::size_t index) const;
  /// Number of distinct property objects owned.
  std::size_t OwnedCount() const;

  bool HasProperty(const UTF8String &id) const;
  /// Every registered property with \p id, in registration order, each
  /// pointer once.
  std::vector<const IProperty *> PropertiesById(const UTF8String &id) const;

private:
  struct Store;
  std::unique_ptr<Store> store;
};

} // namespace Vesk

#endif // VESK_API_PROPERTYDATABASE_H
