//===- DGNAssembly.cpp - A model or cell definition made of components ----===//

#include "model/DGNAssembly.h"

#include "model/DGNInstance.h"
#include "model/DGNRenderStyles.h"
#include "producer/DGNProducerImpl.h"

#include "vesk/api/StringUtil.h"
#include "vesk/api/interfaces/IAnnotationCallout.h"
#include "vesk/api/interfaces/IComponent.h"
#include "vesk/api/interfaces/IGeometry.h"

#include "producer/AssertionPoint.h"

namespace Vesk {

namespace {

/// The state of one styled object's instance-path search.
struct InstancePathSearch {
  const ContainmentMap &containment;
  const InstanceIdSet &stopIds;
  std::vector<IdSet> &out;
  DGNProducerImpl *producer;
  std::size_t steps = 0;
  std::size_t recorded = 0;

  bool Exhausted() const {
    return steps >= kMaxInstancePathSteps ||
           recorded >= kMaxInstancePathsPerObject;
  }

  bool IsComponent(const UTF8String &id) const {
    return producer && dynamic_cast<IComponent *>(producer->Load(id));
  }

  /// The path reached the top of its chain: record it unless a rule says no.
  void Record(const std::deque<UTF8String> &path) {
    if (path.size() < 2)
      return;
    const UTF8String &top = path.back();
    if (stopIds.count(top))
      return;
    IdSet ids;
    for (auto id = path.rbegin(); id != path.rend(); ++id)
      ids.AddWithoutUniquenessCheck(*id);
    if (HasInheritedSymbology(top) && HasInheritedSymbology(path.front()))
      return;
    out.push_back(std::move(ids));
    ++recorded;
  }

  /// \p hops counts the links followed from the styled object, components
  /// included, so that a chain of components alone ends too.
  void Visit(const UTF8String &id, std::deque<UTF8String> &path,
             std::size_t hops) {
    if (Exhausted())
      return;
    ++steps;
    auto holders = containment.find(id);
    if (holders == containment.end()) {
      Record(path);
      return;
    }
    if (hops >= 2 * kMaxInstancePathDepth)
      return;
    const std::vector<UTF8String> list = holders->second;
    for (const UTF8String &holder : list) {
      if (IsComponent(holder)) {
        Visit(holder, path, hops + 1);
        continue;
      }
      if (path.size() >= kMaxInstancePathDepth)
        continue;
      path.push_back(holder);
      Visit(holder, path, hops + 1);
      path.pop_back();
    }
  }
};

} // namespace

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

void DGNAssembly::OverridingStyles(std::size_t index, IdSet &instancePath,
                                   IdSet &styleIds) const {
  if (index >= overridingStyles.size())
    return;
  instancePath = overridingStyles[index].first;
  styleIds = overridingStyles[index].second;
}

void DGNAssembly::AddCamera(const UTF8String &cameraId) {
  cameras.AddWithUniquenessCheck(cameraId);
}

void DGNAssembly::AddView(const UTF8String &viewId) {
  views.AddWithUniquenessCheck(viewId);
}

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
  if (pendingStyleSets.empty() || pendingSymbology.empty())
    return;
  for (const auto &[objectId, styleIds] : pendingStyleSets) {
    std::deque<UTF8String> instancePath{objectId};
    std::vector<IdSet> paths;
    EnumerateInstancePaths(objectId, pendingSymbology, pathStopInstanceIds,
                           instancePath, paths);
    for (IdSet &each : paths)
      overridingStyles.emplace_back(std::move(each), styleIds);
  }
  pendingStyleSets.clear();
}

void EnumerateInstancePaths(const UTF8String &id,
                            const ContainmentMap &containment,
                            const InstanceIdSet &stopIds,
                            std::deque<UTF8String> &path,
                            std::vector<IdSet> &out) {
  InstancePathSearch search{containment, stopIds, out,
                            DGNProducerImpl::Current()};
  search.Visit(id, path, 0);
}

} // namespace Vesk
