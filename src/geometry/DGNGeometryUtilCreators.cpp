//===- DGNGeometryUtilCreators.cpp - One geometry object from one element -===//

#include "geometry/DGNGeometryUtilCreators.h"

#include "geometry/DGNCurve.h"
#include "geometry/DGNGeometryUtilFilters.h"
#include "geometry/DGNGeometryUtilMergeGroups.h"
#include "geometry/DGNGeometryUtilUnits.h"
#include "geometry/DGNPoint.h"
#include "geometry/DGNPointCloud.h"
#include "model/DGNAttributeCollector.h"
#include "model/DGNObjectDisplayPriority.h"
#include "model/DGNRenderStyles.h"
#include "model/DGNRunCaches.h"
#include "model/DGNUtil.h"
#include "model/DGNUtilIds.h"
#include "model/DGNUtilLevels.h"
#include "producer/DGNProducerImpl.h"

#include "vesk/api/MathUtil.h"
#include "vesk/api/ObjectCollector.h"
#include "vesk/api/Vectors.h"

#include "DgnPlatform/DropGeometry.h"
#include "DgnPlatform/Handler.h"

#include <cstring>
#include <memory>

using namespace Bentley;
using namespace Bentley::DgnPlatform;

namespace Vesk {

namespace {

// Turns one element into one registered host object, and offers two standalone helpers for
// meshing. Each maker runs the same course: admit fills an Admission or refuses, the maker builds
// its object from that id and label, and finish registers the object and dresses it. A refusal at
// any step before finish leaves the caller's out pointer untouched. Filter picks which visibility
// test admit applies, and point clouds share the one for points. The compensation for the model's
// origin is cached per thread, so a run of elements with equal units shares one matrix.
enum class Filter { Curve, Point };

/// What admitting an element finds out: its symbology, whether it is
/// displayed, and the id and label its object gets.
struct Admission {
  // Read three times: for visibility in admit, then for the styles and the level in finish.
  DGNAttributeCollector symbology;
  bool displayed = false;
  UTF8String id;
  UTF16String label;
};

// Asks for the current producer on each call and gives null when there is none, so a caller must
// test the result or rely on an earlier test.
ObjectCollector *currentCollector() {
  DGNProducerImpl *producer = DGNProducerImpl::Current();
  return producer ? producer->Collector() : nullptr;
}

/// Collects the element's symbology, decides its visibility, applies the
/// curve or point filter and makes the object's id and label; false when
/// the element is left out (or nothing could own the object).
bool admit(const GeometryInfo &info, Filter filter,
           const Transform *parentTransform, Admission &out) {
  // Tested before anything else because finish uses the collector without a check of its own; each
  // maker has to pass through here first.
  if (!currentCollector())
    return false;
  const ElementHandle &element = info.element;
  out.symbology = DGNAttributeCollector::Collect(element);
  out.displayed = info.ElementGraphicAndDisplayed();
  // Visible serves the filter alone and is then dropped. The object later takes displayed as its
  // flag, so an undisplayed element that the filter lets through is registered but not shown.
  const bool visible = DGNUtil::IsElementVisible(
      element, out.symbology, out.displayed, info.levelOverriddenByCell,
      info.defaultLevelVisible, info.inSharedCell, info.attachment);
  const bool filteredOut = filter == Filter::Curve
                               ? DGNGeometryUtil::IsCurveFilteredOut(visible)
                               : DGNGeometryUtil::IsPointFilteredOut(visible);
  if (filteredOut)
    return false;
  // Id and label are made only after the filter has passed, so an element left out gets neither.
  DGNUtil::MakeGeometryIdFor(&info, parentTransform, out.id);
  out.label = info.ElementDescription();
  return true;
}

// An element without a model counts as not 3D; outside a shared cell its object then ignores the
// parent transform.
bool elementIs3d(const ElementHandle &element) {
  DgnModel *model = element.GetDgnModelP();
  return model && model->Is3d();
}

// Compares bit patterns, not values: 0.0 and -0.0 differ, while a NaN equals an identical NaN.
// Cached units therefore match only when they would feed exactly the same numbers into the matrix.
bool sameBits(double a, double b) {
  return std::memcmp(&a, &b, sizeof(double)) == 0;
}

bool sameUnits(const UnitInfo &a, const UnitInfo &b) {
  return sameBits(a.scale, b.scale) && sameBits(a.origin.X(), b.origin.X()) &&
         sameBits(a.origin.Y(), b.origin.Y()) &&
         sameBits(a.origin.Z(), b.origin.Z());
}

/// The origin compensation of a model's units, worked out once for the
/// units the elements of a walk share, and the matrix the objects placed by
/// it alone share (ShareTransform; null for the identity).
struct OriginCompensation {
  // False until the first computation, so that default units cannot match an entry that was never
  // filled.
  bool known = false;
  UnitInfo units;
  Matrix3d matrix;
  std::shared_ptr<const Matrix3d> shared;
};

// Holds one entry per thread: units A, A, B, A in turn compute the matrix three times. The
// returned reference is overwritten by the next call with other units on the same thread, so use
// it at once.
const OriginCompensation &originCompensation(const UnitInfo &units) {
  thread_local OriginCompensation last;
  OriginCompensation &kept = last;
  if (!kept.known || !sameUnits(kept.units, units)) {
    kept.units = units;
    kept.matrix = DGNGeometryUtil::OriginCompensationTransform(units);
    kept.shared =
        kept.matrix.IsIdentity() ? nullptr : ShareTransform(kept.matrix);
    kept.known = true;
  }
  return kept;
}

/// Gives \p object its local transform unless that is the identity: the
/// origin compensation outside a shared cell, composed with the parent
/// transform where one applies.
template <class Object>
void applyElementTransform(Object &object, const GeometryInfo &info,
                           const Transform *parentTransform,
                           bool withParentTransform) {
  // A parent transform counts only in a shared cell or a 3D model. In a 2D model outside a shared
  // cell the object gets the origin compensation alone, even when a parent transform was passed.
  const bool composed = withParentTransform && parentTransform &&
                        (info.inSharedCell || elementIs3d(info.element));
  if (!composed) {
    // Inside a shared cell no origin compensation is applied, so with nothing to compose the
    // object keeps the transform it was built with.
    if (info.inSharedCell)
      return;
    object.SetSharedTransform(originCompensation(info.unitInfo).shared);
    return;
  }
  // Stays at its default in a shared cell; elsewhere it starts from the compensation, which the
  // next step combines with the parent transform.
  Matrix3d m;
  if (!info.inSharedCell)
    m = originCompensation(info.unitInfo).matrix;
  m = DGNGeometryUtil::ElementLocalTransform(m, parentTransform, true, false);
  if (!m.IsIdentity())
    object.SetTransform(m);
}

DgnFile *elementFile(const ElementHandle &element) {
  DgnModel *model = element.GetDgnModelP();
  return model ? model->GetDgnFileP() : nullptr;
}

/// Registers a made object and gives it its styles, visible flag, transform
/// and level entry; returns it.
template <class Object>
Object *finish(std::unique_ptr<Object> made, GeometryInfo &info,
               const Admission &admission, LevelMemberMap &levelMembers,
               ContainmentMap &pendingSymbology,
               PendingStyleMap &pendingStyleSets,
               const Transform *parentTransform, bool skipFill,
               bool withParentTransform) {
  // The raw pointer is taken before release gives up ownership; the rest of the function works on
  // the object through it, so the collector must keep the object alive.
  Object *object = made.get();
  currentCollector()->AddObject(static_cast<IObject *>(made.release()));
  // Set before the styles are resolved, because a pending set is stored under this id.
  info.geometryId = object->Id();

  bool pending = false;
  std::shared_ptr<const IdSet> styles = ResolveSharedElementStyleSet(
      &info, admission.symbology, pendingSymbology, pending, skipFill);
  // Must come before the move below, which empties styles. A null set is stored as an empty one,
  // so the id still gets an entry.
  if (pending)
    StoreStyleSet(info.geometryId, styles ? *styles : IdSet(),
                  pendingStyleSets);
  object->SetSharedStyles(std::move(styles));

  object->SetVisible(admission.displayed);
  applyElementTransform(*object, info, parentTransform, withParentTransform);

  const std::uint32_t level =
      DGNUtil::FirstValidLevel(elementFile(info.element), admission.symbology);
  DGNUtil::AddIdToLevelMap(level, object->Id(), levelMembers);
  return object;
}

/// The pieces of a multi-line dropped with the multi-line option; false
/// when there are none.
bool dropMultiLine(const ElementHandle &element, ElementAgenda &pieces) {
  const Handler *handler = element.GetHandler();
  const DisplayHandler *display =
      handler ? handler->GetDisplayHandler() : nullptr;
  if (!display)
    return false;
  DropGeometryPtr drop = DropGeometry::Create();
  if (drop.IsNull())
    return false;
  drop->SetOptions(DropGeometry::OPTION_Mlines);
  // A nonzero status means the drop failed; a drop that succeeds without pieces is refused just
  // below.
  if (display->Drop(element, pieces, *drop) != 0)
    return false;
  return !pieces.IsEmpty();
}

} // namespace

void DGNGeometryUtil::CreateCurveObject(
    CurveVectorPtr curves, GeometryInfo *info, LevelMemberMap &levelMembers,
    ContainmentMap &pendingSymbology, PendingStyleMap &pendingStyleSets,
    DGNCurve *&out, const Transform *parentTransform, bool skipFill) {
  Admission admission;
  if (!info || !admit(*info, Filter::Curve, parentTransform, admission))
    return;
  auto curve =
      std::make_unique<DGNCurve>(curves, admission.id, admission.label,
                                 info->displayLengthUnit, info->unitInfo);
  out =
      finish(std::move(curve), *info, admission, levelMembers, pendingSymbology,
             pendingStyleSets, parentTransform, skipFill, true);
}

void DGNGeometryUtil::CreateDroppedCurveObject(
    GeometryInfo *info, LevelMemberMap &levelMembers,
    ContainmentMap &pendingSymbology, PendingStyleMap &pendingStyleSets,
    DGNCurve *&out, const Transform *parentTransform) {
  Admission admission;
  if (!info || !admit(*info, Filter::Curve, parentTransform, admission))
    return;
  ElementAgenda pieces;
  // The drop runs only after admission, so a filtered multi-line costs no drop.
  if (!dropMultiLine(info->element, pieces))
    return;
  auto curve =
      std::make_unique<DGNCurve>(pieces, admission.id, admission.label,
                                 info->displayLengthUnit, info->unitInfo);
  // The last two arguments keep the fill and leave the parent transform out of the placement,
  // though admit has already used that transform for the id.
  out =
      finish(std::move(curve), *info, admission, levelMembers, pendingSymbology,
             pendingStyleSets, parentTransform, false, false);
}

void DGNGeometryUtil::CreatePointObject(
    const DPoint3d &point, GeometryInfo *info, LevelMemberMap &levelMembers,
    ContainmentMap &pendingSymbology, PendingStyleMap &pendingStyleSets,
    DGNPoint *&out, const Transform *parentTransform) {
  Admission admission;
  if (!info || !admit(*info, Filter::Point, parentTransform, admission))
    return;
  auto made = std::make_unique<DGNPoint>(point, admission.id, &info->unitInfo,
                                         admission.label, 0);
  made->SetDisplayLengthUnit(info->displayLengthUnit);
  out =
      finish(std::move(made), *info, admission, levelMembers, pendingSymbology,
             pendingStyleSets, parentTransform, false, true);
}

void DGNGeometryUtil::CreatePointCloudObject(const bvector<DPoint3d> &points,
                                             GeometryInfo *info,
                                             LevelMemberMap &levelMembers,
                                             ContainmentMap &pendingSymbology,
                                             PendingStyleMap &pendingStyleSets,
                                             DGNPointCloud *&out,
                                             const Transform *parentTransform) {
  // Refused before admission, so an empty list neither collects symbology nor makes an id.
  if (points.empty())
    return;
  Admission admission;
  if (!info || !admit(*info, Filter::Point, parentTransform, admission))
    return;
  auto made = std::make_unique<DGNPointCloud>(points.data(), admission.id,
                                              points.size(), &info->unitInfo,
                                              admission.label);
  made->SetDisplayLengthUnit(info->displayLengthUnit);
  out =
      finish(std::move(made), *info, admission, levelMembers, pendingSymbology,
             pendingStyleSets, parentTransform, false, true);
}

void DGNGeometryUtil::SetFacetTolerances(IFacetOptionsPtr options,
                                         const DRange3d &range) {
  if (options.IsNull())
    return;
  const Vector diagonal(range.high.x - range.low.x, range.high.y - range.low.y,
                        range.high.z - range.low.z);
  // The chord tolerance grows with the geometry: a range of 3 by 4 by 12 has a diagonal of 13 and
  // gets 0.013.
  options->SetChordTolerance(diagonal.Len() * 0.001);
  options->SetAngleTolerance(MathUtil::kPI / 12.0);
  options->SetNormalsRequired(true);
}

// Tests run from the general to the special: an open region fails at once, and the fill is looked
// up only for a model treated as 2D.
bool DGNGeometryUtil::IsMeshCandidate(CurveVectorPtr curves,
                                      const ElementHandle &element) {
  if (!IsClosedRegion(curves, element))
    return false;
  if (!CurrentModelTreatedAs2d())
    return true;
  // Only needed as a place for the result; the answer is whether a solid fill exists, not its
  // colour.
  std::uint32_t color = 0;
  return GetSolidFillColor(element, color);
}

} // namespace Vesk
