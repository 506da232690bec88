//===- ClippedReferenceFilter.cpp - What a reference clip keeps -----------===//

#include "model/ClippedReferenceFilter.h"

#include "geometry/DGNElementUtilType.h"
#include "geometry/DGNGeometryUtilCurveExtraction.h"
#include "model/DGNAttributeCollector.h"
#include "model/DGNElementHeader.h"
#include "model/DGNUtilLevels.h"
#include "model/GeometryInfo.h"

#include "DgnPlatform/DraftingElementSchema.h"
#include "DgnPlatform/DropGeometry.h"
#include "DgnPlatform/Handler.h"

#include <algorithm>

using namespace Bentley;
using namespace Bentley::DgnPlatform;

namespace Vesk {

namespace {

/// Cells are taken apart, and complex elements dropped, down to this depth.
constexpr std::uint32_t kMaxClassifyDepth = 8;

using DGNElementUtil::CellHeaderElementType;
using DGNElementUtil::DimensionElementType;
using DGNElementUtil::SharedCellInstanceElementType;
using DGNElementUtil::TextElementType;
using DGNElementUtil::TextNodeElementType;

/// The argument pairs of the clip-boundary query, in the order tried.
constexpr bool kBoundaryPairs[4][2] = {
    {false, false}, {true, false}, {false, true}, {true, true}};

// The corners are those of a box and a plane's inside is a half-space, so eight corners outside
// put the whole box outside.
bool allOutside(const ClipPlane &plane, const DPoint3d corners[8]) {
  return std::none_of(corners, corners + 8, [&](const DPoint3d &corner) {
    return plane.IsPointInside(corner, false);
  });
}

/// Some plane of each convex set has every corner outside.
bool separatedFromSets(const ClipPlaneSet &sets, const DPoint3d corners[8]) {
  // The sets form a union, so the box must be clear of each one. This is a sufficient test only: a
  // box lying diagonally off a set's corner can be clear of it without any single plane proving
  // it. With no sets at all the answer is true.
  return std::all_of(
      sets.begin(), sets.end(), [&](const ConvexClipPlaneSet &set) {
        return std::any_of(set.begin(), set.end(), [&](const ClipPlane &plane) {
          return allOutside(plane, corners);
        });
      });
}

/// Every corner lies in one convex set.
bool withinOneSet(const ClipPlaneSet &sets, const DPoint3d corners[8]) {
  // Convexity makes the corners enough, but all of them must lie in the same set. A box spanning
  // two adjoining sets gives false even where the two together cover it, and the element then goes
  // on to the finer steps.
  return std::any_of(
      sets.begin(), sets.end(), [&](const ConvexClipPlaneSet &set) {
        return std::all_of(corners, corners + 8, [&](const DPoint3d &corner) {
          return set.IsPointInside(corner);
        });
      });
}

/// The range is proved to lie apart from what the clip keeps.
bool rangeSeparatedFromClip(const ClipVector &clip, const DPoint3d corners[8]) {
  // The primitives act together, so one that removes the range settles it. A mask keeps what lies
  // outside its planes, which is why the two tests swap; a null primitive proves nothing.
  return std::any_of(
      clip.begin(), clip.end(), [&](const ClipPrimitivePtr &primitive) {
        if (primitive.IsNull())
          return false;
        const ClipPlaneSet &sets = *primitive->GetClipPlanes();
        return primitive->IsMask() ? withinOneSet(sets, corners)
                                   : separatedFromSets(sets, corners);
      });
}

/// The range is proved to lie inside what the clip keeps.
bool rangeWithinClip(const ClipVector &clip, const DPoint3d corners[8]) {
  // The mirror image of the test above: each primitive must keep the range, and a null one sets no
  // limit.
  return std::all_of(
      clip.begin(), clip.end(), [&](const ClipPrimitivePtr &primitive) {
        if (primitive.IsNull())
          return true;
        const ClipPlaneSet &sets = *primitive->GetClipPlanes();
        return primitive->IsMask() ? separatedFromSets(sets, corners)
                                   : withinOneSet(sets, corners);
      });
}

// Masks are passed over, so a clip made up only of masks yields null, and ClassifyClippedElement
// then does not try to cut curves.
const ClipPlaneSet *firstBoundaryPlanes(const ClipVector &clip) {
  for (const ClipPrimitivePtr &primitive : clip)
    if (primitive.IsValid() && !primitive->IsMask() &&
        primitive->GetClipPlanes() && !primitive->GetClipPlanes()->empty())
      return primitive->GetClipPlanes();
  return nullptr;
}

// Falls back to the union of the primitives' own ranges, which can only be too large and so
// rejects no element wrongly. If no primitive has a range the result is null, and the caller turns
// the range test off.
DRange3d clipRangeOf(const ClipVector &clip) {
  DRange3d range;
  if (clip.GetRange(range, nullptr) && !range.IsNull())
    return range;
  range = DRange3d::NullRange();
  for (const ClipPrimitivePtr &primitive : clip) {
    DRange3d own;
    if (primitive.IsValid() && primitive->GetRange(own, nullptr, false) &&
        !own.IsNull())
      range.Extend(own);
  }
  return range;
}

bool isVisible(const ElementHandle &element) {
  DGNAttributeCollector symbology = DGNAttributeCollector::Collect(element);
  return DGNUtil::IsElementVisible(element, symbology,
                                   DGNUtil::IsGraphicAndDisplayed(element),
                                   false, false, false, nullptr);
}

CurveVectorPtr curvesOf(const ElementHandle &element) {
  GeometryInfo info;
  info.element = element;
  return DGNGeometryUtil::ElementToCurveVectorGuarded(&info);
}

/// Cuts the element's curves by the clip into new elements (or keeps the
/// element when all of its curves are inside); false when its curves cannot
/// be cut (the element then goes on to be dropped).
bool clipCurves(const ElementHandle &element, ClipClassifyContext &context,
                std::uint64_t id) {
  CurveVectorPtr curves = curvesOf(element);
  // The clip is applied in the parent's coordinates, so the curves go there first and the pieces
  // come back through fromParent before they become elements.
  if (curves.IsNull() || !curves->TransformInPlace(context.toParent))
    return false;
  bvector<CurveVectorPtr> pieces;
  bool whole = false;
  if (!context.clip->ClipCurveVector(*curves, pieces, &whole))
    return false;
  // Recording the original rather than a rebuilt copy lets a persistent element keep its own id
  // and occurrence 0.
  if (whole) {
    RecordClippedElement(context, element, id);
    return true;
  }
  for (CurveVectorPtr &piece : pieces) {
    if (!piece->TransformInPlace(context.fromParent))
      continue;
    EditElementHandle made;
    if (DraftingElementSchema::ToElement(made, *piece, &element, context.is3d,
                                         context.model) == SUCCESS &&
        made.IsValid())
      RecordClippedElement(context, made, id);
  }
  // Also true when no piece was recorded. The cut itself worked, and false would send the element
  // on to be dropped or kept whole.
  return true;
}

/// Drops a complex element one level and classifies its pieces; false when
/// it does not drop.
bool classifyDropped(const ElementHandle &element, DisplayHandler &display,
                     ClipClassifyContext &context, std::uint32_t depth,
                     std::uint64_t id) {
  DropGeometryPtr options = DropGeometry::Create();
  options->SetOptions(DropGeometry::OPTION_Complex);
  options->SetSolidsOptions(1);
  ElementAgenda agenda;
  if (display.Drop(element, agenda, *options) != SUCCESS || agenda.empty())
    return false;
  // The pieces carry the id of the element they came from, and the deeper level bounds the
  // recursion.
  for (const EditElementHandle &piece : agenda)
    ClassifyClippedElement(piece, context, depth + 1, id);
  return true;
}

} // namespace

ClippedElementList CollectClippedReferenceElements(DgnAttachment *attachment,
                                                   DgnModel *model) {
  // An empty list with clipApplied false stands for the whole model, so an unclipped reference, or
  // one whose clip cannot be built, is converted in full.
  if (!attachment || !model || !attachment->IsClipped())
    return ClippedElementList();
  ClipClassifyContext context;
  if (!CreateAttachmentClipVector(attachment, context.clip, nullptr))
    return ClippedElementList();
  context.toParent = attachment->GetTransformToParent(false);
  // Without an inverse the pieces could not be brought back to the model's coordinates, so curves
  // are then not cut at all.
  context.hasInverse = context.fromParent.InverseOf(context.toParent);
  // Done before firstBoundaryPlanes and the containment tests, which read the primitives' planes.
  context.clip->ParseClipPlanes();
  context.is3d = model->Is3d();
  context.model = model;
  // Set before the element list is fetched, so that a model without one yields "nothing survived"
  // rather than "everything".
  context.entries.clipApplied = true;

  ElementRefList *graphics = model->GetGraphicElementsP();
  if (!graphics)
    return std::move(context.entries);
  context.planes = firstBoundaryPlanes(*context.clip);
  context.clipRange = clipRangeOf(*context.clip);
  context.hasClipRange = !context.clipRange.IsNull();
  for (ElementRefP ref : *graphics)
    ClassifyClippedElement(ElementHandle(ref, model), context, 0, 0);
  // entries is a member of a local, which a plain return would copy; hence the explicit move.
  return std::move(context.entries);
}

// Tries three sources in turn: the attachment's boundary query, its clip element, then its stored
// clip points. Go by the return value, not by clip, which can be non-null after a failed
// AppendShape.
bool CreateAttachmentClipVector(DgnAttachment *attachment, ClipVectorPtr &clip,
                                Viewport *viewport) {
  if (!attachment || !attachment->IsClipped())
    return false;
  clip = nullptr;
  for (const auto &pair : kBoundaryPairs) {
    try {
      attachment->GetClipBoundaries(clip, viewport, pair[0], pair[1]);
    } catch (...) {
      // Only a query that throws leads to the next pair. One that returns without a clip ends the
      // loop, so if the first pair throws and the second finds nothing, the last two are not
      // tried.
      continue;
    }
    if (clip.IsValid())
      return true;
    break;
  }
  if (const ElementId clipElement = attachment->GetClipElementId()) {
    const ElementHandle element(clipElement, attachment->GetDgnModelP());
    if (attachment->GetDgnModelP() && element.IsValid()) {
      clip = ClipVector::CreateFromElement(element, attachment->GetDgnModelP(),
                                           viewport, ClipVolumePass::Maximum,
                                           nullptr, true);
      if (clip.IsValid())
        return true;
    }
  }
  if (attachment->GetClipPointCount() == 0)
    return false;
  const bvector<DPoint2d> points = attachment->GetClipPoints();
  const Transform rotation = Transform::From(attachment->GetClipRotMatrix());
  const double back = attachment->GetBackClipDepth();
  const double front = attachment->GetFrontClipDepth();
  clip = ClipVector::Create();
  return ClipVector::AppendShape(clip, points.data(), points.size(), false,
                                 attachment->HasBackClip() ? &back : nullptr,
                                 attachment->HasFrontClip() ? &front : nullptr,
                                 &rotation, false) == SUCCESS;
}

// Runs from cheap tests to costly ones: reject by range, reject if hidden, keep if wholly inside,
// then open cells, cut curves, drop complex elements. What none of these settles is kept whole.
void ClassifyClippedElement(const ElementHandle &element,
                            ClipClassifyContext &context, std::uint32_t depth,
                            std::uint64_t parentId) {
  // A persistent element goes by its own id and a piece by that of its source: pieces dropped from
  // element 500 are all recorded under 500. A handle that is neither persistent nor has a
  // descriptor is ignored.
  std::uint64_t id = 0;
  if (element.IsPersistent())
    id = element.GetElementId();
  else if (element.GetElementDescrCP())
    id = parentId;
  else
    return;
  Handler *handler = element.GetHandler();
  DisplayHandler *display = handler ? handler->GetDisplayHandler() : nullptr;
  if (!display)
    return;
  DRange3d range;
  if (display->CalcElementRange(element, range, &context.toParent) != SUCCESS)
    return;
  if (context.hasClipRange && !range.IntersectsWith(context.clipRange, 2))
    return;
  DPoint3d corners[8];
  range.Get8Corners(corners);
  const ClipPlaneContainment containment =
      context.clip->ClassifyPointContainment(corners, 8, false);
  // Corners alone do not prove a box outside. With a clip from 40 to 60 and a box from 0 to 100 on
  // each axis, all eight corners are outside, yet the box contains the clip. No single plane has
  // every corner outside, so rangeSeparatedFromClip returns false and the element goes on.
  if (containment == ClipPlaneContainment::StronglyOutside &&
      rangeSeparatedFromClip(*context.clip, corners))
    return;
  // Comes before cells are opened, so a hidden cell takes its children with it. Pieces with
  // element id 0 are not tested.
  if (element.GetElementId() != 0 && !isVisible(element))
    return;
  // Corners may lie inside through different convex sets with a gap between them, so
  // rangeWithinClip must confirm it before the element is kept uncut.
  if (containment == ClipPlaneContainment::StronglyInside &&
      rangeWithinClip(*context.clip, corners)) {
    RecordClippedElement(context, element, id);
    return;
  }

  std::uint16_t type = 0;
  DGNElementHeader::ReadType(element, type);
  if (type == CellHeaderElementType && depth < kMaxClassifyDepth) {
    bool anyChild = false;
    for (ChildElemIter child(element, ExposeChildrenReason::Query);
         child.IsValid(); child.ToNext()) {
      anyChild = true;
      ClassifyClippedElement(child, context, depth + 1, id);
    }
    // Only a cell with no children is recorded itself. One whose children were all rejected adds
    // nothing.
    if (!anyChild)
      RecordClippedElement(context, element, id);
    return;
  }
  if (context.planes && context.hasInverse &&
      type != SharedCellInstanceElementType && clipCurves(element, context, id))
    return;
  // Text and dimensions that could not be cut stay whole instead of falling apart into pieces;
  // shared cell instances are neither cut nor dropped. The depth limit ends the recursion for
  // elements that keep yielding droppable pieces.
  if (depth < kMaxClassifyDepth && type != TextElementType &&
      type != TextNodeElementType && type != DimensionElementType &&
      type != SharedCellInstanceElementType &&
      classifyDropped(element, *display, context, depth, id))
    return;
  // The last resort keeps the element whole, even though parts of it may reach beyond the clip.
  RecordClippedElement(context, element, id);
}

void RecordClippedElement(ClipClassifyContext &context,
                          const ElementHandle &element, std::uint64_t id) {
  if (element.IsPersistent()) {
    context.entries.push_back({element, element.GetElementId(), 0});
    return;
  }
  // The count runs per source id through the whole walk, so pieces from nested drops continue the
  // series: three pieces of element 500 get 1, 2 and 3, and 0 stays reserved for persistent
  // elements.
  const std::uint32_t occurrence = ++context.pieceCounts[id];
  context.entries.push_back({element, id, occurrence});
}

} // namespace Vesk
