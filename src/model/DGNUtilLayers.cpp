//===- DGNUtilLayers.cpp - Levels become layers ---------------------------===//
//
// Each level of the walk's level-member map, in ascending level id, becomes
// one DGNLayer: id = owner id + "_" + the level's element id in decimal, the
// level's name and description (empty when it has none), its number, and its
// visibility for the attachment when one is given, else for the model. The
// layer lists the noted ids in order, its id joins the owner's layer set
// (once, and never an empty id), and the registry takes it.
//
// Decisions:
// - A level that the file's level table does not hold, whose handle answers
//   a status other than success, or whose lookup faults, makes no layer; its
//   objects belong to no layer.
// - Without a model (so without a level table) no layer is made.
// - Without a current producer context (so without a registry) no layer is
//   made and the owner's set stays as it was.
//
//===----------------------------------------------------------------------===//

#include "model/DGNUtilLayers.h"

#include "model/DGNLayer.h"
#include "model/DGNUtilLevels.h"
#include "producer/DGNProducerImpl.h"

#include "vesk/api/NumericConverter.h"
#include "vesk/api/ObjectCollector.h"

#include "DgnPlatform/Levels.h"

#include <memory>
#include <string>

using namespace Bentley::DgnPlatform;

namespace Vesk {

namespace {

/// The level's handle; false when the table does not hold it as a valid
/// level or the lookup faulted.
bool findLevel(const LevelCache &cache, std::uint32_t level,
               LevelHandle &handle) {
  if (!DGNUtil::LookUpLevel(cache, level, handle))
    return false;
  return handle.IsValid() && handle.GetStatus() == 0;
}

UTF16String textOrEmpty(Bentley::WCharCP text) {
  return text ? UTF16String(text) : UTF16String();
}

UTF8String layerId(const UTF8String &ownerId, const LevelHandle &level) {
  return ownerId + "_" +
         UTF8String(std::to_string(
             static_cast<unsigned long long>(level.GetElementId())));
}

std::unique_ptr<DGNLayer> makeLayer(const LevelHandle &level,
                                    std::uint32_t levelId,
                                    const UTF8String &ownerId,
                                    DgnModelRef *visibilityRef) {
  auto layer = std::make_unique<DGNLayer>(
      layerId(ownerId, level), textOrEmpty(level.GetName()),
      textOrEmpty(level.GetDescription()), NumericConverter::SizeToInt(levelId),
      DGNUtil::IsLevelVisible(levelId, visibilityRef));
  return layer;
}

} // namespace

void DGNUtil::CreateLayers(const LevelMemberMap &levelMembers, DgnModel *model,
                           const UTF8String &ownerId, IdSet *ownerLayers,
                           DgnModelRef *attachment) {
  if (!ownerLayers || !model)
    return;
  DGNProducerImpl *producer = DGNProducerImpl::Current();
  ObjectCollector *registry = producer ? producer->Collector() : nullptr;
  if (!registry)
    return;
  const LevelCache &cache = model->GetFileLevelCache();
  DgnModelRef *visibilityRef = attachment ? attachment : model;
  for (const auto &[levelId, memberIds] : levelMembers) {
    LevelHandle level;
    if (!findLevel(cache, levelId, level))
      continue;
    std::unique_ptr<DGNLayer> layer =
        makeLayer(level, levelId, ownerId, visibilityRef);
    for (const UTF8String &memberId : memberIds)
      layer->AddMember(memberId);
    const UTF8String id = layer->Id();
    if (!id.IsEmpty())
      ownerLayers->AddWithUniquenessCheck(id);
    registry->AddObject(layer.release());
  }
}

} // namespace Vesk
