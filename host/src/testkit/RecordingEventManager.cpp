//===- RecordingEventManager.cpp - An event manager for tests ------------===//

#include "vesk/testkit/RecordingEventManager.h"

#include "vesk/api/Events.h"

#include <algorithm>

namespace Vesk {

namespace {

// Turns events into plain records that can be read or written as JSON later. AddEvent and
// AddExceptionEvent skip a null event, pass any other to the base class and then to Record, which
// appends what MakeRecord builds to a single list. A mutex guards that list: Records copies it
// under the lock, and CountOf and ClearRecords hold the lock while they work on it.
RecordedEvent MakeRecord(const Event &event) {
  RecordedEvent record;
  record.kind = event.KindName();
  if (event.HasReporter())
    record.role = EnumValue(event.Reporter());
  record.severity = EnumValue(event.Severity());
  record.text = event.Text().Str();

  // The first matching type decides which optional fields are set; an event of none of these types
  // keeps only the common ones.
  if (const auto *filter = dynamic_cast<const FilterEvent *>(&event)) {
    record.invisibleObjectsFilteredInProducer =
        filter->InvisibleObjectsFilteredInProducer();
  } else if (const auto *warning =
                 dynamic_cast<const FileWarningEvent *>(&event)) {
    record.file = warning->FileName().ToUTF8().Str();
    record.code = EnumValue(warning->ErrorCode());
  } else if (const auto *caught =
                 dynamic_cast<const ExceptionEvent *>(&event)) {
    const Exception &exception = caught->GetException();
    record.exceptionType = EnumValue(caught->Type());
    record.exceptionKind = exception.KindName();
    // A file exception fills the same two fields as a file warning, so file and code alone do not
    // tell the two apart; exceptionType is set only for the exception.
    if (const auto *fileError =
            dynamic_cast<const FileException *>(&exception)) {
      record.file = fileError->FileName().ToUTF8().Str();
      record.code = EnumValue(fileError->ErrorCode());
    }
  }
  return record;
}

} // namespace

TestkitJson ToJson(const RecordedEvent &event) {
  TestkitJson out = TestkitJson::object();
  out["kind"] = event.kind;
  // The role key is written even without a reporter, as null, while the optional fields below are
  // left out when unset.
  out["role"] = event.role ? TestkitJson(*event.role) : TestkitJson(nullptr);
  out["severity"] = event.severity;
  out["text"] = event.text;
  if (event.file)
    out["file"] = *event.file;
  if (event.code)
    out["code"] = *event.code;
  if (event.exceptionType)
    out["exceptionType"] = *event.exceptionType;
  if (event.exceptionKind)
    out["exceptionKind"] = *event.exceptionKind;
  if (event.invisibleObjectsFilteredInProducer)
    out["invisibleObjectsFilteredInProducer"] =
        *event.invisibleObjectsFilteredInProducer;
  return out;
}

RecordingEventManager::RecordingEventManager() = default;

RecordingEventManager::~RecordingEventManager() = default;

void RecordingEventManager::AddEvent(const Event *event) const {
  if (event == nullptr)
    return;
  EventManager::AddEvent(event);
  Record(*event);
}

void RecordingEventManager::AddExceptionEvent(
    const ExceptionEvent *event) const {
  if (event == nullptr)
    return;
  EventManager::AddExceptionEvent(event);
  Record(*event);
}

void RecordingEventManager::Record(const Event &event) const {
  // Built before the lock is taken, so the calls into the event do not run under the mutex.
  RecordedEvent record = MakeRecord(event);
  std::lock_guard<std::mutex> lock(mutex);
  records.push_back(std::move(record));
}

std::vector<RecordedEvent> RecordingEventManager::Records() const {
  std::lock_guard<std::mutex> lock(mutex);
  return records;
}

std::size_t RecordingEventManager::CountOf(const std::string &kind) const {
  std::lock_guard<std::mutex> lock(mutex);
  return static_cast<std::size_t>(std::count_if(
      records.begin(), records.end(),
      [&](const RecordedEvent &record) { return record.kind == kind; }));
}

TestkitJson RecordingEventManager::ToJson() const {
  TestkitJson out = TestkitJson::array();
  // Iterates over a copy, so the lock is already released while the records are converted.
  for (const RecordedEvent &record : Records())
    out.push_back(Vesk::ToJson(record));
  return out;
}

void RecordingEventManager::ClearRecords() {
  std::lock_guard<std::mutex> lock(mutex);
  records.clear();
}

} // namespace Vesk
