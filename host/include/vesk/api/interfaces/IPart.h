//===- vesk/api/interfaces/IPart.h - A component made of geometry ---------===//
//
// Base: IComponent (slots 0-17). Own slots: 18 NumberOfChildren, 19 Child.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_INTERFACES_IPART_H
#define VESK_API_INTERFACES_IPART_H

#include "vesk/Export.h"
#include "vesk/api/ChildIds.h"
#include "vesk/api/interfaces/IComponent.h"

#include <cstddef>

namespace Vesk {

class VESK_API_EXPORT IPart : public IComponent {
public:
  IPart() = default;
  ~IPart() override;

  void AcceptVisitor(ObjectVisitor *visitor) const override;

  /// 0 by default.
  virtual std::size_t NumberOfChildren() const;
  /// The child at \p index; the default, having no children, throws
  /// std::out_of_range.
  virtual PartChildId Child(std::size_t index) const;
};

} // namespace Vesk

#endif // VESK_API_INTERFACES_IPART_H
