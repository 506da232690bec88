//===- vesk/api/interfaces/IDomainData.h - Domain-specific object data ----===//
#ifndef VESK_API_INTERFACES_IDOMAINDATA_H
#define VESK_API_INTERFACES_IDOMAINDATA_H

#include "vesk/Export.h"
#include "vesk/api/Strings.h"

namespace Vesk {

/// Data of an application domain that an object may carry besides its
/// geometry. Nothing of this system has any; the type exists for the
/// signature of IObject::DomainData.
class VESK_API_EXPORT IDomainData {
public:
  IDomainData() = default;
  IDomainData(const IDomainData &) = delete;
  IDomainData &operator=(const IDomainData &) = delete;
  virtual ~IDomainData();

  /// The domain's name; "" by default.
  virtual UTF8String DomainName() const;
};

} // namespace Vesk

#endif // VESK_API_INTERFACES_IDOMAINDATA_H
