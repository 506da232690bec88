//===- vesk/api/Events.h - Events reported to the host --------------------===//
//
// Problems that do not stop a data exchange reach the host as events given
// to its EventManager. An event carries the reporting component's role (or
// none), a severity and a text; the kinds below add what they are about.
// Events are values: the reporter usually makes one on the stack, hands its
// address to the manager and destroys it afterwards, so a manager copies
// what it keeps (Clone).
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_EVENTS_H
#define VESK_API_EVENTS_H

#include "vesk/Export.h"
#include "vesk/api/Enums.h"
#include "vesk/api/EventManager.h"
#include "vesk/api/Exceptions.h"
#include "vesk/api/Strings.h"

#include <memory>

namespace Vesk {

/// What kind of event an Event object is.
enum class EventKindEnum : std::int32_t {
  General = 0,
  Filter = 1,
  FileWarning = 2,
  GeneralWarning = 3,
  Exception = 4,
};

/// The base of every event. A plain Event is a general notice.
class VESK_API_EXPORT Event {
public:
  Event() = default;
  Event(const Event &) = default;
  Event &operator=(const Event &) = default;
  virtual ~Event();

  virtual EventKindEnum Kind() const;
  /// "Event", "FilterEvent", "FileWarning", "GeneralWarning" or
  /// "ExceptionEvent".
  virtual const char *KindName() const;
  /// A heap copy of the most derived class.
  virtual Event *Clone() const;

  void SetReporter(ComponentRoleEnum role) {
    reporter = role;
    hasReporter = true;
  }
  /// The reporter; ComponentRoleEnum::Unknown while none is set.
  ComponentRoleEnum Reporter() const { return reporter; }
  bool HasReporter() const { return hasReporter; }

  void SetSeverity(EventSeverityEnum value) { severity = value; }
  /// EventSeverityEnum::Unset until set.
  EventSeverityEnum Severity() const { return severity; }

  void SetText(const UTF8String &value) { text = value; }
  const UTF8String &Text() const { return text; }

private:
  ComponentRoleEnum reporter = ComponentRoleEnum::Unknown;
  bool hasReporter = false;
  EventSeverityEnum severity = EventSeverityEnum::Unset;
  UTF8String text;
};

/// Tells the host how the reporting component filters the objects it hands
/// over.
class VESK_API_EXPORT FilterEvent : public Event {
public:
  FilterEvent() = default;
  ~FilterEvent() override;

  /// Whether the component leaves invisible objects out itself.
  void SetInvisibleObjectsFilteredInProducer(bool value) {
    invisibleFiltered = value;
  }
  bool InvisibleObjectsFilteredInProducer() const { return invisibleFiltered; }

  EventKindEnum Kind() const override;
  const char *KindName() const override;
  Event *Clone() const override;

private:
  bool invisibleFiltered = false;
};

/// A problem with one file that did not stop the exchange: the file text and
/// a file error code. Made by Util::AddFileException with severity Warning;
/// its reporter is the role given there, and its text the file text.
class VESK_API_EXPORT FileWarningEvent : public Event {
public:
  FileWarningEvent() = default;
  FileWarningEvent(ComponentRoleEnum role, const UTF16String &file,
                   FileException::FileErrorCodeEnum code);
  ~FileWarningEvent() override;

  const UTF16String &FileName() const { return fileName; }
  FileException::FileErrorCodeEnum ErrorCode() const { return errorCode; }

  EventKindEnum Kind() const override;
  const char *KindName() const override;
  Event *Clone() const override;

private:
  UTF16String fileName;
  FileException::FileErrorCodeEnum errorCode =
      FileException::FileErrorCodeEnum::Unknown;
};

/// A warning described by its text, with severity Warning.
class VESK_API_EXPORT GeneralWarningEvent : public Event {
public:
  GeneralWarningEvent() { SetSeverity(EventSeverityEnum::Warning); }
  GeneralWarningEvent(ComponentRoleEnum role, const UTF8String &text);
  GeneralWarningEvent(ComponentRoleEnum role, const UTF16String &text);
  GeneralWarningEvent(ComponentRoleEnum role, const char *warningText)
      : GeneralWarningEvent(role, UTF8String(warningText)) {}
  ~GeneralWarningEvent() override;

  EventKindEnum Kind() const override;
  const char *KindName() const override;
  Event *Clone() const override;
};

/// An exception that was caught and reported instead of thrown. The event
/// keeps a copy of the exception; its text is the exception's message, its
/// reporter the exception's (when the exception has one), its severity
/// Error.
class VESK_API_EXPORT ExceptionEvent : public Event {
public:
  ExceptionEvent(ExceptionEventTypeEnum type, const Exception &exception);
  ExceptionEvent(const ExceptionEvent &other);
  ExceptionEvent &operator=(const ExceptionEvent &other);
  ~ExceptionEvent() override;

  ExceptionEventTypeEnum Type() const { return type; }
  /// The kept copy, of the thrown exception's own class.
  const Exception &GetException() const { return *exception; }

  EventKindEnum Kind() const override;
  const char *KindName() const override;
  Event *Clone() const override;

private:
  ExceptionEventTypeEnum type;
  std::unique_ptr<Exception> exception;
};

} // namespace Vesk

#endif // VESK_API_EVENTS_H
