//===- DGNAnnotationCallout.cpp - The callout of one annotation element ---===//

#include "geometry/DGNAnnotationCallout.h"

#include "geometry/DGNAnnotationCalloutElement.h"
#include "geometry/DGNGeometricSet.h"
#include "geometry/DGNPolygonMesh.h"
#include "geometry/NumberedId.h"
#include "geometry/ElementGraphicsProcessor.h"
#include "model/DGNAttributeCollector.h"
#include "model/DGNRenderStyles.h"
#include "model/DGNUtil.h"
#include "model/DGNUtilIds.h"
#include "model/DGNUtilLevels.h"
#include "model/GeometryInfo.h"
#include "producer/DGNProducerImpl.h"

#include "vesk/api/ObjectCollector.h"
#include "vesk/api/Options.h"
#include "vesk/api/interfaces/IGeometry.h"

#include "Geom/FacetOptions.h"

#include <limits>
#include <memory>
#include <vector>

using namespace Bentley::DgnPlatform;

namespace Vesk {

namespace {

/// The level of a callout none of whose records has one.
constexpr std::uint32_t kNoLevel = std::numeric_limits<std::uint32_t>::max();

/// Whether the host's filter leaves the annotation out.
bool isFilteredOut(bool visible) {
  // Without a current producer, or with one that has no filter options, nothing is filtered out.
  DGNProducerImpl *producer = DGNProducerImpl::Current();
  const FilterOptions *filter = producer ? producer->filterOptions : nullptr;
  if (!filter)
    return false;
  // WantPMI false drops visible annotations too. With WantPMI true and WantInvisiblePMI false,
  // only visible == false gives true.
  return !filter->WantPMI() || (!filter->WantInvisiblePMI() && !visible);
}

// The answer is also the stem of the ids Populate derives for the element and its pieces, so two
// callouts with equal ids would clash in those as well.
UTF8String calloutId(const GeometryInfo &info) {
  if (info.elementIdStrategy || info.element.GetReservedFlag() ||
      info.geometryId.IsEmpty()) {
    UTF8String id;
    DGNUtil::MakeGeometryId(&info, id);
    return id;
  }
  return info.geometryId;
}

} // namespace

// The id and the priority are inherited members, so they are assigned in the body. The label and
// the visibility are left to Populate.
DGNAnnotationCallout::DGNAnnotationCallout(const UTF8String &objectId,
                                           std::int64_t priority) {
  id = objectId;
  displayPriority = priority;
}

// The filter is asked before Populate, so an element it leaves out is never drawn. The unique_ptr
// owns the callout until it is registered, and each early return frees it.
DGNAnnotationCallout *DGNAnnotationCallout::Create(
    std::uint32_t order, GeometryInfo *info, LevelMemberMap &levelMembers,
    ContainmentMap &pendingSymbology, PendingStyleMap &pendingStyleSets,
    const Bentley::Transform *parentTransform) {
  if (!info || !DGNProducerImpl::CurrentCollector())
    return nullptr;
  const ElementHandle &element = info->element;
  const DGNAttributeCollector symbology =
      DGNAttributeCollector::Collect(element);
  const bool displayed = DGNUtil::IsGraphicAndDisplayed(element);
  const bool visible = DGNUtil::IsElementVisible(
      element, symbology, displayed, info->levelOverriddenByCell,
      info->defaultLevelVisible, info->inSharedCell, info->attachment);
  if (isFilteredOut(visible))
    return nullptr;

  // Stays 0 when the element's priority cannot be had.
  std::int64_t priority = 0;
  DGNUtil::GetDisplayPriority(element, priority,
                              static_cast<std::int32_t>(order));
  auto callout =
      std::make_unique<DGNAnnotationCallout>(calloutId(*info), priority);
  if (!callout->Populate(info, levelMembers, pendingSymbology, pendingStyleSets,
                         parentTransform))
    return nullptr;
  // Populate has already registered the callout's element, so the collector receives the element
  // first and the callout second.
  DGNProducerImpl::CurrentCollector()->AddObject(callout.get());
  return callout.release();
}

bool DGNAnnotationCallout::Populate(GeometryInfo *info,
                                    LevelMemberMap &levelMembers,
                                    ContainmentMap &pendingSymbology,
                                    PendingStyleMap &pendingStyleSets,
                                    const Bentley::Transform *parentTransform) {
  ObjectCollector *collector = DGNProducerImpl::CurrentCollector();
  if (!info || !collector)
    return false;
  const ElementHandle &element = info->element;
  ElementGraphicsProcessor processor(Bentley::IFacetOptions::CreateForCurves(),
                                     levelMembers, pendingSymbology,
                                     pendingStyleSets, nullptr);
  processor.Process(element, element.GetDgnModelP());
  // One record of either sort is enough to go on. The test stands before the label, the pending
  // symbology entry and the registration, so a false answer comes before any of these steps.
  if (processor.MeshRecordCount() == 0 && processor.CurveRecordCount() == 0)
    return false;

  DGNUtil::GetHandlerDescription(element, label);
  // An id of "A1" gives "A1element". The label has to be filled before this point, because the
  // element and the pieces are named from it.
  const UTF8String elementId = id + "element";
  auto calloutElement =
      std::make_unique<DGNAnnotationCalloutElement>(elementId, label);
  // Containment has two steps: the element is listed under the record's component, and the pieces
  // below carry the element's id as their component id.
  AppendToList(elementId, info->componentId, pendingSymbology);
  // The meshes and curves below are made with this same flag, so it must be set before them.
  visible = DGNUtil::IsGraphicAndDisplayed(element);

  // Negative means no level found yet, so level 0 counts as found. The first level met is kept:
  // mesh records with levels 7 and 9 give 7.
  std::int64_t level = -1;
  for (std::size_t i = 0; i < processor.MeshRecordCount(); ++i) {
    const MeshRecord *record = processor.MeshRecordAt(i);
    if (!record)
      continue;
    if (level < 0)
      level = record->level;
    // A copy, so that the caller's record keeps its own component id and geometry id.
    GeometryInfo piece(*info);
    piece.componentId = elementId;
    // The index counts skipped null records too: with a null record at 1, the ids end in _agm_0
    // and _agm_2.
    piece.geometryId = NumberedId(id, "_agm_", i);
    // Filled only because the call needs the argument; the child listed is the geometry the call
    // returns, and a null one is ignored.
    IObject *mesh = nullptr;
    calloutElement->AddGeometryChild(
        ElementGraphicsProcessor::CreatePolygonMeshObject(
            record, &piece, DGNGeometricSet::MeshName(label, i), visible,
            levelMembers, pendingSymbology, pendingStyleSets, parentTransform,
            mesh, displayPriority));
  }

  std::vector<CurveRecord *> curveRecords;
  // Curve records decide the level only when no mesh record gave one.
  for (std::size_t i = 0; i < processor.CurveRecordCount(); ++i) {
    CurveRecord *record = processor.CurveRecordAt(i);
    if (record && level < 0)
      level = record->level;
    curveRecords.push_back(record);
  }
  // One copy serves all the curves. Its geometry id is left as it was, since the callout's id is
  // passed as an argument of its own.
  GeometryInfo curvePiece(*info);
  curvePiece.componentId = elementId;
  std::vector<IGeometry *> curves;
  ElementGraphicsProcessor::CreateCurveObjects(
      DGNGeometricSet::GroupByColour(
          curveRecords,
          [](const CurveRecord &record) { return record.colour; }),
      &curvePiece, id, label, visible, levelMembers, pendingSymbology,
      pendingStyleSets, parentTransform, curves, displayPriority);
  // Curves are listed after the meshes, so with two mesh children the first curve is child 2.
  for (const IGeometry *curve : curves)
    calloutElement->AddGeometryChild(curve);

  // Looked up only now, after the calls above that are handed the same map have finished.
  std::vector<UTF8String> &members =
      levelMembers[level < 0 ? kNoLevel : static_cast<std::uint32_t>(level)];
  members.push_back(elementId);
  members.push_back(id);
  // The child id is made while the unique_ptr still holds the element; after release() get() would
  // answer null.
  AddChild(AnnotationCalloutChildId(calloutElement.get()));
  collector->AddObject(calloutElement.release());
  return true;
}

} // namespace Vesk
