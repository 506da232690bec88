//===- DGNObjectDisplayPriority.h - Treated as 2D, and display priority ---===//
//
// Every part, assembly, instance, camera, callout and geometry object copies
// at construction whether the model being produced is treated as 2D (the
// current producer context's treatedAs2d; false without a context). The
// flag never changes afterwards: an object made while a 3D model is
// produced never keeps a display priority and, the geometric set excepted,
// never answers geometry-info extension data.
//
// The display priority (geometry and callouts) is 0 at construction.
// SetDisplayPriority passes the assertion point and keeps the value only
// when the object is treated as 2D; in 3D it is dropped. A class that takes
// its priority from its constructor (the geometric set, whatever its flag;
// the point, under the same rule) writes the field itself.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_DGNOBJECTDISPLAYPRIORITY_H
#define VESK_DGN_MODEL_DGNOBJECTDISPLAYPRIORITY_H

#include "producer/AssertionPoint.h"

#include <cstdint>

namespace Vesk {

/// The treated-as-2D flag of the current producer context; false when there
/// is none.
bool CurrentModelTreatedAs2d();

template <class Base> class WithTreatedAs2d : public Base {
public:
  using Base::Base;

  bool IsTreatedAs2d() const { return treatedAs2d; }

protected:
  bool treatedAs2d = CurrentModelTreatedAs2d();
};

/// Needs WithTreatedAs2d below it.
template <class Base> class WithDisplayPriority : public Base {
public:
  using Base::Base;

  void SetDisplayPriority(std::int64_t priority) {
    PassAssertionPoint();
    if (this->treatedAs2d)
      displayPriority = priority;
  }
  std::int64_t DisplayPriority() const { return displayPriority; }

protected:
  std::int64_t displayPriority = 0;
};

} // namespace Vesk

#endif // VESK_DGN_MODEL_DGNOBJECTDISPLAYPRIORITY_H
