//===- DGNUtilLayersStandIn.cpp - No layers yet ---------------------------===//
//
// Stand-in for the layers: no level becomes a layer. The layers replace this
// file.
//
//===----------------------------------------------------------------------===//

#include "model/DGNUtilLayers.h"

namespace Vesk {

void DGNUtil::CreateLayers(const LevelMemberMap &,
                           Bentley::DgnPlatform::DgnModel *, const UTF8String &,
                           IdSet *, Bentley::DgnPlatform::DgnModelRef *) {}

} // namespace Vesk
