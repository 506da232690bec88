//===- DGNCurveBuilder.cpp - Curves, points and point clouds --------------===//

#include "geometry/DGNCurveBuilder.h"

#include "geometry/DGNCurve.h"
#include "geometry/DGNElementUtilType.h"
#include "geometry/DGNGeometryUtilCreators.h"
#include "geometry/DGNPoint.h"
#include "geometry/DGNPointCloud.h"

using namespace Bentley;

namespace Vesk {

std::unique_ptr<DGNCurveBuilder> DGNCurveBuilder::Create(CurveVectorPtr curves,
                                                         bool skipFill) {
  return std::make_unique<DGNCurveBuilder>(0, std::move(curves), skipFill);
}

// Tests run from the most special case to the general one, and the first match returns, even when
// its maker left the pointer null; a failed point or cloud does not fall back to a curve.
IObject *DGNCurveBuilder::Make(GeometryInfo *info, LevelMemberMap &levelMembers,
                               ContainmentMap &pendingSymbology,
                               PendingStyleMap &pendingStyleSets,
                               const Transform *parentTransform) {
  DGNCurve *curve = nullptr;
  // Tested before the curves because a multi-line is built from info alone and may come with null
  // curves. A null info skips this case.
  if (info && DGNElementUtil::ElementType(info->element) ==
                  DGNElementUtil::MultiLineElementType) {
    DGNGeometryUtil::CreateDroppedCurveObject(
        info, levelMembers, pendingSymbology, pendingStyleSets, curve,
        parentTransform);
    if (curve && displayPriority != NoDisplayPriority)
      curve->SetDisplayPriority(displayPriority);
    return curve;
  }
  if (curves.IsNull())
    return nullptr;

  const ICurvePrimitive::CurvePrimitiveType single =
      curves->HasSingleCurvePrimitive();
  // An empty vector gives a null primitive, which rules out the point and point cloud cases and
  // leaves the vector to CreateCurveObject.
  const ICurvePrimitive *primitive =
      curves->empty() ? nullptr : curves->front().get();
  const DSegment3d *line = primitive ? primitive->GetLineCP() : nullptr;
  // The null test on line guards the comparison after it. A line from (1, 2, 0) to (1, 2, 0)
  // becomes a point; one whose ends differ goes on to the curve maker.
  if (single == ICurvePrimitive::CURVE_PRIMITIVE_TYPE_Line && line &&
      line->point[0].IsEqual(line->point[1])) {
    DGNPoint *point = nullptr;
    DGNGeometryUtil::CreatePointObject(line->point[0], info, levelMembers,
                                       pendingSymbology, pendingStyleSets,
                                       point, parentTransform);
    // The largest 64-bit value marks "none", so 0 and negative numbers are real priorities and are
    // passed on.
    if (point && displayPriority != NoDisplayPriority)
      point->SetDisplayPriority(displayPriority);
    return point;
  }
  const bvector<DPoint3d> *pointString =
      primitive ? primitive->GetPointStringCP() : nullptr;
  if (single == ICurvePrimitive::CURVE_PRIMITIVE_TYPE_PointString &&
      pointString) {
    DGNPointCloud *cloud = nullptr;
    DGNGeometryUtil::CreatePointCloudObject(*pointString, info, levelMembers,
                                            pendingSymbology, pendingStyleSets,
                                            cloud, parentTransform);
    if (cloud && displayPriority != NoDisplayPriority)
      cloud->SetDisplayPriority(displayPriority);
    return cloud;
  }
  // The only maker that receives skipFill; the other three cases ignore it.
  DGNGeometryUtil::CreateCurveObject(curves, info, levelMembers,
                                     pendingSymbology, pendingStyleSets, curve,
                                     parentTransform, skipFill);
  if (curve && displayPriority != NoDisplayPriority)
    curve->SetDisplayPriority(displayPriority);
  return curve;
}

void DGNCurveBuilder::Build(GeometryInfo *info, LevelMemberMap &levelMembers,
                            ContainmentMap &pendingSymbology,
                            PendingStyleMap &pendingStyleSets,
                            const Transform *parentTransform, ObjectList &out) {
  // A null result is not appended, so out grows by one object or stays as it was.
  if (IObject *made = Make(info, levelMembers, pendingSymbology,
                           pendingStyleSets, parentTransform))
    out.push_back(made);
}

} // namespace Vesk
