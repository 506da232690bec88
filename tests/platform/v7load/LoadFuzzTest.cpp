// Damaged and mutated V7 files through the whole load path (disk read,
// import, load, fill and every query the producer makes): each must load or
// fail with a load status, never crash or read out of bounds, and what loads
// must be consistent. The mutations are seeded, so every run tries the same
// files; the fuzz target (fuzz/LoadFuzzer.cpp) explores further.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "DgnPlatformStandIn/ConsoleCapture.h"
#include "DgnV7/Examples.h"
#include "LoadTestSupport.h"
#include "LoadWalk.h"

namespace v7load {
namespace {

// Byte-level damage of the kinds real files show: flipped bits, overwritten
// length and count words, cut-off tails, spliced runs.
class Mutator {
public:
  explicit Mutator(unsigned seed) : m_random(seed) {}

  std::vector<std::uint8_t> Mutate(std::vector<std::uint8_t> bytes) {
    int edits = Pick(1, 4);
    for (int i = 0; i < edits && bytes.size() > 4; ++i) {
      switch (Pick(0, 5)) {
      case 0:
        bytes[Index(bytes)] ^= static_cast<std::uint8_t>(1u << Pick(0, 7));
        break;
      case 1:
        bytes[Index(bytes)] = static_cast<std::uint8_t>(Pick(0, 255));
        break;
      case 2:
        SetWord(bytes, Index(bytes) & ~std::size_t{1}, Word());
        break;
      case 3:
        bytes.resize(
            static_cast<std::size_t>(Pick(0, static_cast<int>(bytes.size()))));
        break;
      case 4:
        Splice(bytes);
        break;
      default:
        SetWord(bytes, (Index(bytes) & ~std::size_t{1}) | 2, Word());
        break;
      }
    }
    return bytes;
  }

private:
  int Pick(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(m_random);
  }
  std::size_t Index(const std::vector<std::uint8_t>& bytes) {
    return static_cast<std::size_t>(
        Pick(0, static_cast<int>(bytes.size()) - 1));
  }
  // Word values that matter most: 0, small, the largest, random.
  std::uint16_t Word() {
    const std::uint16_t special[] = {0,      1,      2,      0x7FFF,
                                     0x8000, 0xFFFF, 0x0800, 0x1000};
    return Pick(0, 1) ? special[Pick(0, 7)]
                      : static_cast<std::uint16_t>(Pick(0, 0xFFFF));
  }
  static void SetWord(std::vector<std::uint8_t>& bytes, std::size_t at,
                      std::uint16_t value) {
    if (at + 1 < bytes.size()) {
      bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
      bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
    }
  }
  void Splice(std::vector<std::uint8_t>& bytes) {
    std::size_t from = Index(bytes), to = Index(bytes);
    std::size_t count =
        std::min<std::size_t>(static_cast<std::size_t>(Pick(1, 64)),
                              bytes.size() - std::max(from, to));
    std::copy(bytes.begin() + static_cast<std::ptrdiff_t>(from),
              bytes.begin() + static_cast<std::ptrdiff_t>(from + count),
              bytes.begin() + static_cast<std::ptrdiff_t>(to));
  }

  std::mt19937 m_random;
};

TEST(LoadFuzz, MutatedFilesLoadConsistentlyOrFailWithAStatus) {
  const std::vector<std::vector<std::uint8_t>> seeds = {
      DgnV7::Encode(DgnV7::ExampleFile(false)).bytes,
      DgnV7::Encode(DgnV7::ExampleFile(true)).bytes,
      DgnV7::Encode(DgnV7::SiteSampleFile()).bytes,
  };
  TemporaryFolder dir;
  Mutator mutator(20240611);
  int loaded = 0, failed = 0;
  for (int round = 0; round < 1500; ++round) {
    std::vector<std::uint8_t> bytes =
        mutator.Mutate(seeds[static_cast<size_t>(round) % seeds.size()]);
    std::string path = Write(dir, "mutated.dgn", bytes);
    standin::Console::Clear();
    Opened opened = Open(path);
    SCOPED_TRACE("round " + std::to_string(round));
    if (opened.status != 0) {
      ++failed;
      // Not a design file, too short, a damaged header, an unknown format.
      EXPECT_TRUE(opened.status == 0x13014 || opened.status == 0x13026 ||
                  opened.status == 0x13021 || opened.status == 0x14011)
          << std::hex << opened.status;
      continue;
    }
    ++loaded;
    EXPECT_LE(standin::Console::CapturedLines().size(), 1u);
    LoadWalk walk(*opened.file);
    walk.Run();
    ASSERT_FALSE(walk.Problems().Any()) << walk.Problems().first;
  }
  // Both outcomes were tried often.
  EXPECT_GT(loaded, 500);
  EXPECT_GT(failed, 50);
}

} // namespace
} // namespace v7load
