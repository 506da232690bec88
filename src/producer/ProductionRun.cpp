//===- ProductionRun.cpp - BeginProcess: producing the whole file ---------===//
//
// BeginProcess is the one call in which the producer does its work: it keeps
// the host's filter options and event manager, tells the host that the
// producer filters invisible objects itself, reads the requested ids, opens
// the file, starts the Parasolid session and builds the root file object,
// which produces every model below it and is registered last.
//
//===----------------------------------------------------------------------===//

#include "geometry/DGNCurve.h"
#include "model/DGNFile.h"
#include "model/DGNRenderStyles.h"
#include "model/DGNUniverse.h"
#include "model/DGNUtilReferences.h"
#include "producer/AssertionPoint.h"
#include "producer/DGNProducerImpl.h"
#include "producer/OpenFailures.h"

#include "vesk/api/EventManager.h"
#include "vesk/api/Events.h"
#include "vesk/api/ObjectCollector.h"
#include "vesk/api/Variant.h"
#include "vesk/extension_data/ExtensionDataTypeIdDefinition.h"
#include "vesk/parasolid_bridge/ParasolidBridgeSession.h"

#include <memory>

namespace Vesk {

/// The requested id that adds the universe property "IsFromDGN".
static const UTF8String IsFromDGNTypeId("15E1920B-80DF-4299-AF3A-C287C5360AC0");

static void reportFilterEvent(const EventManager *events) {
  if (!events)
    return;
  FilterEvent event;
  event.SetReporter(ComponentRoleEnum::Producer);
  event.SetSeverity(EventSeverityEnum::Information);
  event.SetInvisibleObjectsFilteredInProducer(true);
  events->AddEvent(&event);
}

void DGNProducerImpl::ReadRequestedIds(const IdSet &ids) {
  for (std::size_t i = 0; i < ids.Size(); ++i) {
    const UTF8String id = ids.At(i);
    if (id == ExtensionDataTypeIdDefinition::DGNModelInfoTypeId())
      produceModelInfo = true;
    else if (id == IsFromDGNTypeId)
      universe->AddUniverseProperty("IsFromDGN", Variant::FromBool(true));
  }
}

/// Builds the root file object, lets it produce every model and registers it
/// last. Until it is registered the file object is owned here: when its
/// production fails it is deleted, the producer's style set (which is the
/// file object's) is let go, and the root id stays as it was.
void DGNProducerImpl::ProduceRootFile() {
  auto file = std::make_unique<DGNFile>(dgnFile);
  try {
    file->Initialize(path);
  } catch (...) {
    styleIds = nullptr;
    throw;
  }
  rootId = std::make_unique<RootId>(static_cast<const IFile *>(file.get()));
  AdoptObject(std::move(file));
}

void DGNProducerImpl::BeginProcess(const IdSet &ids,
                                   const FilterOptions *filter,
                                   const EventManager *events) {
  MakeCurrent();
  caches.Clear();
  DGNUtil::ClearReferenceChains();
  ClearInheritedSymbology();
  DGNCurve::ForgetCivilSchemaAnswer();
  cellDefinitions.Clear();
  filterOptions = filter;
  eventManager = events;
  reportFilterEvent(events);
  ReadRequestedIds(ids);

  if (!OpenFile())
    ThrowFileException(*this, FileErrorCodeEnum::Unknown);

  if (!ParasolidBridgeSession::Start()) {
    PassAssertionPoint();
    throw GeneralException("Fail starting the parasolid session.");
  }

  ProduceRootFile();
}

} // namespace Vesk
