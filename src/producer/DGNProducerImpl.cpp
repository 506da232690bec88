//===- DGNProducerImpl.cpp - The producer's state and current context -----===//

#include "producer/DGNProducerImpl.h"

#include "model/DGNUniverse.h"
#include "producer/AssertionPoint.h"
#include "producer/DGNFileQueryResult.h"

#include "vesk/api/interfaces/IFile.h"
#include "vesk/parasolid_bridge/ParasolidBridgeSession.h"

using namespace Bentley::DgnPlatform;

namespace Vesk {

/// The one process-wide current producer context.
static DGNProducerImpl *currentProducer = nullptr;

// Construction opens nothing and does not make the producer current; QueryFile and OpenFile do
// that. The options pointer is borrowed and may be null, so code that reads it has to test it
// first.
DGNProducerImpl::DGNProducerImpl(const UTF16String &producerPath,
                                 DGNProducerOptions *producerOptions)
    : path(producerPath), options(producerOptions),
      collector(std::make_unique<ObjectCollector>()),
      universe(std::make_unique<DGNUniverse>()) {
  // The ids are copied once here, so a later SetRequestedLinkageIDs on the same options object
  // does not reach this producer.
  if (options)
    requestedLinkageIds = options->RequestedLinkageIDs();
}

// Members are destroyed in reverse order of declaration, and the collector is declared before the
// design file, the universe, the cell definitions and the caches. Without the explicit reset it
// would therefore outlive all of them.
DGNProducerImpl::~DGNProducerImpl() {
  if (currentProducer == this)
    currentProducer = nullptr;
  // The produced objects go first, while the file, the caches and the cell
  // definitions they may refer to are still there.
  collector.reset();
}

DGNProducerImpl *DGNProducerImpl::Current() {
  PassAssertionPoint();
  return currentProducer;
}

ObjectCollector *DGNProducerImpl::CurrentCollector() {
  DGNProducerImpl *producer = Current();
  return producer ? producer->Collector() : nullptr;
}

void DGNProducerImpl::MakeCurrent() { currentProducer = this; }

IObject *DGNProducerImpl::Load(const UTF8String &id) {
  PassAssertionPoint();
  return collector->QueryObject(id);
}

void DGNProducerImpl::Dispose(const UTF8String &id) {
  PassAssertionPoint();
  collector->Dispose(id);
}

void DGNProducerImpl::EndProcess() {
  // This guard makes a second call do nothing. Clearing the loaded flag further down lets the next
  // OpenFile open the path again; until then the old design file and view group stay held.
  if (!loaded)
    return;
  caches.Clear();
  collector->Destroy();
  ParasolidBridgeSession::Stop();
  loaded = false;
  ForgetRun();
}

void DGNProducerImpl::ForgetRun() {
  componentFileIds.clear();
  componentIdsByPath.clear();
  rootComponents.clear();
  currentRootKey = UTF8String();
  rootId.reset();
  styleIds = nullptr;
}

RootId DGNProducerImpl::RootObjectId() const {
  if (!rootId) {
    PassAssertionPoint();
    throw GeneralException("Could not find the root object id.");
  }
  return *rootId;
}

void DGNProducerImpl::RegisterObject(IObject *object, bool byPath) {
  if (!object)
    return;
  // Registration comes before the options are looked at, so the object is in the registry even
  // when no component entry is recorded for it.
  collector->AddObject(object);

  if (!options || !options->ProduceFileForComponent())
    return;
  auto *file = dynamic_cast<IFile *>(object);
  if (!file || file->IsRootFile())
    return;

  const UTF8String fileId = object->Id();
  // By path, the one key is the file's full path in UTF-8 and the children are not recorded;
  // otherwise each child id becomes a key. In both cases emplace keeps an existing entry: if files
  // f1 and f2 both list child c, in that order, c stays mapped to f1.
  if (byPath) {
    UTF16String fullPath;
    if (file->FullPath(fullPath) == IsValueSpecifiedEnum::Specified &&
        !fullPath.IsEmpty())
      componentFileIds.emplace(fullPath.ToUTF8(), fileId);
    return;
  }
  for (std::size_t i = 0; i < file->NumberOfChildren(); ++i)
    componentFileIds.emplace(file->Child(i).Id(), fileId);
}

void DGNProducerImpl::SetComponentIdForPath(const UTF16String &componentPath,
                                            const UTF8String &componentId) {
  if (componentId.IsEmpty())
    return;
  // Unlike the emplace calls in RegisterObject, this assignment overwrites, so the last id set for
  // a path wins.
  componentIdsByPath[componentPath] = componentId;
}

bool DGNProducerImpl::FindComponentIdForPath(const UTF16String &componentPath,
                                             UTF8String &componentId) const {
  auto found = componentIdsByPath.find(componentPath);
  // Dispose removes an object from the registry but leaves this map alone, so an entry can outlive
  // its object. On false the output argument is left untouched.
  if (found == componentIdsByPath.end() || !collector->HasObject(found->second))
    return false;
  componentId = found->second;
  return true;
}

bool DGNProducerImpl::FindFileIdForComponent(const UTF8String &componentKey,
                                             UTF8String &fileId) const {
  auto found = componentFileIds.find(componentKey);
  if (found == componentFileIds.end() || !collector->HasObject(found->second))
    return false;
  fileId = found->second;
  return true;
}

void DGNProducerImpl::UseViewGroupOfModel(DgnModel *model) {
  if (!model || !dgnFile.IsValid())
    return;
  ViewGroupPtr found = dgnFile->GetViewGroups().FindLastModifiedMatchingModel(
      0, model->GetModelId(), false, 0);
  if (found.IsValid())
    viewGroup = found;
}

} // namespace Vesk
