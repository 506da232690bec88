//===- DGNObjectTolerances.h - Geometry made with no stated tolerances ----===//
//
// The producer states no tolerances: the angular, linear and parameter
// tolerances of geometric sets, polygon meshes, curves, points and point
// clouds are -1.0.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_DGNOBJECTTOLERANCES_H
#define VESK_DGN_MODEL_DGNOBJECTTOLERANCES_H

namespace Vesk {

template <class Base> class WithNoTolerances : public Base {
public:
  using Base::Base;

  double AngularTolerance() const override { return -1.0; }
  double LinearTolerance() const override { return -1.0; }
  double ParamTolerance() const override { return -1.0; }
};

} // namespace Vesk

#endif // VESK_DGN_MODEL_DGNOBJECTTOLERANCES_H
