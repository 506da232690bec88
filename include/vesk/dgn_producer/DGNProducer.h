//===- DGNProducer.h - The host's producer for DGN design files -----------===//
//
// The host constructs a DGNProducer with the path of a DGN file and an options
// object (which may be null, and which the producer only borrows), then drives
// it through IProducer: QueryFile, BeginProcess, Load by id starting from
// RootObjectId, Dispose, EndProcess. Construction opens nothing.
//
// DGNProducer holds nothing but its implementation object, to which every
// operation forwards.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_PRODUCER_DGNPRODUCER_H
#define VESK_DGN_PRODUCER_DGNPRODUCER_H

#include "vesk/dgn_producer/DGNProducerExport.h"

#include "vesk/api/Strings.h"
#include "vesk/api/interfaces/IProducer.h"

namespace Vesk {

class DGNProducerImpl;
class DGNProducerOptions;

class VESK_DGN_PRODUCER_EXPORT DGNProducer : public IProducer {
public:
  DGNProducer(const UTF16String &path, DGNProducerOptions *options);
  ~DGNProducer() override;

  DGNProducer(const DGNProducer &) = delete;
  DGNProducer &operator=(const DGNProducer &) = delete;

  /// Opens the file on the first call and answers the same result ever
  /// after; never throws.
  const FileQueryResult *QueryFile() override;
  /// The root file object's id; throws GeneralException before a
  /// BeginProcess has completed.
  RootId RootObjectId() const override;
  const IUniverse *LoadUniverse() override;
  /// Always null: the producer keeps no analytics.
  const ProducerWorkdata *WorkdataForAnalytics() override;
  /// The registered object with \p id, or null.
  IObject *Load(const UTF8String &id) override;
  void Dispose(const UTF8String &id) override;
  /// Opens the file unless it is open and produces every object.
  void BeginProcess(const IdSet &ids, const FilterOptions *filter,
                    const EventManager *events) override;
  /// Destroys every produced object and stops the Parasolid session.
  void EndProcess() override;
  /// Does nothing.
  void WorkflowId(const UTF8String &workflowId) override;
  UTF8String SerializedJournalString() const override;
  IsValueSpecifiedEnum
  ParseSerializedJournalString(const UTF8String &journal) override;

private:
  DGNProducerImpl *impl;
};

} // namespace Vesk

#endif // VESK_DGN_PRODUCER_DGNPRODUCER_H
