//===- DGNGeometryUtilMergeGroups.cpp - Curve elements merged by symbology ===//

#include "geometry/DGNGeometryUtilMergeGroups.h"

#include "geometry/CurveKind.h"
#include "geometry/DGNCurve.h"
#include "geometry/DGNGeometryUtilCurveExtraction.h"
#include "geometry/DGNGeometryUtilFilters.h"
#include "geometry/DGNGeometryUtilUnits.h"
#include "geometry/DGNPoint.h"
#include "geometry/DGNPointCloud.h"
#include "model/DGNAttributeCollector.h"
#include "model/DGNObjectDisplayPriority.h"
#include "model/DGNRenderStyles.h"
#include "model/DGNUtil.h"
#include "model/DGNUtilIds.h"
#include "model/DGNUtilLevels.h"
#include "producer/DGNProducerImpl.h"

#include "vesk/api/ObjectCollector.h"
#include "vesk/api/interfaces/IRenderStyle.h"

#include "DgnPlatform/DgnFile.h"

#include <memory>

using namespace Bentley;
using namespace Bentley::DgnPlatform;

namespace Vesk {

namespace {

/// What an element brings to a merge group: its kind, label and curves.
struct Member {
  // None means the element joins no group. The insertion functions supply the curves;
  // prepareInsertion fills in the label and then the kind.
  std::int32_t kind = CurveKind::None;
  UTF16String label;
  CurveVectorPtr curves;
};

const ICurvePrimitive *firstPrimitive(const CurveVectorPtr &curves) {
  // A null and an empty vector both give null, which the tests below accept. The result is a
  // borrowed pointer that is valid only while the curves hold the primitive.
  if (curves.IsNull() || curves->empty())
    return nullptr;
  return curves->front().get();
}

bool isZeroLengthLine(const ICurvePrimitive *primitive) {
  // GetLineCP gives null for any primitive that is not a line, so other curves count as not
  // zero-length.
  const DSegment3d *line = primitive ? primitive->GetLineCP() : nullptr;
  return line && line->point[0].IsEqual(line->point[1]);
}

bool isCircle(const ICurvePrimitive *primitive) {
  const DEllipse3d *arc = primitive ? primitive->GetArcCP() : nullptr;
  return arc && arc->IsCircular();
}

bool isSinglePointString(const CurveVectorPtr &curves) {
  const ICurvePrimitive *first = firstPrimitive(curves);
  return first && curves->size() == 1 &&
         first->GetCurvePrimitiveType() ==
             ICurvePrimitive::CURVE_PRIMITIVE_TYPE_PointString;
}

/// The curve kind of the element by its type name (in member.label); may
/// change the label, or the curves of a multi-line. CurveKind::None for a
/// name outside the table.
std::int32_t curveKindOf(Member &member, const ElementHandle &element,
                         bool treatedAs2d) {
  // The name may refer to the label's own text, so each branch that changes the label returns
  // without reading the name again.
  const std::u16string &name = member.label.Str();
  if (name == u"Line") {
    if (!isZeroLengthLine(firstPrimitive(member.curves)))
      return CurveKind::Line;
    // The label matters later: singlePointOf accepts only "Point". A lone zero-length line
    // therefore becomes a DGNPoint in 3D, but with its "Line" label kept it becomes a
    // DGNPointCloud when treated as 2D.
    if (!treatedAs2d)
      member.label = UTF16String(u"Point");
    return CurveKind::Point;
  }
  if (name == u"Line String")
    return CurveKind::Line;
  if (name == u"Ellipse") {
    if (isCircle(firstPrimitive(member.curves)))
      member.label = UTF16String(u"Circle");
    return CurveKind::Ellipse;
  }
  if (name == u"Arc")
    return CurveKind::Arc;
  if (name == u"Bspline Curve")
    return CurveKind::BsplineCurve;
  if (name == u"Complex Shape")
    return CurveKind::ComplexShape;
  if (name == u"Complex Chain")
    return CurveKind::ComplexChain;
  if (name == u"Shape")
    return CurveKind::Shape;
  if (name == u"Point" || name == u"Point Cloud")
    return CurveKind::Point;
  if (name == u"Point String") {
    // Only a vector with exactly one primitive, itself a point string, stays a point; anything
    // else, null curves included, is handled as a line string.
    if (isSinglePointString(member.curves))
      return CurveKind::Point;
    member.label = UTF16String(u"Line String");
    return CurveKind::Line;
  }
  if (name == u"Grouped Hole")
    return CurveKind::GroupedHole;
  if (name == u"Associative Region")
    return CurveKind::AssociativeRegion;
  if (name == u"Multi-Line") {
    // The curves passed in are replaced, so a multi-line needs none on entry. After a failed drop
    // the new vector is empty but not null, and the element still passes the null test in
    // prepareInsertion.
    member.curves = CurveVector::Create(CurveVector::BOUNDARY_TYPE_Open);
    DGNGeometryUtil::DropToCurveVector(element, member.curves);
    return CurveKind::MultiLine;
  }
  if (name == u"Curve")
    return CurveKind::Curve;
  return CurveKind::None;
}

DgnFile *elementFile(const ElementHandle &element) {
  DgnModel *model = element.GetDgnModelP();
  return model ? model->GetDgnFileP() : nullptr;
}

const IRenderStyle *firstRenderStyle(const IdSet &styleIds) {
  DGNProducerImpl *producer = DGNProducerImpl::Current();
  // Only the first style of the set is loaded; a set without styles, or a first id that is not a
  // render style, gives null.
  if (!producer || !producer->Collector() || styleIds.IsEmpty())
    return nullptr;
  return dynamic_cast<const IRenderStyle *>(producer->Load(styleIds.At(0)));
}

/// What both insertions share up to the key: the element's kind and label,
/// the filter, its geometry id and the key itself; false when the element
/// joins no group. \p member holds the curves on entry.
bool prepareInsertion(GeometryInfo &info, bool treatedAs2d,
                      ContainmentMap &pendingSymbology,
                      const Transform *parentTransform, Member &member,
                      CurveGroupKey &key) {
  const ElementHandle &element = info.element;
  const DGNAttributeCollector symbology =
      DGNAttributeCollector::Collect(element);
  // The label has to be set before curveKindOf, which reads the type name from it and may then
  // replace it.
  member.label = DGNGeometryUtil::ElementTypeName(&info);
  member.kind = curveKindOf(member, element, treatedAs2d);
  // The curves are tested after curveKindOf because a multi-line gets its curves only there.
  if (member.kind == CurveKind::None || member.curves.IsNull())
    return false;

  // Closed serves twice: it picks the mesh options in the filter and becomes part of the key.
  const bool closed = DGNGeometryUtil::IsClosedRegion(member.curves, element);
  const bool visible = DGNUtil::IsElementVisible(
      element, symbology, DGNUtil::IsGraphicAndDisplayed(element),
      info.levelOverriddenByCell, info.defaultLevelVisible, info.inSharedCell,
      info.attachment);
  if (DGNGeometryUtil::IsGeometryFilteredOut(member.kind, closed, visible))
    return false;

  UTF8String geometryId;
  DGNUtil::MakeGeometryIdFor(&info, parentTransform, geometryId);
  // Stored in info as well, since newGroup takes the group's id from there.
  info.geometryId = geometryId;

  bool pending = false;
  key.styleIds = ResolveElementStyleSet(&info, symbology, pendingSymbology,
                                        pending, false);
  key.levelId = DGNUtil::FirstValidLevel(elementFile(element), symbology);
  key.curveKind = member.kind;
  key.closed = closed;
  // For 3D elements these two fields keep the values the key starts with. The fill colour itself
  // is dropped; only whether there is a solid fill enters the key.
  if (treatedAs2d) {
    std::uint32_t fillColor = 0;
    key.solidFilled = GetSolidFillColor(element, fillColor);
    key.canConvert = info.canConvertToCurveVector;
  }
  key.renderStyle = firstRenderStyle(key.styleIds);
  key.stylePending = pending;
  // A key is stored only when its element opens a group; later members just look it up. The stored
  // id thus stays that of the group's first element.
  key.firstGeometryId = geometryId;
  return true;
}

CurveGroup newGroup(const GeometryInfo &info, const Member &member) {
  CurveGroup group;
  group.label = member.label;
  group.geometryId = info.geometryId;
  group.visible = info.elementVisible;
  // The group shares the vector with the caller through the counted pointer. In 3D,
  // mergeInto3dGroup later adds other members' curves to this same vector.
  group.curveVectors.push_back(member.curves);
  group.elements.push_back(info.element);
  return group;
}

/// The name of a 3D group once \p member has joined it.
UTF16String setName(const Member &member) {
  // The name is built from the joining member, not from the group's label, so " Set" is never
  // appended twice. Two line strings give "Line Set", two circles "Ellipse Set" and two shapes
  // "Shape Set".
  switch (member.kind) {
  case CurveKind::Line:
    return UTF16String(u"Line Set");
  case CurveKind::Point:
    return UTF16String(u"Point Set");
  case CurveKind::Ellipse:
    return UTF16String(u"Ellipse Set");
  default:
    return member.label + UTF16String(u" Set");
  }
}

void mergeInto3dGroup(CurveGroup &group, const CurveGroupKey &key,
                      const Member &member, const ElementHandle &element) {
  // Closed members keep a vector each, so three closed shapes give three vectors. Three open arcs
  // give one: the first arc's vector, with the other two added to it. A group without a usable
  // first vector takes the new one as a separate entry.
  if (key.closed || group.curveVectors.empty() ||
      group.curveVectors.front().IsNull()) {
    group.curveVectors.push_back(member.curves);
  } else if (key.curveKind == CurveKind::Point) {
    // A point brings only its first primitive. With empty curves it adds none, yet its element is
    // still listed in the group below.
    if (!member.curves->empty())
      group.curveVectors.front()->Add(member.curves->front());
  } else {
    group.curveVectors.front()->Add(member.curves);
  }
  group.label = setName(member);
  group.elements.push_back(element);
}

ObjectCollector *currentCollector() {
  DGNProducerImpl *producer = DGNProducerImpl::Current();
  return producer ? producer->Collector() : nullptr;
}

/// The start point of the group's single point, when its first primitive is
/// a line.
bool singlePointOf(const CurveGroup &group, DPoint3d &point) {
  // The label test is what rules out merged 3D points: two of them still share one vector, but
  // mergeInto3dGroup has renamed the group to "Point Set".
  if (group.label.Str() != u"Point" || group.curveVectors.size() != 1)
    return false;
  const ICurvePrimitive *first = firstPrimitive(group.curveVectors.front());
  const DSegment3d *line = first ? first->GetLineCP() : nullptr;
  if (!line)
    return false;
  // Written only on success; on every false return the caller's point is untouched.
  point = line->point[0];
  return true;
}

/// Completes the object made of a group: gives it the group's render style,
/// visibility, display unit and local transform, registers it and hands it
/// out, keeps its style set when the style is to be resolved again, and
/// files its id under the group's level.
template <class Object>
void finishGroupObject(std::unique_ptr<Object> made, const GeometryInfo &info,
                       const CurveGroupKey &key, const CurveGroup &group,
                       bool needsTransform, const Transform *parentTransform,
                       LevelMemberMap &levelMembers,
                       std::vector<IGeometry *> &out,
                       PendingStyleMap &pendingStyleSets) {
  IdSet styles;
  if (key.renderStyle)
    styles.AddWithoutUniquenessCheck(key.renderStyle->Id());
  made->SetVisible(group.visible);
  made->SetStyles(styles);
  made->SetDisplayLengthUnit(info.displayLengthUnit);

  Matrix3d m;
  // In a shared cell no origin compensation is applied and m keeps its default value.
  if (!info.inSharedCell)
    m = DGNGeometryUtil::OriginCompensationTransform(info.unitInfo);
  // The compensation goes in as input, so it must be computed before this step. The result
  // replaces m rather than being set beside it.
  if (needsTransform)
    m = DGNGeometryUtil::ElementLocalTransform(m, parentTransform,
                                               key.canConvert, false);
  if (!m.IsIdentity())
    made->SetTransform(m);

  // From here the raw pointer goes to both the output list and the collector, so everything above
  // is set while the unique_ptr still owns the object.
  Object *object = made.release();
  out.push_back(object);
  // The collector is used without a null test; CreateCurveGroupObjects has made that test before
  // it gets here.
  currentCollector()->AddObject(static_cast<IObject *>(object));
  // Without a loaded render style nothing is stored, even if the style is pending. The entry is
  // filed under the id of the group's first element.
  if (key.stylePending && key.renderStyle)
    StoreStyleSet(key.firstGeometryId, styles, pendingStyleSets);
  DGNUtil::AddIdToLevelMap(key.levelId, group.geometryId, levelMembers);
}

} // namespace

bool DGNGeometryUtil::IsCurveMergeEnabled() {
  DGNProducerImpl *producer = DGNProducerImpl::Current();
  // No producer, or one without options, means that curves are not merged.
  if (!producer || !producer->options)
    return false;
  return producer->options->MergeCurveStrategyType() ==
         MergeCurveStrategyEnum::MergeBySymbology;
}

void DGNGeometryUtil::AddToCurveGroup2d(std::uint32_t order, GeometryInfo *info,
                                        CurveGroupMap *groups,
                                        ContainmentMap &pendingSymbology,
                                        const Transform *parentTransform) {
  if (!info || !groups)
    return;
  Member member;
  // The result may be null; prepareInsertion then rejects the element, unless it is a multi-line,
  // which makes its own curves.
  member.curves = ElementToCurveVectorGuarded(info);
  CurveGroupKey key;
  if (!prepareInsertion(*info, true, pendingSymbology, parentTransform, member,
                        key))
    return;

  // The caller's order goes into the priority query, and the result is kept per element, not in
  // the key, so elements of different priority can share a group.
  std::int64_t priority = 0;
  DGNUtil::GetDisplayPriority(info->element, priority,
                              static_cast<std::int32_t>(order));

  auto found = groups->find(key);
  if (found == groups->end()) {
    // The group is complete, priority included, before key and group are moved into the map;
    // neither may be read afterwards.
    CurveGroup group = newGroup(*info, member);
    group.displayPriorities.push_back(priority);
    groups->emplace(std::move(key), std::move(group));
    return;
  }
  CurveGroup &group = found->second;
  // The three lists grow together, so entry i of each belongs to the same element. Unlike in 3D,
  // curves are never joined into the first vector and the label stays that of the first element.
  group.curveVectors.push_back(member.curves);
  group.elements.push_back(info->element);
  group.displayPriorities.push_back(priority);
}

void DGNGeometryUtil::AddToCurveGroup3d(GeometryInfo *info,
                                        CurveVectorPtr curves,
                                        CurveGroupMap *groups,
                                        ContainmentMap &pendingSymbology,
                                        const Transform *parentTransform) {
  if (!info || !groups)
    return;
  Member member;
  member.curves = std::move(curves);
  CurveGroupKey key;
  if (!prepareInsertion(*info, false, pendingSymbology, parentTransform, member,
                        key))
    return;

  auto found = groups->find(key);
  if (found == groups->end()) {
    // No priority is added on the 3D path, so displayPriorities stays as the new group had it.
    groups->emplace(std::move(key), newGroup(*info, member));
    return;
  }
  mergeInto3dGroup(found->second, found->first, member, info->element);
}

void DGNGeometryUtil::CreateCurveGroupObjects(
    GeometryInfo *info, const CurveGroupKey &key, CurveGroup &group,
    bool needsTransform, const Transform *parentTransform,
    LevelMemberMap &levelMembers, std::vector<IGeometry *> &out,
    PendingStyleMap &pendingStyleSets) {
  // The empty test guards the front() call below, and the collector test covers finishGroupObject.
  if (!info || !currentCollector() || group.elements.empty())
    return;
  // The caller's info is changed and keeps the group's first element after the call. Units and the
  // shared-cell flag are still read from info as passed in, not from the group.
  info->element = group.elements.front();

  DPoint3d point;
  if (key.curveKind == CurveKind::Point && singlePointOf(group, point)) {
    // A single point takes the first stored priority when the model is treated as 2D and one
    // exists, otherwise 0.
    const std::int64_t priority =
        CurrentModelTreatedAs2d() && !group.displayPriorities.empty()
            ? group.displayPriorities.front()
            : 0;
    finishGroupObject(std::make_unique<DGNPoint>(point, group.geometryId,
                                                 &info->unitInfo, group.label,
                                                 priority),
                      *info, key, group, needsTransform, parentTransform,
                      levelMembers, out, pendingStyleSets);
    return;
  }
  // Points that singlePointOf refused end here: merged sets, groups with several vectors, and a
  // single point whose first primitive is not a line.
  if (key.curveKind == CurveKind::Point) {
    finishGroupObject(std::make_unique<DGNPointCloud>(
                          group.curveVectors, group.geometryId, &info->unitInfo,
                          group.label, group.displayPriorities),
                      *info, key, group, needsTransform, parentTransform,
                      levelMembers, out, pendingStyleSets);
    return;
  }
  auto curve = std::make_unique<DGNCurve>(
      &group.curveVectors, group.geometryId, group.label,
      info->displayLengthUnit, info->unitInfo, group.displayPriorities);
  info->geometryId = group.geometryId;
  // Both calls must come before the move below, which leaves curve empty and hands the object to
  // the collector.
  curve->SetSourceElements(group.elements);
  curve->CollectSegmentProperties();
  finishGroupObject(std::move(curve), *info, key, group, needsTransform,
                    parentTransform, levelMembers, out, pendingStyleSets);
}

} // namespace Vesk
