// The reference walk on built design files: attachments become instances of
// the referenced models' parts and assemblies (made once per model key), or
// of file objects for missing files; what cannot be produced gives its file
// warning; cycles end at their first repeat; a clip that keeps nothing
// shows nothing; the root-model options decide which models reach it.

#include "DesignTestSupport.h"
#include "HostViewSupport.h"
#include "ProducerRunSupport.h"

#include "model/DGNAssembly.h"
#include "model/DGNInstance.h"
#include "model/DGNPart.h"
#include "model/DGNUniverse.h"
#include "model/DGNUtilIds.h"
#include "producer/DGNProducerImpl.h"

#include "vesk/api/MathUtil.h"
#include "vesk/api/Options.h"
#include "vesk/api/Variant.h"
#include "vesk/api/interfaces/IFile.h"
#include "vesk/api/interfaces/IUniverse.h"
#include "vesk/testkit/RecordingEventManager.h"

#include "DgnPlatformTesting/FakeFileSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::testing;
using namespace standin::build;
using Bentley::DPoint3d;
using Bentley::RotMatrix;
using Bentley::Transform;

namespace {

const wchar_t *const kMaster = L"C:\\p\\plan.dgn";
const wchar_t *const kPipe = L"D:\\refs\\pipe.dgn";
const char *const kRootId = "plan.dgn_0";

/// A file of one 2D model holding one line.
FileBuilder OneLine(const wchar_t *path, std::wstring model = L"Default") {
  FileBuilder f = DesignFile(path);
  f.Model(0, std::move(model)).Line(1, {0, 0, 0}, {1000, 0, 0});
  return f;
}

/// A run of the producer over the first of several built files, whose
/// model is an assembly.
class ReferenceRun : public ProducerRun {
public:
  using ProducerRun::ProducerRun;

  DGNAssembly &Root() {
    auto *assembly = dynamic_cast<DGNAssembly *>(Model());
    EXPECT_NE(assembly, nullptr) << "the model is an assembly";
    return *assembly;
  }
  std::vector<DGNInstance *> Instances(const IObject *component) {
    std::vector<DGNInstance *> out;
    if (const auto *assembly = dynamic_cast<const IAssembly *>(component))
      for (std::size_t i = 0; i < assembly->NumberOfChildren(); ++i)
        if (auto *instance = As<DGNInstance>(assembly->Child(i).Id()))
          out.push_back(instance);
    return out;
  }
  /// The file warnings as (text, code).
  std::vector<std::pair<std::string, int>> Warnings() const {
    std::vector<std::pair<std::string, int>> out;
    for (const RecordedEvent &event : events.Records())
      if (event.kind == "FileWarning")
        out.emplace_back(event.file.value_or(""), event.code.value_or(-1));
    return out;
  }
};

using Warnings = std::vector<std::pair<std::string, int>>;

TEST(ReferenceWalk, AttachmentsThatCannotBeProducedGiveTheirWarnings) {
  struct Case {
    const char *name;
    std::function<void(ModelBuilder &)> attach;
    Warnings warnings;
  };
  const Case cases[] = {
      {"missing file",
       [](ModelBuilder &m) {
         m.Attachment(60, L"D:\\refs\\gone.dgn").AttachFileName(L"gone.dgn");
       },
       {{"gone.dgn", 1}}},
      {"missing model",
       [](ModelBuilder &m) {
         m.Attachment(60, kPipe, L"Valves").AttachFileName(L"pipe.dgn");
       },
       {{"pipe.dgn - missing this model: Valves", 7}}},
      {"protected model",
       [](ModelBuilder &m) {
         m.Attachment(60, kPipe, L"Default")
             .AttachFileName(L"pipe.dgn")
             .RightNotGranted();
       },
       {{"pipe.dgn - has protected model: Default", 10}}},
      {"hidden, not displayed",
       [](ModelBuilder &m) { m.Attachment(60, kPipe).Displayed(false); },
       {}},
      {"missing and not displayed",
       [](ModelBuilder &m) {
         m.Attachment(60, L"D:\\refs\\gone.dgn")
             .AttachFileName(L"gone.dgn")
             .Displayed(false);
       },
       {{"gone.dgn", 1}}},
  };
  FilterOptions noInvisible;
  noInvisible.SetWantInvisibleInstance(false);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    FileBuilder master = OneLine(kMaster);
    c.attach(master.Model(0));
    ReferenceRun run({master, OneLine(kPipe)}, &noInvisible);
    EXPECT_EQ(run.Warnings(), c.warnings);
    EXPECT_TRUE(run.Instances(&run.Root()).empty());
  }
}

TEST(ReferenceWalk, AModelAttachedTwiceIsOneComponentUnlessClipped) {
  FileBuilder master = OneLine(kMaster);
  master.Model(0).Attachment(60, kPipe).TransformToParent(
      Transform::FromTranslation(DPoint3d{5000, 0, 0}));
  master.Model(0).Attachment(61, kPipe);
  master.Model(0).Attachment(62, kPipe).LogicalName(L"a").ClipPolygon(
      {{0, 0}, {500, 0}, {500, 500}});
  master.Model(0).Attachment(63, kPipe).LogicalName(L"b").ClipPolygon(
      {{0, 0}, {500, 0}, {500, 500}});
  ReferenceRun run({master, OneLine(kPipe)});
  std::vector<DGNInstance *> instances = run.Instances(&run.Root());
  ASSERT_EQ(instances.size(), 4u);
  const char *ids[] = {"plan.dgn_0_60", "plan.dgn_0_61", "plan.dgn_0_62",
                       "plan.dgn_0_63"};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(instances[i]->Id(), ids[i]);
    EXPECT_EQ(instances[i]->Label(), UTF16String("pipe.dgn"));
  }
  EXPECT_EQ(instances[0]->InstanceChild().Id(),
            instances[1]->InstanceChild().Id());
  EXPECT_NE(instances[2]->InstanceChild().Id(),
            instances[3]->InstanceChild().Id());
  EXPECT_NE(instances[0]->InstanceChild().Id(),
            instances[2]->InstanceChild().Id());
  // The placement, in metres (1000 storage units per metre).
  EXPECT_DOUBLE_EQ(instances[0]->Transform()->Apply(Position(0, 0, 0)).X(), 5);
  auto *part = run.As<DGNPart>(instances[0]->InstanceChild().Id());
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->Label(), UTF16String("pipe")); // the referenced file's name
  EXPECT_EQ(part->NumberOfChildren(), 1u);
  // Each instance carries the attachment's table.
  EXPECT_EQ(instances[0]->Properties().Size(), 1u);
}

TEST(ReferenceWalk, MissingFilesBecomeOneFileObjectPerPathWhenAsked) {
  FileBuilder master = OneLine(kMaster);
  master.Model(0)
      .Attachment(60, L"D:\\refs\\gone.dgn")
      .AttachFileName(L"gone.dgn");
  master.Model(0)
      .Attachment(61, L"E:\\elsewhere\\gone.dgn")
      .AttachFileName(L"gone.dgn");
  master.Model(0).Attachment(62, kPipe);
  DGNProducerOptions options;
  options.SetProduceFileForComponent(true);
  // A design file sits at the path the producer composes for the missing
  // file's object: that path names the object only and is never opened.
  ReferenceRun run({master, OneLine(kPipe), OneLine(L"C:\\p\\gone.dgn")},
                   nullptr, &options);
  std::vector<DGNInstance *> instances = run.Instances(&run.Root());
  ASSERT_EQ(instances.size(), 3u);
  EXPECT_EQ(instances[0]->Label(), UTF16String("gone.dgn"));
  EXPECT_EQ(instances[0]->InstanceChild().Id(),
            instances[1]->InstanceChild().Id());
  auto *gone = run.As<IFile>(instances[0]->InstanceChild().Id());
  ASSERT_NE(gone, nullptr);
  UTF16String path;
  ASSERT_EQ(gone->FullPath(path), IsValueSpecifiedEnum::Specified);
  EXPECT_EQ(
      path,
      UTF16String("C:\\p\\gone.dgn")); // the owner's folder and the file name
  EXPECT_EQ(gone->NumberOfChildren(), 0u);
  EXPECT_EQ(run.Warnings(), (Warnings{{"gone.dgn", 1}, {"gone.dgn", 1}}));
  auto *pipe = run.As<IFile>(instances[2]->InstanceChild().Id());
  ASSERT_NE(pipe, nullptr);
  ASSERT_EQ(pipe->NumberOfChildren(), 1u);
  EXPECT_NE(run.As<DGNPart>(pipe->Child(0).Id()), nullptr);
}

TEST(ReferenceWalk, InvisibleAttachmentsAreInstancedWhenTheFilterWantsThem) {
  FileBuilder master = OneLine(kMaster);
  master.Model(0).Attachment(60, kPipe).Displayed(false);
  FilterOptions wanting;
  wanting.SetWantInvisibleInstance(true);
  ReferenceRun run({master, OneLine(kPipe)}, &wanting);
  std::vector<DGNInstance *> instances = run.Instances(&run.Root());
  ASSERT_EQ(instances.size(), 1u);
  EXPECT_FALSE(instances[0]->IsVisible());
}

TEST(ReferenceWalk, AThreeDModelAttachedToASheetGivesNothing) {
  FileBuilder master = OneLine(kMaster);
  master.Model(0).Type(DgnModelType::Sheet).Attachment(60, kPipe);
  FileBuilder pipe = DesignFile(kPipe);
  pipe.Model(0, L"Default")
      .Is3d(true)
      .TreatAs3d(true)
      .Line(1, {0, 0, 0}, {1, 1, 1});
  ReferenceRun run({master, pipe});
  EXPECT_TRUE(run.Instances(&run.Root()).empty());
  EXPECT_TRUE(run.Warnings().empty());
}

TEST(ReferenceWalk, AThreeDReferenceOfATwoDModelKeepsOrCarriesItsPlacement) {
  // A 2D model is walked under an identity transform: a 3D reference that
  // only moves keeps its placement as the instance's matrix; one that turns
  // has it composed into the walk, so its geometry arrives placed and the
  // instance keeps the identity. The host sees the same points either way.
  struct Case {
    const char *name;
    Transform toParent;
    bool keepsMatrix;
    Position start, end;
  };
  const Case cases[] = {
      {"moved", Transform::FromTranslation(DPoint3d{5000, 0, 0}), true,
       Position(5, 0, 0), Position(6, 0, 0)},
      {"turned",
       Transform::From(
           RotMatrix::FromAxisAndRotationAngle(2, MathUtil::kPI / 2),
           DPoint3d{5000, 0, 0}),
       false, Position(5, 0, 0), Position(5, 1, 0)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    FileBuilder master = OneLine(kMaster);
    master.Model(0).Attachment(60, kPipe).TransformToParent(c.toParent);
    FileBuilder pipe = DesignFile(kPipe);
    pipe.Model(0, L"Default")
        .Is3d(true)
        .TreatAs3d(true)
        .Line(1, {0, 0, 0}, {1000, 0, 0});
    ReferenceRun run({master, pipe});
    std::vector<DGNInstance *> instances = run.Instances(&run.Root());
    ASSERT_EQ(instances.size(), 1u);
    EXPECT_EQ(instances[0]->Transform()->IsIdentity(), !c.keepsMatrix);
    std::vector<PlacedObject> placed;
    CollectPlaced([&](const UTF8String &id) { return run.Load(id); },
                  &run.Root(), Matrix3d(), placed);
    ASSERT_EQ(
        placed.size(),
        2u); // the pipe's line (the instance comes first) and the master's
    std::vector<Position> points = PlacedPoints(placed[0]);
    ASSERT_EQ(points.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
      const Position &expected = k == 0 ? c.start : c.end;
      EXPECT_NEAR(points[k].X(), expected.X(), 1e-9);
      EXPECT_NEAR(points[k].Y(), expected.Y(), 1e-9);
    }
  }
}

TEST(ReferenceWalk, AModelReferencingItselfHasAFileComponent) {
  // Its self-reference is a second copy of the model, placed by its own
  // instance; its elements reach the host through the file component,
  // keyed by the model's key, with "geometries" when it also references
  // another model.
  for (bool foreign : {false, true}) {
    SCOPED_TRACE(foreign ? "with a foreign reference" : "only itself");
    FileBuilder master = OneLine(kMaster);
    master.Model(0).Attachment(60, L"");
    if (foreign)
      master.Model(0).Attachment(61, kPipe);
    ReferenceRun run({master, OneLine(kPipe)});
    run.Root();
    DGNInstance *selfReference =
        run.As<DGNInstance>(std::string(kRootId) + "_60");
    DGNInstance *fileComponent =
        run.As<DGNInstance>(std::string(kRootId) + "_insid");
    ASSERT_NE(selfReference, nullptr);
    ASSERT_NE(fileComponent, nullptr);
    auto *part = run.As<DGNPart>(fileComponent->InstanceChild().Id());
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->NumberOfChildren(), 1u); // the model's own line, once
    UTF16String key;
    DGNUtil::GetUniqueModelName(run.producer.dgnFile->FindModelById(0), key);
    UTF8String found;
    ASSERT_TRUE(run.producer.FindComponentIdForPath(
        key + UTF16String(foreign ? "geometries" : ""), found));
    EXPECT_EQ(found, part->Id());
    if (foreign)
      EXPECT_EQ(part->Id(), std::string(kRootId) + "_compid");
    else
      EXPECT_EQ(
          part->Id(),
          selfReference->InstanceChild().Id()); // the same model, the same key
  }
}

TEST(ReferenceWalk, ACycleEndsAtItsFirstRepeat) {
  // Three models attach one another round, each nesting as deep as it
  // likes: the models of one file (naming their own file), or the default
  // models of three files. The walk shows the three lines, then the first
  // model once more, without its references: its attachment is circular.
  const wchar_t *const kValve = L"D:\\refs\\valve.dgn";
  struct Case {
    const char *name;
    std::function<std::vector<FileBuilder>()> files;
  };
  const Case cases[] = {
      {"one file",
       [] {
         FileBuilder master = OneLine(kMaster);
         master.Model(0).Attachment(60, kMaster, L"One").NestDepth(500);
         master.Model(1, L"One").Line(2, {0, 0, 0}, {10, 0, 0});
         master.Model(1).Attachment(70, kMaster, L"Two").NestDepth(500);
         master.Model(2, L"Two").Line(3, {0, 0, 0}, {20, 0, 0});
         master.Model(2).Attachment(80, kMaster, L"Default").NestDepth(500);
         return std::vector<FileBuilder>{master};
       }},
      {"three files",
       [kValve] {
         FileBuilder master = OneLine(kMaster);
         master.Model(0).Attachment(60, kPipe).NestDepth(500);
         FileBuilder pipe = OneLine(kPipe);
         pipe.Model(0).Attachment(70, kValve).NestDepth(500);
         FileBuilder valve = OneLine(kValve);
         valve.Model(0).Attachment(80, kMaster).NestDepth(500);
         return std::vector<FileBuilder>{master, pipe, valve};
       }},
  };
  DGNProducerOptions rootOnly;
  rootOnly.SetRootModelProduceOption(RootModelProduceOptionEnum::Option4);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ReferenceRun run(c.files(), nullptr, &rootOnly);
    std::vector<PlacedObject> placed;
    CollectPlaced([&](const UTF8String &id) { return run.Load(id); },
                  &run.Root(), Matrix3d(), placed);
    EXPECT_EQ(placed.size(), 4u);
    EXPECT_TRUE(run.producer.referenceWalks.empty());
  }
}

TEST(ReferenceWalk, AClipThatKeepsNothingShowsNothing) {
  FileBuilder master = OneLine(kMaster);
  master.Model(0).Attachment(60, kPipe).ClipPolygon(
      {{5000, 5000}, {6000, 5000}, {6000, 6000}});
  ReferenceRun run({master, OneLine(kPipe)});
  std::vector<DGNInstance *> instances = run.Instances(&run.Root());
  ASSERT_EQ(instances.size(), 1u);
  auto *part = run.As<DGNPart>(instances[0]->InstanceChild().Id());
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->NumberOfChildren(), 0u);
  EXPECT_EQ(run.Warnings(),
            (Warnings{{"D:\\refs\\pipe.dgn", 5}})); // no content
}

TEST(ReferenceWalk, AClippedModelWithCellsShowsWhatTheClipKeepsOfThem) {
  // The pipe's cell holds a line inside the clip and one across its edge
  // at x = 0.5 m: its model becomes an assembly (it holds a cell) whose walk
  // converts the kept line and the cut piece, not the whole cell.
  FileBuilder master = OneLine(kMaster);
  master.Model(0).Attachment(60, kPipe).ClipPolygon(
      {{0, 0}, {500, 0}, {500, 500}, {0, 500}});
  FileBuilder pipe = DesignFile(kPipe);
  ElementBuilder &cell = pipe.Model(0, L"Default").NormalCell(10, L"Pair");
  cell.Child(Line({100, 100, 0}, {200, 100, 0}).Id(11));
  cell.Child(Line({100, 300, 0}, {900, 300, 0}).Id(12));
  ReferenceRun run({master, pipe});
  std::vector<DGNInstance *> instances = run.Instances(&run.Root());
  ASSERT_EQ(instances.size(), 1u);
  IObject *clipped = run.Load(instances[0]->InstanceChild().Id());
  ASSERT_NE(dynamic_cast<DGNAssembly *>(clipped), nullptr);
  std::vector<PlacedObject> placed;
  CollectPlaced([&](const UTF8String &id) { return run.Load(id); }, clipped,
                Matrix3d(), placed);
  std::vector<std::pair<double, double>> xs; // each line's x extent, in metres
  for (const PlacedObject &object : placed) {
    std::vector<Position> points = PlacedPoints(object);
    ASSERT_EQ(points.size(), 2u);
    xs.emplace_back(points[0].X(), points[1].X());
  }
  std::sort(xs.begin(), xs.end());
  ASSERT_EQ(xs.size(), 2u);
  EXPECT_NEAR(xs[0].first, 0.1, 1e-12);
  EXPECT_NEAR(xs[0].second, 0.2, 1e-12);
  EXPECT_NEAR(xs[1].first, 0.1, 1e-12);
  EXPECT_NEAR(xs[1].second, 0.5, 1e-12); // cut at the clip's edge
}

TEST(ReferenceWalk, RootModelOptionsDecideWhichModelsReachTheReferences) {
  // Model 0 (2D), 1 and 2 (3D) all attach the pipe; 1 is the default model,
  // 2 the last active one. Roots placed without a parent transform (the 3D
  // ones) keep the multi-root bookkeeping, under the options that admit
  // several roots.
  FileBuilder master = DesignFile(kMaster);
  master.DefaultModel(1).LastActiveModel(2);
  master.Model(0, L"Plan").Attachment(60, kPipe);
  master.Model(1, L"Solid").Is3d(true).TreatAs3d(true).Attachment(61, kPipe);
  master.Model(2, L"Block").Is3d(true).TreatAs3d(true).Attachment(62, kPipe);
  struct Case {
    int option;
    std::vector<std::string> models;
    bool multiRootProperty;
  };
  const Case cases[] = {
      {1, {"plan.dgn_0", "plan.dgn_1", "plan.dgn_2"}, true},
      {2, {"plan.dgn_0"}, false}, // models not treated as 3D only
      {4, {"plan.dgn_1"}, false}, // the default model
      {5, {"plan.dgn_2"}, false}, // the last active model
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.option);
    DGNProducerOptions options;
    options.SetRootModelProduceOption(
        static_cast<RootModelProduceOptionEnum>(c.option));
    ReferenceRun run({master, OneLine(kPipe)}, nullptr, &options);
    std::vector<std::string> models;
    for (std::size_t i = 0; i < run.File().NumberOfChildren(); ++i) {
      models.push_back(run.File().Child(i).Id().Str());
      EXPECT_EQ(run.Instances(run.Model(i)).size(), 1u) << models.back();
    }
    EXPECT_EQ(models, c.models);
    const IUniverse *universe = run.producer.Universe();
    bool reported = false;
    for (unsigned i = 0; i < universe->NumberOfUniverseProperties(); ++i) {
      UTF8String name;
      Variant value;
      universe->UniversePropertyAt(i, name, value);
      reported = reported || name == "ComponentIsReferncedByMultiRoots";
    }
    EXPECT_EQ(reported, c.multiRootProperty);
  }
}

} // namespace
