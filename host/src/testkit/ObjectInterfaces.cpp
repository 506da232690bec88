//===- ObjectInterfaces.cpp - The host interfaces of an object, found once ===//

#include "ObjectInterfaces.h"

#include <cstdint>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace Vesk {
namespace testkit {

namespace {

template <std::size_t... I>
ObjectInterfaces::Offsets offsetsOf(const IObject &object, const char *complete,
                                    std::index_sequence<I...>) {
  auto offsetOf = [&](const auto *cast) {
    return cast ? reinterpret_cast<const char *>(cast) - complete
                : ObjectInterfaces::kAbsent;
  };
  return {offsetOf(
      dynamic_cast<const std::tuple_element_t<I, ObjectInterfaces::Known> *>(
          &object))...};
}

} // namespace

ObjectInterfaces::ObjectInterfaces(const IObject &object)
    : complete(static_cast<const char *>(dynamic_cast<const void *>(&object))) {
  // One table per dynamic type, for the life of the process; the walker
  // may run on several threads. A thread's last type is answered without
  // the lock: a walk meets the same type object after object.
  thread_local const std::type_info *lastType = nullptr;
  thread_local const Offsets *lastOffsets = nullptr;
  const std::type_info &type = typeid(object);
  if (&type == lastType) {
    offsets = lastOffsets;
    return;
  }
  static std::mutex mutex;
  static std::unordered_map<std::type_index, Offsets> known;
  {
    std::lock_guard<std::mutex> lock(mutex);
    auto found = known.find(std::type_index(type));
    if (found == known.end())
      found = known
                  .emplace(std::type_index(type),
                           offsetsOf(object, complete,
                                     std::make_index_sequence<kKnown>()))
                  .first;
    offsets = &found->second;
  }
  lastType = &type;
  lastOffsets = offsets;
}

} // namespace testkit
} // namespace Vesk
