// The behaviour every produced class shares, shown with small classes made
// of the same stacks the produced classes use.

#include "model/DGNObjectFamilies.h"
#include "model/DGNUniverse.h"
#include "producer/DGNProducerImpl.h"

#include "vesk/api/ChildIds.h"
#include "vesk/api/Exceptions.h"
#include "vesk/api/Property.h"
#include "vesk/api/PropertyDatabase.h"
#include "vesk/api/interfaces/IAnnotationCallout.h"
#include "vesk/api/interfaces/ICamera.h"
#include "vesk/api/interfaces/ICurve.h"
#include "vesk/api/interfaces/IGeometricSet.h"
#include "vesk/api/interfaces/IInstance.h"
#include "vesk/api/interfaces/IPart.h"
#include "vesk/api/interfaces/IPoint.h"
#include "vesk/api/interfaces/IRenderStyle.h"
#include "vesk/extension_data/ExtensionDataTypeIdDefinition.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Vesk;

namespace {

// These are named arrays because a string literal cannot be a template argument. The part's name
// reappears in the message thrown for a bad child index.
inline constexpr char kPartName[] = "DGNPart";
inline constexpr char kCalloutName[] = "DGNAnnotationCallout";

// Stacks angle unit, thread safety and properties on the plain geometry object. TestPoint below
// uses the bare base, so differences between the two show what the wrappers add.
class TestCurve
    : public WithDisplayAngleUnit<
          WithThreadSafety<WithProperties<DGNGeometryObject<ICurve>>>> {
public:
  TestCurve() : WithDisplayAngleUnit("curve", "Curve") {}
};

class TestPoint : public DGNGeometryObject<IPoint> {
  using Base = DGNGeometryObject<IPoint>;

public:
  TestPoint() : Base("point", "Point") {}
};

class TestGeometricSet
    : public DGNGeometricSetObject<IGeometricSet, GeometricSetChildId> {
  using Base = DGNGeometricSetObject<IGeometricSet, GeometricSetChildId>;

public:
  explicit TestGeometricSet(std::int64_t priority) : Base("set", "Set") {
    // Written straight to the member instead of through SetDisplayPriority, which on a curve made
    // in 3D leaves the priority at 0. That way a set made in 3D can still carry the value given
    // here.
    displayPriority = priority;
  }
};

class TestPart : public DGNComponentObject<IPart, PartChildId, kPartName> {
  using Base = DGNComponentObject<IPart, PartChildId, kPartName>;

public:
  TestPart() : Base("part", "Part") {}
};

class TestInstance : public DGNInstanceObject<IInstance> {
  using Base = DGNInstanceObject<IInstance>;

public:
  TestInstance() : Base("instance", "Instance") {}
};

class TestCallout
    : public WithVisibility<DGNCalloutObject<
          IAnnotationCallout, AnnotationCalloutChildId, kCalloutName>> {
public:
  TestCallout() : WithVisibility("callout", "Callout") {}
};

// The plain object base gives no geometry info by itself, as TestStyle shows, so the camera
// forwards the question with the flag stored at construction and a fixed priority of 0.
class TestCamera : public WithTreatedAs2d<DGNObject<ICamera>> {
public:
  TestCamera() : WithTreatedAs2d("camera", "Camera") {}
  IsValueSpecifiedEnum
  ExtensionDataByTypeId(const UTF8String &typeId,
                        ExtensionDataContent &content) const override {
    return AnswerGeometryInfoWhen2d(typeId, treatedAs2d, 0, content);
  }
};

class TestStyle : public DGNObject<IRenderStyle> {
public:
  TestStyle() : DGNObject("style", "Style") {}
};

/// A producer context that is current and produces a model of the given
/// dimension.
class SharedBehaviour : public ::testing::Test {
protected:
  DGNProducerImpl producer{UTF16String("C:\\p\\plan.dgn"), nullptr};
  // Objects take their 2D flag from the current producer when they are constructed, so the
  // producer has to be current before a test makes its first object.
  void SetUp() override { producer.MakeCurrent(); }
  // Affects only objects constructed afterwards; existing ones keep the flag they were made with.
  // Several tests flip it right after construction to prove that.
  void Producing2d(bool on) { producer.treatedAs2d = on; }
};

// --- Type ids ---------------------------------------------------------------

const std::vector<UTF8String> &AllTypeIds() {
  // The tests can only notice answers to ids in this list, so a new type id has to be added here
  // before a class that answers it by mistake would be caught.
  static const std::vector<UTF8String> ids = {
      ExtensionDataTypeIdDefinition::DGNModelInfoTypeId(),
      ExtensionDataTypeIdDefinition::DGNComponentOrInstanceInfoTypeId(),
      ExtensionDataTypeIdDefinition::DGNIsActiveModelTypeId(),
      ExtensionDataTypeIdDefinition::DGNGeometryInfoTypeId(),
      ExtensionDataTypeIdDefinition::DGNCurveDITypeId(),
      FreeorbitTypeId,
      MarkerTypeId1,
      MarkerTypeId2,
      "00000000-0000-0000-0000-000000000000"};
  return ids;
}

// Asks the object for each known id and keeps those it answers as specified. Only the return value
// counts, because a marker id is answered without any content being written.
std::set<std::string> AnsweredTypeIds(const IObject &object) {
  std::set<std::string> answered;
  for (const UTF8String &id : AllTypeIds()) {
    ExtensionDataContent content;
    if (object.ExtensionDataByTypeId(id, content) ==
        IsValueSpecifiedEnum::Specified)
      answered.insert(id.Str());
  }
  return answered;
}

std::set<std::string> Ids(std::initializer_list<UTF8String> ids) {
  std::set<std::string> set;
  for (const UTF8String &id : ids)
    set.insert(id.Str());
  return set;
}

TEST_F(SharedBehaviour, EachClassAnswersItsTypeIdsAndOnlyThose) {
  using Defs = ExtensionDataTypeIdDefinition;
  // The object is described by a factory rather than held ready-made, since the 2D flag must be
  // set on the producer before construction.
  struct Case {
    const char *name;
    bool treatedAs2d;
    std::function<std::unique_ptr<IObject>()> make;
    std::set<std::string> expected;
  };
  const auto sharedInstance = [] {
    auto instance = std::make_unique<TestInstance>();
    instance->SetSharedCellInstance(true);
    return instance;
  };
  // Model info is answered only once it has been set on the part. The part's component info, by
  // contrast, depends on the 2D flag and so is missing from this 3D case.
  const auto partWithModelInfo = [] {
    auto part = std::make_unique<TestPart>();
    part->SetModelInfo(std::make_unique<DgnExtensionData::ModelInfo>());
    return part;
  };
  // Most geometry answers geometry info only when made in 2D; the geometric set also does so in 3D
  // and adds a marker. An instance answers that same marker when it is a shared-cell instance.
  const std::vector<Case> cases = {
      {"curve 2D", true, [] { return std::make_unique<TestCurve>(); },
       Ids({Defs::DGNGeometryInfoTypeId()})},
      {"curve 3D", false, [] { return std::make_unique<TestCurve>(); }, {}},
      {"point 2D", true, [] { return std::make_unique<TestPoint>(); },
       Ids({Defs::DGNGeometryInfoTypeId()})},
      {"callout 2D", true, [] { return std::make_unique<TestCallout>(); },
       Ids({Defs::DGNGeometryInfoTypeId()})},
      {"callout 3D", false, [] { return std::make_unique<TestCallout>(); }, {}},
      {"camera 2D", true, [] { return std::make_unique<TestCamera>(); },
       Ids({Defs::DGNGeometryInfoTypeId()})},
      {"camera 3D", false, [] { return std::make_unique<TestCamera>(); }, {}},
      {"geometric set 3D", false,
       [] { return std::make_unique<TestGeometricSet>(4); },
       Ids({Defs::DGNGeometryInfoTypeId(), MarkerTypeId1})},
      {"part 2D", true, [] { return std::make_unique<TestPart>(); },
       Ids({Defs::DGNComponentOrInstanceInfoTypeId(),
            Defs::DGNIsActiveModelTypeId(), FreeorbitTypeId})},
      {"part 3D with model info", false, partWithModelInfo,
       Ids({Defs::DGNModelInfoTypeId(), Defs::DGNIsActiveModelTypeId(),
            FreeorbitTypeId})},
      {"instance 2D", true, [] { return std::make_unique<TestInstance>(); },
       Ids({Defs::DGNComponentOrInstanceInfoTypeId()})},
      {"shared-cell instance 3D", false, sharedInstance, Ids({MarkerTypeId1})},
      {"style 2D", true, [] { return std::make_unique<TestStyle>(); }, {}},
  };
  for (const Case &c : cases) {
    Producing2d(c.treatedAs2d);
    std::unique_ptr<IObject> object = c.make();
    Producing2d(!c.treatedAs2d); // the flag is the one at construction
    EXPECT_EQ(AnsweredTypeIds(*object), c.expected) << c.name;
  }
}

TEST_F(SharedBehaviour, AnswersWriteTheirRecordsAndNotAnswersLeaveTheContent) {
  using Defs = ExtensionDataTypeIdDefinition;
  Producing2d(true);
  TestCurve curve;
  // The value is kept because the curve was made while producing 2D, and it shows up as
  // newDisplayPriority in the record below.
  curve.SetDisplayPriority(7);
  ExtensionDataContent content;
  ASSERT_EQ(curve.ExtensionDataByTypeId(Defs::DGNGeometryInfoTypeId(), content),
            IsValueSpecifiedEnum::Specified);
  EXPECT_EQ(content.TypeId(), Defs::DGNGeometryInfoTypeId());
  // The record is compared as text, so key order and spacing are part of what is checked.
  EXPECT_EQ(content.Data(),
            R"({"GeometryInfo":{"treatedAs2d":true,"newDisplayPriority":7}})");

  // Every field is set to something other than what the answers below write, so a question that
  // goes unanswered but still touches one field would be noticed.
  const ExtensionDataContent untouched("kept", "data", UnitTypeEnum::Foot,
                                       ObjectPathTypeEnum::Absolute);
  content = untouched;
  EXPECT_EQ(curve.ExtensionDataByTypeId(Defs::DGNModelInfoTypeId(), content),
            IsValueSpecifiedEnum::NotSpecified);
  EXPECT_EQ(content, untouched);

  TestPart part;
  part.SetActiveModel(true);
  ASSERT_EQ(part.ExtensionDataByTypeId(FreeorbitTypeId, content),
            IsValueSpecifiedEnum::Specified);
  // The content still held Foot and Absolute from the check above, so this shows that an answer
  // replaces unit and path type too, not just the id and the data.
  EXPECT_EQ(content, ExtensionDataContent(FreeorbitTypeId, "Freeorbit",
                                          UnitTypeEnum::Unset,
                                          ObjectPathTypeEnum::Unspecified));
  part.ExtensionDataByTypeId(Defs::DGNIsActiveModelTypeId(), content);
  EXPECT_EQ(content.Data(), R"({"ActiveModel":{"isActiveModel":true}})");
  part.ExtensionDataByTypeId(Defs::DGNComponentOrInstanceInfoTypeId(), content);
  EXPECT_EQ(content.Data(),
            R"({"ComponentOrInstanceInfo":{"treatedAs2d":true}})");

  TestGeometricSet set(-3);
  content = untouched;
  // The answer is Specified although nothing is written, so callers must go by the return value;
  // for a marker the content tells them nothing.
  ASSERT_EQ(set.ExtensionDataByTypeId(MarkerTypeId1, content),
            IsValueSpecifiedEnum::Specified);
  EXPECT_EQ(content, untouched) << "the marker carries no content";
}

TEST_F(SharedBehaviour,
       AGeometricSetIn3dAnswersGeometryInfoWithItsOwnPriority) {
  Producing2d(false);
  // Unlike a curve, the set answers in 3D as well. The record then says treatedAs2d false and
  // still carries the priority, negative values included.
  TestGeometricSet set(-3);
  ExtensionDataContent content;
  set.ExtensionDataByTypeId(
      ExtensionDataTypeIdDefinition::DGNGeometryInfoTypeId(), content);
  EXPECT_EQ(
      content.Data(),
      R"({"GeometryInfo":{"treatedAs2d":false,"newDisplayPriority":-3}})");
}

// --- Display priority ---------------------------------------------------------

TEST_F(SharedBehaviour, DisplayPriorityIsKeptOnlyForObjectsMadeIn2d) {
  // The producer's flag is flipped between making the curve and setting the priority. A curve made
  // in 2D keeps 7 though the producer is now 3D; one made in 3D stays at 0 though the producer is
  // now 2D.
  for (bool twoD : {true, false}) {
    Producing2d(twoD);
    TestCurve curve;
    Producing2d(!twoD);
    curve.SetDisplayPriority(7);
    EXPECT_EQ(curve.DisplayPriority(), twoD ? 7 : 0) << (twoD ? "2D" : "3D");
  }
}

TEST(SharedBehaviourWithoutContext,
     ObjectsMadeWithoutAProducerAreNotTreatedAs2d) {
  // This test does not use the fixture and so makes no producer current. Construction must cope
  // with that and fall back to 3D treatment.
  TestCurve curve;
  EXPECT_FALSE(curve.IsTreatedAs2d());
}

// --- Units, tolerances, visibility, thread safety -----------------------------

TEST_F(SharedBehaviour, LengthsAreInMetresAndTheDisplayUnitIsStored) {
  TestPart part;
  TestInstance instance;
  TestCurve curve;
  TestPoint point;
  std::vector<IUnit *> units = {&part, &instance, &curve, &point};
  for (IUnit *object : units) {
    UnitTypeEnum unit = UnitTypeEnum::Unset;
    EXPECT_EQ(object->LengthUnit(unit), IsValueSpecifiedEnum::Specified);
    EXPECT_EQ(unit, UnitTypeEnum::Meter);
    // The variable still holds Meter from the question before, so reading Unset afterwards proves
    // that the call wrote its answer: an unset display unit is reported as specified.
    EXPECT_EQ(object->DisplayLengthUnit(unit), IsValueSpecifiedEnum::Specified);
    EXPECT_EQ(unit, UnitTypeEnum::Unset) << "0 until set";
  }
  curve.SetDisplayLengthUnit(UnitTypeEnum::Foot);
  UnitTypeEnum unit = UnitTypeEnum::Unset;
  curve.DisplayLengthUnit(unit);
  EXPECT_EQ(unit, UnitTypeEnum::Foot);

  // Mile is set before each question to tell the two outcomes apart: the curve overwrites it with
  // Unset, while the point leaves it alone and answers NotSpecified.
  unit = UnitTypeEnum::Mile;
  EXPECT_EQ(curve.DisplayAngleUnit(unit), IsValueSpecifiedEnum::Specified);
  EXPECT_EQ(unit, UnitTypeEnum::Unset);
  unit = UnitTypeEnum::Mile;
  EXPECT_EQ(point.DisplayAngleUnit(unit), IsValueSpecifiedEnum::NotSpecified)
      << "points keep the host's answer";
  EXPECT_EQ(unit, UnitTypeEnum::Mile);
}

TEST_F(SharedBehaviour,
       GeometryStatesNoTolerancesAndCurvesAndSetsAreThreadSafe) {
  TestCurve curve;
  TestGeometricSet set(0);
  TestPoint point;
  for (const IGeometry *geometry :
       std::vector<const IGeometry *>{&curve, &set, &point}) {
    // A tolerance of -1 stands for none stated, and the same value is expected of all three kinds
    // of geometry.
    EXPECT_EQ(geometry->AngularTolerance(), -1.0);
    EXPECT_EQ(geometry->LinearTolerance(), -1.0);
    EXPECT_EQ(geometry->ParamTolerance(), -1.0);
    EXPECT_TRUE(geometry->IsVisible());
  }
  // The curve has this from its thread-safety wrapper and the set from its own base. The point has
  // neither and answers false.
  EXPECT_TRUE(curve.IsThreadSafe());
  EXPECT_TRUE(set.IsThreadSafe());
  EXPECT_FALSE(point.IsThreadSafe());
  point.SetVisible(false);
  EXPECT_FALSE(point.IsVisible());
}

// --- Transforms ---------------------------------------------------------------

TEST_F(SharedBehaviour, AnOwnedTransformIsAbsentForTheIdentity) {
  TestCurve curve;
  EXPECT_EQ(curve.Transform(), nullptr);
  Matrix3d shift;
  // Row 0, column 3 is the x translation, so this matrix moves by 5 and is no longer the identity.
  shift.SetElement(0, 3, 5.0);
  curve.SetTransform(shift);
  ASSERT_NE(curve.Transform(), nullptr);
  EXPECT_EQ(*curve.Transform(), shift);
  // Setting the identity drops the stored matrix again, so readers of such objects must take a
  // null transform to mean no change of place.
  curve.SetTransform(Matrix3d());
  EXPECT_EQ(curve.Transform(), nullptr);
}

TEST_F(SharedBehaviour, AnEmbeddedTransformIsNeverAbsent) {
  TestInstance instance;
  TestGeometricSet set(0);
  ASSERT_NE(instance.Transform(), nullptr);
  ASSERT_NE(set.Transform(), nullptr);
  EXPECT_TRUE(set.Transform()->IsIdentity());
  // The same call that clears a curve's transform leaves an instance with an identity matrix to
  // point at. Code handling both kinds therefore needs a null check for the one and an identity
  // check for the other.
  instance.SetTransform(Matrix3d());
  EXPECT_NE(instance.Transform(), nullptr);
}

// --- Children -----------------------------------------------------------------

TEST_F(SharedBehaviour, AChildPastTheEndThrowsTheOwnersError) {
  TestCurve curve;
  TestPart part;
  // The part records a reference to the curve and does not own it: the curve lives on the stack,
  // declared before the part so that it is destroyed after it.
  part.AddChild(PartChildId(static_cast<const IGeometry *>(&curve)));
  ASSERT_EQ(part.NumberOfChildren(), 1u);
  EXPECT_EQ(part.Child(0).Id(), "curve");
  // Caught by hand because the message matters too: it names the owner through the template
  // argument, DGNPart here.
  try {
    part.Child(1);
    ADD_FAILURE() << "no exception";
  } catch (const GeneralException &error) {
    EXPECT_EQ(error.Message(), "Invalid index to child of DGNPart.");
  }

  TestCallout callout;
  EXPECT_THROW(callout.Child(0), GeneralException);

  TestGeometricSet set(0);
  // A geometric set fails differently from parts and callouts, with std::out_of_range and a text
  // that does not name the owner. Code that catches one kind must not rely on it for the other.
  try {
    set.Child(0);
    ADD_FAILURE() << "no exception";
  } catch (const std::out_of_range &error) {
    EXPECT_STREQ(error.what(), "invalid vector subscript");
  }
}

// --- Properties and styles ----------------------------------------------------

TEST_F(SharedBehaviour, APropertyIsListedByEveryAttachAndRegisteredOnce) {
  TestCurve curve;
  TestCurve other;
  // The test never deletes the property: attaching it hands it to the universe's property
  // database, which is expected to own it exactly once however many objects list it.
  auto *property = new PropertySingle("p1", UTF16String("Width"), nullptr);
  curve.AddProperty(property);
  curve.AddProperty(property);
  other.AddProperty(property);
  // A null property is ignored and adds no id to the list.
  curve.AddProperty(nullptr);
  // Attaching does not look for duplicates, so p1 appears twice on the curve that attached it
  // twice, while the database still counts one.
  EXPECT_EQ(curve.Properties(), (IdSet{"p1", "p1"}));
  EXPECT_EQ(other.Properties(), (IdSet{"p1"}));
  PropertyDatabase *database = producer.universe->PropertyDatabase();
  EXPECT_EQ(database->Size(), 1u);
  EXPECT_EQ(database->OwnedCount(), 1u);
}

TEST_F(SharedBehaviour, StylesAreAnsweredAsCopies) {
  TestPart part;
  part.SetStyles(IdSet{"dgn_style_1"});
  // Adding a style id that is already present changes nothing, unlike attaching a property again,
  // so the part ends with two ids and not three.
  part.AddStyle("dgn_style_1");
  part.AddStyle("dgn_style_2");
  EXPECT_EQ(part.Styles(), (IdSet{"dgn_style_1", "dgn_style_2"}));
}

} // namespace
