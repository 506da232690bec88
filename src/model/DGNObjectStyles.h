//===- DGNObjectStyles.h - The render styles of a produced object ---------===//
//
// Styles answers a copy of the object's render-style ids, which the makers
// assign. It overrides whichever Styles slot the host interface has
// (IGeometry, IComponent, IInstance, IAnnotationCalloutElement).
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_DGNOBJECTSTYLES_H
#define VESK_DGN_MODEL_DGNOBJECTSTYLES_H

#include "vesk/api/IdSet.h"

namespace Vesk {

template <class Base> class WithStyles : public Base {
public:
  using Base::Base;

  IdSet Styles() const override { return styles; }

  void SetStyles(const IdSet &styleIds) { styles = styleIds; }
  void AddStyle(const UTF8String &styleId) {
    styles.AddWithUniquenessCheck(styleId);
  }

protected:
  IdSet styles;
};

} // namespace Vesk

#endif // VESK_DGN_MODEL_DGNOBJECTSTYLES_H
