//===- vesk/api/interfaces/IUnit.h - Units of an object -------------------===//
//
// Slots: 0 LengthUnit, 1 DisplayAngleUnit, 2 DisplayLengthUnit,
// 3 destructor. Each getter writes its out parameter and answers Specified,
// or leaves it untouched and answers NotSpecified (the default).
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_INTERFACES_IUNIT_H
#define VESK_API_INTERFACES_IUNIT_H

#include "vesk/Export.h"
#include "vesk/api/Enums.h"

namespace Vesk {

class VESK_API_EXPORT IUnit {
public:
  IUnit() = default;

  /// The unit of the object's coordinates.
  virtual IsValueSpecifiedEnum LengthUnit(UnitTypeEnum &unit) const;
  /// The unit in which angles are shown to users.
  virtual IsValueSpecifiedEnum DisplayAngleUnit(UnitTypeEnum &unit) const;
  /// The unit in which lengths are shown to users.
  virtual IsValueSpecifiedEnum DisplayLengthUnit(UnitTypeEnum &unit) const;

  virtual ~IUnit();
};

} // namespace Vesk

#endif // VESK_API_INTERFACES_IUNIT_H
