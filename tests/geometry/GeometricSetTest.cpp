// The geometric set: its answers at construction, its extension data in 2D
// and 3D, its children, the numbered mesh ids and names, the grouping of
// curve records by colour and the id and label that loading gives it.

#include "WalkSupport.h"

#include "geometry/DGNGeometricSet.h"
#include "geometry/DGNPoint.h"
#include "model/DGNTypeIds.h"
#include "model/DGNUtil.h"
#include "model/DGNUtilIds.h"
#include "producer/DGNProducerImpl.h"

#include "vesk/api/ExtensionDataContent.h"
#include "vesk/extension_data/ExtensionDataTypeIdDefinition.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::testing;
using Defs = ExtensionDataTypeIdDefinition;

namespace {

// Checks a geometric set mostly without a walk: sets are constructed directly and questioned, and
// the static helpers for mesh ids, mesh names and colour grouping are called with no set at all.
// SetUp makes the fixture's producer current before each test, because a set takes its 2D flag
// from the producer when it is constructed. Producing2d therefore affects sets made after the
// call, not those that exist. The last test loads a set from a real element record and uses the
// producer of its own walk instead of the fixture.
class GeometricSet : public ::testing::Test {
protected:
  DGNProducerImpl producer{UTF16String("C:\\p\\plan.dgn"), nullptr};
  void SetUp() override { producer.MakeCurrent(); }
  void Producing2d(bool on) { producer.treatedAs2d = on; }
};

TEST_F(GeometricSet, StartsEmptyVisibleInMetresWithNoTolerances) {
  const DGNGeometricSet set(9);
  EXPECT_EQ(set.Id().Str(), "");
  EXPECT_EQ(set.Label(), UTF16String());
  EXPECT_EQ(set.NumberOfChildren(), 0u);
  EXPECT_TRUE(set.IsVisible());
  EXPECT_TRUE(set.IsThreadSafe());
  EXPECT_TRUE(set.Properties().IsEmpty());
  EXPECT_TRUE(set.Styles().IsEmpty());

  // The variable is reused for both queries. The second has to replace the 0 left by the first
  // with 11, which shows that the answer is written and that the two units differ.
  UnitTypeEnum unit = UnitTypeEnum::Meter;
  EXPECT_EQ(set.DisplayLengthUnit(unit), IsValueSpecifiedEnum::Specified);
  EXPECT_EQ(static_cast<std::uint32_t>(unit), 0u);
  EXPECT_EQ(set.LengthUnit(unit), IsValueSpecifiedEnum::Specified);
  EXPECT_EQ(static_cast<std::uint32_t>(unit), 11u);

  // All three tolerances answer -1, the value that means none is given.
  EXPECT_EQ(set.AngularTolerance(), -1.0);
  EXPECT_EQ(set.LinearTolerance(), -1.0);
  EXPECT_EQ(set.ParamTolerance(), -1.0);
}

// Callers may dereference the result without a null check, and repeated calls give the same
// address.
TEST_F(GeometricSet, TransformIsItsOwnDefaultMatrixNeverNull) {
  DGNGeometricSet set(0);
  const Matrix3d *transform = set.Transform();
  ASSERT_NE(transform, nullptr);
  EXPECT_EQ(*transform, Matrix3d());
  EXPECT_EQ(set.Transform(), transform);
}

// --- Extension data ---------------------------------------------------------

TEST_F(GeometricSet, AnswersGeometryInfoInBothDimensionsWithItsPriority) {
  // The priority passed to the constructor comes back unchanged in the record, negative values
  // included: -3 stays -3.
  struct Case {
    bool treatedAs2d;
    std::int64_t priority;
    const char *record;
  };
  const Case cases[] = {
      {false, 5,
       R"({"GeometryInfo":{"treatedAs2d":false,"newDisplayPriority":5}})"},
      {true, -3,
       R"({"GeometryInfo":{"treatedAs2d":true,"newDisplayPriority":-3}})"},
  };
  for (const Case &c : cases) {
    // Has to happen before the constructor runs. Flipping the flag again afterwards would change
    // the record if the set asked the producer at query time.
    Producing2d(c.treatedAs2d);
    const DGNGeometricSet set(c.priority);
    Producing2d(!c.treatedAs2d); // the flag is the one at construction
    ExtensionDataContent content;
    EXPECT_EQ(set.ExtensionDataByTypeId(Defs::DGNGeometryInfoTypeId(), content),
              IsValueSpecifiedEnum::Specified);
    // The record is compared as text, so the order of the keys and the spacing count as well.
    EXPECT_EQ(content.Data().Str(), c.record);
  }
}

// Specified doesn't always mean that content was written: for the marker the return value is the
// whole answer, and the caller's content stays as it was.
TEST_F(GeometricSet, MarkerIsSpecifiedWithoutContentAndOtherIdsAreNot) {
  const DGNGeometricSet set(1);
  // Filled with recognisable values, so that clearing the content would be noticed as well as
  // overwriting it.
  const ExtensionDataContent untouched(UTF8String("keep"), UTF8String("{}"),
                                       UnitTypeEnum::Meter,
                                       ObjectPathTypeEnum::Unspecified);
  ExtensionDataContent content = untouched;
  EXPECT_EQ(MarkerTypeId1.Str(), "59CBC725-5491-48EF-ADDF-F2011189D6D1");
  EXPECT_EQ(set.ExtensionDataByTypeId(MarkerTypeId1, content),
            IsValueSpecifiedEnum::Specified);
  EXPECT_EQ(content.Data().Str(), untouched.Data().Str());
  EXPECT_EQ(content.TypeId().Str(), untouched.TypeId().Str());

  // The last entry is the marker's own id in lower case: ids are matched with regard to case.
  const UTF8String others[] = {Defs::DGNModelInfoTypeId(),
                               Defs::DGNComponentOrInstanceInfoTypeId(),
                               Defs::DGNIsActiveModelTypeId(),
                               Defs::DGNCurveDITypeId(),
                               FreeorbitTypeId,
                               MarkerTypeId2,
                               "",
                               "59cbc725-5491-48ef-addf-f2011189d6d1"};
  for (const UTF8String &typeId : others) {
    EXPECT_EQ(set.ExtensionDataByTypeId(typeId, content),
              IsValueSpecifiedEnum::NotSpecified)
        << typeId.Str();
    // One content object serves all the ids, so a write by any of them would show here.
    EXPECT_EQ(content.Data().Str(), untouched.Data().Str());
  }
}

// --- Children ---------------------------------------------------------------

TEST_F(GeometricSet, ListsChildrenInOrderAndRejectsIndicesPastTheEnd) {
  const DGNPoint first(Bentley::DPoint3d{0, 0, 0}, "first", nullptr,
                       UTF16String("a"), 0);
  const DGNPoint second(Bentley::DPoint3d{1, 0, 0}, "second", nullptr,
                        UTF16String("b"), 0);
  // Declared after the points, so the points outlive the set that was given their addresses.
  DGNGeometricSet set(0);
  set.AddGeometryChild(&first);
  // A null child is dropped and takes no slot, which is why "second" is found at index 1 and the
  // count is 2.
  set.AddGeometryChild(nullptr);
  set.AddGeometryChild(&second);

  ASSERT_EQ(set.NumberOfChildren(), 2u);
  EXPECT_EQ(set.Child(0).Id().Str(), "first");
  EXPECT_EQ(set.Child(1).Id().Str(), "second");
  // Index 2 is the first past the end. Converting -1 gives the largest index there is, which would
  // slip through a check that adds one or compares signed values.
  for (std::size_t index : {std::size_t{2}, static_cast<std::size_t>(-1)}) {
    try {
      set.Child(index);
      ADD_FAILURE() << "no error for index " << index;
    } catch (const std::out_of_range &error) {
      // The message is part of the contract here, so a different range check with its own wording
      // would fail.
      EXPECT_STREQ(error.what(), "invalid vector subscript");
    }
  }
}

// The index is written as it is given, without padding or renumbering, so a jump from 1 to 12
// stays visible. The largest 64-bit value checks that it is printed as unsigned and not as -1.
TEST_F(GeometricSet, MeshPiecesAreNumberedInDecimalWithGapsKept) {
  struct Case {
    std::size_t index;
    const char *id;
    const char16_t *name;
  };
  const Case cases[] = {
      {0, "set_eem_0", u"Extended_mesh_0"},
      {1, "set_eem_1", u"Extended_mesh_1"},
      {12, "set_eem_12", u"Extended_mesh_12"},
      {18446744073709551615ull, "set_eem_18446744073709551615",
       u"Extended_mesh_18446744073709551615"},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(DGNGeometricSet::MeshGeometryId("set", c.index).Str(), c.id);
    EXPECT_EQ(DGNGeometricSet::MeshName(UTF16String(u"Extended"), c.index),
              UTF16String(c.name));
  }
  EXPECT_EQ(DGNGeometricSet::MeshGeometryId("", 3).Str(), "_eem_3");
}

// The grouping reads the colour through the callable it is given, so any record type will do, even
// one as small as this.
struct ColouredRecord {
  std::uint32_t colour;
  int order;
};

// The input colours are 7, 3, null, 7, 3, 0. The result is 0 with e, 3 with b and d, 7 with a and
// c: keys ascend, and within a key the input order holds.
TEST_F(GeometricSet, GroupsCurveRecordsByColourAscendingInRecordOrder) {
  const ColouredRecord a{7, 0}, b{3, 1}, c{7, 2}, d{3, 3}, e{0, 4};
  const std::vector<const ColouredRecord *> records{&a, &b, nullptr,
                                                    &c, &d, &e};
  // The callable takes a reference, so null entries have to be skipped before it is called. The
  // groups hold pointers to the caller's records, which must outlive them.
  const auto groups = DGNGeometricSet::GroupByColour(
      records, [](const ColouredRecord &r) { return r.colour; });

  std::vector<std::uint32_t> colours;
  for (const auto &group : groups)
    colours.push_back(group.first);
  EXPECT_EQ(colours, (std::vector<std::uint32_t>{0, 3, 7}));
  EXPECT_EQ(groups.at(3), (std::vector<const ColouredRecord *>{&b, &d}));
  EXPECT_EQ(groups.at(7), (std::vector<const ColouredRecord *>{&a, &c}));

  // Input of nothing but null gives no group at all, rather than a group without members.
  const std::vector<const ColouredRecord *> none{nullptr};
  EXPECT_TRUE(DGNGeometricSet::GroupByColour(none, [](const ColouredRecord &r) {
                return r.colour;
              }).empty());
}

// --- Loading ----------------------------------------------------------------

TEST_F(GeometricSet, LoadingWithoutARecordLoadsNothing) {
  DGNGeometricSet set(0);
  LevelMemberMap levels;
  ContainmentMap symbology;
  PendingStyleMap styles;
  EXPECT_FALSE(set.LoadChildren(nullptr, nullptr, levels, symbology, styles));
  EXPECT_EQ(set.Id().Str(), "");
  EXPECT_EQ(set.NumberOfChildren(), 0u);
}

// A separate suite name is needed because googletest doesn't let TEST and TEST_F share one.
TEST(GeometricSetLoading, TakesTheGeometryIdAndTheHandlerDescription) {
  constexpr Bentley::DgnPlatform::ElementId kDrawsNothing = 10;
  build::FileBuilder file = DesignFile();
  // With no graphics there can be no child, so the test isolates what loading does to the id and
  // the label.
  file.Model(0, L"Default").Extended(kDrawsNothing, {});
  ElementWalk walk(file, false);
  GeometryInfo &info = walk.Record(kDrawsNothing);

  UTF8String expectedId;
  DGNUtil::MakeGeometryId(&info, expectedId);
  UTF16String expectedLabel;
  DGNUtil::GetHandlerDescription(info.element, expectedLabel);

  DGNGeometricSet set(0);
  // The second round loads the same set again: id and label are replaced with equal values, not
  // appended to. A false result means that there are no children, not that the set was left alone.
  for (int round = 0; round < 2; ++round) {
    // The element draws nothing: it yields no child.
    EXPECT_FALSE(set.LoadChildren(&info, nullptr, walk.levelMembers,
                                  walk.pendingSymbology,
                                  walk.pendingStyleSets));
    EXPECT_EQ(set.Id().Str(), expectedId.Str());
    EXPECT_FALSE(set.Id().IsEmpty());
    EXPECT_FALSE(set.Label().IsEmpty());
    EXPECT_EQ(set.Label(), expectedLabel);
  }
}

} // namespace
