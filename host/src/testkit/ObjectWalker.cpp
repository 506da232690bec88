//===- ObjectWalker.cpp - Visit a producer's objects as a host -----------===//

#include "vesk/testkit/ObjectWalker.h"

#include "vesk/api/ChildIds.h"
#include "vesk/api/interfaces/IObject.h"
#include "vesk/api/interfaces/IProducer.h"
#include "vesk/api/interfaces/IUniverse.h"

#include <exception>
#include <set>
#include <utility>

namespace Vesk {

namespace {

using Json = TestkitJson;

Json MissingEntry(const UTF8String &id) {
  Json entry = Json::object();
  entry["id"] = id.Str();
  entry["kind"] = "Missing";
  return entry;
}

const PropertyDatabase *PropertiesOf(IProducer &producer) {
  try {
    const IUniverse *universe = producer.LoadUniverse();
    return universe != nullptr ? universe->PropertyDatabase() : nullptr;
  } catch (const std::exception &) {
    return nullptr;
  }
}

} // namespace

ObjectWalker::ObjectWalker(IProducer &walkedProducer, WalkOptions walkOptions)
    : producer(walkedProducer), options(std::move(walkOptions)) {}

TestkitJson ObjectWalker::Walk() {
  Json document = Json::object();
  const RootId root = producer.RootObjectId();
  document["root"] = root.IsEmpty() ? Json() : Json(root.Id().Str());

  const PropertyDatabase *properties = PropertiesOf(producer);
  Json objects = Json::array();
  std::set<UTF8String> visited;
  std::vector<UTF8String> pending;
  if (!root.IsEmpty())
    pending.push_back(root.Id());

  while (!pending.empty()) {
    const UTF8String id = std::move(pending.back());
    pending.pop_back();
    if (!visited.insert(id).second)
      continue;

    IObject *object = nullptr;
    std::string loadError;
    try {
      object = producer.Load(id);
    } catch (const std::exception &error) {
      loadError = error.what();
    }
    if (object == nullptr) {
      Json entry = MissingEntry(id);
      if (!loadError.empty())
        entry["error"] = loadError;
      objects.push_back(std::move(entry));
      continue;
    }

    std::vector<UTF8String> reached;
    objects.push_back(DescribeObject(*object, options, properties, reached));
    // Reversed, so that the first id named is the next one visited.
    for (auto it = reached.rbegin(); it != reached.rend(); ++it)
      if (visited.count(*it) == 0)
        pending.push_back(*it);
  }
  document["objects"] = std::move(objects);
  return document;
}

std::map<std::string, std::size_t> ObjectWalker::KindCounts(const TestkitJson &walked) {
  std::map<std::string, std::size_t> counts;
  const auto objects = walked.find("objects");
  if (objects == walked.end() || !objects->is_array())
    return counts;
  for (const Json &entry : *objects) {
    const auto kind = entry.find("kind");
    if (kind != entry.end() && kind->is_string())
      ++counts[kind->get<std::string>()];
  }
  return counts;
}

} // namespace Vesk
