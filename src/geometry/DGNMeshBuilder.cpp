//===- DGNMeshBuilder.cpp - Polygon meshes of curves and merge groups -----===//

#include "geometry/DGNMeshBuilder.h"

#include "geometry/DGNCurveBuilder.h"
#include "geometry/DGNGeometryUtilCreators.h"
#include "geometry/DGNGeometryUtilFilters.h"
#include "geometry/DGNGeometryUtilUnits.h"
#include "geometry/DGNPolygonMesh.h"
#include "geometry/ElementGraphicsProcessor.h"
#include "model/DGNAttributeCollector.h"
#include "model/DGNObjectDisplayPriority.h"
#include "model/DGNRenderStyles.h"
#include "model/DGNUtil.h"
#include "model/DGNUtilIds.h"
#include "model/DGNUtilLevels.h"
#include "producer/DGNProducerImpl.h"

#include "vesk/api/ObjectCollector.h"
#include "vesk/api/Options.h"
#include "vesk/api/interfaces/IRenderStyle.h"

#include "DgnPlatform/DgnModel.h"
#include "Geom/PolyfaceConstruction.h"

#include <memory>

using namespace Bentley;
using namespace Bentley::DgnPlatform;

namespace Vesk {

namespace {

// An element without a model counts as not 3D, which in meshTransform leaves the parent transform
// out unless the element is in a shared cell.
bool elementIs3d(const ElementHandle &element) {
  DgnModel *model = element.GetDgnModelP();
  return model && model->Is3d();
}

DgnFile *elementFile(const ElementHandle &element) {
  DgnModel *model = element.GetDgnModelP();
  return model ? model->GetDgnFileP() : nullptr;
}

/// The mesh's place: the origin compensation outside shared cells, then the
/// full parent transform when one applies.
Matrix3d meshTransform(const GeometryInfo &info,
                       const Transform *parentTransform) {
  Matrix3d m;
  if (!info.inSharedCell)
    m = DGNGeometryUtil::OriginCompensationTransform(info.unitInfo);
  // The test also protects the compensation already in m, because ElementLocalTransform answers
  // the identity for a null parent. Outside shared cells, an element of a 2D model keeps m alone,
  // even when a parent transform is given.
  if (DGNGeometryUtil::NeedsTransform(parentTransform, info.inSharedCell,
                                      elementIs3d(info.element), false))
    m = DGNGeometryUtil::ElementLocalTransform(m, parentTransform, true, false);
  return m;
}

} // namespace

// Prepares a mesh without registering it. The level, the style set and its pending flag travel
// with it in the result, since the maps for levels and pending styles are not at hand here. A null
// record or a refused polyface gives a result whose mesh is empty.
PendingPolygonMesh
DGNMeshBuilder::MakePolygonMesh(PolyfaceHeaderPtr polyface, GeometryInfo *info,
                                ContainmentMap &pendingSymbology,
                                const Transform *parentTransform) {
  PendingPolygonMesh made;
  if (!info)
    return made;
  UTF8String id;
  DGNUtil::MakeGeometryIdFor(info, parentTransform, id);
  auto mesh = std::make_unique<DGNPolygonMesh>(id);
  const ElementHandle &element = info->element;
  // On refusal the unique_ptr frees the mesh, and the assignment of its id to the record further
  // down is not reached.
  if (!mesh->SetFromPolyface(polyface, element.GetDgnModelP(), info->unitInfo))
    return made;
  UTF16String label;
  DGNUtil::GetHandlerDescription(element, label);
  const bool displayed = DGNUtil::IsGraphicAndDisplayed(element);
  info->geometryId = mesh->Id();
  // Collected once and used twice, for the style set and for the level.
  const DGNAttributeCollector symbology =
      DGNAttributeCollector::Collect(element);
  made.styles = ResolveElementStyleSet(info, symbology, pendingSymbology,
                                       made.stylePending, false);
  made.level = DGNUtil::FirstValidLevel(elementFile(element), symbology);
  mesh->SetLabel(label);
  mesh->SetStyles(made.styles);
  mesh->SetVisible(displayed);
  mesh->SetDisplayLengthUnit(info->displayLengthUnit);
  mesh->SetTransform(meshTransform(*info, parentTransform));
  made.mesh = std::move(mesh);
  return made;
}

// Each failure path leaves polyface as it came in. Callers therefore pass an empty pointer and
// test it afterwards; one that still held an earlier mesh would look like a success.
void DGNMeshBuilder::CurveVectorToPolyface(CurveVectorPtr curveVector,
                                           PolyfaceHeaderPtr &polyface) {
  IFacetOptionsPtr options = IFacetOptions::Create();
  if (options.IsNull() || curveVector.IsNull())
    return;
  DRange3d range;
  curveVector->GetRange(range);
  // The tolerances depend on the extent of the curves, so the range is read first, and the options
  // are complete before the construction is created from them.
  DGNGeometryUtil::SetFacetTolerances(options, range);
  IPolyfaceConstructionPtr builder = IPolyfaceConstruction::Create(*options);
  if (builder.IsNull())
    return;
  builder->AddRegion(*curveVector);
  polyface = builder->GetClientMeshPtr();
}

// Follows the same contract as CurveVectorToPolyface: a null primitive returns before its range is
// read and leaves polyface unchanged.
void DGNMeshBuilder::SolidPrimitiveToPolyface(ISolidPrimitivePtr primitive,
                                              PolyfaceHeaderPtr &polyface) {
  if (primitive.IsNull())
    return;
  IFacetOptionsPtr options = IFacetOptions::Create();
  DRange3d range;
  primitive->GetRange(range);
  DGNGeometryUtil::SetFacetTolerances(options, range);
  if (options.IsNull())
    return;
  IPolyfaceConstructionPtr builder = IPolyfaceConstruction::Create(*options);
  if (builder.IsNull())
    return;
  builder->AddSolidPrimitive(*primitive);
  polyface = builder->GetClientMeshPtr();
}

// The tests run from general to specific. A missing record is refused outright, a missing producer
// or filter lets everything through, and a filter that wants no polygon meshes refuses even
// visible ones.
bool DGNMeshBuilder::IsFilteredOut(GeometryInfo *info) {
  if (!info)
    return true;
  DGNProducerImpl *producer = DGNProducerImpl::Current();
  const FilterOptions *filter = producer ? producer->filterOptions : nullptr;
  if (!filter)
    return false;
  if (!filter->WantPolygonMesh())
    return true;
  if (filter->WantInvisiblePolygonMesh())
    return false;
  // Only a filter that drops invisible meshes needs the element's
  // visibility, which takes a query of its properties.
  const ElementHandle &element = info->element;
  return !DGNUtil::IsElementVisible(
      element, DGNAttributeCollector::Collect(element),
      DGNUtil::IsGraphicAndDisplayed(element), info->levelOverriddenByCell,
      info->defaultLevelVisible, info->inSharedCell, info->attachment);
}

DGNPolygonMesh *DGNMeshBuilder::RegisterPolygonMesh(
    PolyfaceHeaderPtr polyface, GeometryInfo *info,
    LevelMemberMap &levelMembers, ContainmentMap &pendingSymbology,
    PendingStyleMap &pendingStyleSets, const Transform *parentTransform) {
  return ElementGraphicsProcessor::RegisterPolygonMeshObject(
      MakePolygonMesh(std::move(polyface), info, pendingSymbology,
                      parentTransform),
      levelMembers, pendingStyleSets);
}

// Takes ownership of mesh in every case. On failure it is deleted here, so the caller must not
// touch the pointer after false; on success it has been handed to the collector. The label comes
// from the group and the styles, visibility and level from the arguments, while the record
// supplies only the length unit and what the transform needs.
bool DGNMeshBuilder::FinishMergedMesh(DGNPolygonMesh *mesh, GeometryInfo *info,
                                      const CurveGroup &group, bool visible,
                                      const IdSet &styleSet, bool stylePending,
                                      PendingStyleMap &pendingStyleSets,
                                      const Transform *parentTransform,
                                      std::uint32_t level,
                                      LevelMemberMap &levelMembers) {
  DGNProducerImpl *producer = DGNProducerImpl::Current();
  if (!mesh || !info || !producer || !producer->Collector()) {
    delete mesh;
    return false;
  }
  producer->Collector()->AddObject(static_cast<IObject *>(mesh));
  mesh->SetLabel(group.label);
  mesh->SetStyles(styleSet);
  // Only a set still marked pending is stored under the mesh id for later; a resolved one is
  // already on the mesh.
  if (stylePending)
    StoreStyleSet(mesh->Id(), styleSet, pendingStyleSets);
  mesh->SetVisible(visible);
  mesh->SetDisplayLengthUnit(info->displayLengthUnit);
  mesh->SetTransform(meshTransform(*info, parentTransform));
  DGNUtil::AddIdToLevelMap(level, mesh->Id(), levelMembers);
  return true;
}

// Chooses one of three sources: the builder's own curves, a merge group or, failing both, the
// element's query interface. The first two append to out themselves and return early, so the
// display priority below applies only to the query result.
void DGNMeshBuilder::Build(GeometryInfo *info, LevelMemberMap &levelMembers,
                           ContainmentMap &pendingSymbology,
                           PendingStyleMap &pendingStyleSets,
                           const Transform *parentTransform, ObjectList &out) {
  if (IsCurveMode()) {
    BuildFromCurves(info, levelMembers, pendingSymbology, pendingStyleSets,
                    parentTransform, out);
    return;
  }
  if (IsMergeGroupMode()) {
    BuildFromGroup(info, levelMembers, pendingSymbology, pendingStyleSets,
                   parentTransform, out);
    return;
  }
  DGNPolygonMesh *mesh = nullptr;
  CreatePolygonMeshFromIQuery(info, levelMembers, pendingSymbology,
                              pendingStyleSets, mesh, parentTransform);
  if (!mesh)
    return;
  // The builder order number enters the priority only when the model is treated as 2D; otherwise
  // the mesh keeps the priority it was made with.
  if (CurrentModelTreatedAs2d()) {
    std::int64_t priority = 0;
    DGNUtil::GetDisplayPriority(info->element, priority,
                                static_cast<std::int32_t>(order));
    mesh->SetDisplayPriority(priority);
  }
  out.push_back(mesh);
}

void DGNMeshBuilder::BuildFromCurves(GeometryInfo *info,
                                     LevelMemberMap &levelMembers,
                                     ContainmentMap &pendingSymbology,
                                     PendingStyleMap &pendingStyleSets,
                                     const Transform *parentTransform,
                                     ObjectList &out) {
  PolyfaceHeaderPtr polyface;
  CurveVectorToPolyface(curves, polyface);
  // Curves that yield no facets end here, before the curve fallback below, so they add nothing to
  // out even in 2D.
  if (polyface.IsNull())
    return;
  DGNPolygonMesh *mesh = nullptr;
  // The filter concerns meshes only. A refused mesh leaves the pointer null, exactly as a failed
  // registration does, and both cases go on to the fallback.
  if (!IsFilteredOut(info))
    mesh = RegisterPolygonMesh(polyface, info, levelMembers, pendingSymbology,
                               pendingStyleSets, parentTransform);
  if (mesh) {
    out.push_back(mesh);
    return;
  }
  // Only a model treated as 2D gets the curves in place of the mesh; otherwise the element yields
  // nothing here.
  if (!CurrentModelTreatedAs2d())
    return;
  std::unique_ptr<DGNCurveBuilder> fallback =
      DGNCurveBuilder::Create(curves, true);
  fallback->Build(info, levelMembers, pendingSymbology, pendingStyleSets,
                  parentTransform, out);
}

// Facets each member of the group and appends it to one shared mesh. In 2D, a member the mesh
// refuses is built as a separate curve instead. The merged mesh is finished once, after the loop,
// and only if at least one member went in.
void DGNMeshBuilder::BuildFromGroup(GeometryInfo *info,
                                    LevelMemberMap &levelMembers,
                                    ContainmentMap &pendingSymbology,
                                    PendingStyleMap &pendingStyleSets,
                                    const Transform *parentTransform,
                                    ObjectList &out) {
  if (!info)
    return;
  const bool treatedAs2d = CurrentModelTreatedAs2d();
  const std::vector<CurveVectorPtr> members = group->curveVectors;
  // One model, that of the group's first element, serves every append; an empty element list gives
  // null.
  DgnModel *firstModel = group->elements.empty()
                             ? nullptr
                             : group->elements.front().GetDgnModelP();
  std::unique_ptr<DGNPolygonMesh> mesh;
  // Both maps are declared outside the loop, so one pair accompanies the mesh through all its
  // appends. Fresh maps for each member would lose what belongs to the earlier ones.
  DGNPolygonMesh::VertexMap vertexMap;
  DGNPolygonMesh::NormalMap normalMap;
  std::size_t appended = 0;
  for (std::size_t i = 0; i < members.size(); ++i) {
    PolyfaceHeaderPtr polyface;
    CurveVectorToPolyface(members[i], polyface);
    if (polyface.IsNull())
      continue;
    // Created at the first member that yields facets, so a group without any allocates no mesh. If
    // that member is then refused, the same mesh serves the next one.
    if (!mesh)
      mesh = std::make_unique<DGNPolygonMesh>(group->geometryId);
    // The priority list may be shorter than the member list, hence the index test. With three
    // members and two priorities, the third is appended with 0.
    const std::int64_t priority =
        treatedAs2d && i < group->displayPriorities.size()
            ? group->displayPriorities[i]
            : 0;
    if (mesh->AppendPolyface(polyface, priority, firstModel, vertexMap,
                             normalMap, info->unitInfo)) {
      ++appended;
      continue;
    }
    // The refused member is dropped when the model is not treated as 2D or when no element stands
    // at its index, because the fallback needs that element for the record.
    if (!treatedAs2d || i >= group->elements.size())
      continue;
    // The member stays a curve, built as its own element.
    const ElementHandle saved = info->element;
    // The record is lent to this member for the fallback build and restored right after it.
    // Without the restore, later members and the transform of the merged mesh would work from the
    // wrong element.
    info->element = group->elements[i];
    // A missing priority is passed as NoDisplayPriority rather than 0, so the curve builder can
    // tell it from a real priority of 0.
    DGNCurveBuilder fallback(0, members[i], true,
                             i < group->displayPriorities.size()
                                 ? group->displayPriorities[i]
                                 : DGNCurveBuilder::NoDisplayPriority);
    fallback.Build(info, levelMembers, pendingSymbology, pendingStyleSets,
                   parentTransform, out);
    info->element = saved;
  }
  // Counts accepted members, not created meshes: a mesh may exist although every append was
  // refused. It is then freed by its unique_ptr, while fallback curves already in out remain.
  if (appended == 0)
    return;
  IdSet styleSet;
  // The style comes from the group's key, not from a single element; without one the set stays
  // empty.
  if (key->renderStyle)
    styleSet.AddWithUniquenessCheck(key->renderStyle->Id());
  const bool visible = !group->elements.empty() &&
                       DGNUtil::IsGraphicAndDisplayed(group->elements.front());
  // Ownership must be given up before the call, because FinishMergedMesh deletes the mesh itself
  // on failure and a unique_ptr still holding it would delete it again. The raw pointer is used
  // afterwards only when the call answers true.
  DGNPolygonMesh *made = mesh.release();
  if (FinishMergedMesh(made, info, *group, visible, styleSet, key->stylePending,
                       pendingStyleSets, parentTransform, key->levelId,
                       levelMembers))
    out.push_back(made);
}

} // namespace Vesk
