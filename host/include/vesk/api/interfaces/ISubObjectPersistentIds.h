//===- vesk/api/interfaces/ISubObjectPersistentIds.h - Stable sub-ids -----===//
//
// Slots: 0 SubObjectPersistentId, 1 destructor.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_INTERFACES_ISUBOBJECTPERSISTENTIDS_H
#define VESK_API_INTERFACES_ISUBOBJECTPERSISTENTIDS_H

#include "vesk/Export.h"
#include "vesk/api/Enums.h"
#include "vesk/api/Strings.h"

namespace Vesk {

class VESK_API_EXPORT ISubObjectPersistentIds {
public:
  ISubObjectPersistentIds() = default;

  /// The persistent id of the sub-object (face, edge, vertex) named by
  /// \p subObjectKey; not specified by default.
  virtual IsValueSpecifiedEnum
  SubObjectPersistentId(const UTF8String &subObjectKey,
                        UTF8String &persistentId) const;

  virtual ~ISubObjectPersistentIds();
};

} // namespace Vesk

#endif // VESK_API_INTERFACES_ISUBOBJECTPERSISTENTIDS_H
