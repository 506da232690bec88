// The model and cell walks on built design files: cells become definitions
// placed by instances, made once per definition id; every element is found
// once, where it belongs; damaged definitions cost only themselves.

#include "DesignTestSupport.h"
#include "HostViewSupport.h"
#include "ProducerRunSupport.h"

#include "model/DGNAssembly.h"
#include "model/DGNInstance.h"
#include "model/DGNPart.h"
#include "model/DGNRenderStyles.h"
#include "model/DGNTypeIds.h"
#include "model/DGNUtilIds.h"
#include "producer/DGNProducerImpl.h"

#include "vesk/api/Exceptions.h"
#include "vesk/api/MathUtil.h"
#include "vesk/api/Options.h"
#include "vesk/api/StringUtil.h"
#include "vesk/api/interfaces/IAnnotationCallout.h"
#include "vesk/api/interfaces/IFile.h"
#include "vesk/api/interfaces/ILayer.h"
#include "vesk/api/interfaces/IView.h"
#include "vesk/extension_data/ExtensionDataTypeIdDefinition.h"
#include "vesk/testkit/RecordingEventManager.h"

#include "DgnPlatform/DgnDocument.h"
#include "DgnPlatform/Handler.h"
#include "DgnPlatformTesting/FakeFileSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::testing;
using namespace standin::build;
using Bentley::DPoint3d;
using Bentley::DgnPlatform::ElementHandle;
using Bentley::DgnPlatform::ICellQuery;

namespace {

/// A run of the producer over a built file whose model is an assembly.
class CellRun : public ProducerRun {
public:
  using ProducerRun::ProducerRun;

  DGNAssembly &Root() {
    EXPECT_EQ(File().NumberOfChildren(), 1u);
    auto *assembly = dynamic_cast<DGNAssembly *>(Model());
    EXPECT_NE(assembly, nullptr) << "the model is an assembly";
    return *assembly;
  }
};

UTF8String Digest(const std::string &text) {
  return StringUtil::AStringToSHA1(UTF8String(text));
}

/// A quarter turn about z.
Bentley::RotMatrix QuarterTurn() {
  return Bentley::RotMatrix::FromRowValues(0, -1, 0, 1, 0, 0, 0, 0, 1);
}

/// cells.dgn, 1000 storage units per metre and the global origin at
/// (1000, 2000, 0) (so every point lands 1 m lower in x, 2 m in y, the
/// placements' origins included): a line (10), a normal cell CHAIR
/// (11), the shared cell DOOR placed twice (12: at x 10 m, a quarter turn and
/// twice the size; 13: at x 20 m), and a normal cell ROOM holding a normal
/// cell TABLE (14).
FileBuilder CellsFile(bool is3d) {
  FileBuilder file = DesignFile(L"C:\\p\\cells.dgn");
  ElementBuilder &door = file.Dictionary().SharedCellDefinition(900, L"DOOR");
  door.Child(Line({0, 0, 0}, {1000, 0, 0}).Color(3));
  door.Child(Line({1000, 0, 0}, {1000, 500, 0}).Color(3));
  ModelBuilder &m =
      file.Model(0, L"Ground").Is3d(is3d).TreatAs3d(is3d).UorPerMeter(1000);
  m.GlobalOrigin({1000, 2000, 0});
  m.Line(10, {0, 0, 0}, {1000, 1000, 0});
  m.NormalCell(11, L"CHAIR").Child(Line({5000, 0, 0}, {6000, 0, 0}));
  m.SharedCellInstance(12, door)
      .Origin({10000, 0, 0})
      .Rotation(QuarterTurn())
      .Scale({2, 2, 1});
  m.SharedCellInstance(13, door).Origin({20000, 0, 0});
  m.NormalCell(14, L"ROOM")
      .Child(NormalCell(L"TABLE").Child(Line({0, 5000, 0}, {0, 6000, 0})));
  return file;
}

using Polyline = std::vector<Position>;

double Distance(const Position &a, const Position &b) {
  return std::hypot(a.X() - b.X(), a.Y() - b.Y(), a.Z() - b.Z());
}

void ExpectPolylines(const std::vector<PlacedObject> &placed,
                     const std::vector<Polyline> &expected,
                     const std::string &what) {
  ASSERT_EQ(placed.size(), expected.size()) << what;
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const Polyline got = PlacedPoints(placed[i]);
    ASSERT_EQ(got.size(), expected[i].size()) << what << " object " << i;
    for (std::size_t k = 0; k < got.size(); ++k)
      EXPECT_LT(Distance(got[k], expected[i][k]), 1e-9)
          << what << " object " << i << " point " << k << ": (" << got[k].X()
          << ", " << got[k].Y() << ", " << got[k].Z() << ")";
  }
}

TEST(CellWalk, EveryElementIsFoundOncePlacedWhereItBelongs) {
  const std::vector<Polyline> expected = {
      {{-1, -2, 0}, {0, -1, 0}}, // the line
      {{4, -2, 0}, {5, -2, 0}},  // CHAIR's line, in model coordinates
      {{9, -2, 0}, {9, 0, 0}},   // DOOR at 10 m, turned and doubled
      {{9, 0, 0}, {8, 0, 0}},
      {{19, -2, 0}, {20, -2, 0}}, // DOOR at 20 m
      {{20, -2, 0}, {20, -1.5, 0}},
      {{-1, 3, 0}, {-1, 4, 0}}, // TABLE inside ROOM
  };
  for (bool is3d : {true, false}) {
    CellRun run(CellsFile(is3d));
    DGNAssembly &root = run.Root();
    EXPECT_EQ(root.Id(), UTF8String("cells.dgn_0"));
    EXPECT_EQ(root.Label(), UTF16String("Ground"));
    EXPECT_TRUE(root.IsRoot());
    EXPECT_TRUE(root.IsActiveModel());
    ExpectPolylines(run.Placed(root), expected,
                    is3d ? "3D" : "2D (under a parent transform)");
    EXPECT_EQ(run.events.CountOf("FileWarning"), 0u);
  }
}

// Without a parent transform (3D) the two placements of DOOR share one
// definition and carry their placements; under one (a model treated as 2D)
// each placement has a definition of its own, which carries the placement,
// and the instances keep the identity. Normal cells always get a definition
// each and the identity.
TEST(CellWalk, DefinitionsAreMadeOncePerDefinitionId) {
  struct Case {
    bool is3d;
    std::vector<std::string> doorDefinitions;
    bool placedByInstance;
  };
  const Case cases[] = {
      {true, {"cells.dgn_DOOR", "cells.dgn_DOOR"}, true},
      {false, {"cells.dgn_DOOR0", "cells.dgn_DOOR1"}, false},
  };
  for (const Case &c : cases) {
    CellRun run(CellsFile(c.is3d));
    const std::vector<IObject *> children = run.Children(run.Root());
    ASSERT_EQ(children.size(), 5u);
    std::vector<DGNInstance *> instances;
    for (std::size_t i = 1; i < children.size(); ++i) {
      instances.push_back(dynamic_cast<DGNInstance *>(children[i]));
      ASSERT_NE(instances.back(), nullptr) << i;
    }
    EXPECT_NE(dynamic_cast<IGeometry *>(children[0]), nullptr);

    const char *elementIds[] = {"11", "12", "13", "14"};
    for (std::size_t i = 0; i < instances.size(); ++i)
      EXPECT_EQ(instances[i]->Id(),
                Digest(std::string("cells.dgn_0_") + elementIds[i]));
    EXPECT_EQ(instances[0]->InstanceChild().Id(),
              Digest("cells.dgn_0_11_compid"));
    EXPECT_EQ(instances[3]->InstanceChild().Id(),
              Digest("cells.dgn_0_14_compid"));
    for (int k = 0; k < 2; ++k)
      EXPECT_EQ(instances[1 + k]->InstanceChild().Id(),
                Digest(c.doorDefinitions[k]));

    EXPECT_EQ(instances[0]->Label(), UTF16String("CHAIR"));
    EXPECT_EQ(instances[1]->Label(), UTF16String("DOOR"));
    EXPECT_TRUE(instances[0]->Transform()->IsIdentity());
    EXPECT_EQ(instances[1]->Transform()->IsIdentity(), !c.placedByInstance);
    EXPECT_FALSE(instances[0]->IsSharedCellInstance());
    EXPECT_TRUE(instances[1]->IsSharedCellInstance());
    EXPECT_TRUE(instances[1]->HasSecondMarker()) << "placed by the model walk";

    auto *chair = run.As<DGNPart>(instances[0]->InstanceChild().Id());
    ASSERT_NE(chair, nullptr);
    EXPECT_EQ(chair->Label(), UTF16String("CHAIR"));
    EXPECT_FALSE(chair->InSharedCell());
    auto *door = run.As<DGNPart>(instances[1]->InstanceChild().Id());
    ASSERT_NE(door, nullptr);
    EXPECT_TRUE(door->InSharedCell());
    EXPECT_EQ(door->NumberOfChildren(), 2u);

    auto *room = run.As<DGNAssembly>(instances[3]->InstanceChild().Id());
    ASSERT_NE(room, nullptr) << "a definition that holds a cell is an assembly";
    EXPECT_EQ(room->Label(), UTF16String("ROOM"));
    ASSERT_EQ(room->NumberOfChildren(), 1u);
    auto *table = run.As<DGNInstance>(room->Child(0).Id());
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->HasSecondMarker())
        << "the cell walk passes the level override";
    EXPECT_EQ(room->NumberOfOverridingStyles(), 0u)
        << "definitions keep no pairs";
  }
}

// Elements of a shared definition that take their own colour are styled per
// instance path by the model's assembly: one pair per placement and element,
// unless the outermost instance's own symbology governs (override 0x8).
TEST(CellWalk, OverridingStylesFollowTheInstancePaths) {
  FileBuilder file = CellsFile(true);
  file.ColorMap().Index(3, {255, 0, 0, 0});
  CellRun plain(file);
  EXPECT_EQ(plain.Root().NumberOfOverridingStyles(), 4u);
  IdSet path, styles;
  plain.Root().OverridingStyles(0, path, styles);
  EXPECT_EQ(path.Size(), 2u);
  EXPECT_EQ(path.At(0), Digest("cells.dgn_0_12"));
  EXPECT_EQ(styles, IdSet{"dgn_style_255_0_0_0_0.0"});

  file.Model(0).SharedCellInstance(15, 900, L"DOOR").Overrides(0x8).Color(3);
  CellRun stopped(file);
  EXPECT_EQ(stopped.Root().NumberOfOverridingStyles(), 4u)
      << "no pair for the third placement";
  const UTF8String third = Digest("cells.dgn_0_15");
  EXPECT_TRUE(stopped.Root().PathStopInstanceIds().count(third));
  EXPECT_FALSE(stopped.As<DGNInstance>(third)->Styles().IsEmpty());
}

// A definition that places itself, directly or through another, and one
// that is missing, cost only their own placements: the walk ends, every
// other element is produced, and the inner placement is left out.
TEST(CellWalk, DefinitionsThatPlaceThemselvesOrAreMissingCostOnlyThemselves) {
  for (bool is3d : {true, false}) {
    FileBuilder file = DesignFile(L"C:\\p\\loops.dgn");
    DictionaryBuilder &d = file.Dictionary();
    d.SharedCellDefinition(900, L"SELF")
        .Child(SharedCellInstance(900, L"SELF"))
        .Child(Line({0, 0, 0}, {1000, 0, 0}));
    d.SharedCellDefinition(901, L"PING")
        .Child(SharedCellInstance(902, L"PONG"))
        .Child(Line({0, 1000, 0}, {1000, 1000, 0}));
    d.SharedCellDefinition(902, L"PONG")
        .Child(SharedCellInstance(901, L"PING"))
        .Child(Dimension({Line({0, 0, 0}, {10, 0, 0})}))
        .Child(Line({0, 2000, 0}, {1000, 2000, 0}));
    ModelBuilder &m =
        file.Model(0, L"Default").Is3d(is3d).TreatAs3d(is3d).UorPerMeter(1000);
    m.SharedCellInstance(10, 900, L"SELF");
    m.SharedCellInstance(11, 901, L"PING");
    m.SharedCellInstance(12, 999, L"MISSING");
    m.Line(13, {0, 3000, 0}, {1000, 3000, 0});

    CellRun run(file);
    const std::string what = is3d ? "3D" : "2D";
    DGNAssembly &root = run.Root();
    std::vector<IObject *> children;
    std::size_t callouts = 0;
    for (IObject *child : run.Children(root)) {
      if (dynamic_cast<const IAnnotationCallout *>(child))
        ++callouts; // the dimension of PONG, dropped from the placements of PING
      else
        children.push_back(child);
    }
    EXPECT_GT(callouts, 0u) << what;
    ASSERT_EQ(children.size(), 3u) << what << ": SELF, PING and the line";
    ExpectPolylines(run.Placed(root),
                    {{{0, 0, 0}, {1, 0, 0}},
                     {{0, 2, 0}, {1, 2, 0}},
                     {{0, 1, 0}, {1, 1, 0}},
                     {{0, 3, 0}, {1, 3, 0}}},
                    what);
  }
}

TEST(CellWalk, AnAssemblyLeftEmptyIsReportedWithItsPath) {
  FileBuilder file = DesignFile(L"C:\\p\\empty.dgn");
  file.Model(0, L"Default").SharedCellInstance(10, 999, L"MISSING");
  CellRun run(file);
  EXPECT_EQ(run.Root().NumberOfChildren(), 0u);
  const std::vector<RecordedEvent> events = run.events.Records();
  ASSERT_EQ(run.events.CountOf("FileWarning"), 1u);
  for (const RecordedEvent &event : events)
    if (event.kind == "FileWarning") {
      EXPECT_EQ(event.file.value_or(""), "C:\\p\\empty.dgn");
      EXPECT_EQ(event.code.value_or(0), 5);
    }
}

TEST(CellWalk, InvisibleCellsAreLeftOutOnlyWhenTheFilterSaysSo) {
  FileBuilder file = CellsFile(true);
  file.Model(0)
      .NormalCell(15, L"HIDDEN")
      .NotDisplayed()
      .Child(Line({0, 0, 0}, {1, 0, 0}));
  const UTF8String hidden = Digest("cells.dgn_0_15");

  FilterOptions refuse;
  refuse.SetWantInvisibleInstance(false);
  CellRun refused(file, &refuse);
  EXPECT_EQ(refused.Load(hidden), nullptr);
  EXPECT_EQ(refused.Root().NumberOfChildren(), 5u);

  FilterOptions want;
  CellRun wanted(file, &want);
  auto *instance = wanted.As<DGNInstance>(hidden);
  ASSERT_NE(instance, nullptr);
  EXPECT_FALSE(instance->IsVisible());
  CellRun unfiltered(file);
  ASSERT_NE(unfiltered.As<DGNInstance>(hidden), nullptr);
}

TEST(CellWalk, TheAssemblyHasTheCameraViewLayersAndUnitsOfItsModel) {
  FileBuilder file = CellsFile(true);
  file.Level(5).Name(L"Doors");
  file.Model(0).MasterUnit(Bentley::DgnPlatform::UnitSystem::Metric, 1000, 1,
                           L"mm");
  file.Model(0).SharedCellInstance(15, 900, L"DOOR").Level(5);
  file.ViewGroups().Active().View(0).RootModel(0);
  CellRun run(file);
  DGNAssembly &root = run.Root();
  EXPECT_EQ(root.CameraSet().Size(), 1u);
  ASSERT_EQ(root.ViewSet().Size(), 1u);
  EXPECT_TRUE(run.As<IView>(root.ViewSet().At(0))->IsDefaultView());
  UnitTypeEnum unit = UnitTypeEnum::Unset;
  root.DisplayLengthUnit(unit);
  EXPECT_EQ(unit, UnitTypeEnum::Millimeter);
  auto *instance = run.As<DGNInstance>(Digest("cells.dgn_0_15"));
  ASSERT_NE(instance, nullptr);
  instance->DisplayLengthUnit(unit);
  EXPECT_EQ(unit, UnitTypeEnum::Millimeter);
  bool inLayer = false;
  for (std::size_t i = 0; i < root.LayerSet().Size(); ++i)
    if (const auto *layer = run.As<ILayer>(root.LayerSet().At(i)))
      inLayer = inLayer || layer->MemberSet().Contains(instance->Id());
  EXPECT_TRUE(inLayer)
      << "a shared-cell instance is a member of its level's layer";
}

TEST(CellWalk, ALabelCellIsNoComponent) {
  FileBuilder file = DesignFile(L"C:\\p\\label.dgn");
  file.Model(0, L"Default")
      .NormalCell(10, L"L")
      .Description(L"Label")
      .Child(Text(L"A"));
  file.Model(0).Line(11, {0, 0, 0}, {1, 0, 0});
  CellRun run(file);
  auto *root = run.As<IFile>(run.producer.RootObjectId().Id());
  ASSERT_EQ(root->NumberOfChildren(), 1u);
  EXPECT_NE(run.As<DGNPart>(root->Child(0).Id()), nullptr)
      << "the model stays a part";
}

// The fixture of the cell step called directly: a producer context on an
// opened file, and an assembly of model 0.
class CellStep : public ::testing::Test {
protected:
  void Open(const FileBuilder &file, bool treatedAs2d) {
    design = std::make_unique<OpenedDesign>(file);
    design->Producer().treatedAs2d = treatedAs2d;
    design->Producer().styleIds = &fileStyles;
    assembly = std::make_unique<DGNAssembly>(UTF16String("C:\\p\\plan.dgn"),
                                             UTF16String("Default"), "owner",
                                             false, 1000);
  }
  void Step(Bentley::DgnPlatform::DgnModel *model, const ElementHandle &cell,
            Bentley::Transform *parent) {
    assembly->ProcessCellElement(
        model, dynamic_cast<const ICellQuery *>(cell.GetHandler()), cell,
        GeometryIdStrategy(false), levels, containment, styles, parent, true);
  }

  std::unique_ptr<OpenedDesign> design;
  IdSet fileStyles;
  std::unique_ptr<DGNAssembly> assembly;
  LevelMemberMap levels;
  ContainmentMap containment;
  PendingStyleMap styles;
};

TEST_F(CellStep, TheParentTransformIsTheSameAfterTheStepOnEveryWayOut) {
  FileBuilder file = CellsFile(false);
  file.Model(0).SharedCellInstance(20, 999, L"MISSING").Origin({500, 0, 0});
  Open(file, true);
  for (Bentley::DgnPlatform::ElementId id : {12, 20}) {
    Bentley::Transform parent = Bentley::Transform::FromIdentity();
    parent.SetFromMatrixByRowAndColumn(0, 3, 7.0);
    const Bentley::Transform before = parent;
    Step(design->Model(), design->Element(id), &parent);
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 4; ++c)
        EXPECT_EQ(parent.form3d[r][c], before.form3d[r][c]) << id;
  }
  EXPECT_EQ(assembly->NumberOfChildren(), 1u)
      << "the missing definition gives no instance";
}

TEST_F(CellStep, A2dModelWalkedWhileProducing3dTakesCopyIds) {
  Open(CellsFile(false), false);
  Step(design->Model(), design->Element(11), nullptr);
  EXPECT_NE(design->Producer().Load(Digest("owner_11_compid") + "id_copy"),
            nullptr);
}

// Two files of one name in different folders, each with a definition DOOR:
// the second file's placement gets a definition of its own.
TEST_F(CellStep, DefinitionsOfTwoFilesOfOneNameStayApart) {
  auto fileIn = [](const wchar_t *path,
                   Bentley::DgnPlatform::ElementId placement) {
    FileBuilder file = DesignFile(path);
    file.Dictionary()
        .SharedCellDefinition(900, L"DOOR")
        .Child(Line({0, 0, 0}, {1000, 0, 0}));
    file.Model(0, L"Default")
        .Is3d(true)
        .TreatAs3d(true)
        .SharedCellInstance(placement, 900, L"DOOR");
    file.Model(0).SharedCellInstance(placement + 1, 900, L"DOOR");
    return file;
  };
  Open(fileIn(L"C:\\a\\plan.dgn", 10), false);
  standin::testing::ScopedFile other(fileIn(L"D:\\b\\plan.dgn", 20));
  using namespace Bentley::DgnPlatform;
  DgnDocumentPtr document = DgnDocument::CreateForLocalFile(L"D:\\b\\plan.dgn");
  ASSERT_TRUE(document.IsValid());
  DgnFilePtr second = DgnFile::Create(*document, DgnFileOpenMode::ReadOnly);
  Bentley::StatusInt status = 0;
  ASSERT_EQ(second->LoadDgnFile(&status), 0);
  DgnModel *secondModel =
      second->LoadRootModelById(nullptr, 0, true, true, false);
  ASSERT_NE(secondModel, nullptr);

  Step(design->Model(), design->Element(10), nullptr);
  Step(secondModel, ElementHandle(20, secondModel), nullptr);
  ASSERT_EQ(assembly->NumberOfChildren(), 2u);
  auto *first = dynamic_cast<DGNInstance *>(
      design->Producer().Load(assembly->Child(0).Id()));
  auto *then = dynamic_cast<DGNInstance *>(
      design->Producer().Load(assembly->Child(1).Id()));
  ASSERT_TRUE(first && then);
  EXPECT_EQ(first->InstanceChild().Id(), Digest("plan.dgn_DOOR"));
  EXPECT_NE(then->InstanceChild().Id(), first->InstanceChild().Id());
  auto *secondDoor = dynamic_cast<DGNPart *>(
      design->Producer().Load(then->InstanceChild().Id()));
  ASSERT_NE(secondDoor, nullptr);
  EXPECT_EQ(secondDoor->NumberOfChildren(), 1u);
  // A second placement in the second file finds the second file's definition.
  Step(secondModel, ElementHandle(21, secondModel), nullptr);
  auto *again = dynamic_cast<DGNInstance *>(
      design->Producer().Load(assembly->Child(2).Id()));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->InstanceChild().Id(), then->InstanceChild().Id());
}

// A run starts with no inherited-symbology marks of an earlier one.
TEST(CellWalk, ARunForgetsTheInheritedSymbologyOfEarlierRuns) {
  MarkInheritedSymbology("left over");
  CellRun run(CellsFile(true));
  EXPECT_FALSE(HasInheritedSymbology("left over"));
}

} // namespace
