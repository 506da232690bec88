//===- Events.cpp - Events reported to the host ---------------------------===//

#include "vesk/api/Events.h"

namespace Vesk {

Event::~Event() = default;
EventKindEnum Event::Kind() const { return EventKindEnum::General; }
const char *Event::KindName() const { return "Event"; }
Event *Event::Clone() const { return new Event(*this); }

FilterEvent::~FilterEvent() = default;
EventKindEnum FilterEvent::Kind() const { return EventKindEnum::Filter; }
const char *FilterEvent::KindName() const { return "FilterEvent"; }
Event *FilterEvent::Clone() const { return new FilterEvent(*this); }

FileWarningEvent::FileWarningEvent(ComponentRoleEnum role,
                                   const UTF16String &file,
                                   FileException::FileErrorCodeEnum code)
    : fileName(file), errorCode(code) {
  SetReporter(role);
  SetSeverity(EventSeverityEnum::Warning);
  SetText(file.ToUTF8());
}

FileWarningEvent::~FileWarningEvent() = default;
EventKindEnum FileWarningEvent::Kind() const {
  return EventKindEnum::FileWarning;
}
const char *FileWarningEvent::KindName() const { return "FileWarning"; }
Event *FileWarningEvent::Clone() const { return new FileWarningEvent(*this); }

GeneralWarningEvent::GeneralWarningEvent(ComponentRoleEnum role,
                                         const UTF8String &warning) {
  SetReporter(role);
  SetSeverity(EventSeverityEnum::Warning);
  SetText(warning);
}

GeneralWarningEvent::GeneralWarningEvent(ComponentRoleEnum role,
                                         const UTF16String &warning)
    : GeneralWarningEvent(role, warning.ToUTF8()) {}

GeneralWarningEvent::~GeneralWarningEvent() = default;
EventKindEnum GeneralWarningEvent::Kind() const {
  return EventKindEnum::GeneralWarning;
}
const char *GeneralWarningEvent::KindName() const { return "GeneralWarning"; }
Event *GeneralWarningEvent::Clone() const {
  return new GeneralWarningEvent(*this);
}

ExceptionEvent::ExceptionEvent(ExceptionEventTypeEnum eventType,
                               const Exception &caught)
    : type(eventType), exception(caught.Clone()) {
  if (caught.HasReporter())
    SetReporter(caught.Reporter());
  SetSeverity(EventSeverityEnum::Error);
  SetText(caught.Message());
}

ExceptionEvent::ExceptionEvent(const ExceptionEvent &other)
    : Event(other), type(other.type), exception(other.exception->Clone()) {}

ExceptionEvent &ExceptionEvent::operator=(const ExceptionEvent &other) {
  if (this != &other) {
    Event::operator=(other);
    type = other.type;
    exception.reset(other.exception->Clone());
  }
  return *this;
}

ExceptionEvent::~ExceptionEvent() = default;
EventKindEnum ExceptionEvent::Kind() const { return EventKindEnum::Exception; }
const char *ExceptionEvent::KindName() const { return "ExceptionEvent"; }
Event *ExceptionEvent::Clone() const { return new ExceptionEvent(*this); }

} // namespace Vesk
