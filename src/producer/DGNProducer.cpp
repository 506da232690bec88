//===- DGNProducer.cpp - The host's producer for DGN design files ---------===//

#include "vesk/dgn_producer/DGNProducer.h"

#include "producer/DGNProducerImpl.h"

#include "model/DGNUniverse.h"

namespace Vesk {

// The implementation object is created here, owned through a raw pointer and deleted by the
// destructor. Most calls below forward to it unchanged, so it holds the state between them.
DGNProducer::DGNProducer(const UTF16String &path, DGNProducerOptions *options)
    : IProducer(), impl(new DGNProducerImpl(path, options)) {}

DGNProducer::~DGNProducer() { delete impl; }

const FileQueryResult *DGNProducer::QueryFile() { return impl->QueryFile(); }

RootId DGNProducer::RootObjectId() const { return impl->RootObjectId(); }

const IUniverse *DGNProducer::LoadUniverse() { return impl->Universe(); }

// Null in every state: this producer offers no analytics data.
const ProducerWorkdata *DGNProducer::WorkdataForAnalytics() { return nullptr; }

IObject *DGNProducer::Load(const UTF8String &id) { return impl->Load(id); }

void DGNProducer::Dispose(const UTF8String &id) { impl->Dispose(id); }

void DGNProducer::BeginProcess(const IdSet &ids, const FilterOptions *filter,
                               const EventManager *events) {
  impl->BeginProcess(ids, filter, events);
}

void DGNProducer::EndProcess() { impl->EndProcess(); }

// The id is ignored and not stored.
void DGNProducer::WorkflowId(const UTF8String &) {}

// Goes to the base class rather than the implementation object, as does the parsing below, so both
// directions of the journal text are handled by the same class.
UTF8String DGNProducer::SerializedJournalString() const {
  return IProducer::SerializedJournalString();
}

IsValueSpecifiedEnum
DGNProducer::ParseSerializedJournalString(const UTF8String &journal) {
  return IProducer::ParseSerializedJournalString(journal);
}

} // namespace Vesk
