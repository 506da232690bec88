//===- ElementGraphicsProcessorCreators.cpp - Objects from records --------===//

#include "geometry/ElementGraphicsProcessor.h"

#include "geometry/DGNCurve.h"
#include "geometry/DGNGeometryUtilCreators.h"
#include "geometry/DGNGeometryUtilCurveExtraction.h"
#include "geometry/DGNGeometryUtilUnits.h"
#include "geometry/DGNPointCloud.h"
#include "geometry/DGNPolygonMesh.h"
#include "model/DGNObjectDisplayPriority.h"
#include "model/DGNRenderStyles.h"
#include "model/DGNUtilLevels.h"
#include "producer/DGNProducerImpl.h"

#include "vesk/api/ObjectCollector.h"
#include "vesk/api/StringUtil.h"

#include "DgnPlatform/DgnModel.h"

#include <memory>

using namespace Bentley;
using namespace Bentley::DgnPlatform;

namespace Vesk {

namespace {

/// The process-wide point-cloud counter: zero when the library loads,
/// never reset.
std::uint32_t pointCloudCounter = 0;

// Null when no producer is current or the producer has no collector; the functions below then make
// no curve object and register no mesh.
ObjectCollector *currentCollector() {
  DGNProducerImpl *producer = DGNProducerImpl::Current();
  return producer ? producer->Collector() : nullptr;
}

// An element without a model counts as not 3D, which is then what placeInOwner passes to
// NeedsTransform.
bool elementIs3d(const ElementHandle &element) {
  DgnModel *model = element.GetDgnModelP();
  return model && model->Is3d();
}

/// Starting from \p m: the origin compensation unless in a shared cell, then
/// the parent transform when one applies.
Matrix3d placeInOwner(Matrix3d m, const GeometryInfo &info,
                      const Transform *parentTransform) {
  // The compensation has to come before the parent transform, because ElementLocalTransform works
  // on the matrix as it stands at that point. Geometry inside a shared cell skips this step and
  // keeps its coordinates uncompensated here.
  if (!info.inSharedCell) {
    const Matrix3d compensation =
        DGNGeometryUtil::OriginCompensationTransform(info.unitInfo);
    if (!compensation.IsIdentity())
      m.Transform(compensation);
  }
  if (DGNGeometryUtil::NeedsTransform(parentTransform, info.inSharedCell,
                                      elementIs3d(info.element), false))
    m = DGNGeometryUtil::ElementLocalTransform(
        m, parentTransform, info.canConvertToCurveVector, true);
  return m;
}

/// Where each record of a colour group goes.
struct SortedRecords {
  std::vector<CurveVectorPtr> curves;
  bvector<DPoint3d> points;
};

// Moves the record's curves by its own transform, then files them as curves or as loose points.
// The curves are changed in place, so a record must be sorted only once: a second pass would apply
// the transform again.
void sortRecord(CurveRecord &record, SortedRecords &sorted) {
  CurveVectorPtr &curves = record.curves;
  curves->TransformInPlace(record.transform);
  const ICurvePrimitive *first =
      curves->empty() ? nullptr : curves->front().get();
  switch (curves->HasSingleCurvePrimitive()) {
  case ICurvePrimitive::CURVE_PRIMITIVE_TYPE_Line: {
    const DSegment3d *line = first ? first->GetLineCP() : nullptr;
    // A line whose ends are equal has no length and is drawn as a point: (5,5,0) to (5,5,0) adds
    // one point (5,5,0) to the group's cloud, while (5,5,0) to (6,5,0) stays a curve.
    if (line && line->point[0].IsEqual(line->point[1]))
      sorted.points.push_back(line->point[0]);
    else
      sorted.curves.push_back(curves);
    return;
  }
  case ICurvePrimitive::CURVE_PRIMITIVE_TYPE_PointString: {
    if (const bvector<DPoint3d> *points =
            first ? first->GetPointStringCP() : nullptr)
      sorted.points.insert(sorted.points.end(), points->begin(), points->end());
    return;
  }
  case ICurvePrimitive::CURVE_PRIMITIVE_TYPE_LineString:
    // A line string with out-of-range coordinates is left out altogether; it goes neither to the
    // curves nor to the points.
    if (first &&
        !DGNGeometryUtil::HasOutOfRangeCoordinates(first->GetLineStringCP()))
      sorted.curves.push_back(curves);
    return;
  default:
    sorted.curves.push_back(curves);
    return;
  }
}

} // namespace

// Makes at most one point cloud and one curve object for each colour group, appending the cloud
// first. On return info->componentId has its old value, but info->geometryId holds the id of the
// last curve object made.
void ElementGraphicsProcessor::CreateCurveObjects(
    const CurveGroups &groups, GeometryInfo *info, const UTF8String &parentId,
    const UTF16String &parentLabel, bool visible, LevelMemberMap &levelMembers,
    ContainmentMap &pendingSymbology, PendingStyleMap &pendingStyleSets,
    const Transform *parentTransform, std::vector<IGeometry *> &out,
    std::int64_t displayPriority) {
  if (!info)
    return;
  // Advances only when a curve object is about to be made, so the ids have no gaps: if the first
  // of three groups holds only points, the other two get "_agc_0" and "_agc_1".
  int curveIndex = 0;
  for (const auto &[colour, records] : groups) {
    if (records.empty())
      continue;
    SortedRecords sorted;
    for (CurveRecord *record : records)
      if (record && record->curves.IsValid())
        sortRecord(*record, sorted);

    const UTF8String componentId = info->componentId;
    // Counted for each group that has records, even if no cloud results, so cloud numbers may
    // skip. With componentId "12" and the counter reaching 7, the cloud is made under "12-7-"; the
    // saved id is put back right after the call.
    ++pointCloudCounter;
    info->componentId = componentId + "-" +
                        StringUtil::FromSizet(pointCloudCounter, "%llu") + "-";
    DGNPointCloud *cloud = nullptr;
    DGNGeometryUtil::CreatePointCloudObject(sorted.points, info, levelMembers,
                                            pendingSymbology, pendingStyleSets,
                                            cloud, parentTransform);
    info->componentId = componentId;
    if (cloud)
      out.push_back(cloud);

    ObjectCollector *collector = currentCollector();
    // Tested only after the cloud has been handled, so a group holding nothing but points still
    // delivers its cloud.
    if (sorted.curves.empty() || !collector)
      continue;
    const UTF8String id =
        parentId + "_agc_" + StringUtil::FromInt(curveIndex++);
    auto curve = std::make_unique<DGNCurve>(
        &sorted.curves, id, parentLabel, info->displayLengthUnit,
        info->unitInfo, std::vector<std::int64_t>{displayPriority});
    // The plain pointer is taken before release() empties the unique_ptr, since the object is
    // still filled in after the collector has received it.
    DGNCurve *made = curve.get();
    collector->AddObject(static_cast<IObject *>(curve.release()));
    made->SetVisible(visible);
    made->SetDisplayLengthUnit(info->displayLengthUnit);
    // Starts from identity because sortRecord has already applied each record's transform to the
    // curves. Meshes differ: their record transform goes into the matrix.
    made->SetTransform(placeInOwner(
        TransformToMatrix3d(Transform::FromIdentity(), info->unitInfo), *info,
        parentTransform));
    // Set before the style lookup, which receives info.
    info->geometryId = id;
    // The first record speaks for the whole group: its colour, transparency and level apply to the
    // one object, whatever level later records have.
    const CurveRecord &first = *records.front();
    bool pending = false;
    const IdSet styles = ResolveElementStyleSetFromColor(
        info, first.colour, first.transparency,
        static_cast<std::uint32_t>(first.level), pendingSymbology, pending);
    made->SetStyles(styles);
    if (pending)
      StoreStyleSet(made->Id(), styles, pendingStyleSets);
    DGNUtil::AddIdToLevelMap(static_cast<std::uint32_t>(first.level),
                             made->Id(), levelMembers);
    out.push_back(made);
  }
}

// Builds and styles the mesh without touching the collector, the level map or the pending style
// sets; RegisterPolygonMeshObject does that part. Until then the returned value owns the mesh, and
// a null mesh in it means nothing was made.
PendingPolygonMesh ElementGraphicsProcessor::MakePolygonMeshObject(
    const MeshRecord *record, GeometryInfo *info, const UTF16String &label,
    bool visible, ContainmentMap &pendingSymbology,
    const Transform *parentTransform, std::int64_t displayPriority) {
  PendingPolygonMesh made;
  if (!record || !info)
    return made;
  auto mesh = std::make_unique<DGNPolygonMesh>(info->geometryId);
  // Leaving here, before the style lookup, keeps a failed conversion from passing through
  // pendingSymbology.
  if (!mesh->SetFromPolyface(record->mesh, info->element.GetDgnModelP(),
                             info->unitInfo))
    return made;
  if (CurrentModelTreatedAs2d())
    mesh->SetDisplayPriority(displayPriority);
  mesh->SetLabel(label);
  mesh->SetVisible(visible);
  mesh->SetDisplayLengthUnit(info->displayLengthUnit);
  mesh->SetTransform(
      placeInOwner(TransformToMatrix3d(record->transform, info->unitInfo),
                   *info, parentTransform));
  made.styles = ResolveElementStyleSetFromColor(
      info, record->colour, record->transparency,
      static_cast<std::uint32_t>(record->level), pendingSymbology,
      made.stylePending);
  mesh->SetStyles(made.styles);
  made.level = static_cast<std::uint32_t>(record->level);
  made.mesh = std::move(mesh);
  return made;
}

// Takes the mesh over by value: without a collector it is destroyed along with the argument, and
// neither map gains an entry.
DGNPolygonMesh *ElementGraphicsProcessor::RegisterPolygonMeshObject(
    PendingPolygonMesh made, LevelMemberMap &levelMembers,
    PendingStyleMap &pendingStyleSets) {
  ObjectCollector *collector = currentCollector();
  if (!made.mesh || !collector)
    return nullptr;
  DGNPolygonMesh *mesh = made.mesh.get();
  collector->AddObject(static_cast<IObject *>(made.mesh.release()));
  if (made.stylePending)
    StoreStyleSet(mesh->Id(), made.styles, pendingStyleSets);
  DGNUtil::AddIdToLevelMap(made.level, mesh->Id(), levelMembers);
  return mesh;
}

DGNPolygonMesh *ElementGraphicsProcessor::CreatePolygonMeshObject(
    const MeshRecord *record, GeometryInfo *info, const UTF16String &label,
    bool visible, LevelMemberMap &levelMembers,
    ContainmentMap &pendingSymbology, PendingStyleMap &pendingStyleSets,
    const Transform *parentTransform, IObject *&out,
    std::int64_t displayPriority) {
  // This early return leaves out as the caller had it; past this point out is overwritten, with
  // null when the mesh could not be made or registered.
  if (!record || !info)
    return nullptr;
  DGNPolygonMesh *mesh = RegisterPolygonMeshObject(
      MakePolygonMeshObject(record, info, label, visible, pendingSymbology,
                            parentTransform, displayPriority),
      levelMembers, pendingStyleSets);
  out = mesh;
  return mesh;
}

} // namespace Vesk
