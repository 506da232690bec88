//===- DGNUtilLayers.h - Levels become layers -----------------------------===//
//
// At the end of a root-model or reference walk, CreateLayers turns each level
// of the walk's level-member map into one host layer whose members are the
// noted object ids, registers it and adds its id to the owner's layer set.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_DGNUTILLAYERS_H
#define VESK_DGN_MODEL_DGNUTILLAYERS_H

#include "model/WalkContext.h"

#include "vesk/api/IdSet.h"
#include "vesk/api/Strings.h"

#include "DgnPlatform/DgnModel.h"
#include "DgnPlatform/DgnModelRef.h"

namespace Vesk {

namespace DGNUtil {

void CreateLayers(const LevelMemberMap &levelMembers,
                  Bentley::DgnPlatform::DgnModel *model,
                  const UTF8String &ownerId, IdSet *ownerLayers,
                  Bentley::DgnPlatform::DgnModelRef *attachment);

} // namespace DGNUtil

} // namespace Vesk

#endif // VESK_DGN_MODEL_DGNUTILLAYERS_H
