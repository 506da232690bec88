// The kernel stand-ins' body format: round trips, and refusal of every
// damaged buffer without reading outside it.

#include "vesk/parasolid_bridge/KernelBodyBuffer.h"
#include "vesk/testkit/KernelTestBuffers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vesk;
using KernelBodyBuffer::BodyDescription;
using KernelTestBuffers::Damage;

// Decodes from a heap block of exactly the buffer's size, so that the
// address sanitizer catches any read past its end.
KernelBodyBuffer::DecodeResult DecodeExact(const std::string &bytes) {
  std::unique_ptr<char[]> block(
      new char[bytes.size() + (bytes.empty() ? 1 : 0)]);
  std::copy(bytes.begin(), bytes.end(), block.get());
  return KernelBodyBuffer::Decode(block.get(), bytes.size());
}

TEST(KernelBodyBufferTest, RoundTripsBodies) {
  const std::vector<std::vector<BodyDescription>> cases = {
      {},
      {{2, "block"}},
      {{2, "a"},
       {3, ""},
       {99, std::string("nul\0inside", 10)},
       {6, "\xC3\xA9"}},
  };
  for (const auto &bodies : cases) {
    const std::string bytes = KernelBodyBuffer::Encode(bodies);
    EXPECT_EQ(bytes.substr(0, 4), "VKB1");
    const KernelBodyBuffer::DecodeResult decoded = DecodeExact(bytes);
    EXPECT_TRUE(decoded.Ok()) << decoded.error;
    EXPECT_EQ(decoded.bodies, bodies);
  }
}

TEST(KernelBodyBufferTest, WritesLittleEndianFields) {
  const std::string bytes = KernelBodyBuffer::Encode({{0x01020304u, "xy"}});
  EXPECT_EQ(bytes,
            std::string("VKB1\x01\0\0\0\x04\x03\x02\x01\x02\0\0\0xy", 18));
}

class DamagedBufferTest : public testing::TestWithParam<Damage> {};

TEST_P(DamagedBufferTest, IsRefusedWithAReason) {
  const KernelBodyBuffer::DecodeResult decoded =
      DecodeExact(KernelTestBuffers::MakeDamaged(GetParam()));
  EXPECT_FALSE(decoded.Ok());
  EXPECT_FALSE(decoded.error.empty());
  EXPECT_TRUE(decoded.bodies.empty());
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedBufferTest,
                         testing::ValuesIn(KernelTestBuffers::AllDamages()),
                         [](const testing::TestParamInfo<Damage> &param) {
                           return std::string(
                               KernelTestBuffers::DamageName(param.param));
                         });

TEST(KernelBodyBufferTest, EveryStrictPrefixIsRefused) {
  const std::string bytes = KernelTestBuffers::MakeSolids(3);
  for (std::size_t length = 0; length < bytes.size(); ++length)
    EXPECT_FALSE(DecodeExact(bytes.substr(0, length)).Ok())
        << "prefix of " << length;
  EXPECT_TRUE(DecodeExact(bytes).Ok());
}

TEST(KernelBodyBufferTest, NullDataIsEmpty) {
  EXPECT_FALSE(KernelBodyBuffer::Decode(nullptr, 12).Ok());
}

} // namespace
