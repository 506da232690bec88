// The instance: what it holds from construction, what the walks complete,
// and which extension data it answers.

#include "model/DGNInstance.h"
#include "model/DGNTypeIds.h"
#include "model/DGNUniverse.h"
#include "producer/DGNProducerImpl.h"

#include "vesk/api/ChildIds.h"
#include "vesk/api/ExtensionDataContent.h"
#include "vesk/api/Property.h"
#include "vesk/api/PropertyDatabase.h"
#include "vesk/api/interfaces/IFile.h"
#include "vesk/api/interfaces/IPart.h"
#include "vesk/api/interfaces/ObjectVisitor.h"
#include "vesk/extension_data/ExtensionDataTypeIdDefinition.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Vesk;

namespace {

using Defs = ExtensionDataTypeIdDefinition;

class PlacedPart : public IPart {
public:
  UTF8String Id() const override { return "dgn_part_7"; }
};

class PlacedFile : public IFile {
public:
  UTF8String Id() const override { return "dgn_file_2"; }
};

// Changes a single element of a default matrix, so any x other than 0 gives a placement that can
// be told apart from the identity.
Matrix3d Shifted(double x) {
  Matrix3d matrix;
  matrix.SetElement(0, 3, x);
  return matrix;
}

/// A current producer context that produces a model of the given dimension.
class Instance : public ::testing::Test {
protected:
  DGNProducerImpl producer{UTF16String("C:\\p\\plan.dgn"), nullptr};
  PlacedPart part;
  // The instance constructor takes no producer argument; it reads the 2D flag from the current
  // one. The producer therefore has to be made current before the first call of Make.
  void SetUp() override { producer.MakeCurrent(); }
  void Producing2d(bool on) { producer.treatedAs2d = on; }

  // Every instance made here has the same id and label and refers to the fixture's part, which
  // outlives it. Defaults give an unshared 3D instance placed with the identity, so a test names
  // only what it varies.
  std::unique_ptr<DGNInstance> Make(bool shared = false, bool second = false,
                                    const Matrix3d &placement = Matrix3d()) {
    return std::make_unique<DGNInstance>("dgn_instance_1", UTF16String("Door"),
                                         placement, InstanceChildId(&part),
                                         shared, second);
  }
};

TEST_F(Instance, HoldsItsArgumentsAndStartsWithTheDefaults) {
  const Matrix3d placement = Shifted(2.5);
  auto instance = Make(false, false, placement);
  EXPECT_EQ(instance->Id(), UTF8String("dgn_instance_1"));
  EXPECT_EQ(instance->Label(), UTF16String("Door"));
  EXPECT_EQ(instance->InstanceChild(), InstanceChildId(&part));
  EXPECT_EQ(instance->InstanceChild().Kind(), ChildKindEnum::Component);
  ASSERT_NE(instance->Transform(), nullptr);
  EXPECT_EQ(*instance->Transform(), placement);
  EXPECT_TRUE(instance->IsVisible());
  EXPECT_TRUE(instance->Styles().IsEmpty());
  EXPECT_TRUE(instance->Properties().IsEmpty());

  // Starting from Foot proves that each call writes its output, including the calls that write
  // Unset.
  UnitTypeEnum unit = UnitTypeEnum::Foot;
  EXPECT_EQ(instance->LengthUnit(unit), IsValueSpecifiedEnum::Specified);
  // The number is compared instead of an enumerator, so renumbering the unit enum makes this check
  // fail.
  EXPECT_EQ(static_cast<int>(unit), 11);
  // A display unit that was never set is still answered as Specified, with the value Unset.
  // Callers have to look at the value, since the return code does not tell the two cases apart.
  EXPECT_EQ(instance->DisplayLengthUnit(unit), IsValueSpecifiedEnum::Specified);
  EXPECT_EQ(unit, UnitTypeEnum::Unset);
  EXPECT_EQ(instance->DisplayAngleUnit(unit), IsValueSpecifiedEnum::Specified);
  EXPECT_EQ(unit, UnitTypeEnum::Unset);
}

// A null transform cannot be used as a sign for "not moved": the matrix is present even for the
// default placement, and callers have to ask IsIdentity.
TEST_F(Instance, PlacedWithTheIdentityStillHasAMatrix) {
  auto instance = Make();
  ASSERT_NE(instance->Transform(), nullptr);
  EXPECT_TRUE(instance->Transform()->IsIdentity());
}

TEST_F(Instance, APlacedFileIsNamedAsAFile) {
  PlacedFile file;
  DGNInstance instance("dgn_instance_2", UTF16String("missing.dgn"), Matrix3d(),
                       InstanceChildId(&file), false, false);
  EXPECT_EQ(instance.InstanceChild().Id(), UTF8String("dgn_file_2"));
  EXPECT_EQ(instance.InstanceChild().Kind(), ChildKindEnum::File);
}

// The three flags act independently: 2D production alone enables the info record, the shared flag
// the first marker, and the second flag the second marker. The last row sets all of them to show
// that none hides another.
TEST_F(Instance, AnswersTheInfoIn2dAndEachMarkerExactlyWithItsFlag) {
  struct Case {
    const char *name;
    bool treatedAs2d, shared, second;
    bool info, marker1, marker2;
  };
  const Case cases[] = {
      {"normal cell, 3D", false, false, false, false, false, false},
      {"normal cell, 2D", true, false, false, true, false, false},
      {"shared cell, 3D", false, true, false, false, true, false},
      {"second marker, 3D", false, false, true, false, false, true},
      {"shared cell and second marker, 2D", true, true, true, true, true, true},
  };
  // Looks only at the return code. The content is dropped because a marker answers Specified
  // without writing to it, so the content could not show whether the id was recognised.
  const auto answered = [](const DGNInstance &instance,
                           const UTF8String &typeId) {
    ExtensionDataContent content;
    return instance.ExtensionDataByTypeId(typeId, content) ==
           IsValueSpecifiedEnum::Specified;
  };
  for (const Case &c : cases) {
    Producing2d(c.treatedAs2d);
    auto instance = Make(c.shared, c.second);
    Producing2d(!c.treatedAs2d); // the flag is the one at construction
    EXPECT_EQ(instance->IsTreatedAs2d(), c.treatedAs2d) << c.name;
    EXPECT_EQ(answered(*instance, Defs::DGNComponentOrInstanceInfoTypeId()),
              c.info)
        << c.name;
    EXPECT_EQ(answered(*instance, MarkerTypeId1), c.marker1) << c.name;
    EXPECT_EQ(answered(*instance, MarkerTypeId2), c.marker2) << c.name;
    // These ids belong to other kinds of objects or to none, and must be refused whatever flags
    // the instance has.
    for (const UTF8String &other :
         {Defs::DGNModelInfoTypeId(), Defs::DGNIsActiveModelTypeId(),
          Defs::DGNGeometryInfoTypeId(), FreeorbitTypeId, UTF8String("")})
      EXPECT_FALSE(answered(*instance, other)) << c.name << " " << other.Str();
  }
}

// A marker is a yes or no answer: its meaning lies in the return code alone, and a caller that
// reads the content afterwards sees its own old values. A refused id must leave the content alone
// too, which the 3D case at the end checks.
TEST_F(Instance, MarkerAnswersLeaveTheContentUntouched) {
  auto instance = Make(true, true);
  const ExtensionDataContent untouched("kept", "data", UnitTypeEnum::Foot,
                                       ObjectPathTypeEnum::Unspecified);
  for (const UTF8String &marker : {MarkerTypeId1, MarkerTypeId2}) {
    ExtensionDataContent content = untouched;
    EXPECT_EQ(instance->ExtensionDataByTypeId(marker, content),
              IsValueSpecifiedEnum::Specified);
    EXPECT_EQ(content, untouched) << marker.Str();
  }
  ExtensionDataContent content = untouched;
  EXPECT_EQ(instance->ExtensionDataByTypeId(
                Defs::DGNComponentOrInstanceInfoTypeId(), content),
            IsValueSpecifiedEnum::NotSpecified); // produced in 3D
  EXPECT_EQ(content, untouched);
}

TEST_F(Instance, In2dTheInfoRecordSaysTrue) {
  // The flag has to be set before Make, as the instance keeps the value found at construction. In
  // 3D this record is not answered at all, so a reader meets it only with the value true.
  Producing2d(true);
  auto instance = Make();
  ExtensionDataContent content;
  ASSERT_EQ(instance->ExtensionDataByTypeId(
                Defs::DGNComponentOrInstanceInfoTypeId(), content),
            IsValueSpecifiedEnum::Specified);
  EXPECT_EQ(content.TypeId(), Defs::DGNComponentOrInstanceInfoTypeId());
  EXPECT_EQ(content.Data(),
            R"({"ComponentOrInstanceInfo":{"treatedAs2d":true}})");
}

TEST_F(Instance, TheWalksCompleteVisibilityUnitStylesAndProperties) {
  auto instance = Make();
  instance->SetVisible(false);
  instance->SetDisplayLengthUnit(UnitTypeEnum::Foot);
  instance->SetStyles(IdSet{"dgn_style_1"});
  auto *property = new PropertySingle("p1", UTF16String("Width"), nullptr);
  // One call has two effects: the instance lists the property's id, and the property itself
  // becomes known to the database of the current producer's universe. The checks below cover both
  // sides.
  instance->AddProperty(property);

  EXPECT_FALSE(instance->IsVisible());
  UnitTypeEnum unit = UnitTypeEnum::Unset;
  EXPECT_EQ(instance->DisplayLengthUnit(unit), IsValueSpecifiedEnum::Specified);
  EXPECT_EQ(unit, UnitTypeEnum::Foot);
  // The variable still holds Foot from the call before, so Unset here shows that setting the
  // length unit did not touch the angle unit.
  instance->DisplayAngleUnit(unit);
  EXPECT_EQ(unit, UnitTypeEnum::Unset);
  EXPECT_EQ(instance->Styles(), IdSet{"dgn_style_1"});
  EXPECT_EQ(instance->Properties(), IdSet{"p1"});
  EXPECT_TRUE(producer.universe->PropertyDatabase()->HasProperty("p1"));
}

class InstanceCounter : public ObjectVisitor {
public:
  int instances = 0;
  void VisitInstance(const IInstance &) override { ++instances; }
};

TEST_F(Instance, IsVisitedAsAnInstanceAndDeletedThroughAnyInterface) {
  InstanceCounter counter;
  // The temporary instance lives until the end of this full expression, so it is still valid while
  // the visitor runs.
  Make()->AcceptVisitor(&counter);
  EXPECT_EQ(counter.instances, 1);

  // Deleting through each base pointer is defined only if that interface has a virtual destructor.
  // Nothing is expected explicitly; the test is that the three resets run without a fault.
  std::unique_ptr<IObject> asObject = Make(true, true, Shifted(1.0));
  std::unique_ptr<ITransformable> asTransformable =
      Make(true, true, Shifted(1.0));
  std::unique_ptr<IInstance> asInstance = Make(true, true, Shifted(1.0));
  asObject.reset();
  asTransformable.reset();
  asInstance.reset();
}

} // namespace
