//===- DGNBrepBuilder.h - Solid bodies ------------------------------------===//
//
// B-rep elements become host bodies through DGNGeometryUtil::
// ConvertBRepElement with the record and the three maps; every body made is
// appended in order. The parent transform is not passed on.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_GEOMETRY_DGNBREPBUILDER_H
#define VESK_DGN_GEOMETRY_DGNBREPBUILDER_H

#include "geometry/DGNObjectBuilder.h"

namespace Vesk {

class DGNBrepBuilder : public DGNObjectBuilder {
public:
  DGNBrepBuilder() : DGNObjectBuilder(0) {}

  void Build(GeometryInfo *info, LevelMemberMap &levelMembers,
             ContainmentMap &pendingSymbology,
             PendingStyleMap &pendingStyleSets,
             const Bentley::Transform *parentTransform,
             ObjectList &out) override;
};

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_DGNBREPBUILDER_H
