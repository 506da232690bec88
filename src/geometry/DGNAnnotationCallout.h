//===- DGNAnnotationCallout.h - The callout of one annotation element -----===//
//
// An annotation element (text, text node, dimension, label cell, patterned
// fill, callout graphics) becomes one DGNAnnotationCallout. The callout
// holds exactly one DGNAnnotationCalloutElement, whose children are the
// polygon meshes and curves the element's graphics were stroked into.
// Shared behaviour (DGNCalloutObject plus visibility): id and label, the
// treated-as-2D flag, the display priority given at construction (kept in
// 3D too, answered in the geometry-info record only in 2D), and children by
// index, a bad index throwing "Invalid index to child of
// DGNAnnotationCallout.".
//
// Create(order, record, maps, parent transform):
//   - the element's visibility (level, display bit, cell and attachment
//     rules) decides the filter: with filter options, WantPMI false makes
//     nothing, and WantInvisiblePMI false makes nothing for an invisible
//     element;
//   - the id is DGNUtil::MakeGeometryId of the record when the record asks
//     for element ids (GeometryIdStrategy), when the element handle's
//     reserved flag is set, or when the record has no walk-order id;
//     otherwise the record's GeometryInfo::geometryId;
//   - the display priority is the element's with the builder's order (0
//     when that fails);
//   - a callout that Populate fills is registered and returned; otherwise
//     it is destroyed and the answer is null.
//
// Populate draws the element into an ElementGraphicsProcessor (curve facet
// options, no element record: solid-kernel entities are refused) and, when
// it collected a mesh or curve record:
//   - label = the handler's description; the element's id is the callout's
//     id followed by "element", its label the callout's;
//   - the element's id is recorded under the record's component id in the
//     pending-symbology map;
//   - the callout's visibility = the element is displayed (not the level
//     visibility of the filter);
//   - mesh record i becomes a polygon mesh with id <callout id>_agm_<i> and
//     name <label>_mesh_<i>; the curve records, grouped by line colour
//     (ascending), become curves and point clouds; both with the element's
//     id as component id and the callout's display priority, children of
//     the element in the order made;
//   - the element's id, then the callout's, are filed under the level of
//     the first mesh record with a level, else of the first curve record
//     (all bits set when none has one);
//   - the element becomes the callout's child and is registered.
//
// Decision: a record whose walk-order id is empty (the walks clear it
// before each element) takes the element's own geometry id, so that two
// callouts in a row never share an id.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_GEOMETRY_DGNANNOTATIONCALLOUT_H
#define VESK_DGN_GEOMETRY_DGNANNOTATIONCALLOUT_H

#include "model/DGNObjectFamilies.h"
#include "model/DGNObjectVisibility.h"
#include "model/WalkContext.h"

#include "vesk/api/ChildIds.h"
#include "vesk/api/interfaces/IAnnotationCallout.h"

#include "Geom/Transform.h"

#include <cstdint>

namespace Vesk {

class GeometryInfo;

inline constexpr char kDGNAnnotationCalloutName[] = "DGNAnnotationCallout";

class DGNAnnotationCallout
    : public WithVisibility<
          DGNCalloutObject<IAnnotationCallout, AnnotationCalloutChildId,
                           kDGNAnnotationCalloutName>> {
public:
  DGNAnnotationCallout(const UTF8String &objectId, std::int64_t priority);

  /// The callout of the record's element, registered; null when the filter
  /// leaves it out or its graphics give no mesh or curve.
  static DGNAnnotationCallout *
  Create(std::uint32_t order, GeometryInfo *info, LevelMemberMap &levelMembers,
         ContainmentMap &pendingSymbology, PendingStyleMap &pendingStyleSets,
         const Bentley::Transform *parentTransform);

  /// Fills the callout from the element's graphics; false when they give
  /// no mesh and no curve record (or \p info is null).
  bool Populate(GeometryInfo *info, LevelMemberMap &levelMembers,
                ContainmentMap &pendingSymbology,
                PendingStyleMap &pendingStyleSets,
                const Bentley::Transform *parentTransform);
};

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_DGNANNOTATIONCALLOUT_H
