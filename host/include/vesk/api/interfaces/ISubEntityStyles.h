//===- vesk/api/interfaces/ISubEntityStyles.h - Styles of sub-entities ----===//
//
// Slots: 0 StylesMap, 1 destructor.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_INTERFACES_ISUBENTITYSTYLES_H
#define VESK_API_INTERFACES_ISUBENTITYSTYLES_H

#include "vesk/Export.h"
#include "vesk/api/interfaces/SubEntityToStylesMap.h"

namespace Vesk {

class VESK_API_EXPORT ISubEntityStyles {
public:
  ISubEntityStyles() = default;

  /// The styles of the object's sub-entities, owned by the object; null
  /// (the default) when it has none.
  virtual SubEntityToStylesMap *StylesMap() const;

  virtual ~ISubEntityStyles();
};

} // namespace Vesk

#endif // VESK_API_INTERFACES_ISUBENTITYSTYLES_H
