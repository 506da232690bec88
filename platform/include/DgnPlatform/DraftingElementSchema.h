// DraftingElementSchema: making a new element from curves.
#pragma once

#include "DgnPlatform/DgnPlatform.h"
#include "Geom/CurveVector.h"

namespace Bentley {
namespace DgnPlatform {

class DGNPLATFORM_EXPORT DraftingElementSchema {
public:
  /// Makes a new element (a descriptor with element id 0) from `curves` into
  /// `element`, in the model of `modelRef`:
  ///   one line                     a line
  ///   one line string              a line string (a shape in a closed loop)
  ///   one arc                      an arc (an ellipse when it is a full
  ///                                ellipse in a closed loop)
  ///   one B-spline curve           a B-spline curve
  ///   one point string             a point string
  ///   several primitives           a complex chain (a complex shape in a
  ///                                closed loop) of one component each
  ///   a parity or union region     a grouped hole of its loops
  /// The header's symbology (level, colour, weight, style, priority, class,
  /// transparency, graphic group, not-displayed bit) is the template's, or
  /// all zero without one; the range is computed from the curves. With
  /// `is3d` false, z coordinates are set to 0.
  /// ERROR, with `element` unchanged, for curves of no supported form.
  static BentleyStatus ToElement(EditElementHandle& element,
                                 const CurveVector& curves,
                                 const ElementHandle* templateElement,
                                 bool is3d, DgnModelRef* modelRef);
};

} // namespace DgnPlatform
} // namespace Bentley
