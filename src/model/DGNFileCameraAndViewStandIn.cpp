//===- DGNFileCameraAndViewStandIn.cpp - No cameras and views yet ---------===//
//
// Stand-in for DGNFile::ProduceCameraAndView: no camera and no view is made,
// so parts keep empty camera and view sets. The cameras and views replace
// this file.
//
//===----------------------------------------------------------------------===//

#include "model/DGNFile.h"

namespace Vesk {

void DGNFile::ProduceCameraAndView(Bentley::DgnPlatform::DgnModel *,
                                   const UTF8String &, const UTF16String &,
                                   bool, IComponent *) {}

} // namespace Vesk
