//===- DGNAssembly.cpp - A model or cell definition made of components ----===//

#include "model/DGNAssembly.h"

#include "model/DGNInstance.h"

#include "vesk/api/StringUtil.h"
#include "vesk/api/interfaces/IAnnotationCallout.h"
#include "vesk/api/interfaces/IGeometry.h"

#include "producer/AssertionPoint.h"

namespace Vesk {

DGNAssembly::DGNAssembly(const UTF16String &filePath, const UTF16String &model,
                         const UTF8String &objectId, bool isInSharedCell,
                         std::uint32_t nestingDepth)
    : Base(objectId, StringUtil::ExtractFileNameNoExtension(filePath)),
      inSharedCell(isInSharedCell), nestDepth(nestingDepth), path(filePath),
      modelName(model) {}

DGNAssembly::~DGNAssembly() = default;

const ::Vesk::FileProperties *DGNAssembly::FileProperties() const {
  return fileProperties.get();
}

std::size_t DGNAssembly::NumberOfOverridingStyles() const {
  return overridingStyles.size();
}

// The pairs of one object stand together, as BuildOverridingPairs appends them: an object reached
// along three paths takes three consecutive indexes with equal style ids.
void DGNAssembly::OverridingStyles(std::size_t index, IdSet &instancePath,
                                   IdSet &styleIds) const {
  if (index >= overridingStyles.size())
    return;
  // Assignment replaces whatever the caller's sets held; nothing is merged.
  instancePath = overridingStyles[index].first;
  styleIds = overridingStyles[index].second;
}

void DGNAssembly::AddCamera(const UTF8String &cameraId) {
  cameras.AddWithUniquenessCheck(cameraId);
}

void DGNAssembly::AddView(const UTF8String &viewId) {
  views.AddWithUniquenessCheck(viewId);
}

// The callout test comes first, so an object that is both a callout and geometry becomes a callout
// child. A null pointer fails both casts and, like an object of neither kind, reaches the
// assertion point and adds no child.
void DGNAssembly::AddChildObjects(const ObjectList &objects) {
  for (IObject *object : objects) {
    if (const auto *callout = dynamic_cast<const IAnnotationCallout *>(object))
      AddChild(AssemblyChildId(callout));
    else if (const auto *geometry = dynamic_cast<const IGeometry *>(object))
      AddChild(AssemblyChildId(geometry));
    else
      PassAssertionPoint();
  }
}

void DGNAssembly::AddGeometryChildren(const GeometryList &geometry) {
  for (const IGeometry *object : geometry)
    AddChild(AssemblyChildId(object));
}

void DGNAssembly::AddInstanceChild(const DGNInstance &instance) {
  AddChild(AssemblyChildId::Create(&instance));
}

void DGNAssembly::BuildOverridingPairs() {
  // When only the containment links are missing, the style sets stay pending.
  if (pendingStyleSets.empty() || pendingSymbology.empty())
    return;
  // One graph serves every object of the loop.
  const InstancePathGraph graph(pendingSymbology, pathStopInstanceIds);
  for (const auto &[objectId, styleIds] : pendingStyleSets) {
    // Stopping here keeps the limit passed below at one or more: with 999,998 pairs held, the next
    // object may add two paths, and the loop then ends.
    if (overridingStyles.size() >= kMaxOverridingStylePairs)
      break;
    std::vector<IdSet> paths;
    graph.Enumerate({objectId}, paths,
                    kMaxOverridingStylePairs - overridingStyles.size());
    for (IdSet &each : paths)
      overridingStyles.emplace_back(std::move(each), styleIds);
  }
  // This also drops the sets of objects the cap left out, and makes a repeated call return at once
  // instead of appending the same pairs again.
  pendingStyleSets.clear();
}

void EnumerateInstancePaths(const UTF8String &id,
                            const ContainmentMap &containment,
                            const InstanceIdSet &stopIds,
                            std::deque<UTF8String> &path,
                            std::vector<IdSet> &out, std::size_t maxPaths) {
  // The path must already end in id: {a, b} is accepted with b, while a or an empty path leaves
  // out untouched.
  if (path.empty() || path.back() != id)
    return;
  InstancePathGraph(containment, stopIds).Enumerate(path, out, maxPaths);
}

} // namespace Vesk
