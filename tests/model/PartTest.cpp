// Models become parts: the file object's model production, the part's walks,
// its answers, and its file properties.

#include "ContextSupport.h"
#include "DesignTestSupport.h"
#include "ProducerRunSupport.h"

#include "geometry/DGNCurve.h"
#include "geometry/DGNObjectBuilder.h"
#include "geometry/DGNPoint.h"
#include "geometry/DGNPointCloud.h"
#include "model/DGNFileProperties.h"
#include "model/DGNPart.h"
#include "model/DGNUtilIds.h"

#include "vesk/api/Exceptions.h"
#include "vesk/api/ObjectCollector.h"
#include "vesk/api/StringUtil.h"
#include "vesk/api/interfaces/IFile.h"
#include "vesk/extension_data/ExtensionDataTypeIdDefinition.h"
#include "vesk/testkit/RecordingEventManager.h"

#include "DgnPlatformTesting/FakeFileSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::testing;
using namespace standin::build;
using Bentley::DPoint3d;

namespace {

using TypeIds = ExtensionDataTypeIdDefinition;

// Runs whole design files through the producer and checks the parts that come out: their ids,
// labels, children, units, extension data and warnings. The ModelProduction tests start from a
// ProducerRun, which loads parts by id, while most PartWalks tests construct a DGNPart and call
// one of its populate methods directly, passing in the level, containment and style maps where the
// method takes them. Site() supplies the model that many of them share. The last tests cover the
// file properties, which a part has only after it has been walked.
build::FileBuilder Site(bool is3d = false) {
  build::FileBuilder file = DesignFile(L"C:\\p\\site.dgn");
  ModelBuilder &model = file.Model(0, L"Ground Floor")
                            .Is3d(is3d)
                            .TreatAs3d(is3d)
                            .UorPerMeter(1000);
  // 1000 / 1 metric units per metre makes the master unit the millimetre, which the display unit
  // is later checked against.
  model.MasterUnit(Bentley::DgnPlatform::UnitSystem::Metric, 1000, 1, L"mm");
  model.Line(10, {0, 0, 0}, {1000, 0, 0});
  model.PointString(11, {{0, 0, 0}, {1000, 1000, 0}});
  // Both ends coincide, so this line comes out as a point and not as a curve.
  model.Line(12, {500, 500, 0}, {500, 500, 0});
  return file;
}

TEST(ModelProduction, AModelWithoutComponentsBecomesOneRootPart) {
  ProducerRun run(Site());
  IFile &root = run.File();
  ASSERT_EQ(root.NumberOfChildren(), 1u);
  // The part's id is readable, not hashed: file name, underscore, model id.
  EXPECT_EQ(root.Child(0).Id(), "site.dgn_0");
  DGNPart &part = run.Part("site.dgn_0");
  EXPECT_EQ(part.Label(), UTF16String("Ground Floor"));
  EXPECT_TRUE(part.IsRoot());
  EXPECT_TRUE(part.IsActiveModel());
  EXPECT_EQ(part.Path(), UTF16String("C:\\p\\site.dgn"));

  std::vector<std::string> kinds;
  for (IObject *child : run.Children(part)) {
    // A null child fails every cast without harm, because dynamic_cast on a null pointer gives
    // null, and ends up as "missing" in the list.
    if (dynamic_cast<DGNCurve *>(child))
      kinds.push_back("curve");
    else if (dynamic_cast<DGNPoint *>(child))
      kinds.push_back("point");
    else if (dynamic_cast<DGNPointCloud *>(child))
      kinds.push_back("cloud");
    else
      kinds.push_back(child ? "other" : "missing");
  }
  // The children keep the order of the elements: 10 the curve, 11 the point string as a cloud, 12
  // the zero-length line as a point.
  EXPECT_EQ(kinds, (std::vector<std::string>{"curve", "cloud", "point"}));
  EXPECT_EQ(run.events.CountOf("FileWarning"), 0u);
}

TEST(ModelProduction, AnswersUnitsAndTheComponentExtensionData) {
  ProducerRun run(Site());
  DGNPart &part = run.Part("site.dgn_0");
  UnitTypeEnum unit = UnitTypeEnum::Unset;
  // The length unit is the metre although the master unit is the millimetre; only the display unit
  // follows the model.
  EXPECT_EQ(part.LengthUnit(unit), IsValueSpecifiedEnum::Specified);
  EXPECT_EQ(unit, UnitTypeEnum::Meter);
  EXPECT_EQ(part.DisplayLengthUnit(unit), IsValueSpecifiedEnum::Specified);
  EXPECT_EQ(unit, UnitTypeEnum::Millimeter) << "the model's master unit";
  // The variable still holds Millimeter from the call before, so finding Unset proves that the
  // angle answer is written, and is Unset even though it is reported as specified.
  EXPECT_EQ(part.DisplayAngleUnit(unit), IsValueSpecifiedEnum::Specified);
  EXPECT_EQ(unit, UnitTypeEnum::Unset);

  EXPECT_EQ(ExtensionData(part, TypeIds::DGNModelInfoTypeId()), std::nullopt)
      << "not requested";
  EXPECT_TRUE(ExtensionData(part, TypeIds::DGNComponentOrInstanceInfoTypeId())
                  .has_value());
  EXPECT_TRUE(
      ExtensionData(part, TypeIds::DGNIsActiveModelTypeId()).has_value());
  EXPECT_EQ(ExtensionData(part, "9E5358D0-F419-4224-8385-D5F9A9C56134"),
            std::string("Freeorbit"));
  EXPECT_EQ(ExtensionData(part, "unknown"), std::nullopt);
  EXPECT_TRUE(part.Styles().IsEmpty());
  EXPECT_TRUE(part.LayerSet().IsEmpty());
  EXPECT_TRUE(part.CameraSet().IsEmpty());
}

// The counterpart of the 2D case: the same elements in a model that is 3D and treated as 3D still
// give three children, but neither the component record nor the geometry record is answered.
TEST(ModelProduction, A3dPartAnswersNoComponentInfoAndItsCurvesNoGeometryInfo) {
  ProducerRun run(Site(true));
  DGNPart &part = run.Part("site.dgn_0");
  EXPECT_EQ(ExtensionData(part, TypeIds::DGNComponentOrInstanceInfoTypeId()),
            std::nullopt);
  // Checked with ASSERT because asking for a child past the end throws.
  ASSERT_EQ(part.NumberOfChildren(), 3u);
  EXPECT_EQ(ExtensionData(*run.Load(part.Child(0).Id()),
                          TypeIds::DGNGeometryInfoTypeId()),
            std::nullopt);
}

TEST(ModelProduction, GivesModelInfoWhenRequested) {
  IdSet ids;
  // Model info is produced only if its type id is in the requested set. Without it the same part
  // answers nothing for this id, as the units test shows.
  ids.AddWithoutUniquenessCheck(TypeIds::DGNModelInfoTypeId());
  ProducerRun run(Site(), nullptr, nullptr, ids);
  DGNPart &part = run.Part("site.dgn_0");
  EXPECT_NE(part.ModelInfoRecord(), nullptr);
  EXPECT_TRUE(ExtensionData(part, TypeIds::DGNModelInfoTypeId()).has_value());
}

TEST(ModelProduction, TheChildIndexPastTheEndThrowsTheNamedError) {
  ProducerRun run(Site());
  DGNPart &part = run.Part("site.dgn_0");
  try {
    // The count itself is the first invalid index. The exception is caught by hand so that its
    // message can be compared as well as its type.
    part.Child(part.NumberOfChildren());
    FAIL() << "expected GeneralException";
  } catch (const GeneralException &error) {
    EXPECT_EQ(error.Message(), "Invalid index to child of DGNPart.");
  }
}

TEST(ModelProduction, AnEmptyModelGivesAPartWithoutChildrenAndOneWarning) {
  build::FileBuilder file = DesignFile(L"C:\\p\\empty.dgn");
  file.Model(0, L"Default");
  ProducerRun run(file);
  DGNPart &part = run.Part("empty.dgn_0");
  EXPECT_EQ(part.NumberOfChildren(), 0u);
  const std::vector<RecordedEvent> warnings = run.events.Records();
  // This count has to be asserted before the loop: the loop skips events of other kinds, so with
  // no warning at all it would check nothing and still pass.
  ASSERT_EQ(run.events.CountOf("FileWarning"), 1u);
  for (const RecordedEvent &event : warnings) {
    if (event.kind != "FileWarning")
      continue;
    EXPECT_EQ(event.code, 5);
    EXPECT_EQ(event.role, 2);
    EXPECT_EQ(event.file, std::string("C:\\p\\empty.dgn"));
  }
}

TEST(ModelProduction, OnlyTheLastActiveModelIsActive) {
  build::FileBuilder file = DesignFile(L"C:\\p\\two.dgn");
  // Model 1 is named as the last active one, so being the first model in the file is not enough to
  // be active.
  file.LastActiveModel(1);
  file.Model(0, L"A").Line(10, {0, 0, 0}, {1, 0, 0});
  file.Model(1, L"B").Line(20, {0, 0, 0}, {1, 0, 0});
  ProducerRun run(file);
  ASSERT_EQ(run.File().NumberOfChildren(), 2u);
  EXPECT_FALSE(run.Part("two.dgn_0").IsActiveModel());
  EXPECT_TRUE(run.Part("two.dgn_1").IsActiveModel());
  EXPECT_NE(
      ExtensionData(run.Part("two.dgn_0"), TypeIds::DGNIsActiveModelTypeId()),
      ExtensionData(run.Part("two.dgn_1"), TypeIds::DGNIsActiveModelTypeId()))
      << "both specified, with different records";
}

TEST(ModelProduction, AModelRefusedByTheOptionYieldsNoChild) {
  DGNProducerOptions only3d;
  // Site() is a 2D model here, and this option refuses it. The file object remains the root, only
  // without children.
  only3d.SetRootModelProduceOption(RootModelProduceOptionEnum::Option3);
  ProducerRun refused(Site(), nullptr, &only3d);
  EXPECT_EQ(refused.File().NumberOfChildren(), 0u);
  EXPECT_EQ(refused.producer.RootObjectId().Id(), "site.dgn");
}

TEST(ModelProduction, AMultiRootOptionRecordsTheModelAsTheCurrentRoot) {
  // A default-constructed options object is not the same as passing none: with it the current root
  // key is recorded, without it the key stays empty.
  DGNProducerOptions options; // root-model option 1
  ProducerRun run(Site(), nullptr, &options);
  EXPECT_FALSE(run.producer.currentRootKey.IsEmpty());
  ProducerRun without(Site());
  EXPECT_TRUE(without.producer.currentRootKey.IsEmpty());
}

TEST(ModelProduction, A3dModelTreatedAs2dIsWalkedUnderAnIdentityTransform) {
  build::FileBuilder file = DesignFile(L"C:\\p\\flat.dgn");
  // Is3d and TreatAs3d are separate settings. Site() always gives them the same value; here they
  // differ, so the model is 3D by nature but handled as 2D.
  file.Model(0, L"Default")
      .Is3d(true)
      .TreatAs3d(false)
      .UorPerMeter(1000)
      .Line(10, {0, 0, 500}, {1000, 0, 500});
  ProducerRun run(file);
  DGNPart &part = run.Part("flat.dgn_0");
  ASSERT_EQ(part.NumberOfChildren(), 1u);
  // The id of an element collected under a parent transform in a 3D model:
  // the component id and the element id, hashed.
  EXPECT_EQ(part.Child(0).Id(), StringUtil::AStringToSHA1("flat.dgn_0_10"));
  EXPECT_TRUE(ExtensionData(part, TypeIds::DGNComponentOrInstanceInfoTypeId())
                  .has_value())
      << "treated as 2D";
}

// --- The part's walks, directly -------------------------------------------------

// A line that is not displayed is not visible whether it is converted on its
// own or merged with others: the walks take the flag from the element.
TEST(PartWalks, ANotDisplayedLineIsInvisibleMergedOrNot) {
  build::FileBuilder file = DesignFile(L"C:\\p\\hidden.dgn");
  file.Model(0, L"Default").Line(10, {0, 0, 0}, {1, 0, 0}).NotDisplayed();
  // The two strategies take different paths through the walk, one merging curves and one
  // converting each line by itself, so the hidden flag has to survive both.
  for (MergeCurveStrategyEnum strategy :
       {MergeCurveStrategyEnum::MergeBySymbology,
        MergeCurveStrategyEnum::NoMerge}) {
    DGNProducerOptions options;
    options.SetMergeCurveStrategyType(strategy);
    ProducerRun run(file, nullptr, &options);
    std::vector<IObject *> children = run.Children(run.Part("hidden.dgn_0"));
    ASSERT_EQ(children.size(), 1u);
    auto *curve = dynamic_cast<DGNCurve *>(children[0]);
    ASSERT_NE(curve, nullptr);
    EXPECT_FALSE(curve->IsVisible()) << static_cast<int>(strategy);
  }
}

TEST(PartWalks, ANonRootPartIsLabelledAfterItsFile) {
  // The label is the file name without folder and extension, "pipe", whereas a root part shows its
  // model name, as "Ground Floor" does above.
  DGNPart part(UTF16String("D:\\refs\\pipe.dgn"), UTF16String("Default"), "p",
               false);
  EXPECT_EQ(part.Label(), UTF16String("pipe"));
  EXPECT_EQ(part.FileProperties(), nullptr) << "made by the first walk";
}

TEST(PartWalks, InsideASharedCellDimensionChildrenAreSkipped) {
  build::FileBuilder file = DesignFile();
  file.Model(0, L"Default")
      .NormalCell(40, L"C")
      .Child(Line({0, 0, 0}, {1, 0, 0}))
      .Child(Dimension({Line({0, 0, 0}, {0, 1, 0})}));
  // Each pass opens its own design and uses fresh maps, so what the first walk wrote cannot affect
  // the second.
  for (bool inSharedCell : {true, false}) {
    OpenedDesign design(file);
    LevelMemberMap levels;
    ContainmentMap containment;
    PendingStyleMap styles;
    DGNPart part(UTF16String("cell"), UTF16String("C"), "cellpart",
                 inSharedCell);
    // Only the difference is compared. The number is read through a static function and may
    // already have been advanced by earlier work in the same process.
    const std::uint32_t before = DGNObjectBuilder::LastOrderNumber();
    part.PopulateFromCellChildren(design.Model(), design.Element(40),
                                  GeometryIdStrategy(), levels, containment,
                                  styles, nullptr, false, true);
    // The cell holds a line and a dimension. In a shared cell the dimension is dropped, leaving 1
    // child and an unchanged order number; otherwise there are 2 children and the number rises by
    // 1.
    EXPECT_EQ(part.NumberOfChildren(), inSharedCell ? 1u : 2u)
        << "the line, and outside shared cells the dimension's callout";
    EXPECT_EQ(DGNObjectBuilder::LastOrderNumber() - before,
              inSharedCell ? 0u : 1u)
        << "a dimension reaches the annotation builder only outside shared "
           "cells";
    EXPECT_FALSE(levels.empty()) << "the caller's maps are written";
  }
}

TEST(PartWalks, TheElementsOfAClippedReferenceTakeTheirOccurrenceIntoTheirIds) {
  build::FileBuilder file = DesignFile();
  file.Model(0, L"Default").Line(10, {0, 0, 0}, {1, 0, 0});
  OpenedDesign design(file);
  const auto line = design.Element(10);
  DGNPart part(UTF16String("C:\\p\\plan.dgn"), UTF16String("Default"), "ref",
               false);
  // Element 10 is listed twice, as occurrences 1 and 2. Without the occurrence both children would
  // get the same id.
  part.PopulateFromRootModel(design.Model(), {{line, 10, 1}, {line, 10, 2}},
                             nullptr, nullptr);
  ASSERT_EQ(part.NumberOfChildren(), 2u);
  UTF8String base;
  DGNUtil::MakeElementId("ref", 10, base);
  // The occurrence follows the finished element id and is not part of what MakeElementId receives.
  EXPECT_EQ(part.Child(0).Id(), base + "1");
  EXPECT_EQ(part.Child(1).Id(), base + "2");
}

TEST(PartWalks, AModelMadeIntoAFileComponentUsesTheCallersMaps) {
  OpenedDesign design(Site());
  LevelMemberMap levels;
  ContainmentMap containment;
  PendingStyleMap styles;
  DGNPart part(UTF16String("C:\\p\\site.dgn"), UTF16String("Ground Floor"),
               "component", false);
  // The maps belong to the caller, and the walk adds to them.
  part.PopulateFromModel(design.Model(), levels, containment, styles);
  EXPECT_EQ(part.NumberOfChildren(), 3u);
  // Site() assigns no level, and the ids of its three elements are gathered under key 0.
  EXPECT_EQ(levels[0].size(), 3u);
  // This part is not a root, so the file name wins over the model name "Ground Floor".
  EXPECT_EQ(part.Label(), UTF16String("site"));
}

// --- File properties ---------------------------------------------------------------

TEST(FileProperties, AnswerNothingAndLeaveEveryOutValueUntouched) {
  DGNFileProperties properties;
  using Getter =
      IsValueSpecifiedEnum (DGNFileProperties::*)(UTF16String &) const;
  // Going through member pointers puts all six getters to the same test. The text starts as
  // "kept", so a getter that cleared it while answering NotSpecified would be caught.
  for (Getter getter :
       {&DGNFileProperties::TextField1, &DGNFileProperties::TextField2,
        &DGNFileProperties::TextField3, &DGNFileProperties::TextField4,
        &DGNFileProperties::TextField5, &DGNFileProperties::TextField6}) {
    UTF16String text("kept");
    EXPECT_EQ((properties.*getter)(text), IsValueSpecifiedEnum::NotSpecified);
    EXPECT_EQ(text, UTF16String("kept"));
  }
  Time time;
  EXPECT_EQ(properties.TimeStamp(time), IsValueSpecifiedEnum::NotSpecified);
  EXPECT_EQ(properties.CustomPropertyCount(), 0ul);
  CustomProperty property(UTF16String("n"), UTF16String("v"));
  // With a count of 0, even index 0 is out of range. The call reports NotSpecified and leaves the
  // caller's property as it was.
  EXPECT_EQ(properties.CustomPropertyAt(0, property),
            IsValueSpecifiedEnum::NotSpecified);
  EXPECT_EQ(property.Name(), UTF16String("n"));
}

TEST(FileProperties, EveryPartHasItsOwnOnceWalked) {
  ProducerRun run(Site());
  const ::Vesk::FileProperties *properties =
      run.Part("site.dgn_0").FileProperties();
  // A part built directly has no properties before its first walk; here the run has already walked
  // it, so the pointer must be set.
  ASSERT_NE(properties, nullptr);
  EXPECT_NE(dynamic_cast<const DGNFileProperties *>(properties), nullptr);
}

} // namespace
