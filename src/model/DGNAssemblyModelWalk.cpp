//===- DGNAssemblyModelWalk.cpp - The walk over a model's elements --------===//
//
// The order of the model walk is fixed: reference attachments, then the
// graphic elements (cells give definitions, instances and dropped
// dimensions in element order), then the merge flush, the overriding-style
// pairs, the file component, the layers and the empty check.
//
// A model that references itself hands its elements other than cells to its
// file component; its cells are still walked here.
//
//===----------------------------------------------------------------------===//

#include "model/DGNAssembly.h"

#include "geometry/DGNElementUtil.h"
#include "geometry/DGNGeometryUtilElementGeometry.h"
#include "geometry/DGNGeometryUtilUnits.h"
#include "model/DGNInstance.h"
#include "model/DGNUtil.h"
#include "model/DGNUtilExtensionData.h"
#include "model/DGNUtilIds.h"
#include "model/DGNUtilLayers.h"
#include "model/DGNUtilReferences.h"
#include "model/DGNUtilUnits.h"
#include "producer/DGNProducerImpl.h"

#include "vesk/api/LocaleHelper.h"
#include "vesk/api/Util.h"
#include "vesk/api/interfaces/IInstance.h"

using namespace Bentley;
using namespace Bentley::DgnPlatform;

namespace Vesk {

namespace {

// Fills an assembly from one model in a single pass. PopulateFromModel prepares units and an info
// record, then has attachments, graphic elements and deferred merge groups add their children to
// the same assembly. One info record is reused for the elements and the final flush, so its
// per-element fields change as the walk proceeds. Level membership gathers in one local map that
// the layers are built from last. Cells go to the cell methods, while other elements become
// geometry or objects depending on whether a parent transform must be applied.
bool modelIs3d(DgnModel *model) { return model && model->Is3d(); }

/// Some attachment of \p model leads back to the model itself.
bool referencesItself(DgnModel *model) {
  DgnAttachmentArray *attachments =
      model ? model->GetDgnAttachmentsP() : nullptr;
  if (!attachments)
    return false;
  for (DgnAttachment *attachment : *attachments)
    if (DGNUtil::IsSelfReference(attachment))
      return true;
  return false;
}

} // namespace

// Must run before FillRecord and MakeModelInfo, since both read the unitInfo set here. File
// properties that already exist are kept.
void DGNAssembly::BeginPopulation(DgnModel *model) {
  UnitInfo unit;
  DGNGeometryUtil::GetModelUnitInfo(model, unit);
  unitInfo = unit;
  if (!fileProperties)
    fileProperties = std::make_unique<DGNFileProperties>();
  DGNUtil::GetModelLengthUnit(model, displayLengthUnit);
}

// Copies the assembly's current state, so a later change to attachment or unitInfo does not reach
// a record already filled.
void DGNAssembly::FillRecord(GeometryInfo &info) const {
  info.inSharedCell = inSharedCell;
  info.displayLengthUnit = displayLengthUnit;
  info.componentId = id;
  info.unitInfo = unitInfo;
  info.attachment = attachment;
}

void DGNAssembly::PopulateFromModel(DgnModel *model,
                                    const ClippedElementList &clippedElements,
                                    Transform *parentTransform,
                                    bool processAttachments,
                                    DgnModelRef *modelAttachment) {
  DGNProducerImpl *producer = DGNProducerImpl::Current();
  if (isRoot) {
    label = modelName;
    // The same condition guards RecordRootReference in ProcessReferenceAttachments, so roots and
    // their references are recorded together or not at all.
    if (!parentTransform && DGNUtil::IsMultiRootOption())
      DGNUtil::RecordRootModel(model);
  }
  BeginPopulation(model);
  if (auto record = DGNUtil::MakeModelInfo(model, unitInfo, isRoot))
    SetModelInfo(std::move(record));

  // Shared by the attachments, the element walk and the file component, and read by CreateLayers
  // at the end. It is declared outside the block below because the walk context holds a pointer to
  // it.
  LevelMemberMap levelMembers;
  // Set before FillRecord, which copies it into the record.
  attachment = modelAttachment;
  GeometryInfo info(false);
  FillRecord(info);

  // ProduceReferencedModel passes nest > 0 here: with nest 2 the referenced model's own
  // attachments are walked, with nest 0 only its elements are converted. This ends the recursion.
  if (processAttachments) {
    std::vector<DGNInstance *> instances;
    ProcessReferenceAttachments(model, id, instances, levelMembers,
                                modelAttachment, parentTransform);
    for (const DGNInstance *instance : instances)
      AddChild(AssemblyChildId(static_cast<const IInstance *>(instance)));
  }
  // One value steers both the walk and the file component below. If the two differed, elements
  // other than cells would be left out or converted twice.
  const bool selfReferenced = referencesItself(model);

  {
    LocaleHelper locale("");
    auto context = std::make_unique<WalkContext>(
        &levelMembers, &pendingSymbology, &pendingStyleSets);
    WalkModelElements(model, clippedElements, info, levelMembers,
                      parentTransform, selfReferenced, *context);
    // After a clipped walk the record still holds the last entry's values, say element 42 and
    // occurrence 2. Zeroing them keeps the merged geometry from being flushed under that entry.
    info.subElementId = 0;
    info.subIndex = 0;
    AddChildrenFromWalkContext(context.get(), &info, parentTransform);
    BuildOverridingPairs();
  }

  // Runs before the empty check because it adds an instance child, so a self-referencing model
  // without cells is not reported as empty.
  if (selfReferenced)
    CreateFileComponent(model, levelMembers, pendingSymbology,
                        pendingStyleSets);
  DGNUtil::CreateLayers(levelMembers, model, id, &layers, modelAttachment);
  if (children.empty())
    Util::AddFileException(producer ? producer->eventManager : nullptr,
                           ComponentRoleEnum::Producer, path,
                           FileException::FileErrorCodeEnum::NoContent);
}

void DGNAssembly::WalkModelElements(DgnModel *model,
                                    const ClippedElementList &clippedElements,
                                    GeometryInfo &info,
                                    LevelMemberMap &levelMembers,
                                    Transform *parentTransform,
                                    bool selfReferenced, WalkContext &context) {
  // The entries replace the model's own element list. The return after the loop holds even when no
  // entry was valid, so a clipped reference never falls back to the whole model.
  if (clippedElements.WalksEntries()) {
    info.elementIdStrategy = true;
    for (const ClippedElementEntry &entry : clippedElements) {
      if (!entry.element.IsValid())
        continue;
      info.subElementId = entry.elementId;
      info.subIndex = entry.occurrence;
      ProcessGraphicElement(&info, entry.element, model, levelMembers,
                            parentTransform, selfReferenced, &context);
    }
    return;
  }
  ElementRefList *graphics = model ? model->GetGraphicElementsP() : nullptr;
  if (!graphics)
    return;
  for (ElementRefP ref : *graphics) {
    const ElementHandle element(ref, model);
    if (element.IsValid())
      ProcessGraphicElement(&info, element, model, levelMembers,
                            parentTransform, selfReferenced, &context);
  }
}

void DGNAssembly::ProcessGraphicElement(
    GeometryInfo *info, const ElementHandle &element, DgnModel *model,
    LevelMemberMap &levelMembers, Transform *parentTransform,
    bool selfReferenced, WalkContext *context) {
  if (!info)
    return;
  // Has to come before any conversion: ConvertElement hands BuildElement the record but not the
  // element.
  info->BeginElement(element);
  const auto *cellQuery =
      dynamic_cast<const ICellQuery *>(element.GetHandler());
  // A handler without the cell interface, or a null one, gives a null query and takes the path
  // below. Label cells also go there and are converted like plain elements.
  if (cellQuery && !DGNElementUtil::IsLabelCell(element)) {
    const GeometryIdStrategy strategy(info->elementIdStrategy);
    ProcessCellElement(model, cellQuery, element, strategy, levelMembers,
                       pendingSymbology, pendingStyleSets, parentTransform,
                       true);
    ProcessDroppedElements(element, levelMembers, pendingSymbology,
                           pendingStyleSets, parentTransform);
    return;
  }
  // Tested after the cell branch, so that cells of a self-referencing model are still processed.
  if (selfReferenced || !context)
    return;
  const bool placed = DGNGeometryUtil::NeedsTransform(parentTransform, false,
                                                      modelIs3d(model), false);
  ConvertElement(*info, element, model, parentTransform, placed, *context);
}

void DGNAssembly::ConvertElement(GeometryInfo &info,
                                 const ElementHandle &element, DgnModel *model,
                                 Transform *parentTransform, bool placed,
                                 WalkContext &context) {
  // Only an element that needs placing and is no annotation is collected as geometry. An
  // annotation under a parent transform, like any unplaced element, is built as objects, with the
  // transform passed along.
  if (placed && !DGNElementUtil::IsAnnotationElement(element)) {
    GeometryList geometry;
    DGNGeometryUtil::CollectElementGeometry(model, parentTransform, element,
                                            &info, geometry, &context);
    AddGeometryChildren(geometry);
    return;
  }
  ObjectList results;
  DGNObjectBuilder::BuildElement(&context, &info, results, parentTransform);
  AddChildObjects(results);
}

// Call once the last element is converted, since any element may still add to a group, and before
// the context is destroyed. Without pending groups it adds nothing.
void DGNAssembly::AddChildrenFromWalkContext(WalkContext *context,
                                             GeometryInfo *info,
                                             const Transform *parentTransform) {
  if (!DGNObjectBuilder::HasPendingMergeGroups(context))
    return;
  GeometryList flushed;
  DGNObjectBuilder::FlushMergeGroups(context, info, parentTransform, flushed);
  AddGeometryChildren(flushed);
}

} // namespace Vesk
