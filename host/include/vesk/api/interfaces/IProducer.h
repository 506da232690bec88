//===- vesk/api/interfaces/IProducer.h - A reader of one foreign file -----===//
//
// The host drives a producer through this interface: it may query the file,
// fetches the universe, runs BeginProcess, and then pulls the objects by id,
// starting from RootObjectId.
//
// Slots: 0 destructor, 1 QueryFile, 2 RootObjectId, 3 LoadUniverse,
// 4 LoadParameterUtility, 5 WorkdataForAnalytics, 6 Load, 7 Unload,
// 8 Dispose, 9 BeginProcess, 10 EndProcess, 11 WorkflowId,
// 12 SerializedJournalString, 13 ParseSerializedJournalString.
//
// The defaults do nothing and answer null, an empty root id, an empty
// journal ("") and NotSpecified.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_INTERFACES_IPRODUCER_H
#define VESK_API_INTERFACES_IPRODUCER_H

#include "vesk/Export.h"
#include "vesk/api/ChildIds.h"
#include "vesk/api/Enums.h"
#include "vesk/api/IdSet.h"
#include "vesk/api/Strings.h"

namespace Vesk {

class EventManager;
class FileQueryResult;
class FilterOptions;
class IObject;
class IUniverse;
class ProducerWorkdata;

class VESK_API_EXPORT IProducer {
public:
  IProducer() = default;
  IProducer(const IProducer &) = delete;
  IProducer &operator=(const IProducer &) = delete;
  virtual ~IProducer();

  virtual const FileQueryResult *QueryFile();
  virtual RootId RootObjectId() const;
  virtual const IUniverse *LoadUniverse();
  /// Hands the producer a parameter text; ignored by default.
  virtual void LoadParameterUtility(const UTF8String &parameters);
  virtual const ProducerWorkdata *WorkdataForAnalytics();
  virtual IObject *Load(const UTF8String &id);
  /// Tells the producer the host no longer needs \p id loaded; ignored by
  /// default.
  virtual void Unload(const UTF8String &id);
  virtual void Dispose(const UTF8String &id);
  virtual void BeginProcess(const IdSet &ids, const FilterOptions *filter,
                            const EventManager *events);
  virtual void EndProcess();
  virtual void WorkflowId(const UTF8String &workflowId);
  virtual UTF8String SerializedJournalString() const;
  virtual IsValueSpecifiedEnum
  ParseSerializedJournalString(const UTF8String &journal);
};

} // namespace Vesk

#endif // VESK_API_INTERFACES_IPRODUCER_H
