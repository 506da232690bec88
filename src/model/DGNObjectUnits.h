//===- DGNObjectUnits.h - The units a produced object reports -------------===//
//
// Coordinates reach the host in metres, so LengthUnit is always the metre.
// The display length unit is a stored unit: the model's master unit for
// parts, assemblies and instances, the per-element record's for geometry; 0
// until it is set. Both are always specified. The display angle unit (always
// 0, specified) is answered only by the classes that stack
// WithDisplayAngleUnit; the others keep the host's default.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_DGNOBJECTUNITS_H
#define VESK_DGN_MODEL_DGNOBJECTUNITS_H

#include "vesk/api/Enums.h"

namespace Vesk {

template <class Base> class WithMetreUnits : public Base {
public:
  using Base::Base;

  IsValueSpecifiedEnum LengthUnit(UnitTypeEnum &unit) const override {
    unit = UnitTypeEnum::Meter;
    return IsValueSpecifiedEnum::Specified;
  }
  IsValueSpecifiedEnum DisplayLengthUnit(UnitTypeEnum &unit) const override {
    unit = displayLengthUnit;
    return IsValueSpecifiedEnum::Specified;
  }

  void SetDisplayLengthUnit(UnitTypeEnum unit) { displayLengthUnit = unit; }

protected:
  UnitTypeEnum displayLengthUnit = UnitTypeEnum::Unset;
};

template <class Base> class WithDisplayAngleUnit : public Base {
public:
  using Base::Base;

  IsValueSpecifiedEnum DisplayAngleUnit(UnitTypeEnum &unit) const override {
    unit = UnitTypeEnum::Unset;
    return IsValueSpecifiedEnum::Specified;
  }
};

} // namespace Vesk

#endif // VESK_DGN_MODEL_DGNOBJECTUNITS_H
