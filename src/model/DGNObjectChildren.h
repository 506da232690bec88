//===- DGNObjectChildren.h - Children by index ----------------------------===//
//
// The count is the number of child ids held; Child answers a copy of the
// typed child id at the index. An index at or past the end throws:
//
// - for a class that names itself (OwnerName, e.g. "DGNPart"): the assertion
//   point is passed and GeneralException "Invalid index to child of
//   <OwnerName>." is thrown, with no reporter role;
// - for a class that does not (OwnerName null: files, geometric sets): the
//   standard out-of-range error, std::out_of_range("invalid vector
//   subscript").
//
// The owner's name is a template argument pointing at a character array with
// static storage, e.g.
//
//   inline constexpr char kDGNPartName[] = "DGNPart";
//   class DGNPart : public WithChildren<..., PartChildId, kDGNPartName> {...};
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_DGNOBJECTCHILDREN_H
#define VESK_DGN_MODEL_DGNOBJECTCHILDREN_H

#include <cstddef>
#include <vector>

namespace Vesk {

/// Throws the child-index error of \p ownerName (see above); never returns.
[[noreturn]] void ThrowChildIndexError(const char *ownerName);

template <class Base, class ChildIdType, const char *OwnerName = nullptr>
class WithChildren : public Base {
public:
  using Base::Base;

  std::size_t NumberOfChildren() const override { return children.size(); }

  ChildIdType Child(std::size_t index) const override {
    if (index >= children.size())
      ThrowChildIndexError(OwnerName);
    return children[index];
  }

  /// Appends a child id; repeats are kept.
  void AddChild(const ChildIdType &child) { children.push_back(child); }

protected:
  std::vector<ChildIdType> children;
};

} // namespace Vesk

#endif // VESK_DGN_MODEL_DGNOBJECTCHILDREN_H
