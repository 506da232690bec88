//===- DGNObjectChildren.cpp - The child-index errors ---------------------===//

#include "model/DGNObjectChildren.h"

#include "producer/AssertionPoint.h"

#include "vesk/api/Exceptions.h"

#include <stdexcept>

namespace Vesk {

void ThrowChildIndexError(const char *ownerName) {
  // Tested first because the message below appends ownerName.
  if (!ownerName)
    throw std::out_of_range("invalid vector subscript");
  PassAssertionPoint();
  // The leading UTF8String makes + join text; two plain char pointers cannot be added.
  throw GeneralException(UTF8String("Invalid index to child of ") + ownerName +
                         ".");
}

} // namespace Vesk
