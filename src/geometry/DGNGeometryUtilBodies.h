//===- DGNGeometryUtilBodies.h - Solid bodies from kernel bytes -----------===//
//
// A solid carries the bytes of a solids-kernel body. These functions hand
// the bytes to a kernel and dress the bodies that come back: kind 1 is a
// Zeph body (restored into DGNDetachableZephBrep objects), any other kind a
// Parasolid body (ParasolidBridgeBodyData objects from the bridge). Each
// body gets an id, a label, a transform in output units, the element's
// style ids, its visibility and the element's properties.
//
//   ConvertBRepElement       a B-rep element (the brep builder): the body
//                            bytes come from the element's IBRepQuery;
//                            the bodies are registered and filed under the
//                            element's first valid level
//   ConvertSolidKernelEntity a solid-kernel entity met while an element's
//                            graphics are collected: id = the element's
//                            geometry id followed directly by the entity's
//                            index, empty label, displayed and visible; the
//                            bodies are filed under the level but not
//                            registered (the list's owner registers them)
//
// Ids: with base id B, Zeph bodies 0, 1, 2 get B, B_2, B_2_3 (the suffixes
// accumulate and count the bodies the filter drops too); Parasolid bodies
// get the same scheme over the kept bodies only. A Zeph body's unit scale
// is the model's divided by 100.
//
// Failures: a Zeph buffer that restores no body is reported, when there is
// an event manager, as one recoverable ExceptionEvent carrying a
// GeneralException with the restore's error text (reporter: the producer);
// no body is made. The Parasolid bridge reports its own failures to the
// producer's event manager.
//
// Decisions:
// - A body of more than INT_MAX bytes is not handed to the Parasolid bridge
//   (its byte count is an int): it makes no body and is reported as a
//   GeneralWarningEvent "Solid body of N bytes is too large for the
//   Parasolid bridge." when there is an event manager.
// - ConvertSolidKernelEntity files under the level only the bodies its own
//   call appended, so a list shared by several entities files each body
//   once. Without an element record it makes nothing (the element-graphics
//   collector refuses such an entity before it gets here).
// - Without a current producer context nothing is made.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_GEOMETRY_DGNGEOMETRYUTILBODIES_H
#define VESK_DGN_GEOMETRY_DGNGEOMETRYUTILBODIES_H

#include "model/GeometryInfo.h"
#include "model/WalkContext.h"

#include "vesk/api/IdSet.h"
#include "vesk/api/Matrix3d.h"
#include "vesk/api/Strings.h"

#include "DgnPlatform/ElementHandle.h"
#include "DgnPlatform/SolidKernel.h"
#include "Geom/Transform.h"

#include <cstdint>
#include <vector>

namespace Vesk {

class IBrep;
class IProperty;

/// What one conversion hands to a kernel and gives every body it makes.
struct BodyRecord {
  /// The kernel bytes, borrowed from the solid-kernel entity.
  const char *data = nullptr;
  std::uint64_t size = 0;
  /// Label of every body (empty unless set).
  UTF16String name;
  /// Base id of the bodies.
  UTF8String id;
  /// Body transform in output units.
  Matrix3d transform;
  IdSet styles;
  /// The element's properties, collected once per record (borrowed).
  std::vector<IProperty *> properties;
};

namespace DGNGeometryUtil {

void ConvertBRepElement(GeometryInfo *info, LevelMemberMap &levelMembers,
                        ContainmentMap &pendingSymbology,
                        PendingStyleMap &pendingStyleSets,
                        std::vector<IBrep *> &out);

void ConvertSolidKernelEntity(
    const Bentley::DgnPlatform::ISolidKernelEntity &entity,
    const Bentley::Transform &transform, GeometryInfo *info, std::int32_t index,
    std::vector<IBrep *> &bodies, LevelMemberMap &levelMembers,
    ContainmentMap &pendingSymbology, PendingStyleMap &pendingStyleSets);

void RestoreZephBodies(BodyRecord *record,
                       const Bentley::DgnPlatform::ElementHandle *element,
                       bool displayed, bool visible, std::vector<IBrep *> &out);

void CreateParasolidBodies(BodyRecord *record,
                           const Bentley::DgnPlatform::ElementHandle *element,
                           bool displayed, bool visible,
                           std::vector<IBrep *> &out);

} // namespace DGNGeometryUtil

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_DGNGEOMETRYUTILBODIES_H
