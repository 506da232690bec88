// The Zeph interface: restoring bodies, entity conversions, history streams
// and the ownership of bodies between restore, brep and caller.

#include "vesk/testkit/KernelTestBuffers.h"
#include "vesk/zeph/DetachableZephBrep.h"
#include "vesk/zeph/ZephBodyRestoreFromBuffer.h"
#include "vesk/zeph/ZephHistoryUtil.h"
#include "vesk/zeph/ZephUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vesk;
using KernelTestBuffers::Damage;

// Bodies are made as bytes in memory, restored from there and checked through ZephUtil,
// ZephHistoryUtil or a brep, so no test needs a model file. The restore object owns the bodies at
// first. A DetachableZephBrep built on one takes it over, and DetachZephBody passes it on to the
// caller, who then has to delete it. Pointers from BodyAt are only borrowed, so the restore or a
// later owner must stay alive while they are used.
TEST(ZephRestoreTest, RestoresEveryBodyWithItsTypeAndName) {
  const std::string bytes =
      KernelTestBuffers::MakeBuffer({{ProducerGeometryTypeEnum::Solid, "one"},
                                     {ProducerGeometryTypeEnum::Curve, "two"}});
  ZephBodyRestoreFromBuffer restore(bytes.data(), bytes.size(), true);
  // An assertion rather than an expectation, because the lines below read bodies 0 and 1.
  ASSERT_EQ(restore.BodyCount(), 2u);
  EXPECT_EQ(restore.ErrorMessage(), "");
  EXPECT_EQ(ZephUtil::GeometryType(restore.BodyAt(0)),
            ProducerGeometryTypeEnum::Solid);
  EXPECT_EQ(ZephUtil::Name(restore.BodyAt(1)), "two");
  // One past the last body gives null instead of throwing.
  EXPECT_EQ(restore.BodyAt(2), nullptr);
}

TEST(ZephRestoreTest, DamagedBuffersRestoreNothingAndSayWhy) {
  for (Damage damage : KernelTestBuffers::AllDamages()) {
    // Adds the name of the damage to a failure message, as the loop runs the same checks for every
    // kind.
    SCOPED_TRACE(KernelTestBuffers::DamageName(damage));
    const std::string bytes = KernelTestBuffers::MakeDamaged(damage);
    ZephBodyRestoreFromBuffer restore(bytes.data(), bytes.size(), true);
    EXPECT_EQ(restore.BodyCount(), 0u);
    // Position 0 means that the message starts with this prefix; a match further in would fail.
    EXPECT_EQ(restore.ErrorMessage().Find("Zeph restore failed: "), 0u)
        << restore.ErrorMessage().Str();
  }
  // No buffer at all is reported like a damaged one: no bodies, and a message that says so.
  ZephBodyRestoreFromBuffer none(nullptr, 0, true);
  EXPECT_EQ(none.BodyCount(), 0u);
  EXPECT_FALSE(none.ErrorMessage().IsEmpty());
}

TEST(ZephRestoreTest, AnEmptyBufferFailsOnlyWhenBodiesAreRequired) {
  const std::string empty = KernelTestBuffers::MakeBuffer({});
  // Both restores read the same bytes; only the last argument differs. With true, zero bodies
  // count as an error, with false they are a valid result without a message.
  ZephBodyRestoreFromBuffer required(empty.data(), empty.size(), true);
  EXPECT_EQ(required.BodyCount(), 0u);
  EXPECT_FALSE(required.ErrorMessage().IsEmpty());
  ZephBodyRestoreFromBuffer optional(empty.data(), empty.size(), false);
  EXPECT_EQ(optional.BodyCount(), 0u);
  EXPECT_TRUE(optional.ErrorMessage().IsEmpty());
}

TEST(ZephUtilTest, BodiesAndEntitiesConvertBothWays) {
  const std::string bytes = KernelTestBuffers::MakeSolids(1);
  ZephBodyRestoreFromBuffer restore(bytes.data(), bytes.size(), true);
  BODY *body = restore.BodyAt(0);
  ENTITY *entity = ZephUtil::BodyToEntity(body);
  ASSERT_NE(entity, nullptr);
  // The way back has to give the same pointer, not merely an equal body.
  EXPECT_EQ(ZephUtil::EntityToBody(entity), body);
  EXPECT_EQ(ZephUtil::BodyToEntity(nullptr), nullptr);
  EXPECT_EQ(ZephUtil::EntityToBody(nullptr), nullptr);
}

TEST(ZephHistoryTest, GivesTheEntitiesOneNewStream) {
  const std::string bytes = KernelTestBuffers::MakeSolids(3);
  ZephBodyRestoreFromBuffer restore(bytes.data(), bytes.size(), true);
  std::vector<ENTITY *> entities;
  for (std::size_t i = 0; i < restore.BodyCount(); ++i)
    entities.push_back(ZephUtil::BodyToEntity(restore.BodyAt(i)));
  // The list becomes body 0, null, body 1, body 2, which is why the checks below use the indices
  // 0, 2 and 3.
  entities.insert(entities.begin() + 1, nullptr); // null entries are skipped

  // Stream 0 is where a restored body starts, so any number above it shows that the call moved the
  // entity.
  EXPECT_EQ(ZephUtil::HistoryStream(entities[0]), 0);
  // The count is that of the array, 4 here, with the null entry included.
  ASSERT_TRUE(ZephHistoryUtil::CreateSeparateHistoryStream(entities.size(),
                                                           entities.data()));
  const int stream = ZephUtil::HistoryStream(entities[0]);
  EXPECT_GT(stream, 0);
  EXPECT_EQ(ZephUtil::HistoryStream(entities[2]), stream);
  EXPECT_EQ(ZephUtil::HistoryStream(entities[3]), stream);

  // A count of 1 moves the first entity alone, and it gets a higher number than the stream it
  // shared before.
  ASSERT_TRUE(ZephHistoryUtil::CreateSeparateHistoryStream(1, entities.data()));
  EXPECT_GT(ZephUtil::HistoryStream(entities[0]), stream);
  // Neither a count of zero nor a null array creates a stream; both calls return false.
  EXPECT_FALSE(
      ZephHistoryUtil::CreateSeparateHistoryStream(0, entities.data()));
  EXPECT_FALSE(ZephHistoryUtil::CreateSeparateHistoryStream(2, nullptr));
}

TEST(ZephBrepTest, AnswersItsBodysTypeWhenGivenNone) {
  const std::string bytes =
      KernelTestBuffers::MakeBuffer({{ProducerGeometryTypeEnum::Sheet, "a"},
                                     {ProducerGeometryTypeEnum::Sheet, "b"}});
  ZephBodyRestoreFromBuffer restore(bytes.data(), bytes.size(), true);
  // Unknown makes the brep ask its body, so the answer is Sheet. The label "Solid" has no
  // influence on it.
  DetachableZephBrep fromBody("B", UTF16String("Solid"), restore.BodyAt(0),
                              ProducerGeometryTypeEnum::Unknown);
  // A type that is given wins over the body's own: body 1 is a sheet, but the brep answers Wire.
  DetachableZephBrep typed("B_2", UTF16String(), restore.BodyAt(1),
                           ProducerGeometryTypeEnum::Wire);
  EXPECT_EQ(fromBody.SrcGeomType(), ProducerGeometryTypeEnum::Sheet);
  EXPECT_EQ(typed.SrcGeomType(), ProducerGeometryTypeEnum::Wire);
  EXPECT_EQ(fromBody.Id(), "B");
  EXPECT_EQ(fromBody.Label(), UTF16String("Solid"));
  EXPECT_EQ(fromBody.Transform(), nullptr);
  EXPECT_TRUE(fromBody.IsVisible());
  EXPECT_EQ(fromBody.Properties().Size(), 0u);
}

TEST(ZephBrepTest, KeepsWhatTheProducerSets) {
  // A null body is enough here, since the type is given and the other values are set on the brep
  // itself.
  ZephBrep brep("id", UTF16String("label"), nullptr,
                ProducerGeometryTypeEnum::Solid);
  Matrix3d scaled;
  scaled.SetElement(1, 1, 0.1);
  brep.SetTransform(scaled);
  brep.SetStyles(IdSet{"s1", "s2"});
  brep.SetVisible(false);
  ASSERT_NE(brep.Transform(), nullptr);
  // Compares the matrices, not the addresses, because Transform returns a pointer that is null
  // until a transform is set.
  EXPECT_EQ(*brep.Transform(), scaled);
  EXPECT_EQ(brep.Styles(), (IdSet{"s1", "s2"}));
  EXPECT_FALSE(brep.IsVisible());
  // Starts as Unset so that the check for Meter passes only if LengthUnit writes to it. No unit
  // was set on the brep, so Meter is its own answer.
  UnitTypeEnum unit = UnitTypeEnum::Unset;
  EXPECT_EQ(brep.LengthUnit(unit), IsValueSpecifiedEnum::Specified);
  EXPECT_EQ(unit, UnitTypeEnum::Meter);
}

// Ownership moves from the restore to a brep and on to a caller; the address
// and leak sanitizers check that every body is freed exactly once.
TEST(ZephOwnershipTest, BodiesAreFreedOnceWhoeverEndsUpHoldingThem) {
  // Body 0 goes to kept and then to the caller, body 1 goes to dropped, and bodies 2 and 3 stay
  // with the restore.
  const std::string bytes = KernelTestBuffers::MakeSolids(4);
  // Declared outside the block so that the pointer outlives the restore and every brep.
  BODY *detached = nullptr;
  {
    // Held by pointers so that the test can choose the order in which the owners are destroyed.
    auto restore = std::make_unique<ZephBodyRestoreFromBuffer>(
        bytes.data(), bytes.size(), true);
    auto kept = std::make_unique<DetachableZephBrep>(
        "a", UTF16String(), restore->BodyAt(0),
        ProducerGeometryTypeEnum::Unknown);
    auto dropped = std::make_unique<DetachableZephBrep>(
        "b", UTF16String(), restore->BodyAt(1),
        ProducerGeometryTypeEnum::Unknown);
    // A body that a brep holds already is not taken a second time.
    DetachableZephBrep duplicate("c", UTF16String(), restore->BodyAt(0),
                                 ProducerGeometryTypeEnum::Unknown);
    EXPECT_EQ(duplicate.Body(), nullptr);

    detached = kept->DetachZephBody();
    EXPECT_EQ(kept->Body(), nullptr);
    EXPECT_EQ(kept->DetachZephBody(), nullptr);
    // The type is still known after the body has left, although the brep was built with Unknown.
    EXPECT_EQ(kept->SrcGeomType(), ProducerGeometryTypeEnum::Solid);
    dropped.reset(); // frees its body
    restore.reset(); // frees the two bodies no brep took
    kept.reset();    // holds no body any more
  }
  ASSERT_NE(detached, nullptr);
  // Reading the name after all former owners are gone shows that none of them freed the detached
  // body.
  EXPECT_EQ(ZephUtil::Name(detached), "body1");
  // Nobody else owns the body now, so without this call it would leak.
  ZephUtil::DeleteBody(detached);
}

TEST(ZephOwnershipTest, DeleteBodyLeavesOwnedBodiesAlone) {
  const std::string bytes = KernelTestBuffers::MakeSolids(1);
  ZephBodyRestoreFromBuffer restore(bytes.data(), bytes.size(), true);
  ZephUtil::DeleteBody(restore.BodyAt(0)); // the restore still owns it
  // Reads the body again: had the call above freed it, this would be a use after free that the
  // address sanitizer reports.
  EXPECT_EQ(ZephUtil::Name(restore.BodyAt(0)), "body1");
  ZephUtil::DeleteBody(nullptr);
}

} // namespace
