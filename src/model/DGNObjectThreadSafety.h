//===- DGNObjectThreadSafety.h - Objects the host may read concurrently ---===//
//
// After production objects are only read. Curves and geometric sets tell the
// host that it may read them from several threads; the others keep the
// host's answer.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_DGNOBJECTTHREADSAFETY_H
#define VESK_DGN_MODEL_DGNOBJECTTHREADSAFETY_H

namespace Vesk {

template <class Base> class WithThreadSafety : public Base {
public:
  using Base::Base;

  bool IsThreadSafe() const override { return true; }
};

} // namespace Vesk

#endif // VESK_DGN_MODEL_DGNOBJECTTHREADSAFETY_H
