//===- vesk/api/interfaces/ProducerWorkdata.h - Analytics of a producer ---===//
#ifndef VESK_API_INTERFACES_PRODUCERWORKDATA_H
#define VESK_API_INTERFACES_PRODUCERWORKDATA_H

#include "vesk/Export.h"
#include "vesk/api/Strings.h"

namespace Vesk {

/// Work figures a producer may give the host for analytics. This system
/// gives none; the type exists for the signature of
/// IProducer::WorkdataForAnalytics.
class VESK_API_EXPORT ProducerWorkdata {
public:
  ProducerWorkdata() = default;
  ProducerWorkdata(const ProducerWorkdata &) = default;
  ProducerWorkdata &operator=(const ProducerWorkdata &) = default;
  virtual ~ProducerWorkdata();

  /// The figures as text; "" by default.
  virtual UTF8String Summary() const;
};

} // namespace Vesk

#endif // VESK_API_INTERFACES_PRODUCERWORKDATA_H
