//===- DGNGeometricSet.h - The objects of one extended element ------------===//
//
// A DGNGeometricSet is the host geometric set made for an extended element.
// The element has no single geometry of its own kind: it is stroked into
// polygon meshes, curves, point clouds and solid bodies, which are separate
// registered objects; the set lists their ids as its children, in the order
// they were made, and owns none of them.
//
// Shared behaviour (DGNGeometricSetObject): id and label, visibility (true),
// metres and a display length unit (0 until the maker writes it), tolerances
// -1.0, an embedded Matrix3d that is default-constructed and never changed
// (Transform is never null, whatever the element's placement), the
// treated-as-2D flag copied at construction, properties, thread safety
// (true) and children by index (past the end: std::out_of_range("invalid
// vector subscript")). Extension data, in 2D and 3D alike: the geometry-info
// record with the flag and the display priority, MarkerTypeId1 with no
// content, nothing else.
//
// Decisions:
// - The display priority is the constructor's, kept whatever the flag (a 3D
//   set answers it in its geometry-info record).
// - Styles, DisplayAngleUnit, IsNetVisible, NetStyles, Materials and the
//   other slots the set does not own keep the host interface's answers;
//   Styles is pinned to IGeometricSet's so that the shared stack's style list
//   never shows.
// - The fields live in the shared stack's order, not in the order the set
//   names them; only their values are observable.
//
// Loading (LoadChildren): a null record loads nothing. Otherwise the set
// takes its id from DGNUtil::MakeGeometryId of the record and its label
// from the element's handler description, then draws the element into an
// ElementGraphicsProcessor (facets of 15 degrees, normals, hidden inner
// edges) and makes its children, in this order:
//   1. the bodies of its solid-kernel entities, registered here;
//   2. a polygon mesh per mesh record: geometry id MeshGeometryId(id, i),
//      name MeshName(label, i) (a skipped record keeps its number, so the
//      numbers may have gaps), the record's GeometryInfo::geometryId
//      restored afterwards;
//   3. the curves and point clouds of the curve records, grouped by line
//      colour (GroupByColour: colours ascending, records in their order).
// Meshes and curves carry the set's display priority and the element's
// displayed flag, which becomes the set's visibility once it has a mesh or
// curve record. The meshes and curves are registered by the collector's
// creators; the set only lists them.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_GEOMETRY_DGNGEOMETRICSET_H
#define VESK_DGN_GEOMETRY_DGNGEOMETRICSET_H

#include "model/DGNObjectFamilies.h"
#include "model/WalkContext.h"

#include "vesk/api/ChildIds.h"
#include "vesk/api/IdSet.h"
#include "vesk/api/Strings.h"
#include "vesk/api/interfaces/IGeometricSet.h"

#include "Geom/Transform.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace Vesk {

class GeometryInfo;
class IGeometry;

class DGNGeometricSet
    : public DGNGeometricSetObject<IGeometricSet, GeometricSetChildId> {
  using Base = DGNGeometricSetObject<IGeometricSet, GeometricSetChildId>;

public:
  /// An empty set with no id or label yet, display length unit 0, visible,
  /// a default Matrix3d and \p priority as its display
  /// priority.
  explicit DGNGeometricSet(std::int64_t priority);

  /// The host's answer (an empty set): a geometric set has no styles of its
  /// own.
  IdSet Styles() const override { return IGeometricSet::Styles(); }

  /// Sets the id and label from \p info and loads the element's children;
  /// true when the set has at least one child afterwards. A null \p info
  /// loads nothing and answers false.
  bool LoadChildren(GeometryInfo *info,
                    const Bentley::Transform *parentTransform,
                    LevelMemberMap &levelMembers,
                    ContainmentMap &pendingSymbology,
                    PendingStyleMap &pendingStyleSets);

  /// Lists \p child (a registered object) as the next child. A null child
  /// is not listed.
  void AddGeometryChild(const IGeometry *child);

  /// The geometry id of mesh piece \p index of the set \p setId:
  /// setId "_eem_" index (decimal).
  static UTF8String MeshGeometryId(const UTF8String &setId, std::size_t index);

  /// The name of mesh piece \p index of the set labelled \p setLabel:
  /// setLabel "_mesh_" index (decimal).
  static UTF16String MeshName(const UTF16String &setLabel, std::size_t index);

  /// The non-null \p records grouped by line colour (\p colourOf of a
  /// record): colours ascending, each list in record order.
  template <class RecordPointer, class ColourOf>
  static std::map<std::uint32_t, std::vector<RecordPointer>>
  GroupByColour(const std::vector<RecordPointer> &records, ColourOf colourOf) {
    std::map<std::uint32_t, std::vector<RecordPointer>> groups;
    for (RecordPointer record : records)
      if (record)
        groups[colourOf(*record)].push_back(record);
    return groups;
  }
};

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_DGNGEOMETRICSET_H
