// The Parasolid bridge: its session and the hand-over of bodies.

#include "vesk/api/Events.h"
#include "vesk/api/Matrix3d.h"
#include "vesk/api/Property.h"
#include "vesk/parasolid_bridge/ParasolidBridgeBodyData.h"
#include "vesk/parasolid_bridge/ParasolidBridgeSession.h"
#include "vesk/parasolid_bridge/ParasolidBridgeUtility.h"
#include "vesk/testkit/HostSwitches.h"
#include "vesk/testkit/KernelTestBuffers.h"
#include "vesk/testkit/RecordingEventManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Vesk;
using KernelTestBuffers::Damage;

class ParasolidSessionTest : public testing::Test {
protected:
  void TearDown() override { ParasolidBridgeSession::Stop(); }
};

TEST_F(ParasolidSessionTest, StartIsIdempotentAndOneStopEndsIt) {
  EXPECT_TRUE(ParasolidBridgeSession::Start());
  EXPECT_TRUE(ParasolidBridgeSession::Start());
  EXPECT_TRUE(ParasolidBridgeSession::IsRunning());
  ParasolidBridgeSession::Stop();
  EXPECT_FALSE(ParasolidBridgeSession::IsRunning());
  ParasolidBridgeSession::Stop(); // stopping a stopped session is harmless
  EXPECT_FALSE(ParasolidBridgeSession::IsRunning());
}

TEST_F(ParasolidSessionTest, TheTestSwitchMakesStartFailUntilItIsReleased) {
  {
    HostSwitches::ScopedParasolidStartFailure failing;
    EXPECT_FALSE(ParasolidBridgeSession::Start());
    EXPECT_FALSE(ParasolidBridgeSession::IsRunning());
  }
  EXPECT_FALSE(HostSwitches::ParasolidStartFails());
  EXPECT_TRUE(ParasolidBridgeSession::Start());
}

// Runs the hand-over on \p bytes and keeps the bodies for the test.
struct HandOver {
  explicit HandOver(const std::string &bytes, bool report = true,
                    bool withEvents = true)
      : result(ParasolidBridgeUtility::PSBodyInterface(
            bytes.data(), static_cast<int>(bytes.size()), UTF16String("Solid"),
            report, withEvents ? &events : nullptr, bodies)) {}
  ~HandOver() { bodies.DeleteBodies(); }

  RecordingEventManager events;
  ParasolidBridgeBodyDataPairSet bodies;
  int result;
};

TEST(ParasolidHandOverTest, MakesOneBodyPerBufferBodyInOrder) {
  const std::string bytes =
      KernelTestBuffers::MakeBuffer({{ProducerGeometryTypeEnum::Solid, "s"},
                                     {ProducerGeometryTypeEnum::Surface, "f"}});
  HandOver handOver(bytes);
  EXPECT_EQ(handOver.result, 2);
  ASSERT_EQ(handOver.bodies.Size(), 2u);
  const auto first = handOver.bodies.At(0);
  const auto second = handOver.bodies.At(1);
  EXPECT_EQ(first.second, 1);
  EXPECT_EQ(second.second, 2);
  EXPECT_EQ(first.first->SrcGeomType(), ProducerGeometryTypeEnum::Solid);
  EXPECT_EQ(second.first->SrcGeomType(), ProducerGeometryTypeEnum::Surface);
  EXPECT_EQ(second.first->KernelName(), "f");
  EXPECT_EQ(first.first->Label(), UTF16String("Solid"));
  EXPECT_EQ(handOver.bodies.At(2).first, nullptr);
  EXPECT_EQ(handOver.events.Records().size(), 0u);
}

TEST(ParasolidHandOverTest, DamagedBuffersGiveNoBodyAndOneWarning) {
  for (Damage damage : KernelTestBuffers::AllDamages()) {
    SCOPED_TRACE(KernelTestBuffers::DamageName(damage));
    HandOver handOver(KernelTestBuffers::MakeDamaged(damage));
    EXPECT_EQ(handOver.result, 0);
    EXPECT_EQ(handOver.bodies.Size(), 0u);
    const auto records = handOver.events.Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].kind, "GeneralWarning");
    EXPECT_EQ(records[0].role, EnumValue(ComponentRoleEnum::Producer));
    EXPECT_EQ(records[0].text.rfind("Parasolid bridge: ", 0), 0u)
        << records[0].text;
  }
}

TEST(ParasolidHandOverTest, ReportsNothingWhenNotAskedOrWithoutManager) {
  const std::string bad = KernelTestBuffers::MakeDamaged(Damage::BadMagic);
  HandOver quiet(bad, /*report=*/false);
  EXPECT_EQ(quiet.events.Records().size(), 0u);
  HandOver noManager(bad, /*report=*/true, /*withEvents=*/false);
  EXPECT_EQ(noManager.bodies.Size(), 0u);
  HandOver empty(KernelTestBuffers::MakeBuffer({}));
  EXPECT_EQ(empty.bodies.Size(), 0u);
  EXPECT_EQ(empty.events.CountOf("GeneralWarning"), 1u);
}

TEST(ParasolidHandOverTest, RefusesANegativeByteCount) {
  const std::string bytes = KernelTestBuffers::MakeSolids(1);
  ParasolidBridgeBodyDataPairSet bodies;
  EXPECT_EQ(ParasolidBridgeUtility::PSBodyInterface(
                bytes.data(), -1, UTF16String(), true, nullptr, bodies),
            0);
  EXPECT_EQ(bodies.Size(), 0u);
}

TEST(ParasolidBodyDataTest, KeepsWhatTheProducerSets) {
  ParasolidBridgeBodyData body(ProducerGeometryTypeEnum::Solid, "k",
                               UTF16String("before"));
  EXPECT_EQ(body.Id(), "");
  EXPECT_EQ(body.Transform(), nullptr);
  EXPECT_TRUE(body.IsVisible());

  Matrix3d moved;
  moved.SetElement(0, 3, 4.5);
  body.SetId("B_2");
  body.SetLabel(UTF16String("after"));
  body.SetTransform(moved);
  body.SetStyles(IdSet{"dgn_style_1"});
  body.SetVisible(false);
  EXPECT_EQ(body.Id(), "B_2");
  EXPECT_EQ(body.Label(), UTF16String("after"));
  ASSERT_NE(body.Transform(), nullptr);
  EXPECT_EQ(*body.Transform(), moved);
  EXPECT_EQ(body.Styles(), IdSet{"dgn_style_1"});
  EXPECT_FALSE(body.IsVisible());
  UnitTypeEnum unit = UnitTypeEnum::Unset;
  EXPECT_EQ(body.LengthUnit(unit), IsValueSpecifiedEnum::Specified);
  EXPECT_EQ(unit, UnitTypeEnum::Meter);
}

TEST(ParasolidBodyDataTest, AppendsPropertiesWithoutOwningThem) {
  PropertySingle first("p1", UTF16String("One"), new ValueLong(1));
  PropertySingle second("p2", UTF16String("Two"), nullptr);
  {
    ParasolidBridgeBodyData body(ProducerGeometryTypeEnum::Solid, "k",
                                 UTF16String());
    body.AppendProperty(&first);
    body.AppendProperty(nullptr);
    body.AppendProperty(&second);
    body.AppendProperty(&first);
    IdSet expected;
    for (const char *id : {"p1", "p2", "p1"})
      expected.AddWithoutUniquenessCheck(id);
    EXPECT_EQ(body.Properties(), expected);
    EXPECT_EQ(body.AppendedProperties(),
              (std::vector<const IProperty *>{&first, &second, &first}));
  }
  // The body is gone; the properties (on the stack here) are untouched.
  EXPECT_EQ(first.Id(), "p1");
}

} // namespace
