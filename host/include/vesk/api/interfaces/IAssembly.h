//===- vesk/api/interfaces/IAssembly.h - A component made of instances ----===//
//
// Base: IComponent (slots 0-17). Own slots: 18 NumberOfChildren, 19 Child,
// 20 NumberOfOverridingVisibilities, 21 OverridingVisibility,
// 22 NumberOfOverridingStyles, 23 OverridingStyles,
// 24 NumberOfOverridingTransformation, 25 OverridingTransformation.
//
// An override names a nested instance by its path of instance ids from
// this assembly down, and says what replaces that instance's own value.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_INTERFACES_IASSEMBLY_H
#define VESK_API_INTERFACES_IASSEMBLY_H

#include "vesk/Export.h"
#include "vesk/api/ChildIds.h"
#include "vesk/api/IdSet.h"
#include "vesk/api/Matrix3d.h"
#include "vesk/api/interfaces/IComponent.h"

#include <cstddef>

namespace Vesk {

class VESK_API_EXPORT IAssembly : public IComponent {
public:
  IAssembly() = default;
  ~IAssembly() override;

  void AcceptVisitor(ObjectVisitor *visitor) const override;

  /// 0 by default.
  virtual std::size_t NumberOfChildren() const;
  /// The child at \p index; the default, having no children, throws
  /// std::out_of_range.
  virtual AssemblyChildId Child(std::size_t index) const;
  /// 0 by default.
  virtual std::size_t NumberOfOverridingVisibilities() const;
  /// The default leaves both out parameters untouched.
  virtual void OverridingVisibility(std::size_t index, IdSet &instancePath,
                                    bool &visible) const;
  /// 0 by default.
  virtual std::size_t NumberOfOverridingStyles() const;
  /// The default leaves both out parameters untouched.
  virtual void OverridingStyles(std::size_t index, IdSet &instancePath,
                                IdSet &styleIds) const;
  /// 0 by default.
  virtual std::size_t NumberOfOverridingTransformation() const;
  /// The default leaves both out parameters untouched.
  virtual void OverridingTransformation(std::size_t index, IdSet &instancePath,
                                        Matrix3d &transform) const;
};

} // namespace Vesk

#endif // VESK_API_INTERFACES_IASSEMBLY_H
