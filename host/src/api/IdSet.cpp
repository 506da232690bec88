//===- IdSet.cpp - Ordered set of object ids ------------------------------===//

#include "vesk/api/IdSet.h"

#include <algorithm>
#include <stdexcept>

namespace Vesk {
namespace {
/// Sets up to this size are searched linearly.
constexpr std::size_t kIndexThreshold = 32;
} // namespace

IdSet::IdSet(std::initializer_list<UTF8String> initialIds) : ids(initialIds) {}

IdSet::IdSet(const IdSet &other) : ids(other.ids) {}

IdSet &IdSet::operator=(const IdSet &other) {
  if (this != &other) {
    ids = other.ids;
    index.reset();
  }
  return *this;
}

IdSet::~IdSet() = default;

void IdSet::IndexIfLarge() const {
  if (index || ids.size() <= kIndexThreshold)
    return;
  index =
      std::make_unique<std::unordered_set<UTF8String>>(ids.begin(), ids.end());
}

bool IdSet::Contains(const UTF8String &id) const {
  IndexIfLarge();
  if (index)
    return index->count(id) != 0;
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool IdSet::AddWithUniquenessCheck(const UTF8String &id) {
  if (Contains(id))
    return false;
  AddWithoutUniquenessCheck(id);
  return true;
}

void IdSet::AddWithoutUniquenessCheck(const UTF8String &id) {
  ids.push_back(id);
  if (index)
    index->insert(id);
}

const UTF8String &IdSet::At(std::size_t position) const {
  if (position >= ids.size())
    throw std::out_of_range("IdSet::At: index past the end");
  return ids[position];
}

void IdSet::Clear() {
  ids.clear();
  index.reset();
}

bool operator==(const IdSet &a, const IdSet &b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

bool operator<(const IdSet &a, const IdSet &b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

} // namespace Vesk
