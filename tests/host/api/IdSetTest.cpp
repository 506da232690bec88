//===- IdSetTest.cpp - Ordered set of object ids --------------------------===//

#include "vesk/api/IdSet.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace Vesk;

namespace {

// Checks IdSet as a sequence that keeps the order of insertion and refuses duplicates only when
// asked to. This helper copies the ids out in iteration order for comparison with plain strings.
// The larger sets test that membership stays in step with the sequence through copies, moves and
// Clear.
std::vector<std::string> Contents(const IdSet &set) {
  std::vector<std::string> ids;
  for (const UTF8String &id : set)
    ids.push_back(id.Str());
  return ids;
}

TEST(IdSetTest, UniquenessCheckAddsOnceAndKeepsInsertionOrder) {
  IdSet set;
  EXPECT_TRUE(set.AddWithUniquenessCheck("b"));
  EXPECT_TRUE(set.AddWithUniquenessCheck("a"));
  EXPECT_FALSE(set.AddWithUniquenessCheck("b"));
  // The unchecked add appends a second "a", so the size becomes 3 and index 3 is the first one out
  // of range.
  set.AddWithoutUniquenessCheck("a");
  EXPECT_EQ(Contents(set), (std::vector<std::string>{"b", "a", "a"}));
  EXPECT_EQ(set.Size(), 3u);
  EXPECT_EQ(set.At(0), "b");
  EXPECT_THROW(set.At(3), std::out_of_range);
}

TEST(IdSetTest, LargeSetsStayUniqueAcrossCopies) {
  IdSet set;
  for (int i = 0; i < 200; ++i)
    EXPECT_TRUE(set.AddWithUniquenessCheck(std::to_string(i)));
  IdSet copy = set;
  for (int i = 0; i < 200; ++i)
    EXPECT_FALSE(copy.AddWithUniquenessCheck(std::to_string(i)));
  // The copy must track its own members: it knows "new" from here on, the original does not.
  copy.AddWithoutUniquenessCheck("new");
  EXPECT_FALSE(copy.AddWithUniquenessCheck("new"));
  EXPECT_FALSE(set.Contains("new"));
  EXPECT_EQ(copy.Size(), 201u);
  EXPECT_EQ(copy.At(200), "new");
}

TEST(IdSetTest, LargeSetsAnswerMembershipThroughDuplicatesMovesAndClear) {
  IdSet set;
  for (int i = 0; i < 100; ++i)
    set.AddWithoutUniquenessCheck(std::to_string(i));
  for (int i = 0; i < 10; ++i)
    set.AddWithoutUniquenessCheck(std::to_string(i));
  set.AddWithoutUniquenessCheck("");
  for (int i = 0; i < 100; ++i)
    EXPECT_TRUE(set.Contains(std::to_string(i))) << i;
  EXPECT_TRUE(set.Contains(""));
  EXPECT_FALSE(set.Contains("100"));
  EXPECT_FALSE(set.AddWithUniquenessCheck("5"));
  EXPECT_TRUE(set.AddWithUniquenessCheck("100"));
  // 100 ids, 10 duplicates, the empty id and "100" make 112, so "101" later lands at index 112.
  EXPECT_EQ(set.Size(), 112u);

  IdSet moved(std::move(set));
  EXPECT_TRUE(moved.Contains("100"));
  EXPECT_FALSE(moved.AddWithUniquenessCheck("99"));
  IdSet assigned;
  assigned = std::move(moved);
  EXPECT_TRUE(assigned.AddWithUniquenessCheck("101"));
  EXPECT_TRUE(assigned.Contains("101"));
  EXPECT_EQ(assigned.At(112), "101");

  assigned.Clear();
  EXPECT_FALSE(assigned.Contains("0"));
  // "0" was a member before, so this succeeds only if Clear emptied the membership along with the
  // sequence.
  EXPECT_TRUE(assigned.AddWithUniquenessCheck("0"));
  EXPECT_EQ(assigned.Size(), 1u);
}

TEST(IdSetTest, OrderIsLexicographicOverTheSequence) {
  IdSet ab{"a", "b"}, abc{"a", "b", "c"}, b{"b"}, ab2{"a", "b"};
  EXPECT_TRUE(ab < abc);
  // The first differing id decides, "a" before "b", although abc is the longer sequence.
  EXPECT_TRUE(abc < b);
  EXPECT_FALSE(ab < ab2);
  EXPECT_FALSE(ab2 < ab);
  EXPECT_EQ(ab, ab2);
  EXPECT_FALSE(IdSet() < IdSet());
  EXPECT_TRUE(IdSet() < ab);
}

} // namespace
