//===- InstancePaths.h - The instance paths that lead down to an object ---===//
//
// An assembly styles an object per instance path: for each way the object is
// reached from the assembly, through the instances that place the
// definitions holding it. The paths follow the containment links of the
// model walk (WalkContext.h: object id -> the ids of what holds it) upwards
// from the object, to the top of each chain:
//
//   - a holder the registry holds as a component (a part or an assembly) is
//     passed through without being recorded; any other holder (an instance,
//     or an id the registry does not hold) joins the path;
//   - at the top of a chain the path is recorded, outermost instance first
//     and the object last, unless no instance lies on it, its outermost
//     instance is one at which paths stop, or both that instance and the
//     object inherit their symbology (DGNRenderStyles.h).
//
// Each path is one placed occurrence of the object, so real files give as
// many paths as they show the object; definitions that nest and repeat one
// another (a damaged or crafted file) can multiply them beyond any size. The
// search is bounded: at most kMaxInstancePathDepth instances on one path
// (and twice as many links followed, components included), at most
// kMaxInstancePathSteps steps per object, and at most the number of paths
// the caller asks for. Past a bound the search of that object ends with the
// paths found until then.
//
// Decision: the graph resolves every id of the links once (its registry
// answer, whether paths stop at it, whether its symbology is inherited), so
// that the search of every object of an assembly follows pointers instead
// of looking ids up again for every path; the links themselves are not
// copied and must not change while the graph is in use.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_INSTANCEPATHS_H
#define VESK_DGN_MODEL_INSTANCEPATHS_H

#include "model/WalkContext.h"

#include "vesk/api/IdSet.h"
#include "vesk/api/Strings.h"

#include <cstddef>
#include <deque>
#include <set>
#include <unordered_map>
#include <vector>

namespace Vesk {

/// The ids at which instance paths stop.
using InstanceIdSet = std::set<UTF8String>;

/// Bounds of the instance-path search (see the file comment).
inline constexpr std::size_t kMaxInstancePathDepth = 64;
inline constexpr std::size_t kMaxInstancePathSteps = 4000000;

class InstancePathGraph {
public:
  /// Resolves the ids of \p containment against the current producer
  /// context's registry (none: no id is a component) and \p stopIds.
  InstancePathGraph(const ContainmentMap &containment,
                    const InstanceIdSet &stopIds);
  InstancePathGraph(const InstancePathGraph &) = delete;
  InstancePathGraph &operator=(const InstancePathGraph &) = delete;

  /// Appends to \p out at most \p maxPaths paths of the object at the front
  /// of \p path, whose back is the id to go on from (the object itself when
  /// it holds only that).
  void Enumerate(const std::deque<UTF8String> &path, std::vector<IdSet> &out,
                 std::size_t maxPaths) const;

private:
  struct Node {
    bool component = false;
    bool stop = false;
    bool inherited = false;
    /// Whether the links name what holds this id; a node without them is the
    /// top of its chains.
    bool held = false;
    std::vector<const Node *> holders;
    const UTF8String *id = nullptr;
  };
  class Search;

  Node &Resolve(const UTF8String &id);

  const InstanceIdSet &stopIds;
  std::unordered_map<UTF8String, Node> nodes;
};

} // namespace Vesk

#endif // VESK_DGN_MODEL_INSTANCEPATHS_H
