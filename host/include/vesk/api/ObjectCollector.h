//===- vesk/api/ObjectCollector.h - Registry of produced objects ----------===//
//
// The registry of the objects a producer hands over, by id. It owns every
// object it is given and deletes it through its virtual destructor.
//
// Ids already held (a decision of this library): the object added last under
// an id is the one QueryObject answers ("latest wins"), but an object that
// it replaces stays owned, and alive, until Destroy() or the registry's
// destruction, since something may still hold a pointer to it. The same
// pointer added again under its id is owned once. So nothing leaks and
// nothing is freed twice or while it can still be reached through the
// registry, as long as an object keeps the id it was registered under.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_OBJECTCOLLECTOR_H
#define VESK_API_OBJECTCOLLECTOR_H

#include "vesk/Export.h"
#include "vesk/api/Strings.h"

#include <cstddef>
#include <memory>

namespace Vesk {

class IObject;

class VESK_API_EXPORT ObjectCollector {
public:
  ObjectCollector();
  ObjectCollector(const ObjectCollector &) = delete;
  ObjectCollector &operator=(const ObjectCollector &) = delete;
  /// Deletes every object still owned.
  virtual ~ObjectCollector();

  /// Registers \p object under its Id() and takes ownership. Answers false
  /// for a null object (nothing happens) and when the id was held already
  /// (the new object then replaces the old one for lookups).
  bool AddObject(IObject *object);

  bool HasObject(const UTF8String &id) const;
  /// The object registered under \p id, or null.
  IObject *QueryObject(const UTF8String &id) const;

  /// Deletes the object registered under \p id and forgets the id; answers
  /// whether there was one. An unknown id changes nothing.
  virtual bool Dispose(const UTF8String &id);

  /// Deletes every owned object (replaced ones included), the last added
  /// first, and forgets all ids.
  void Destroy();

  /// Number of ids registered.
  std::size_t Size() const;
  /// Number of objects owned (at least Size(); more when ids were
  /// registered twice).
  std::size_t OwnedCount() const;

private:
  struct Store;
  std::unique_ptr<Store> store;
};

} // namespace Vesk

#endif // VESK_API_OBJECTCOLLECTOR_H
