//===- ObjectWalker.cpp - Visit a producer's objects as a host -----------===//

#include "vesk/testkit/ObjectWalker.h"

#include "NamedIds.h"
#include "ObjectInterfaces.h"
#include "OpenHashTable.h"

#include "vesk/api/ChildIds.h"
#include "vesk/api/interfaces/IObject.h"
#include "vesk/api/interfaces/IProducer.h"
#include "vesk/api/interfaces/IUniverse.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace Vesk {

namespace {

using Json = TestkitJson;

Json MissingEntry(const UTF8String &id, const std::string &loadError) {
  Json entry = Json::object();
  entry["id"] = id.Str();
  entry["kind"] = "Missing";
  if (!loadError.empty())
    entry["error"] = loadError;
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

/// One object whose named ids the walk is following: its children by
/// index, then the other ids it names. Those lie in the walk's list of
/// pending ids, from \c firstOther on, above the ids of the
/// objects further down the stack: one list serves the whole walk instead
/// of one vector per object.
struct Frame {
  Frame(const testkit::ObjectInterfaces &object,
        std::vector<UTF8String> &pending)
      : firstOther(pending.size()), nextOther(pending.size()) {
    try {
      children.emplace(object);
    } catch (...) {
      children.reset();
      return; // an object whose children cannot be read names nothing
    }
    testkit::AppendOtherNamedIds(object, pending);
  }

  /// The next id to follow; false when there is none.
  bool Next(const std::vector<UTF8String> &pending, UTF8String &id) {
    try {
      if (children && nextChild < children->Count()) {
        id = children->IdAt(nextChild++);
        return true;
      }
    } catch (...) {
      return false; // as in AppendNamedIds: the list ends at that child
    }
    if (nextOther < pending.size()) {
      id = pending[nextOther++];
      return true;
    }
    return false;
  }

  std::optional<testkit::ChildCursor> children;
  std::size_t nextChild = 0;
  /// Where this object's other named ids begin in the pending list, and the
  /// next of them to follow. They end where the list ends while the frame
  /// is on top: the frames above it have taken theirs away again.
  std::size_t firstOther;
  std::size_t nextOther;
};

/// The ids already visited, each with its hash.
class VisitedIds {
public:
  /// True when \p id was not visited yet (it is now).
  bool Insert(const UTF8String &id) {
    const std::uint32_t hash = id.Hash32();
    auto [entry, inserted] = ids.Insert(
        hash, [&id](const Entry &visited) { return visited.id == id; });
    if (inserted)
      *entry = Entry{id, hash, true};
    return inserted;
  }

private:
  struct Entry {
    UTF8String id;
    std::uint32_t hash = 0;
    bool used = false;
    bool Used() const { return used; }
  };
  OpenHashTable<Entry> ids;
};

/// The number of objects of each kind, counted by the kind's name as KindOf
/// answers it: one of a few texts that live as long as the program, so that
/// counting an object compares pointers instead of making a std::string and
/// looking it up in a map.
class KindTally {
public:
  void Add(const char *kind) {
    for (auto &[name, count] : counts)
      if (name == kind) {
        ++count;
        return;
      }
    counts.emplace_back(kind, 1);
  }

  /// The counts by kind name (two pointers to equal texts add up).
  std::map<std::string, std::size_t> ByName() const {
    std::map<std::string, std::size_t> byName;
    for (const auto &[name, count] : counts)
      byName[name] += count;
    return byName;
  }

private:
  std::vector<std::pair<const char *, std::size_t>> counts;
};

/// Walks depth first from the root: \p onObject for each object reached
/// (with its interfaces, found once for the walk and the callback),
/// \p onMissing for each id that Load does not find (with the load's
/// error text, or empty).
template <class OnObject, class OnMissing>
void WalkFromRoot(IProducer &producer, const RootId &root, OnObject onObject,
                  OnMissing onMissing) {
  if (root.IsEmpty())
    return;
  VisitedIds visited;
  std::vector<Frame> stack;
  std::vector<UTF8String> pending;
  auto visit = [&](const UTF8String &id) {
    if (!visited.Insert(id))
      return;
    IObject *object = nullptr;
    std::string loadError;
    try {
      object = producer.Load(id);
    } catch (const std::exception &error) {
      loadError = error.what();
    }
    if (object == nullptr) {
      onMissing(id, loadError);
      return;
    }
    const testkit::ObjectInterfaces interfaces(*object);
    onObject(*object, interfaces);
    stack.emplace_back(interfaces, pending);
  };
  visit(root.Id());
  UTF8String next;
  while (!stack.empty()) {
    if (stack.back().Next(pending, next)) {
      visit(next);
    } else {
      pending.resize(stack.back().firstOther);
      stack.pop_back();
    }
  }
}

} // namespace

ObjectWalker::ObjectWalker(IProducer &walkedProducer, WalkOptions walkOptions)
    : producer(walkedProducer), options(std::move(walkOptions)) {}

TestkitJson ObjectWalker::Walk() {
  Json objects = Json::array();
  Json root = Visit([&](Json &&entry) { objects.push_back(std::move(entry)); });
  Json document = Json::object();
  document["root"] = std::move(root);
  document["objects"] = std::move(objects);
  return document;
}

TestkitJson ObjectWalker::Visit(const EntryHandler &onEntry) {
  const RootId root = producer.RootObjectId();
  const PropertyDatabase *properties = PropertiesOf(producer);
  WalkFromRoot(
      producer, root,
      [&](const IObject &object, const testkit::ObjectInterfaces &) {
        onEntry(DescribeObject(object, options, properties));
      },
      [&](const UTF8String &id, const std::string &error) {
        onEntry(MissingEntry(id, error));
      });
  return root.IsEmpty() ? Json() : Json(root.Id().Str());
}

std::map<std::string, std::size_t> ObjectWalker::CountKinds() {
  KindTally tally;
  WalkFromRoot(
      producer, producer.RootObjectId(),
      [&](const IObject &, const testkit::ObjectInterfaces &interfaces) {
        tally.Add(testkit::KindOf(interfaces));
      },
      [&](const UTF8String &, const std::string &) { tally.Add("Missing"); });
  return tally.ByName();
}

std::map<std::string, std::size_t>
ObjectWalker::KindCounts(const TestkitJson &walked) {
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
