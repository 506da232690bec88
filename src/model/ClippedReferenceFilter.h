//===- ClippedReferenceFilter.h - What a reference clip keeps -------------===//
//
// A clipped reference attachment shows only what lies inside its clip. The
// reference walk collects, before the referenced model is walked, the
// elements and pieces that survive the clip (ClippedElementEntry.h), and the
// walk of the model's part or assembly converts those instead of the model's
// element list:
//
//   each element's range (under the attachment's transform to its parent,
//   in whose coordinates the clip lies) is tested against the clip's range
//   in x and y, then its eight corners against the clip:
//     separated from the clip     dropped
//     not visible                 dropped (persistent elements: level and
//                                 display state)
//     wholly inside               kept as it is
//     otherwise                   a cell (below eight levels of cells) is
//                                 taken apart and its children classified;
//                                 curves are cut by the clip into new curve
//                                 elements with the element's symbology (an
//                                 element whose curves all lie inside is
//                                 kept as it is); other complex elements
//                                 are dropped one level and their pieces
//                                 classified; what remains is kept whole
//
// Pieces carry the id of the element they come from and a running
// occurrence number per id, from 1, counted per clipped reference.
//
// Decisions:
// - "Separated from the clip" needs proof: the range is dropped only when,
//   for some primitive that keeps its inside, a plane of each of its convex
//   sets has all eight corners outside, or when the range lies inside one
//   convex set of a mask. A range whose corners all lie outside the clip but
//   that surrounds it (a long line across a small clip) is therefore cut,
//   not dropped.
// - "Wholly inside" needs proof too: the corners lie in one convex set of
//   every primitive that keeps its inside and the range is separated from
//   every mask. For a convex clip without masks this is the corner test
//   itself; for a concave clip or one with masks, an element whose corners
//   are inside but that crosses a notch or a mask is cut, not kept whole
//   (and one whose curves turn out to lie inside is still kept as it is).
// - Curves are cut by the whole clip vector, masks included
//   (ClipVector::ClipCurveVector), not by the planes of its first boundary
//   alone, so that a mask hides what it covers of a curve that crosses it.
//   The cut still needs a boundary with planes (ClipClassifyContext::planes).
// - A clip was applied (ClippedElementList::clipApplied) once its clip
//   vector is made; a list made by a clip from which nothing survives is
//   empty and applied, and the walks then convert no element.
// - Curves are extracted through the crash guard, as everywhere else: a
//   fault costs the element's curves, and the element is dropped.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_CLIPPEDREFERENCEFILTER_H
#define VESK_DGN_MODEL_CLIPPEDREFERENCEFILTER_H

#include "model/ClippedElementEntry.h"

#include "DgnPlatform/ClipVector.h"
#include "DgnPlatform/DgnModel.h"
#include "DgnPlatform/DgnModelRef.h"
#include "DgnPlatform/ElementHandle.h"
#include "Geom/ClipPlaneSet.h"
#include "Geom/DRange3d.h"
#include "Geom/Transform.h"

#include <cstdint>
#include <map>

namespace Vesk {

/// The state of one collection.
struct ClipClassifyContext {
  Bentley::DgnPlatform::ClipVectorPtr clip;
  /// The planes of the first primitive that keeps its inside, or null.
  const Bentley::ClipPlaneSet *planes = nullptr;
  Bentley::Transform toParent = Bentley::Transform::FromIdentity();
  Bentley::Transform fromParent = Bentley::Transform::FromIdentity();
  bool hasInverse = false;
  bool is3d = false;
  Bentley::DgnPlatform::DgnModel *model = nullptr;
  ClippedElementList entries;
  Bentley::DRange3d clipRange = Bentley::DRange3d::NullRange();
  bool hasClipRange = false;
  std::map<std::uint64_t, std::uint32_t> pieceCounts;
};

/// The elements of \p model that survive the clip of \p attachment; not
/// applied (every element walked) without an attachment or model, for an
/// attachment that is not clipped, or when no clip can be made.
ClippedElementList
CollectClippedReferenceElements(Bentley::DgnPlatform::DgnAttachment *attachment,
                                Bentley::DgnPlatform::DgnModel *model);

/// The attachment's clip: its clip boundaries (an exception of one argument
/// pair is swallowed and the next pair tried), else the prism of its clip
/// element, else that of its clip points. False when there is none.
bool CreateAttachmentClipVector(Bentley::DgnPlatform::DgnAttachment *attachment,
                                Bentley::DgnPlatform::ClipVectorPtr &clip,
                                Bentley::DgnPlatform::Viewport *viewport);

/// Classifies one element (see the file comment), appending what survives.
void ClassifyClippedElement(const Bentley::DgnPlatform::ElementHandle &element,
                            ClipClassifyContext &context, std::uint32_t depth,
                            std::uint64_t parentId);

/// Appends one entry: a persistent element with its own id and occurrence
/// 0, a piece with \p id and the next occurrence of that id.
void RecordClippedElement(ClipClassifyContext &context,
                          const Bentley::DgnPlatform::ElementHandle &element,
                          std::uint64_t id);

} // namespace Vesk

#endif // VESK_DGN_MODEL_CLIPPEDREFERENCEFILTER_H
