//===- DGNAssemblyReferencesStandIn.cpp - No reference instances yet ------===//
//
// Stand-in for the reference walk of an assembly: a model's reference
// attachments yield no instance, and a model that references itself yields
// no file component (so its elements other than cells are not produced).
// The reference attachments replace this file.
//
//===----------------------------------------------------------------------===//

#include "model/DGNAssembly.h"

namespace Vesk {

void DGNAssembly::ProcessReferenceAttachments(
    Bentley::DgnPlatform::DgnModel *, const UTF8String &,
    std::vector<DGNInstance *> &, LevelMemberMap &,
    Bentley::DgnPlatform::DgnModelRef *, Bentley::Transform *) {}

void DGNAssembly::CreateFileComponent(Bentley::DgnPlatform::DgnModel *,
                                      LevelMemberMap &, ContainmentMap &,
                                      PendingStyleMap &) {}

} // namespace Vesk
