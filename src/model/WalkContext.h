//===- WalkContext.h - The state one walk shares with the builders --------===//
//
// A walk over the graphic elements of one model or cell hands every element
// to the build entry together with its WalkContext. The context owns the
// walk's curve merge groups and points at three maps that outlive it:
//
//   levelMembers      level id -> ids of the objects on that level, in the
//                     order added, repeats kept; the layers are made from it
//                     when the model walk ends.
//   pendingSymbology  object id -> ids of the objects that hold it, in the
//                     order added, repeats kept; an assembly derives its
//                     instance paths from it. A hash map (whoever needs the
//                     ids in order sorts them: InstancePathGraph); a walk
//                     whose lists nobody reads (a part's root-model walk)
//                     turns its recording off (AppendToList then adds
//                     nothing).
//   pendingStyleSets  object id -> the render-style ids to be applied per
//                     instance path.
//
// An assembly's model walk owns the first map for the length of the call and
// the assembly the other two; everything the model walk reaches below itself
// (cell definitions, reference instances, dropped pieces) writes into the
// same three maps. A part's root-model walk keeps all three as maps of its
// own.
//
// Decision: a context is held by exactly one owner through
// std::unique_ptr<WalkContext>; copying one is not offered.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_WALKCONTEXT_H
#define VESK_DGN_MODEL_WALKCONTEXT_H

#include "geometry/CurveGroupMap.h"

#include "vesk/api/IdSet.h"
#include "vesk/api/Strings.h"

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

namespace Vesk {

using LevelMemberMap = std::map<std::uint32_t, std::vector<UTF8String>>;
class ContainmentMap
    : public std::unordered_map<UTF8String, std::vector<UTF8String>> {
public:
  using unordered_map::unordered_map;

  /// Whether AppendToList adds to the map.
  bool recording = true;
};
using PendingStyleMap = std::map<UTF8String, IdSet>;

class WalkContext {
public:
  /// The three maps are borrowed and must not be null.
  WalkContext(LevelMemberMap *levelMemberMap, ContainmentMap *containment,
              PendingStyleMap *styleSets)
      : levelMembers(levelMemberMap), pendingSymbology(containment),
        pendingStyleSets(styleSets) {}
  WalkContext(const WalkContext &) = delete;
  WalkContext &operator=(const WalkContext &) = delete;

  /// The walk's merge groups; owned, empty at construction.
  CurveGroupMap curveGroups;
  LevelMemberMap *levelMembers;
  ContainmentMap *pendingSymbology;
  PendingStyleMap *pendingStyleSets;
};

} // namespace Vesk

#endif // VESK_DGN_MODEL_WALKCONTEXT_H
