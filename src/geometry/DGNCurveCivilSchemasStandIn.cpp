//===- DGNCurveCivilSchemasStandIn.cpp - No civil schemas yet -------------===//
//
// Stand-in for DGNCurve::HasCivilSchemas: the platform does not discover EC
// schemas yet, so no file counts as a civil file and merged curves collect
// no segment properties. The EC-schema discovery replaces this file.
//
//===----------------------------------------------------------------------===//

#include "geometry/DGNCurve.h"

namespace Vesk {

bool DGNCurve::HasCivilSchemas(Bentley::DgnPlatform::DgnFile *) {
  return false;
}

} // namespace Vesk
