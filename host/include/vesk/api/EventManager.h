//===- vesk/api/EventManager.h - The host's receiver of events ------------===//
//
// Reporters borrow the host's event manager as a pointer to const (it may be
// null) and hand it events through the const members AddEvent and
// AddExceptionEvent. The caller keeps ownership of the event and deletes it
// after the call, so a manager that keeps an event keeps a copy.
//
// This base class is a working manager: it keeps a copy of every event, in
// arrival order, and answers them through its two query members. Derived
// managers may override any slot.
//
// Virtual slots, in order: 0 destructor, 1 NumberOfEvents, 2 EventAt,
// 3 AddEvent, 4 AddExceptionEvent.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_EVENTMANAGER_H
#define VESK_API_EVENTMANAGER_H

#include "vesk/Export.h"

#include <cstddef>
#include <memory>

namespace Vesk {

class Event;
class ExceptionEvent;

class VESK_API_EXPORT EventManager {
public:
  EventManager();
  EventManager(const EventManager &) = delete;
  EventManager &operator=(const EventManager &) = delete;
  virtual ~EventManager();

  /// Number of events kept so far.
  virtual std::size_t NumberOfEvents() const;
  /// The event at \p index in arrival order, or null past the end.
  virtual const Event *EventAt(std::size_t index) const;
  /// Keeps a copy of \p event; a null event is ignored.
  virtual void AddEvent(const Event *event) const;
  /// Keeps a copy of \p event; a null event is ignored.
  virtual void AddExceptionEvent(const ExceptionEvent *event) const;

private:
  struct Store;
  std::unique_ptr<Store> store;
};

} // namespace Vesk

#endif // VESK_API_EVENTMANAGER_H
