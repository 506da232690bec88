//===- vesk/api/IdSet.h - Ordered set of object ids -----------------------===//
//
// Objects refer to their children, styles, layers, properties, cameras and
// views by id, never by pointer; an IdSet is such a list of ids. It keeps
// insertion order. Whether an id may occur twice is the adder's choice:
// AddWithUniquenessCheck adds an id once, AddWithoutUniquenessCheck always
// appends.
//
// Sets are small as a rule and are copied freely; a set that grows large
// builds a hash index for its uniqueness checks, so that adding n distinct
// ids stays linear.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_IDSET_H
#define VESK_API_IDSET_H

#include "vesk/Export.h"
#include "vesk/api/Strings.h"

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <vector>

namespace Vesk {

class VESK_API_EXPORT IdSet {
public:
  using const_iterator = std::vector<UTF8String>::const_iterator;

  IdSet();
  IdSet(std::initializer_list<UTF8String> ids);
  IdSet(const IdSet &other);
  IdSet(IdSet &&other) noexcept;
  IdSet &operator=(const IdSet &other);
  IdSet &operator=(IdSet &&other) noexcept;
  ~IdSet();

  /// Appends \p id unless the set holds it already; true when it was added.
  bool AddWithUniquenessCheck(const UTF8String &id);
  /// Appends \p id, whether or not the set holds it already.
  void AddWithoutUniquenessCheck(const UTF8String &id);

  std::size_t Size() const { return ids.size(); }
  bool IsEmpty() const { return ids.empty(); }
  /// The id at \p index; throws std::out_of_range past the end.
  const UTF8String &At(std::size_t index) const;
  bool Contains(const UTF8String &id) const;
  void Clear();

  const_iterator begin() const { return ids.begin(); }
  const_iterator end() const { return ids.end(); }

private:
  struct Index;

  void IndexIfLarge() const;

  std::vector<UTF8String> ids;
  /// Membership index, present only once the set is large.
  mutable std::unique_ptr<Index> index;
};

/// Equal sequences of ids.
VESK_API_EXPORT bool operator==(const IdSet &a, const IdSet &b);
inline bool operator!=(const IdSet &a, const IdSet &b) { return !(a == b); }
/// Lexicographic order of the id sequences (a strict weak ordering).
VESK_API_EXPORT bool operator<(const IdSet &a, const IdSet &b);

} // namespace Vesk

#endif // VESK_API_IDSET_H
