// The mesh writer's numbering of exact points: the answers of an ordered
// map filled the same way, whether the points are few or many, and with NaN.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "geom/ExactNumbering.h"

using Bentley::geomdetail::ExactNumbering;

namespace {

using Key = ExactNumbering::Key;

struct SequenceCase {
  const char* name;
  std::vector<Key> keys;
};

class ExactNumberingAnswers : public testing::TestWithParam<SequenceCase> {};

TEST_P(ExactNumberingAnswers, AsAnOrderedMapFilledTheSameWay) {
  ExactNumbering numbering;
  std::map<Key, int> map;
  int next = 1;
  for (size_t i = 0; i < GetParam().keys.size(); ++i) {
    const Key& key = GetParam().keys[i];
    const auto got = numbering.Emplace(key, next);
    const auto [at, added] = map.emplace(key, next);
    EXPECT_EQ(got.first, at->second) << "key " << i;
    EXPECT_EQ(got.second, added) << "key " << i;
    if (added)
      ++next;
  }
}

std::vector<Key> Many(size_t count, size_t repeatEvery) {
  std::vector<Key> keys;
  for (size_t i = 0; i < count; ++i) {
    keys.push_back(Key{static_cast<double>(i % 7), 0.5 * i, 0});
    if (i % repeatEvery == 0)
      keys.push_back(keys[i / 2]);
  }
  return keys;
}

std::string SequenceName(const testing::TestParamInfo<SequenceCase>& info) {
  return info.param.name;
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Sequences, ExactNumberingAnswers,
    testing::Values(
        SequenceCase{"FewWithRepeats",
                     {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {1, 1, 0}, {1, 0, 0}}},
        SequenceCase{"SignedZerosAreOnePoint", {{0, 0, 0}, {-0.0, 0, -0.0}}},
        SequenceCase{"ManyBeyondTheList",
                     Many(ExactNumbering::kMaxListed * 3, 3)},
        SequenceCase{"NaNAmongFew",
                     {{0, 0, 0},
                      {kNaN, 0, 0},
                      {1, 0, 0},
                      {0, 0, 0},
                      {kNaN, 0, 0},
                      {2, kNaN, 0},
                      {1, 0, 0}}},
        SequenceCase{"NaNAfterMany",
                     [] {
                       std::vector<Key> keys =
                           Many(ExactNumbering::kMaxListed + 4, 5);
                       keys.push_back({kNaN, kNaN, kNaN});
                       keys.push_back({3, 1.5, 0});
                       keys.push_back({kNaN, 1, 1});
                       return keys;
                     }()}),
    SequenceName);

} // namespace
