//===- Options.cpp - Options given to producers ---------------------------===//

#include "vesk/api/Options.h"

namespace Vesk {

// Switches the filter options' flags for invisible content together, and defines the option
// classes' destructors.
BaseOptions::~BaseOptions() = default;

FilterOptions::~FilterOptions() = default;

void FilterOptions::SetWantAllInvisible(bool value) {
  wantInvisibleSolid = value;
  wantInvisibleSurface = value;
  wantInvisibleCurve = value;
  wantInvisiblePoint = value;
  wantInvisiblePolygonMesh = value;
  wantInvisiblePMI = value;
  wantInvisibleInstance = value;
  // Follows the same value, so it agrees with the per-kind flags after this call.
  wantAnyInvisible = value;
}

} // namespace Vesk
