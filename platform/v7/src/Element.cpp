/*
 * Sorts element types by number: which carry a display header, which are followed by components,
 * and which are graphic, the last building on the first.
 */
#include "DgnV7/Element.h"

namespace DgnV7 {

bool TypeHasDisplayHeader(int type) {
  switch (type) {
  case 0:
  case 1:
  case 9:
  case 10:
  case 32:
  case 44:
  case 48:
  case 49:
  case 50:
  case 51:
  case 57:
  case 60:
  case 61:
  case 62:
  case 63:
    return false;
  // Unknown types land here too, so DecodeHeaders rejects them when they are shorter than 36
  // bytes.
  default:
    return true;
  }
}

bool TypeIsComplexHeader(int type) {
  namespace T = ElementType;
  switch (type) {
  case T::kCellHeader:
  case T::kTextNode:
  case T::kComplexChain:
  case T::kComplexShape:
  case T::kSurface:
  case T::kSolid:
  case T::kSharedCellDefinition:
  case T::kBsplineSurfaceHeader:
  case T::kBsplineCurveHeader:
    return true;
  default:
    return false;
  }
}

bool IsGraphic(const Element& element) {
  namespace T = ElementType;
  switch (element.type) {
  case T::kGroupData:
  case T::kDigitizerSetup:
  // A complex header yet not graphic, so at top level a kFrame decode still builds it whole,
  // components included.
  case T::kSharedCellDefinition:
  case 56: // map projection data
  case T::kApplication:
    return false;
  default:
    return TypeHasDisplayHeader(element.type);
  }
}

} // namespace DgnV7
