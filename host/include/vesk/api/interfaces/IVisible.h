//===- vesk/api/interfaces/IVisible.h - Object that can be hidden ---------===//
//
// Slots: 0 IsVisible, 1 destructor.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_INTERFACES_IVISIBLE_H
#define VESK_API_INTERFACES_IVISIBLE_H

#include "vesk/Export.h"

namespace Vesk {

class VESK_API_EXPORT IVisible {
public:
  IVisible() = default;

  /// Whether the object is shown; true by default.
  virtual bool IsVisible() const;

  virtual ~IVisible();
};

} // namespace Vesk

#endif // VESK_API_INTERFACES_IVISIBLE_H
