//===- DGNRunCaches.cpp - What one production run works out once ----------===//

#include "model/DGNRunCaches.h"

#include "producer/DGNProducerImpl.h"

#include <cstring>
#include <functional>

namespace Vesk {

namespace {

// The shifts of the seed make the result depend on order, so the same two numbers in swapped
// fields normally hash differently. The unsigned arithmetic wraps on overflow.
std::size_t combine(std::size_t seed, std::size_t value) {
  return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

template <class T> std::size_t hashOf(const T &value) {
  return std::hash<T>()(value);
}

} // namespace

std::size_t DGNRunCaches::KeyHash::operator()(const LevelKey &key) const {
  return combine(hashOf(key.table), key.level);
}

std::size_t DGNRunCaches::KeyHash::operator()(const ViewLevelKey &key) const {
  return combine(combine(hashOf(key.views), key.level), hashOf(key.modelRef));
}

// Covers the same five fields as operator==, so equal keys get equal hashes. 0.0 and -0.0 hash
// alike, yet remain two entries because operator== compares the bytes of the transparency.
std::size_t DGNRunCaches::KeyHash::operator()(const StyleKey &key) const {
  std::size_t seed = combine(hashOf(key.file), key.color);
  seed = combine(seed, hashOf(key.transparency));
  return combine(combine(seed, key.level), key.overrideMode ? 1 : 0);
}

// The memos must go together with the maps: lastStyle.entry points into `styles` and would dangle
// once that map is emptied.
void DGNRunCaches::Clear() {
  levels.clear();
  viewLevels.clear();
  styles.clear();
  styleSets.clear();
  transforms.clear();
  meshGeometries.Clear();
  lastStyle = LastStyleMemo();
  lastFirstValidLevel = FirstValidLevelMemo();
  lastLevelVisibility = LevelVisibilityMemo();
}

DGNRunCaches *CurrentRunCaches() {
  DGNProducerImpl *producer = DGNProducerImpl::Current();
  return producer ? &producer->caches : nullptr;
}

std::shared_ptr<const IdSet> ShareStyleSet(const IdSet &styles) {
  DGNRunCaches *caches = CurrentRunCaches();
  if (!caches)
    return std::make_shared<const IdSet>(styles);
  // For a set not seen before, operator[] inserts a null pointer; the reference lets the new copy
  // be stored in that entry without a second lookup.
  std::shared_ptr<const IdSet> &shared = caches->styleSets[styles];
  if (!shared)
    shared = std::make_shared<const IdSet>(styles);
  return shared;
}

std::shared_ptr<const Matrix3d> ShareTransform(const Matrix3d &matrix) {
  // A model's objects share one origin shift; cells and references place
  // theirs one by one, so only the last few distinct matrices are kept.
  constexpr std::size_t kSharedTransforms = 8;
  DGNRunCaches *caches = CurrentRunCaches();
  if (!caches)
    return std::make_shared<const Matrix3d>(matrix);
  std::vector<std::shared_ptr<const Matrix3d>> &recent = caches->transforms;
  // Compares all 16 doubles bit by bit, with no tolerance, so matrices that differ only in 0.0
  // against -0.0 count as distinct.
  for (const std::shared_ptr<const Matrix3d> &shared : recent)
    if (std::memcmp(shared->Data(), matrix.Data(), 16 * sizeof(double)) == 0)
      return shared;
  // Drops the matrix added first, not the one used least recently, since a hit does not reorder
  // the list: a ninth distinct matrix pushes out the first. Objects that hold the dropped matrix
  // keep it alive through their own pointer.
  if (recent.size() == kSharedTransforms)
    recent.erase(recent.begin());
  recent.push_back(std::make_shared<const Matrix3d>(matrix));
  return recent.back();
}

} // namespace Vesk
