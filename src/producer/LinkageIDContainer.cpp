//===- LinkageIDContainer.cpp - Ordered set of linkage ids ----------------===//

#include "vesk/dgn_producer/DGNProducerOptions.h"

#include <stdexcept>
#include <string>

namespace Vesk {

using LinkageIdSet = std::set<unsigned short>;

/// The heap cell of an iterator: the set it walks and its position there.
/// A default-constructed iterator has no set.
struct LinkageIDIterator::Cell {
  // Borrowed from the container, so an iterator must not be used after its container is destroyed
  // or assigned to.
  const LinkageIdSet *set = nullptr;
  LinkageIdSet::const_iterator position{};
};

//===----------------------------------------------------------------------===//
// LinkageIDContainer
//===----------------------------------------------------------------------===//

LinkageIDContainer::LinkageIDContainer() : ids(new LinkageIdSet) {}

// A moved-from source has no set; its copy gets a new empty one and so accepts Add again.
LinkageIDContainer::LinkageIDContainer(const LinkageIDContainer &other)
    : ids(other.ids ? new LinkageIdSet(*other.ids) : new LinkageIdSet) {}

LinkageIDContainer::LinkageIDContainer(LinkageIDContainer &&other)
    : ids(other.ids) {
  // The source is left with a null set, which is why the other members test ids before using it.
  other.ids = nullptr;
}

LinkageIDContainer::~LinkageIDContainer() { delete ids; }

LinkageIDContainer &
LinkageIDContainer::operator=(const LinkageIDContainer &other) {
  if (this == &other)
    return *this;
  // The copy is made before this container is touched, so a failed allocation leaves the old ids
  // in place. After the swap, the old ids are destroyed with the local.
  LinkageIdSet copy = other.ids ? *other.ids : LinkageIdSet();
  if (ids)
    ids->swap(copy);
  else
    ids = new LinkageIdSet(std::move(copy));
  return *this;
}

LinkageIDContainer &LinkageIDContainer::operator=(LinkageIDContainer &&other) {
  if (this == &other)
    return *this;
  delete ids;
  ids = other.ids;
  other.ids = nullptr;
  return *this;
}

void LinkageIDContainer::Add(unsigned short id) {
  if (!ids)
    throw std::logic_error("LinkageIDContainer::Add on a moved-from container");
  // A set drops duplicates and keeps ascending order: adding 7, 3 and 7 again iterates as 3, 7.
  ids->insert(id);
}

LinkageIDIterator LinkageIDContainer::Begin() const {
  // For a moved-from container Begin and End both answer an iterator without a set. Those compare
  // equal, so a loop over it runs zero times.
  if (!ids)
    return LinkageIDIterator();
  return LinkageIDIterator(new LinkageIDIterator::Cell{ids, ids->begin()});
}

LinkageIDIterator LinkageIDContainer::End() const {
  if (!ids)
    return LinkageIDIterator();
  return LinkageIDIterator(new LinkageIDIterator::Cell{ids, ids->end()});
}

bool LinkageIDContainer::IsEmpty() const { return !ids || ids->empty(); }

//===----------------------------------------------------------------------===//
// LinkageIDIterator
//===----------------------------------------------------------------------===//

LinkageIDIterator::LinkageIDIterator() : cell(new Cell) {}

LinkageIDIterator::LinkageIDIterator(Cell *ownedCell) : cell(ownedCell) {}

// Each iterator owns its cell, so advancing a copy does not move the original; the postfix
// increment relies on this.
LinkageIDIterator::LinkageIDIterator(const LinkageIDIterator &other)
    : cell(new Cell(*other.cell)) {}

LinkageIDIterator::~LinkageIDIterator() { delete cell; }

LinkageIDIterator &
LinkageIDIterator::operator=(const LinkageIDIterator &other) {
  *cell = *other.cell;
  return *this;
}

bool LinkageIDIterator::operator==(const LinkageIDIterator &other) {
  // The sets are compared first because comparing positions from two different sets is undefined.
  // Two iterators without a set count as equal, and their positions are not looked at.
  if (cell->set != other.cell->set)
    return false;
  return !cell->set || cell->position == other.cell->position;
}

bool LinkageIDIterator::operator!=(const LinkageIDIterator &other) {
  return !(*this == other);
}

/// Dereferencing or advancing needs a position at an id: throwing keeps a
/// host's mistake from reading past the set.
static void requireId(const LinkageIdSet *set,
                      LinkageIdSet::const_iterator position, const char *what) {
  if (!set || position == set->end())
    throw std::out_of_range(std::string("LinkageIDIterator: ") + what +
                            " at the end or at no position");
}

unsigned short LinkageIDIterator::operator*() {
  requireId(cell->set, cell->position, "dereference");
  return *cell->position;
}

LinkageIDIterator &LinkageIDIterator::operator++() {
  requireId(cell->set, cell->position, "increment");
  ++cell->position;
  return *this;
}

LinkageIDIterator LinkageIDIterator::operator++(int) {
  // The position is saved before the step: over {3, 7}, a postfix increment at 3 returns an
  // iterator at 3 and leaves this one at 7. At the end, the prefix increment throws and this
  // iterator does not move.
  LinkageIDIterator old(*this);
  ++*this;
  return old;
}

} // namespace Vesk
