//===- DGNRunCaches.cpp - What one production run works out once ----------===//

#include "model/DGNRunCaches.h"

#include "producer/DGNProducerImpl.h"

#include <functional>

namespace Vesk {

namespace {

std::size_t combine(std::size_t seed, std::size_t value) {
  return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

template <class T> std::size_t hashOf(const T &value) { return std::hash<T>()(value); }

} // namespace

std::size_t DGNRunCaches::KeyHash::operator()(const LevelKey &key) const {
  return combine(hashOf(key.table), key.level);
}

std::size_t DGNRunCaches::KeyHash::operator()(const ViewLevelKey &key) const {
  return combine(combine(hashOf(key.views), key.level), hashOf(key.modelRef));
}

std::size_t DGNRunCaches::KeyHash::operator()(const StyleKey &key) const {
  std::size_t seed = combine(hashOf(key.file), key.color);
  seed = combine(seed, hashOf(key.transparency));
  return combine(combine(seed, key.level), key.overrideMode ? 1 : 0);
}

void DGNRunCaches::Clear() {
  levels.clear();
  viewLevels.clear();
  styles.clear();
}

DGNRunCaches *CurrentRunCaches() {
  DGNProducerImpl *producer = DGNProducerImpl::Current();
  return producer ? &producer->caches : nullptr;
}

} // namespace Vesk
