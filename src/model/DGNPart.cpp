//===- DGNPart.cpp - A model or cell definition made of geometry ----------===//

#include "model/DGNPart.h"

#include "geometry/DGNElementUtil.h"
#include "geometry/DGNGeometryUtilElementGeometry.h"
#include "geometry/DGNGeometryUtilUnits.h"
#include "model/DGNCast.h"
#include "model/DGNUtil.h"
#include "model/DGNUtilExtensionData.h"
#include "model/DGNUtilIds.h"
#include "model/DGNUtilLayers.h"
#include "model/DGNUtilReferences.h"
#include "model/DGNUtilUnits.h"
#include "producer/DGNProducerImpl.h"

#include "vesk/api/LocaleHelper.h"
#include "vesk/api/StringUtil.h"
#include "vesk/api/Util.h"
#include "vesk/api/interfaces/IAnnotationCallout.h"
#include "vesk/api/interfaces/IGeometry.h"

using namespace Bentley;
using namespace Bentley::DgnPlatform;

namespace Vesk {

namespace {

// A null model counts as 2D, so its elements are never placed on account of a 3D model.
bool modelIs3d(DgnModel *model) { return model && model->Is3d(); }

// The context is given the addresses of the three maps, not copies, so whoever calls this keeps
// the maps alive for as long as the context; PopulateFromRootModel declares its own maps ahead of
// the context for that reason.
std::unique_ptr<WalkContext> newContext(LevelMemberMap &levelMembers,
                                        ContainmentMap &pendingSymbology,
                                        PendingStyleMap &pendingStyleSets) {
  return std::make_unique<WalkContext>(&levelMembers, &pendingSymbology,
                                       &pendingStyleSets);
}

} // namespace

// The label taken from the file name is provisional: PopulateFromRootModel replaces it with the
// model name when the part is a root.
DGNPart::DGNPart(const UTF16String &filePath, const UTF16String &model,
                 const UTF8String &objectId, bool isInSharedCell)
    : Base(objectId, StringUtil::ExtractFileNameNoExtension(filePath)),
      inSharedCell(isInSharedCell), path(filePath), modelName(model) {}

DGNPart::~DGNPart() = default;

const ::Vesk::FileProperties *DGNPart::FileProperties() const {
  return fileProperties.get();
}

void DGNPart::AddCameraId(const UTF8String &cameraId) {
  cameras.AddWithUniquenessCheck(cameraId);
}

void DGNPart::AddViewId(const UTF8String &viewId) {
  views.AddWithUniquenessCheck(viewId);
}

// Has to run before FillRecord, which copies the unit information and display length unit stored
// here into the walk's record.
void DGNPart::BeginWalk(DgnModel *model) {
  UnitInfo unit;
  DGNGeometryUtil::GetModelUnitInfo(model, unit);
  unitInfo = unit;
  if (!fileProperties)
    fileProperties = std::make_unique<DGNFileProperties>();
  DGNUtil::GetModelLengthUnit(model, displayLengthUnit);
}

// The attachment is left out: the two walks that have one set it on the record themselves.
void DGNPart::FillRecord(GeometryInfo &info) const {
  info.inSharedCell = inSharedCell;
  info.displayLengthUnit = displayLengthUnit;
  info.componentId = id;
  info.unitInfo = unitInfo;
}

void DGNPart::AddChildObjects(const ObjectList &objects) {
  for (IObject *object : objects) {
    // The callout test comes first, so an object that answers to both interfaces is added once,
    // with its callout id.
    if (const auto *callout = DGNCast<const IAnnotationCallout>(object))
      AddChild(PartChildId(callout));
    else if (const auto *geometry = DGNCast<const IGeometry>(object))
      AddChild(PartChildId(geometry));
  }
}

void DGNPart::AddGeometryChildren(const GeometryList &geometry) {
  for (const IGeometry *object : geometry)
    AddChild(PartChildId(object));
}

// Geometry held back for merging becomes children only here. The walks therefore call this after
// their last element and before WarnWhenEmpty; otherwise a part whose elements all went into merge
// groups would be reported as having no content.
void DGNPart::FlushMergeGroups(WalkContext &context, GeometryInfo &info,
                               const Transform *parentTransform) {
  if (!DGNObjectBuilder::HasPendingMergeGroups(&context))
    return;
  GeometryList flushed;
  DGNObjectBuilder::FlushMergeGroups(&context, &info, parentTransform, flushed);
  AddGeometryChildren(flushed);
}

// Only children count: a part that has layers, cameras or views but no child still gets the
// warning.
void DGNPart::WarnWhenEmpty() const {
  if (!children.empty())
    return;
  DGNProducerImpl *producer = DGNProducerImpl::Current();
  Util::AddFileException(producer ? producer->eventManager : nullptr,
                         ComponentRoleEnum::Producer, path,
                         FileException::FileErrorCodeEnum::NoContent);
}

// With viaProcessElement set, each element goes through ProcessElement, which may collect placed
// geometry; without it, every element goes straight to BuildElement.
void DGNPart::WalkGraphicElements(DgnModel *model, GeometryInfo &info,
                                  WalkContext &context,
                                  const Transform *parentTransform,
                                  bool viaProcessElement) {
  ElementRefList *graphics = model ? model->GetGraphicElementsP() : nullptr;
  if (!graphics)
    return;
  for (ElementRefP ref : *graphics) {
    ElementHandle element(ref, model);
    if (!element.IsValid())
      continue;
    if (viaProcessElement) {
      ProcessElement(&info, element, parentTransform, model, &context);
      continue;
    }
    // BuildElement receives no element handle of its own, so the record must be started on this
    // element first.
    info.BeginElement(element);
    ObjectList results;
    DGNObjectBuilder::BuildElement(&context, &info, results, parentTransform);
    AddChildObjects(results);
  }
}

void DGNPart::PopulateFromModel(DgnModel *model, LevelMemberMap &levelMembers,
                                ContainmentMap &pendingSymbology,
                                PendingStyleMap &pendingStyleSets) {
  BeginWalk(model);
  GeometryInfo info(false);
  FillRecord(info);
  std::unique_ptr<WalkContext> context =
      newContext(levelMembers, pendingSymbology, pendingStyleSets);
  {
    // The enclosing block ends the helper's lifetime right after the element loop, before the
    // merge groups are flushed.
    LocaleHelper locale("");
    WalkGraphicElements(model, info, *context, nullptr, false);
  }
  FlushMergeGroups(*context, info, nullptr);
  WarnWhenEmpty();
}

void DGNPart::PopulateFromCellChildren(
    DgnModel *model, const ElementHandle &cell,
    const GeometryIdStrategy &strategy, LevelMemberMap &levelMembers,
    ContainmentMap &pendingSymbology, PendingStyleMap &pendingStyleSets,
    const Transform *parentTransform, bool levelOverriddenByCell,
    bool defaultLevelVisible) {
  BeginWalk(model);
  GeometryInfo info(strategy.elementIdStrategy);
  FillRecord(info);
  info.levelOverriddenByCell = levelOverriddenByCell;
  info.defaultLevelVisible = defaultLevelVisible;
  // Uses whatever SetAttachment stored, so that call has to come before this walk.
  info.attachment = attachment;
  std::unique_ptr<WalkContext> context =
      newContext(levelMembers, pendingSymbology, pendingStyleSets);
  // Decided once for the whole cell, since the transform, the shared-cell flag and the model stay
  // the same for all its children.
  const bool placed = DGNGeometryUtil::NeedsTransform(
      parentTransform, inSharedCell, modelIs3d(model), false);
  {
    LocaleHelper locale("");
    for (ChildElemIter child(cell, ExposeChildrenReason::Query);
         child.IsValid(); child.ToNext()) {
      const ElementHandle element = child;
      info.BeginElement(element);
      // A dimension inside a shared cell definition adds no child to the part, whether or not a
      // transform applies.
      if (inSharedCell && DGNElementUtil::IsDimensionElement(element))
        continue;
      // Annotations go to BuildElement even in a placed cell; the parent transform is passed along
      // there as well.
      if (placed && !DGNElementUtil::IsAnnotationElement(element)) {
        GeometryList geometry;
        DGNGeometryUtil::CollectElementGeometry(model, parentTransform, element,
                                                &info, geometry, context.get());
        AddGeometryChildren(geometry);
        continue;
      }
      ObjectList results;
      DGNObjectBuilder::BuildElement(context.get(), &info, results,
                                     parentTransform);
      AddChildObjects(results);
    }
  }
  FlushMergeGroups(*context, info, parentTransform);
  WarnWhenEmpty();
}

void DGNPart::PopulateFromRootModel(DgnModel *model,
                                    const ClippedElementList &clippedElements,
                                    const Transform *parentTransform,
                                    DgnModelRef *modelAttachment) {
  if (isRoot) {
    label = modelName;
    // A root reached through a parent transform is not recorded, even with the multi-root option
    // on.
    if (!parentTransform && DGNUtil::IsMultiRootOption())
      DGNUtil::RecordRootModel(model);
  }
  // Comes before MakeModelInfo, which is handed the unit information this call stores.
  BeginWalk(model);
  if (auto record = DGNUtil::MakeModelInfo(model, unitInfo, isRoot))
    SetModelInfo(std::move(record));

  LevelMemberMap levelMembers;
  // Only an assembly reads containment lists (its instance paths).
  ContainmentMap pendingSymbology;
  pendingSymbology.recording = false;
  PendingStyleMap pendingStyleSets;
  GeometryInfo info(false);
  FillRecord(info);
  // Replaces any attachment set earlier, including with null.
  attachment = modelAttachment;
  info.attachment = modelAttachment;
  std::unique_ptr<WalkContext> context =
      newContext(levelMembers, pendingSymbology, pendingStyleSets);
  {
    LocaleHelper locale("");
    if (!clippedElements.WalksEntries()) {
      WalkGraphicElements(model, info, *context, parentTransform, true);
    } else {
      info.elementIdStrategy = true;
      for (const ClippedElementEntry &entry : clippedElements) {
        if (!entry.element.IsValid())
          continue;
        // Several entries may name one element, so the record carries the entry's id and
        // occurrence along with it.
        info.subElementId = entry.elementId;
        info.subIndex = entry.occurrence;
        const ElementHandle element = entry.element;
        ProcessElement(&info, element, parentTransform, model, context.get());
      }
    }
  }
  // The record still holds the id and occurrence of the last entry processed. With two entries of
  // which the second is invalid, those would be the first entry's values; zeroing them keeps
  // merged geometry from being flushed under a single entry's identity.
  if (DGNObjectBuilder::HasPendingMergeGroups(context.get())) {
    info.subElementId = 0;
    info.subIndex = 0;
    FlushMergeGroups(*context, info, parentTransform);
  }
  // Runs after the walk and the flush, because the level map it reads is filled through the
  // context while elements are converted.
  DGNUtil::CreateLayers(levelMembers, model, id, &layers, modelAttachment);
  WarnWhenEmpty();
}

// A null record makes this a no-op. With a null context, an element that takes the BuildElement
// path yields no children, but the record is still started and released.
void DGNPart::ProcessElement(GeometryInfo *info, const ElementHandle &element,
                             const Transform *parentTransform, DgnModel *model,
                             WalkContext *context) {
  if (!info)
    return;
  info->BeginElement(element);
  // Unlike the cell walk, the shared-cell flag plays no part in this choice: a 2D model's elements
  // go to BuildElement even under a parent transform.
  if (parentTransform && modelIs3d(model) &&
      !DGNElementUtil::IsAnnotationElement(element)) {
    GeometryList geometry;
    DGNGeometryUtil::CollectElementGeometry(model, parentTransform, element,
                                            info, geometry, context);
    AddGeometryChildren(geometry);
  } else if (context) {
    ObjectList results;
    DGNObjectBuilder::BuildElement(context, info, results, parentTransform);
    AddChildObjects(results);
  }
  info->element = ElementHandle();
}

} // namespace Vesk
