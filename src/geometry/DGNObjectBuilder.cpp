//===- DGNObjectBuilder.cpp - Builders and the build entry ----------------===//

#include "geometry/DGNObjectBuilder.h"

#include "geometry/DGNAnnotationBuilder.h"
#include "geometry/DGNBrepBuilder.h"
#include "geometry/DGNCurveBuilder.h"
#include "geometry/DGNElementUtil.h"
#include "geometry/DGNElementUtilType.h"
#include "geometry/DGNGeometricSetBuilder.h"
#include "geometry/DGNGeometryUtilCreators.h"
#include "geometry/DGNGeometryUtilCurveExtraction.h"
#include "geometry/DGNGeometryUtilFilters.h"
#include "geometry/DGNGeometryUtilMergeGroups.h"
#include "geometry/DGNHandlerQueries.h"
#include "geometry/DGNMeshBuilder.h"
#include "model/DGNObjectDisplayPriority.h"

#include "DgnPlatform/Handler.h"

using namespace Bentley;
using namespace Bentley::DgnPlatform;

namespace Vesk {

namespace {

/// BuilderOrderCounter: process-wide, never reset.
std::uint32_t builderOrderCounter = 0;

// Create asks this only after the BRep query has failed, so an element that answers both kinds
// goes to the brep builder.
bool answersSurfaceQueries(const HandlerQueries &queries) {
  return queries.Answers(HandlerQuery::Mesh) ||
         queries.Answers(HandlerQuery::SolidPrimitive) ||
         queries.Answers(HandlerQuery::BsplineSurface);
}

/// Files the element of \p info in a merge group (rules 8 and 9 with merging
/// on). \p curves are the element's curves, extracted already (3D only).
void joinMergeGroup(WalkContext &context, GeometryInfo *info, bool treatedAs2d,
                    const CurveVectorPtr &curves,
                    const Transform *parentTransform) {
  // The 2D branch takes an order number although no builder is made, so merged elements advance
  // the same counter as builders do. The 3D branch takes none and passes the curves instead.
  if (treatedAs2d)
    DGNGeometryUtil::AddToCurveGroup2d(
        DGNObjectBuilder::TakeOrderNumber(), info, &context.curveGroups,
        *context.pendingSymbology, parentTransform);
  else
    DGNGeometryUtil::AddToCurveGroup3d(info, curves, &context.curveGroups,
                                       *context.pendingSymbology,
                                       parentTransform);
}

} // namespace

DGNObjectBuilder::~DGNObjectBuilder() = default;

std::uint32_t DGNObjectBuilder::TakeOrderNumber() {
  // Increments first, so the first number handed out is 1 and 0 stays free for builders created
  // without an order.
  return ++builderOrderCounter;
}

std::uint32_t DGNObjectBuilder::LastOrderNumber() {
  return builderOrderCounter;
}

std::unique_ptr<DGNObjectBuilder>
DGNObjectBuilder::Create(WalkContext *context, GeometryInfo *info,
                         const Transform *parentTransform) {
  if (!info)
    return nullptr;
  const ElementHandle &element = info->element;
  const Handler *handler = element.GetHandler(MissingHandlerPermissions::None);
  // Elements refused here have not taken an order number, so they leave no gap in the sequence.
  if (!handler || DGNGeometryUtil::HasInvalidRange(element))
    return nullptr;
  // Tested before the handler queries, so an annotation element whose handler also answers a
  // surface query still gets the annotation builder.
  if (DGNElementUtil::IsAnnotationElement(*info))
    return std::make_unique<DGNAnnotationBuilder>(TakeOrderNumber());

  const bool treatedAs2d = CurrentModelTreatedAs2d();
  const HandlerQueries queries = HandlerQueries::Of(handler);
  if (queries.Answers(HandlerQuery::BRep))
    return std::make_unique<DGNBrepBuilder>();
  if (answersSurfaceQueries(queries))
    return std::make_unique<DGNMeshBuilder>(TakeOrderNumber());

  const std::uint16_t type = DGNElementUtil::ElementType(element);
  if (type == DGNElementUtil::ExtendedElementType) {
    // Checked before TakeOrderNumber, so a skipped element uses up no number.
    if (DGNGeometryUtil::IsSkippedAsInvisible(info))
      return nullptr;
    return std::make_unique<DGNGeometricSetBuilder>(TakeOrderNumber());
  }

  // A null context makes this false, which is what allows the merging branches below to
  // dereference context without another test.
  const bool merging = context && DGNGeometryUtil::IsCurveMergeEnabled();
  // Handled ahead of the general curve path because missing curves do not rule out a multi-line:
  // it joins a group, or gets a curve builder, even with a null curve vector.
  if (type == DGNElementUtil::MultiLineElementType) {
    if (!merging)
      return std::make_unique<DGNCurveBuilder>(0, CurveVectorPtr(), false);
    CurveVectorPtr curves;
    if (!treatedAs2d)
      curves = DGNGeometryUtil::ElementToCurveVectorGuarded(info);
    joinMergeGroup(*context, info, treatedAs2d, curves, parentTransform);
    return nullptr;
  }

  // Extraction also runs for 2D merging, where the curves themselves are not passed on; a null
  // result still keeps the element out of the groups.
  CurveVectorPtr curves = DGNGeometryUtil::ElementToCurveVectorGuarded(info);
  if (curves.IsNull())
    return nullptr;
  if (merging) {
    joinMergeGroup(*context, info, treatedAs2d, curves, parentTransform);
    // Null here means the element has been filed in context->curveGroups, not refused; its objects
    // appear only when FlushMergeGroups runs.
    return nullptr;
  }
  if (DGNGeometryUtil::IsMeshCandidate(curves, element))
    return std::make_unique<DGNMeshBuilder>(curves);
  return std::make_unique<DGNCurveBuilder>(0, curves, false);
}

bool DGNObjectBuilder::BuildElement(WalkContext *context, GeometryInfo *info,
                                    ObjectList &out,
                                    const Transform *parentTransform) {
  if (!context)
    return true;
  std::unique_ptr<DGNObjectBuilder> builder =
      Create(context, info, parentTransform);
  // No builder means either that nothing is to be made or that the element joined a merge group;
  // the return value does not tell these apart, nor whether out has grown.
  if (builder)
    builder->Build(info, *context->levelMembers, *context->pendingSymbology,
                   *context->pendingStyleSets, parentTransform, out);
  return true;
}

bool DGNObjectBuilder::HasPendingMergeGroups(const WalkContext *context) {
  return context && !context->curveGroups.empty();
}

} // namespace Vesk
