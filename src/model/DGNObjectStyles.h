//===- DGNObjectStyles.h - The render styles of a produced object ---------===//
//
// Styles answers a copy of the object's render-style ids, which the makers
// assign. It overrides whichever Styles slot the host interface has
// (IGeometry, IComponent, IInstance, IAnnotationCalloutElement).
//
// Decision: the objects of a run that hold the same style ids share one
// immutable set (ShareStyleSet, DGNRunCaches.h); a change gives the object
// a set of its own.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_DGNOBJECTSTYLES_H
#define VESK_DGN_MODEL_DGNOBJECTSTYLES_H

#include "model/DGNRunCaches.h"

#include "vesk/api/IdSet.h"

#include <memory>
#include <utility>

namespace Vesk {

template <class Base> class WithStyles : public Base {
public:
  using Base::Base;

  IdSet Styles() const override { return styles ? *styles : IdSet(); }

  void SetStyles(const IdSet &styleIds) {
    styles = styleIds.IsEmpty() ? nullptr : ShareStyleSet(styleIds);
  }
  /// Takes a set shared already (ShareStyleSet); null or empty for none.
  void SetSharedStyles(std::shared_ptr<const IdSet> shared) {
    styles = shared && !shared->IsEmpty() ? std::move(shared) : nullptr;
  }
  void AddStyle(const UTF8String &styleId) {
    IdSet changed = Styles();
    if (changed.AddWithUniquenessCheck(styleId))
      styles = ShareStyleSet(changed);
  }

protected:
  /// Null when the object has no style.
  std::shared_ptr<const IdSet> styles;
};

} // namespace Vesk

#endif // VESK_DGN_MODEL_DGNOBJECTSTYLES_H
