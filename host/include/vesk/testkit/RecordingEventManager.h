//===- vesk/testkit/RecordingEventManager.h - An event manager for tests -===//
//
// An EventManager that, besides keeping the events as its base does, turns
// every event it is given into a plain record that tests and the command-
// line host can read without knowing the event classes.
//
// Record fields: kind ("FilterEvent", "FileWarning", "ExceptionEvent",
// "GeneralWarning", or "Event" for a plain event), the reporter role (absent
// when none was set), the severity, the text, and where they apply the file
// and the code: a file warning's file text and file error code; for an
// exception event, the exception's kind, the event type, and, when the
// exception is a FileException, its file name and error code.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_TESTKIT_RECORDINGEVENTMANAGER_H
#define VESK_TESTKIT_RECORDINGEVENTMANAGER_H

#include "vesk/Export.h"
#include "vesk/api/EventManager.h"

#include "vesk/testkit/TestkitJson.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Vesk {

/// One event as plain data; texts are UTF-8.
struct RecordedEvent {
  std::string kind;
  std::optional<std::int32_t> role;
  std::int32_t severity = 0;
  std::string text;
  std::optional<std::string> file;
  std::optional<std::int32_t> code;
  /// Exception events only: the event type and the exception's class name.
  std::optional<std::int32_t> exceptionType;
  std::optional<std::string> exceptionKind;
  /// Filter events only.
  std::optional<bool> invisibleObjectsFilteredInProducer;
};

/// The record as a JSON object: "kind", "role" (null when none), "severity",
/// "text", then whichever of "file", "code", "exceptionType",
/// "exceptionKind", "invisibleObjectsFilteredInProducer" apply.
VESK_HOST_TESTKIT_EXPORT TestkitJson ToJson(const RecordedEvent &event);

class VESK_HOST_TESTKIT_EXPORT RecordingEventManager : public EventManager {
public:
  RecordingEventManager();
  ~RecordingEventManager() override;

  void AddEvent(const Event *event) const override;
  void AddExceptionEvent(const ExceptionEvent *event) const override;

  /// Every record so far, in arrival order (a copy).
  std::vector<RecordedEvent> Records() const;
  /// Number of records of \p kind.
  std::size_t CountOf(const std::string &kind) const;
  /// The records as a JSON array, in arrival order.
  TestkitJson ToJson() const;
  /// Forgets the records (the events kept by the base stay).
  void ClearRecords();

private:
  void Record(const Event &event) const;

  mutable std::mutex mutex;
  mutable std::vector<RecordedEvent> records;
};

} // namespace Vesk

#endif // VESK_TESTKIT_RECORDINGEVENTMANAGER_H
