//===- ObjectCollectorTest.cpp - Registry of produced objects -------------===//
//
// Ownership is checked by counting destructor calls; the sanitizer build
// checks that nothing leaks and nothing is freed twice.
//
//===----------------------------------------------------------------------===//

#include "vesk/api/ObjectCollector.h"

#include "vesk/api/interfaces/IObject.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

using namespace Vesk;

namespace {

// Checks who owns the objects given to an ObjectCollector and which of them an id finds.
// TracedObject writes its id into a vector shared by the test when it is destroyed, so the number
// and order of deletions can be read afterwards. The registry owns each object it has accepted,
// but an id leads only to the object added last under it; an earlier one is shadowed, yet stays
// alive until the registry is destroyed. Later tests repeat the lookups with thousands of ids and
// with two ids of equal hash.
class TracedObject : public IObject {
public:
  TracedObject(const char *objectId, std::vector<std::string> &destructions)
      : id(objectId), destroyed(destructions) {}
  ~TracedObject() override { destroyed.push_back(id.Str()); }
  UTF8String Id() const override { return id; }

private:
  UTF8String id;
  // Written to from the destructor, so the vector must outlive the object; the tests declare it
  // before the registry for that reason.
  std::vector<std::string> &destroyed;
};

TEST(ObjectCollectorTest, OwnsWhatItIsGivenAndAnswersById) {
  std::vector<std::string> destroyed;
  {
    ObjectCollector registry;
    auto *a = new TracedObject("a", destroyed);
    EXPECT_TRUE(registry.AddObject(a));
    EXPECT_TRUE(registry.AddObject(new TracedObject("b", destroyed)));
    EXPECT_FALSE(registry.AddObject(nullptr));
    EXPECT_TRUE(registry.HasObject("a"));
    EXPECT_EQ(registry.QueryObject("a"), a);
    EXPECT_EQ(registry.QueryObject("missing"), nullptr);
    EXPECT_EQ(registry.Size(), 2u);
    EXPECT_TRUE(destroyed.empty());
  }
  // The last added goes first.
  EXPECT_EQ(destroyed, (std::vector<std::string>{"b", "a"}));
}

TEST(ObjectCollectorTest,
     DuplicateIdReplacesForLookupButKeepsTheOldObjectAlive) {
  std::vector<std::string> destroyed;
  ObjectCollector registry;
  auto *first = new TracedObject("root", destroyed);
  auto *second = new TracedObject("root", destroyed);
  EXPECT_TRUE(registry.AddObject(first));
  // False says that the id was already in use, not that the object was turned down: the registry
  // owns it now, and the caller must not delete it.
  EXPECT_FALSE(registry.AddObject(second));
  EXPECT_EQ(registry.QueryObject("root"), second);
  // Size counts the ids that can be looked up, OwnedCount the living objects, including shadowed
  // ones.
  EXPECT_EQ(registry.Size(), 1u);
  EXPECT_EQ(registry.OwnedCount(), 2u);
  // The replaced object can still be reached by whoever held it.
  EXPECT_EQ(first->Id(), "root");
  EXPECT_TRUE(destroyed.empty());

  registry.Destroy();
  EXPECT_EQ(destroyed.size(), 2u);
  EXPECT_EQ(registry.Size(), 0u);
  EXPECT_EQ(registry.OwnedCount(), 0u);
}

TEST(ObjectCollectorTest, SamePointerAddedTwiceIsFreedOnce) {
  std::vector<std::string> destroyed;
  {
    ObjectCollector registry;
    auto *object = new TracedObject("x", destroyed);
    registry.AddObject(object);
    // Adding the same pointer again must not record a second ownership, or the object would be
    // deleted twice.
    registry.AddObject(object);
    EXPECT_EQ(registry.OwnedCount(), 1u);
    EXPECT_TRUE(registry.Dispose("x"));
    EXPECT_EQ(destroyed.size(), 1u);
  }
  EXPECT_EQ(destroyed.size(), 1u);
}

TEST(ObjectCollectorTest, AShadowedObjectAddedAgainIsStillOwnedOnce) {
  std::vector<std::string> destroyed;
  {
    ObjectCollector registry;
    auto *first = new TracedObject("x", destroyed);
    registry.AddObject(first);
    registry.AddObject(new TracedObject("x", destroyed));
    // The two objects trade places: first is current again and the other is shadowed, with still
    // two owned.
    registry.AddObject(first);
    EXPECT_EQ(registry.QueryObject("x"), first);
    EXPECT_EQ(registry.OwnedCount(), 2u);
  }
  EXPECT_EQ(destroyed.size(), 2u);
}

TEST(ObjectCollectorTest,
     AShadowedObjectAddedAgainAfterADisposeIsStillOwnedOnce) {
  std::vector<std::string> destroyed;
  {
    ObjectCollector registry;
    auto *first = new TracedObject("x", destroyed);
    registry.AddObject(first);
    registry.AddObject(new TracedObject("x", destroyed));
    // Only the current object is deleted. The shadowed one does not take its place, so "x" is free
    // until first is added again.
    EXPECT_TRUE(registry.Dispose("x"));
    // True because no object is current under "x", although the registry already owns first and
    // has to recognise it.
    EXPECT_TRUE(registry.AddObject(first));
    EXPECT_EQ(registry.QueryObject("x"), first);
    EXPECT_EQ(registry.OwnedCount(), 1u);
  }
  // One deletion came from Dispose and one from the end of the registry.
  EXPECT_EQ(destroyed.size(), 2u);
}

TEST(ObjectCollectorTest, DisposeDeletesOneAndForgetsItsId) {
  std::vector<std::string> destroyed;
  ObjectCollector registry;
  registry.AddObject(new TracedObject("a", destroyed));
  registry.AddObject(new TracedObject("b", destroyed));
  EXPECT_TRUE(registry.Dispose("a"));
  EXPECT_EQ(destroyed, (std::vector<std::string>{"a"}));
  EXPECT_FALSE(registry.HasObject("a"));
  EXPECT_FALSE(registry.Dispose("a"));
  EXPECT_FALSE(registry.Dispose("unknown"));
  EXPECT_TRUE(registry.HasObject("b"));

  // A shadowed object stays owned when the current one of its id goes.
  auto *old = new TracedObject("b", destroyed);
  registry.AddObject(old);
  registry.AddObject(new TracedObject("b", destroyed));
  EXPECT_TRUE(registry.Dispose("b"));
  // The deletions so far are "a" and the newest "b".
  EXPECT_EQ(destroyed.size(), 2u);
  EXPECT_EQ(registry.OwnedCount(), 2u); // the first "b" and `old`
  registry.Destroy();
  EXPECT_EQ(destroyed.size(), 4u);
}

TEST(ObjectCollectorTest, RegistryIsUsableAfterDestroy) {
  std::vector<std::string> destroyed;
  ObjectCollector registry;
  registry.AddObject(new TracedObject("a", destroyed));
  registry.Destroy();
  EXPECT_TRUE(registry.AddObject(new TracedObject("a", destroyed)));
  EXPECT_NE(registry.QueryObject("a"), nullptr);
}

TEST(ObjectCollectorTest, ManyIdsStayFoundThroughGrowthAndDisposal) {
  std::vector<std::string> destroyed;
  ObjectCollector registry;
  constexpr int kCount = 5000;
  std::vector<IObject *> objects;
  for (int i = 0; i < kCount; ++i) {
    objects.push_back(
        new TracedObject(("id" + std::to_string(i)).c_str(), destroyed));
    ASSERT_TRUE(registry.AddObject(objects.back()));
  }
  // Removes the even ids, which leaves 2500 odd ones scattered through the order of adding.
  for (int i = 0; i < kCount; i += 2)
    ASSERT_TRUE(registry.Dispose(UTF8String("id" + std::to_string(i))));

  // Lookups in the order of adding, against it, and jumping about; and ids
  // never added between them.
  const auto forward = [](int i) { return i; };
  const auto backward = [](int i) { return kCount - 1 - i; };
  // 7919 shares no factor with 5000, so each index comes up exactly once. The largest product,
  // 4999 * 7919, is about 39.6 million and fits an int.
  const auto jumping = [](int i) { return (i * 7919) % kCount; };
  for (const auto &order :
       std::vector<std::function<int(int)>>{forward, backward, jumping}) {
    for (int step = 0; step < kCount; ++step) {
      const int i = order(step);
      const UTF8String id("id" + std::to_string(i));
      // The even entries of objects point to deleted objects; they are skipped here and must not
      // be dereferenced.
      EXPECT_EQ(registry.QueryObject(id), i % 2 ? objects[i] : nullptr) << i;
      EXPECT_EQ(registry.HasObject(id), i % 2 == 1) << i;
      EXPECT_EQ(registry.QueryObject("never" + std::to_string(i)), nullptr);
    }
  }
  EXPECT_EQ(registry.Size(), static_cast<std::size_t>(kCount / 2));
  EXPECT_EQ(registry.OwnedCount(), static_cast<std::size_t>(kCount / 2));

  // What is left goes, the last added first.
  destroyed.clear();
  registry.Destroy();
  ASSERT_EQ(destroyed.size(), static_cast<std::size_t>(kCount / 2));
  // i / 2 is the rank among the survivors. "id1" has rank 0 and is expected last, at 2499;
  // "id4999" has rank 2499 and is expected at 0.
  for (int i = 1; i < kCount; i += 2)
    EXPECT_EQ(destroyed[destroyed.size() - 1 - i / 2],
              "id" + std::to_string(i));
}

/// Two different ids whose 32-bit hashes are equal.
std::pair<std::string, std::string> IdsOfOneHash() {
  // With evenly spread 32-bit hashes a matching pair can be expected after some tens of thousands
  // of ids, so the search stays short.
  std::unordered_map<std::uint32_t, std::string> byHash;
  for (int i = 0;; ++i) {
    std::string id = "c" + std::to_string(i);
    // When the hash is already present, emplace inserts nothing and returns the existing entry,
    // which holds the other id of the pair.
    auto [at, added] = byHash.emplace(UTF8String(id).Hash32(), id);
    if (!added)
      return {at->second, id};
  }
}

TEST(ObjectCollectorTest, IdsOfOneHashAddedSideBySideAreTold) {
  const auto [first, second] = IdsOfOneHash();
  ASSERT_EQ(UTF8String(first).Hash32(), UTF8String(second).Hash32());
  std::vector<std::string> destroyed;
  ObjectCollector registry;
  auto *a = new TracedObject(first.c_str(), destroyed);
  auto *b = new TracedObject(second.c_str(), destroyed);
  ASSERT_TRUE(registry.AddObject(a));
  ASSERT_TRUE(registry.AddObject(b));
  // The lookups alternate between the two ids, and the second round repeats them, so an answer
  // remembered by hash alone would return the wrong object.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(registry.QueryObject(UTF8String(second)), b);
    EXPECT_EQ(registry.QueryObject(UTF8String(first)), a);
  }
  // Removing one id must not take away or hide the other one with the same hash.
  EXPECT_TRUE(registry.Dispose(UTF8String(first)));
  EXPECT_EQ(registry.QueryObject(UTF8String(first)), nullptr);
  EXPECT_EQ(registry.QueryObject(UTF8String(second)), b);
}

} // namespace
