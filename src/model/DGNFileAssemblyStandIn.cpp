//===- DGNFileAssemblyStandIn.cpp - No assemblies yet ---------------------===//
//
// Stand-in for DGNFile::ProduceAssembly: a model with components (reference
// attachments, or cells other than labels) is not produced and becomes no
// child of the file. The assemblies replace this file.
//
//===----------------------------------------------------------------------===//

#include "model/DGNFile.h"

namespace Vesk {

IComponent *DGNFile::ProduceAssembly(Bentley::DgnPlatform::DgnModel *,
                                     const UTF8String &, const UTF16String &,
                                     bool) {
  return nullptr;
}

} // namespace Vesk
