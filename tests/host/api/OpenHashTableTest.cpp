//===- OpenHashTableTest.cpp - The registry's flat hash table -------------===//
//
// Keys are small numbers whose hashes collide on purpose: in long runs at
// the start of the table, and at its end, so that probing and the back shift
// of Erase go round.
//
//===----------------------------------------------------------------------===//

#include "OpenHashTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>

using namespace Vesk;

namespace {

struct Entry {
  int key = -1;
  std::uint32_t hash = 0;
  bool Used() const { return key >= 0; }
};

struct Collisions {
  const char *name;
  std::function<std::uint32_t(int)> hashOf;
};

const Collisions kCollisions[] = {
    {"distinct",
     [](int key) { return static_cast<std::uint32_t>(key * 2654435761u); }},
    {"runs at the start",
     [](int key) { return static_cast<std::uint32_t>(key % 3); }},
    {"runs round the end",
     [](int key) { return 0xFFFFFFFFu - static_cast<std::uint32_t>(key % 3); }},
};

auto Same(int key) {
  return [key](const Entry &entry) { return entry.key == key; };
}

class Table {
public:
  explicit Table(const Collisions &collisions) : hashOf(collisions.hashOf) {}
  bool Insert(int key) {
    auto [entry, inserted] = table.Insert(hashOf(key), Same(key));
    if (inserted)
      *entry = Entry{key, hashOf(key)};
    return inserted;
  }
  bool Has(int key) { return table.Find(hashOf(key), Same(key)) != nullptr; }
  bool Erase(int key) {
    Entry *entry = table.Find(hashOf(key), Same(key));
    if (entry)
      table.Erase(entry);
    return entry != nullptr;
  }
  std::size_t Size() const { return table.Size(); }

private:
  std::function<std::uint32_t(int)> hashOf;
  OpenHashTable<Entry> table;
};

TEST(OpenHashTableTest,
     FindsWhatIsLeftAfterInsertsAndErasesWhateverTheCollisions) {
  for (const Collisions &collisions : kCollisions) {
    SCOPED_TRACE(collisions.name);
    Table table(collisions);
    std::set<int> expected;
    for (int key = 0; key < 200; ++key) {
      EXPECT_TRUE(table.Insert(key));
      expected.insert(key);
    }
    EXPECT_FALSE(table.Insert(7)) << "a key held is not inserted again";
    for (int key = 0; key < 200; key += 3) {
      EXPECT_TRUE(table.Erase(key));
      expected.erase(key);
    }
    EXPECT_FALSE(table.Erase(0)) << "an erased key is gone";
    for (int key = 0; key < 200; key += 6) {
      EXPECT_TRUE(table.Insert(key));
      expected.insert(key);
    }
    EXPECT_EQ(table.Size(), expected.size());
    for (int key = -5; key < 210; ++key)
      EXPECT_EQ(table.Has(key), expected.count(key) == 1) << key;
  }
}

TEST(OpenHashTableTest, AnEmptyTableFindsAndErasesNothing) {
  Table table(kCollisions[0]);
  EXPECT_FALSE(table.Has(1));
  EXPECT_FALSE(table.Erase(1));
  EXPECT_EQ(table.Size(), 0u);
}

} // namespace
