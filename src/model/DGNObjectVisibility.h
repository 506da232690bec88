//===- DGNObjectVisibility.h - Whether a produced object is shown ---------===//
//
// True at construction; the code that creates an object (an instance, a
// polygon mesh, a layer from its level) may change it before registering it.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_DGNOBJECTVISIBILITY_H
#define VESK_DGN_MODEL_DGNOBJECTVISIBILITY_H

namespace Vesk {

template <class Base> class WithVisibility : public Base {
public:
  using Base::Base;

  bool IsVisible() const override { return visible; }
  void SetVisible(bool on) { visible = on; }

protected:
  bool visible = true;
};

} // namespace Vesk

#endif // VESK_DGN_MODEL_DGNOBJECTVISIBILITY_H
