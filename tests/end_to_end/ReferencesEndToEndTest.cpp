// End to end on V7 files of the project's writer that reference one
// another, through the shared library as a host loads it. The master file
// attaches three files: one present (which attaches a fourth, one level
// deeper), one missing and one clipped. The referenced models come out as
// parts and assemblies placed by instances with the attachments' placement;
// the missing file gives its file warning and, when the options ask for
// files of components, an instance of a file object; the clipped reference
// keeps exactly what lies inside its clip, a line across the clip cut at its
// boundary.

#include "HostViewSupport.h"

#include "ReferencedFiles.h"

#include "vesk/dgn_producer/DGNProducerOptions.h"

#include "vesk/api/Exceptions.h"

#include "vesk/api/interfaces/IAssembly.h"
#include "vesk/api/interfaces/IFile.h"
#include "vesk/api/interfaces/IInstance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::testing;

namespace {

class ReferencesEndToEnd : public ::testing::Test {
protected:
  /// Runs a producer over the master file, curves not merged.
  void Produce(bool produceFileForComponent) {
    options.SetProduceFileForComponent(produceFileForComponent);
    options.SetMergeCurveStrategyType(MergeCurveStrategyEnum::NoMerge);
    producer = std::make_unique<DGNProducer>(UTF16String(files.master.c_str()),
                                             &options);
    producer->BeginProcess(IdSet(), nullptr, &events);
    auto *file =
        dynamic_cast<IFile *>(producer->Load(producer->RootObjectId().Id()));
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->NumberOfChildren(), 1u);
    root = dynamic_cast<IAssembly *>(producer->Load(file->Child(0).Id()));
    ASSERT_NE(root, nullptr);
  }
  void TearDown() override {
    if (producer)
      producer->EndProcess();
  }

  std::vector<const IInstance *> InstancesOf(const IObject *component) {
    std::vector<const IInstance *> out;
    if (const auto *assembly = dynamic_cast<const IAssembly *>(component))
      for (std::size_t i = 0; i < assembly->NumberOfChildren(); ++i)
        if (const auto *instance = dynamic_cast<const IInstance *>(
                producer->Load(assembly->Child(i).Id())))
          out.push_back(instance);
    return out;
  }
  const IInstance *InstanceNamed(const IObject *component, const char *name) {
    for (const IInstance *instance : InstancesOf(component))
      if (instance->Label() == UTF16String(name))
        return instance;
    ADD_FAILURE() << "no instance " << name;
    return nullptr;
  }
  /// The world points of every geometry object below \p component.
  std::vector<std::vector<Position>>
  Lines(const IObject *component, const Matrix3d &placement = Matrix3d()) {
    std::vector<PlacedObject> placed;
    CollectPlaced([this](const UTF8String &id) { return producer->Load(id); },
                  component, placement, placed);
    std::vector<std::vector<Position>> lines;
    for (const PlacedObject &object : placed)
      lines.push_back(PlacedPoints(object));
    return lines;
  }

  static void ExpectLines(std::vector<std::vector<Position>> ours,
                          std::vector<std::vector<Position>> expected) {
    auto byStart = [](const std::vector<Position> &a,
                      const std::vector<Position> &b) {
      return a.front().X() < b.front().X() ||
             (a.front().X() == b.front().X() && a.front().Y() < b.front().Y());
    };
    std::sort(ours.begin(), ours.end(), byStart);
    std::sort(expected.begin(), expected.end(), byStart);
    ASSERT_EQ(ours.size(), expected.size());
    for (std::size_t i = 0; i < ours.size(); ++i) {
      ASSERT_EQ(ours[i].size(), expected[i].size()) << "line " << i;
      for (std::size_t k = 0; k < ours[i].size(); ++k) {
        EXPECT_NEAR(ours[i][k].X(), expected[i][k].X(), 1e-9)
            << "line " << i << " point " << k;
        EXPECT_NEAR(ours[i][k].Y(), expected[i][k].Y(), 1e-9)
            << "line " << i << " point " << k;
      }
    }
  }

  static Position M(double x, double y) { return Position(x, y, 0); }

  DgnV7::ReferencedFiles files;
  DGNProducerOptions options;
  RecordingEventManager events;
  std::unique_ptr<DGNProducer> producer;
  IAssembly *root = nullptr;
};

TEST_F(ReferencesEndToEnd,
       ReferencedModelsArePlacedByInstancesAndClipsKeepWhatIsInside) {
  Produce(false);
  // The master's own line, the present file's line and its nested file's
  // line, and what the clip keeps of the clipped file: its inside line and
  // the line across the clip up to x = 13 m.
  ExpectLines(Lines(root), {{M(0, 0), M(1, 1)},
                            {M(20, 0), M(22, 1)},
                            {M(25, 0), M(26, 0)},
                            {M(10.5, 0.2), M(11, 0.3)},
                            {M(10, 0.5), M(13, 0.5)}});

  const IInstance *present = InstanceNamed(root, "present.dgn");
  ASSERT_NE(present, nullptr);
  const Position placedOrigin = present->Transform()->Apply(Position(0, 0, 0));
  EXPECT_NEAR(placedOrigin.X(), 20, 1e-12); // the attachment's placement
  IObject *presentModel = producer->Load(present->InstanceChild().Id());
  ASSERT_NE(dynamic_cast<IAssembly *>(presentModel),
            nullptr); // it nests a reference
  const IInstance *nested = InstanceNamed(presentModel, "nested.dgn");
  ASSERT_NE(nested, nullptr);
  EXPECT_NE(dynamic_cast<IPart *>(producer->Load(nested->InstanceChild().Id())),
            nullptr);

  const IInstance *clipped = InstanceNamed(root, "clipped.dgn");
  ASSERT_NE(clipped, nullptr);
  auto *clippedModel =
      dynamic_cast<IPart *>(producer->Load(clipped->InstanceChild().Id()));
  ASSERT_NE(clippedModel, nullptr);
  EXPECT_EQ(clippedModel->NumberOfChildren(), 2u);

  EXPECT_EQ(InstancesOf(root).size(), 2u); // the missing file gives no instance
  ASSERT_EQ(events.CountOf("FileWarning"), 1u);
  for (const RecordedEvent &event : events.Records())
    if (event.kind == "FileWarning") {
      EXPECT_EQ(event.file, std::optional<std::string>("missing.dgn"));
      EXPECT_EQ(event.code, std::optional<std::int32_t>(1));
    }
}

TEST_F(ReferencesEndToEnd, FilesOfComponentsStandForReferencedAndMissingFiles) {
  Produce(true);
  std::vector<const IInstance *> instances = InstancesOf(root);
  ASSERT_EQ(instances.size(), 3u);
  const IInstance *missing = InstanceNamed(root, "missing.dgn");
  ASSERT_NE(missing, nullptr);
  auto *missingFile =
      dynamic_cast<IFile *>(producer->Load(missing->InstanceChild().Id()));
  ASSERT_NE(missingFile, nullptr);
  EXPECT_FALSE(missingFile->IsRootFile());
  EXPECT_EQ(missingFile->NumberOfChildren(), 0u);
  UTF16String path;
  ASSERT_EQ(missingFile->FullPath(path), IsValueSpecifiedEnum::Specified);
  EXPECT_EQ(path, UTF16String((files.dir.Path() + "\\missing.dgn").c_str()));
  EXPECT_EQ(events.CountOf("FileWarning"), 1u);

  const IInstance *present = InstanceNamed(root, "present.dgn");
  ASSERT_NE(present, nullptr);
  auto *presentFile =
      dynamic_cast<IFile *>(producer->Load(present->InstanceChild().Id()));
  ASSERT_NE(presentFile, nullptr);
  ASSERT_EQ(presentFile->NumberOfChildren(), 1u);
  EXPECT_NE(
      dynamic_cast<IAssembly *>(producer->Load(presentFile->Child(0).Id())),
      nullptr);
}

TEST_F(ReferencesEndToEnd, ASecondRunAfterEndProcessInstancesLiveObjects) {
  Produce(true);
  producer->EndProcess();
  EXPECT_THROW(producer->RootObjectId(), GeneralException);
  producer->BeginProcess(IdSet(), nullptr, &events);
  auto *file =
      dynamic_cast<IFile *>(producer->Load(producer->RootObjectId().Id()));
  ASSERT_NE(file, nullptr);
  root = dynamic_cast<IAssembly *>(producer->Load(file->Child(0).Id()));
  ASSERT_NE(root, nullptr);
  for (const IInstance *instance : InstancesOf(root))
    EXPECT_NE(producer->Load(instance->InstanceChild().Id()), nullptr)
        << instance->Id().Str();
}

} // namespace
