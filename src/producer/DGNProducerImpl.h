//===- DGNProducerImpl.h - The producer's state and current context -------===//
//
// DGNProducerImpl holds everything one producer needs while it produces: the
// object registry, the open design file and its active view group, the
// universe, the root id, the host objects it borrows (options, filter options,
// event manager) and the bookkeeping that the model, reference and element
// walks share.
//
// Once a producer opens its file it is also the process-wide current producer
// context: the walks and builders reach it through DGNProducerImpl::Current()
// and never receive it as an argument. One producer at a time per process is
// served: QueryFile and BeginProcess make their own producer current when they
// are entered, and a destructor clears the context only when it points at its
// own producer, so a second producer in the process can never make a run
// write into another producer's registry.
//
// The fields are public and named as the rest of the library refers to them;
// the walks read and write them directly. The producer owns what it keeps by
// value or through std::unique_ptr; the host objects it borrows and the file
// object's style set are plain pointers that own nothing.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_PRODUCER_DGNPRODUCERIMPL_H
#define VESK_DGN_PRODUCER_DGNPRODUCERIMPL_H

#include "model/DGNCellDefinitionBook.h"
#include "model/DGNRunCaches.h"
#include "vesk/dgn_producer/DGNProducerOptions.h"

#include "vesk/api/ObjectCollector.h"

#include "vesk/api/ChildIds.h"
#include "vesk/api/Exceptions.h"
#include "vesk/api/IdSet.h"
#include "vesk/api/Strings.h"

#include "DgnPlatform/DgnFile.h"
#include "DgnPlatform/ViewGroup.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace Vesk {

class DGNFileQueryResult;
class DGNUniverse;
class EventManager;
class FileQueryResult;
class FilterOptions;
class IObject;

class DGNProducerImpl {
public:
  DGNProducerImpl(const UTF16String &producerPath,
                  DGNProducerOptions *producerOptions);
  ~DGNProducerImpl();

  DGNProducerImpl(const DGNProducerImpl &) = delete;
  DGNProducerImpl &operator=(const DGNProducerImpl &) = delete;

  /// The current producer context, or null before any open.
  static DGNProducerImpl *Current();
  /// The current producer context's registry, or null when there is no
  /// current context.
  static ObjectCollector *CurrentCollector();

  ObjectCollector *Collector() const { return collector.get(); }
  DGNUniverse *Universe() const { return universe.get(); }

  IObject *Load(const UTF8String &id);
  void Dispose(const UTF8String &id);
  /// Destroys every registered object and stops the Parasolid session when
  /// the file is loaded; does nothing otherwise. The run is then forgotten:
  /// the component maps, the root bookkeeping and the current root key are
  /// emptied, the root id is gone (RootObjectId throws as before any run) and
  /// the style-id set of the destroyed file object is no longer referred to.
  void EndProcess();
  /// A copy of the root id; throws GeneralException when there is none.
  RootId RootObjectId() const;

  /// Registers an object made by the model and reference walks. With options
  /// asking for files of components, a referenced file's object also records
  /// which components (or, \p byPath, which path) it stands for.
  void RegisterObject(IObject *object, bool byPath);

  /// Hands \p object over to the registry, which owns it from now on, and
  /// answers it (null for null).
  template <class Object> Object *AdoptObject(std::unique_ptr<Object> object) {
    Object *adopted = object.get();
    collector->AddObject(static_cast<IObject *>(object.release()));
    return adopted;
  }

  void SetComponentIdForPath(const UTF16String &componentPath,
                             const UTF8String &componentId);
  /// The lookups answer false for an id the registry no longer holds.
  bool FindComponentIdForPath(const UTF16String &componentPath,
                              UTF8String &componentId) const;
  bool FindFileIdForComponent(const UTF8String &componentKey,
                              UTF8String &fileId) const;

  /// Makes the last modified view group that shows \p model the held one;
  /// keeps the held one when none does.
  void UseViewGroupOfModel(Bentley::DgnPlatform::DgnModel *model);

  /// Opens and loads the file unless it is loaded; false when the platform
  /// gives no document or no design file for the path. Throws on a load or
  /// dictionary failure.
  bool OpenFile();
  /// The producer's one file query result; never throws.
  const FileQueryResult *QueryFile();
  /// Produces every object of the file into the registry.
  void BeginProcess(const IdSet &ids, const FilterOptions *filter,
                    const EventManager *events);

  /// Makes this producer the current producer context.
  void MakeCurrent();

  // --- State, in the order the producer keeps it. ---------------------------
  UTF16String path;
  /// Null until a run has produced its root file object.
  std::unique_ptr<RootId> rootId;
  DGNProducerOptions *options;
  bool loaded = false;
  std::unique_ptr<ObjectCollector> collector;
  /// The root file object's style set (DGNFile::styleIds), null without one.
  IdSet *styleIds = nullptr;
  const EventManager *eventManager = nullptr;
  std::map<UTF8String, UTF8String> componentFileIds;
  const FilterOptions *filterOptions = nullptr;
  /// Made by the first QueryFile.
  std::unique_ptr<DGNFileQueryResult> queryResult;
  Bentley::DgnPlatform::DgnFilePtr dgnFile;
  Bentley::DgnPlatform::ViewGroupPtr viewGroup;
  std::map<UTF16String, UTF8String> componentIdsByPath;
  std::unique_ptr<DGNUniverse> universe;
  bool produceModelInfo = false;
  bool multiRootReported = false;
  std::map<UTF8String, std::set<UTF8String>> rootComponents;
  UTF8String currentRootKey;
  std::uint32_t idCounter = 0;
  bool treatedAs2d = false;
  LinkageIDContainer requestedLinkageIds;
  /// What the cell walks of the run have learnt of cell definitions.
  DGNCellDefinitionBook cellDefinitions;
  /// The answers the run works out once (DGNRunCaches.h).
  DGNRunCaches caches;
  /// The model keys of the reference walks in progress, outermost first.
  std::vector<UTF16String> referenceWalks;

private:
  /// Empties what refers to the objects of a run (see EndProcess).
  void ForgetRun();
  void ReplaceDgnFile(Bentley::DgnPlatform::DgnFilePtr file);
  void LoadAndCheckDictionary();
  void ReadRequestedIds(const IdSet &ids);
  void ProduceRootFile();
};

} // namespace Vesk

#endif // VESK_DGN_PRODUCER_DGNPRODUCERIMPL_H
