//===- vesk/api/interfaces/IGeometricSet.h - A group of geometries --------===//
//
// Base: IGeometry (slots 0-18). Own slots: 19 NumberOfChildren, 20 Child.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_INTERFACES_IGEOMETRICSET_H
#define VESK_API_INTERFACES_IGEOMETRICSET_H

#include "vesk/Export.h"
#include "vesk/api/ChildIds.h"
#include "vesk/api/interfaces/IGeometry.h"

#include <cstddef>

namespace Vesk {

class VESK_API_EXPORT IGeometricSet : public IGeometry {
public:
  IGeometricSet() = default;
  ~IGeometricSet() override;

  void AcceptVisitor(ObjectVisitor *visitor) const override;

  /// 0 by default.
  virtual std::size_t NumberOfChildren() const;
  /// The member at \p index; the default, having none, throws
  /// std::out_of_range.
  virtual GeometricSetChildId Child(std::size_t index) const;
};

} // namespace Vesk

#endif // VESK_API_INTERFACES_IGEOMETRICSET_H
