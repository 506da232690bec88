//===- InstancePaths.cpp - The instance paths that lead down to an object -===//

#include "model/InstancePaths.h"

#include "model/DGNRenderStyles.h"
#include "producer/DGNProducerImpl.h"

#include "vesk/api/interfaces/IComponent.h"

#include <algorithm>
#include <vector>

namespace Vesk {

/// The state of one object's search.
class InstancePathGraph::Search {
public:
  // Reads the front of the start path, so that path must not be empty; Enumerate returns early for
  // an empty one. The path and the stop ids are kept by reference and must outlive the search.
  Search(const std::deque<UTF8String> &startPath, const InstanceIdSet &stops,
         std::vector<IdSet> &found, std::size_t maximum)
      : start(startPath), stopIds(stops), out(found), maxPaths(maximum),
        objectInherits(HasInheritedSymbology(startPath.front())) {}

  // Climbs depth first from a node to whatever holds it. The vector pushed carries the
  // non-component holders between the start and this node, nearest first, and a node without
  // holders in the links ends the chain and triggers Record.
  void Visit(const Node &node, std::size_t hops) {
    if (Exhausted())
      return;
    ++steps;
    if (!node.held) {
      Record();
      return;
    }
    // Components add nothing to pushed, so this limit of 128 links is what ends a cycle made of
    // components alone. The chain is dropped unrecorded.
    if (hops >= 2 * kMaxInstancePathDepth)
      return;
    for (const Node *holder : node.holders) {
      if (holder->component) {
        Visit(*holder, hops + 1);
        continue;
      }
      // Skips just this holder; a component among the remaining holders adds no instance and can
      // still be followed.
      if (pushed.size() >= kMaxInstancePathDepth)
        continue;
      pushed.push_back(holder);
      Visit(*holder, hops + 1);
      pushed.pop_back();
    }
  }

  /// The top of the chain is the start's last id: the path is the start.
  void RecordStart() {
    if (start.size() < 2 || stopIds.count(start.back()) ||
        (objectInherits && HasInheritedSymbology(start.back())))
      return;
    out.emplace_back();
    AppendStart(out.back());
    ++recorded;
  }

private:
  bool Exhausted() const {
    return steps >= kMaxInstancePathSteps || recorded >= maxPaths;
  }

  // The start runs from the object upwards, so it is added in reverse: a start of {object, a, b}
  // gives b, a, object.
  void AppendStart(IdSet &ids) const {
    for (auto id = start.rbegin(); id != start.rend(); ++id)
      ids.AddWithoutUniquenessCheck(*id);
  }

  void Record() {
    if (pushed.empty()) {
      RecordStart();
      return;
    }
    // The last holder pushed is the outermost instance, the one that decides whether the path
    // counts.
    const Node &top = *pushed.back();
    if (top.stop || (top.inherited && objectInherits))
      return;
    // With a start of {object} and pushed holding {i1, i2}, the recorded path is i2, i1, object.
    IdSet ids;
    for (auto node = pushed.rbegin(); node != pushed.rend(); ++node)
      ids.AddWithoutUniquenessCheck(*(*node)->id);
    AppendStart(ids);
    out.push_back(std::move(ids));
    ++recorded;
  }

  const std::deque<UTF8String> &start;
  const InstanceIdSet &stopIds;
  std::vector<IdSet> &out;
  std::size_t maxPaths;
  bool objectInherits;
  std::vector<const Node *> pushed;
  std::size_t steps = 0;
  std::size_t recorded = 0;
};

InstancePathGraph::InstancePathGraph(const ContainmentMap &containment,
                                     const InstanceIdSet &stops)
    : stopIds(stops) {
  nodes.reserve(containment.size() * 2);
  // The nodes are resolved (and their objects loaded) in id order.
  std::vector<const ContainmentMap::value_type *> entries;
  entries.reserve(containment.size());
  for (const ContainmentMap::value_type &entry : containment)
    entries.push_back(&entry);
  std::sort(entries.begin(), entries.end(),
            [](const auto *a, const auto *b) { return a->first < b->first; });
  for (const ContainmentMap::value_type *entry : entries) {
    const UTF8String &id = entry->first;
    const std::vector<UTF8String> &holders = entry->second;
    // The node may already exist as the holder of an earlier id. Resolving holders can grow the
    // map, but an unordered_map keeps its elements in place, so this reference and the stored
    // holder pointers stay valid.
    Node &node = Resolve(id);
    node.held = true;
    node.holders.reserve(holders.size());
    for (const UTF8String &holder : holders)
      node.holders.push_back(&Resolve(holder));
  }
}

InstancePathGraph::Node &InstancePathGraph::Resolve(const UTF8String &id) {
  auto [entry, added] = nodes.try_emplace(id);
  Node &node = entry->second;
  if (!added)
    return node;
  DGNProducerImpl *producer = DGNProducerImpl::Current();
  node.id = &entry->first;
  node.component = producer && dynamic_cast<IComponent *>(producer->Load(id));
  node.stop = stopIds.count(id) != 0;
  node.inherited = HasInheritedSymbology(id);
  return node;
}

void InstancePathGraph::Enumerate(const std::deque<UTF8String> &path,
                                  std::vector<IdSet> &out,
                                  std::size_t maxPaths) const {
  if (path.empty() || maxPaths == 0)
    return;
  Search search(path, stopIds, out, maxPaths);
  // An id absent from the links has nothing above it, so the start is the whole path.
  auto node = nodes.find(path.back());
  if (node == nodes.end())
    search.RecordStart();
  else
    search.Visit(node->second, 0);
}

} // namespace Vesk
