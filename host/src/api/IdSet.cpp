//===- IdSet.cpp - Ordered set of object ids ------------------------------===//

#include "vesk/api/IdSet.h"

#include "OpenHashTable.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace Vesk {
namespace {
/// Sets up to this size are searched linearly.
constexpr std::size_t kIndexThreshold = 32;

/// An id of the set in the index: the id's kept hash and its position in
/// the set, counted from one so that zero is the empty slot. The index
/// holds no id of its own and allocates nothing per id.
struct IndexedId {
  std::uint32_t hash = 0;
  std::uint32_t place = 0;
  bool Used() const { return place != 0; }
};
} // namespace

/// The first position of each distinct id, found by the id's hash. Positions
/// stay right when the set is moved; a copy makes its own index when it
/// needs one.
struct IdSet::Index {
  OpenHashTable<IndexedId> positions;

  static auto SameAs(const std::vector<UTF8String> &ids, const UTF8String &id) {
    return [&ids, &id](const IndexedId &indexed) {
      return ids[indexed.place - 1] == id;
    };
  }

  bool Contains(const std::vector<UTF8String> &ids,
                const UTF8String &id) const {
    return positions.Find(id.Hash32(), SameAs(ids, id)) != nullptr;
  }

  /// Indexes ids[position] unless an equal id is indexed already.
  void Add(const std::vector<UTF8String> &ids, std::size_t position) {
    const UTF8String &id = ids[position];
    const std::uint32_t hash = id.Hash32();
    auto [slot, inserted] = positions.Insert(hash, SameAs(ids, id));
    if (inserted)
      *slot = IndexedId{hash, static_cast<std::uint32_t>(position + 1)};
  }
};

IdSet::IdSet() = default;

IdSet::IdSet(std::initializer_list<UTF8String> initialIds) : ids(initialIds) {}

IdSet::IdSet(const IdSet &other) : ids(other.ids) {}

IdSet &IdSet::operator=(const IdSet &other) {
  if (this != &other) {
    ids = other.ids;
    index.reset();
  }
  return *this;
}

IdSet::IdSet(IdSet &&other) noexcept = default;

IdSet &IdSet::operator=(IdSet &&other) noexcept = default;

IdSet::~IdSet() = default;

void IdSet::IndexIfLarge() const {
  if (index || ids.size() <= kIndexThreshold)
    return;
  index = std::make_unique<Index>();
  for (std::size_t position = 0; position < ids.size(); ++position)
    index->Add(ids, position);
}

bool IdSet::Contains(const UTF8String &id) const {
  IndexIfLarge();
  if (index)
    return index->Contains(ids, id);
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
    index->Add(ids, ids.size() - 1);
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
