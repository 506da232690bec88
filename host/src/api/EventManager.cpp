//===- EventManager.cpp - The host's receiver of events -------------------===//

#include "vesk/api/EventManager.h"

#include "vesk/api/Events.h"

#include <mutex>
#include <vector>

namespace Vesk {

struct EventManager::Store {
  std::mutex mutex;
  std::vector<std::unique_ptr<Event>> events;

  void Keep(const Event *event) {
    if (!event)
      return;
    std::unique_ptr<Event> copy(event->Clone());
    std::lock_guard<std::mutex> lock(mutex);
    events.push_back(std::move(copy));
  }
};

EventManager::EventManager() : store(std::make_unique<Store>()) {}

EventManager::~EventManager() = default;

std::size_t EventManager::NumberOfEvents() const {
  std::lock_guard<std::mutex> lock(store->mutex);
  return store->events.size();
}

const Event *EventManager::EventAt(std::size_t index) const {
  std::lock_guard<std::mutex> lock(store->mutex);
  return index < store->events.size() ? store->events[index].get() : nullptr;
}

void EventManager::AddEvent(const Event *event) const { store->Keep(event); }

void EventManager::AddExceptionEvent(const ExceptionEvent *event) const {
  store->Keep(event);
}

} // namespace Vesk
