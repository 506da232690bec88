// V7 reference attachments written by the project's writer and resolved
// against the files on disk beside the referring file: a referenced file
// costs nothing until something asks about it; where each stored name
// leads, what is missing, level display, clip polygons, placement and
// nested loading.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DgnPlatform/ClipVector.h"
#include "DgnPlatform/DgnModel.h"
#include "DgnPlatform/DgnModelRef.h"
#include "DgnPlatform/ViewGroup.h"
#include "DgnPlatformStandIn/V7Import.h"
#include "DgnV7/Examples.h"
#include "DgnV7/FileDescription.h"
#include "LoadTestSupport.h"

namespace v7load {
namespace {

// A 2D file with one line, attaching the given files.
DgnV7::FileDescription
FileWith(std::vector<DgnV7::ElementDescription> attachments) {
  DgnV7::FileDescription file;
  DgnV7::ElementDescription line;
  line.type = DgnV7::ElementType::kLine;
  line.payload = DgnV7::LinePayload{{0, 0, 0}, {1000, 0, 0}};
  // The line goes in before the attachments, so a file made with an empty list still has exactly
  // one graphic element. The check on a resolved reference's element count relies on this.
  file.elements.push_back(line);
  for (DgnV7::ElementDescription& attachment : attachments)
    file.elements.push_back(std::move(attachment));
  return file;
}

// std::get throws when the element holds another kind of payload. The result refers into the
// element, so edits made through it change what is later encoded, and the element has to outlive
// it.
DgnV7::ReferenceAttachmentPayload&
PayloadOf(DgnV7::ElementDescription& element) {
  return std::get<DgnV7::ReferenceAttachmentPayload>(element.payload);
}

std::string WriteFile(const TemporaryFolder& dir, const std::string& name,
                      const DgnV7::FileDescription& file) {
  return Write(dir, name, DgnV7::Encode(file).bytes);
}

// Loads the model with the last argument true, where Opened::Model passes false. Callers keep
// `opened` alive for as long as they use the array.
DgnAttachmentArray& AttachmentsOf(const Opened& opened) {
  DgnModel* model = opened.file->LoadRootModelById(nullptr, 0, true, true);
  EXPECT_NE(model, nullptr);
  EXPECT_NE(model->GetDgnAttachmentsP(), nullptr);
  return *model->GetDgnAttachmentsP();
}

/// Installs a disk reader that notes every path it reads, for its lifetime.
class CountingReader {
public:
  // The installed callback captures `this`, so it is valid only until the destructor replaces it.
  CountingReader() {
    standin::SetDesignFileReader(
        [this](const std::wstring& path, standin::DesignFileData& out) {
          // The path is noted before the read is tried, so a read that fails is listed as well.
          m_reads.push_back(WString(path).ToUtf8());
          return standin::ReadV7DesignFile(path, out);
        });
  }
  // Puts the usual reader back. Otherwise a later open would call a callback whose object is gone.
  ~CountingReader() { standin::InstallV7DesignFileReader(); }
  const std::vector<std::string>& Reads() const { return m_reads; }

private:
  std::vector<std::string> m_reads;
};

TEST(ReferenceLoad, TheAttachedFileIsReadOnceWhenFirstAskedAbout) {
  TemporaryFolder dir;
  // The example file attaches survey.dgn, found beside it.
  const std::string master =
      Write(dir, "master.dgn", DgnV7::Encode(DgnV7::ExampleFile(false)).bytes);
  const std::string survey =
      Write(dir, "survey.dgn", DgnV7::Encode(DgnV7::FileDescription()).bytes);
  // Installed before the open so that the master's own read is listed too. Being declared before
  // `opened`, it is also destroyed after it.
  CountingReader reader;
  Opened opened = Open(master);
  ASSERT_EQ(opened.status, 0);
  DgnModel* model = opened.file->LoadRootModelById(nullptr, 0, true, true);
  ASSERT_NE(model, nullptr);
  DgnAttachmentArray* attachments = model->GetDgnAttachmentsP();
  ASSERT_NE(attachments, nullptr);
  ASSERT_GT(attachments->size(), 0u);
  EXPECT_EQ(reader.Reads(), std::vector<std::string>{master})
      << "made, not read";

  DgnAttachment* attachment = (*attachments)[0];
  ASSERT_NE(attachment, nullptr);
  // Three questions follow, and together they add a single path to the list: the first one needs
  // the file, and the others are answered from what was then loaded.
  EXPECT_FALSE(attachment->IsMissingFile());
  EXPECT_NE(attachment->GetDgnModelP(), nullptr);
  EXPECT_FALSE(attachment->Is3d());
  EXPECT_EQ(reader.Reads(), (std::vector<std::string>{master, survey}));
}

TEST(V7References, StoredNamesLeadToRegularFilesOnDisk) {
  TemporaryFolder dir;
  std::filesystem::create_directories(dir.File("sub"));
  std::filesystem::create_directories(dir.File("folder.dgn"));
  std::string elsewhere = WriteFile(dir, "sub/elsewhere.dgn", FileWith({}));
  WriteFile(dir, "sub/relative.dgn", FileWith({}));
  WriteFile(dir, "beside.dgn", FileWith({}));
  // Opening a pipe for reading blocks until some writer opens it, so a loader that tried to read
  // this one would hang the test instead of failing it.
  ASSERT_EQ(::mkfifo(dir.File("pipe.dgn").c_str(), 0600), 0);

  struct Case {
    std::string stored;
    std::string fullPath; // as the attachment gives it
    bool missing;
  };
  const std::vector<Case> cases = {
      {elsewhere, elsewhere, false}, // as stored
      {"sub\\relative.dgn", dir.File("sub/relative.dgn"),
       false}, // from the master's folder
      {"c:\\projects\\site\\beside.dgn", dir.File("beside.dgn"),
       false}, // its last name beside the master
      {"absent.dgn", dir.File("absent.dgn"), true}, // nowhere
      {dir.File("folder.dgn"), dir.File("folder.dgn"),
       true},                                   // a folder is no file
      {"pipe.dgn", dir.File("pipe.dgn"), true}, // a pipe is never read
  };
  // The size before each insertion picks the second argument, so cases 1, 3 and 5 are built with
  // true and cases 0, 2 and 4 with false.
  std::vector<DgnV7::ElementDescription> attachments;
  for (const Case& c : cases)
    attachments.push_back(DgnV7::ReferenceAttachmentElement(
        c.stored, attachments.size() % 2 == 1));
  Opened master = Open(WriteFile(dir, "master.dgn", FileWith(attachments)));
  ASSERT_EQ(master.status, 0);
  DgnAttachmentArray& resolved = AttachmentsOf(master);
  // Missing files keep their attachment and their place in the order, which is why one index can
  // serve both lists below.
  ASSERT_EQ(resolved.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].stored);
    DgnAttachment& attachment = *resolved[i];
    EXPECT_EQ(attachment.GetAttachFileName(),
              WString::FromUtf8(cases[i].stored));
    // The expected path is normalised by its text alone, without looking at the disk, so this also
    // works for the file that does not exist.
    EXPECT_EQ(attachment.GetAttachFullFileSpec(true),
              WString::FromUtf8(std::filesystem::path(cases[i].fullPath)
                                    .lexically_normal()
                                    .string()));
    EXPECT_EQ(attachment.IsMissingFile(), cases[i].missing);
    if (!cases[i].missing) {
      ASSERT_NE(attachment.GetDgnModelP(), nullptr);
      EXPECT_EQ(attachment.GetDgnModelP()->GetGraphicElementsP()->size(), 1u);
      EXPECT_EQ(attachment.GetNestDepth(), 1);
    }
  }
}

TEST(V7References, PlacementLevelDisplayAndClipPolygons) {
  TemporaryFolder dir;
  WriteFile(dir, "ref.dgn", FileWith({}));
  DgnV7::ElementDescription placed =
      DgnV7::ReferenceAttachmentElement("ref.dgn");
  DgnV7::ReferenceAttachmentPayload& p = PayloadOf(placed);
  // Traced for the point checked below: (101, 0, 0) less the reference origin is (1, 0, 0), the
  // quarter turn makes it (0, 1, 0), the conversion (0, 2, 0), and adding the master origin gives
  // (5000, 6002, 0).
  p.referenceOrigin = {100, 0, 0};
  p.masterOrigin = {5000, 6000, 0};
  p.matrix = {0, -1, 0, 1, 0, 0, 0, 0, 1}; // a quarter turn: x goes to y
  p.conversion = 2;
  p.logicalName = "REF";
  // Each view has four 16-bit words, one bit a level: view v starts at index 4 * v, and level n up
  // to 16 is bit n - 1 of its first word. Only one bit is cleared here, so the other levels stay
  // as they were.
  p.levelFlags[0] &=
      static_cast<std::uint16_t>(~(1u << 2)); // level 3 off in view 0
  p.levelFlags[4 * 2] &=
      static_cast<std::uint16_t>(~(1u << 4)); // level 5 off in view 2
  const std::int32_t cut = DgnV7::kClipPointDisconnect;
  // The disconnect pair splits the list into two polygons: a rectangle of 4000 by 3000, which
  // becomes the boundary, and a triangle, which becomes a mask. The point count checked later is
  // 4, the boundary's points only.
  p.clipPoints = {{0, 0},     {4000, 0},    {4000, 3000}, {0, 3000},
                  {cut, cut}, {1000, 1000}, {2000, 1000}, {2000, 2000}};

  DgnV7::ElementDescription tooShort =
      DgnV7::ReferenceAttachmentElement("ref.dgn", true);
  PayloadOf(tooShort).clipPoints = {{0, 0}, {4000, 0}};

  Opened master =
      Open(WriteFile(dir, "master.dgn", FileWith({placed, tooShort})));
  ASSERT_EQ(master.status, 0);
  DgnAttachmentArray& attachments = AttachmentsOf(master);
  DgnAttachment& attachment = *attachments[0];
  EXPECT_EQ(attachment.GetLogicalName(), WString(L"REF"));
  DPoint3d point{101, 0, 0}; // one unit along the reference's x
  attachment.GetTransformToParent(true).Multiply(point);
  EXPECT_TRUE(point.IsEqual(DPoint3d{5000, 6002, 0}, 1e-9));

  ViewGroupPtr group;
  ASSERT_EQ(ViewGroup::FindActiveViewGroup(group, *master.file), SUCCESS);
  struct Shown {
    int view;
    LevelId level;
    bool displayed;
  };
  // Each cleared level is also asked about in a view where it was left on, so a flag applied to
  // the wrong view would show.
  for (const Shown& s : {Shown{0, 3, false}, Shown{0, 5, true},
                         Shown{2, 5, false}, Shown{1, 3, true}}) {
    // Starts as the opposite of the expected answer, so a call that leaves it untouched fails.
    bool displayed = !s.displayed;
    group->GetViewInfo(s.view).GetEffectiveLevelDisplay(s.level, &attachment,
                                                        displayed);
    EXPECT_EQ(displayed, s.displayed)
        << "view " << s.view << " level " << s.level;
  }
  bool displayed = false;
  group->GetViewInfo(0).GetEffectiveLevelDisplay(
      3, attachment.GetParentModelRefP(), displayed);
  EXPECT_TRUE(displayed); // the master's own level 3 stays on

  ASSERT_TRUE(attachment.IsClipped());
  EXPECT_EQ(attachment.GetClipPointCount(), 4u);
  ClipVectorPtr clip;
  attachment.GetClipBoundaries(clip, nullptr, false, false);
  ASSERT_TRUE(clip.IsValid());
  ASSERT_EQ(clip->size(), 2u);
  EXPECT_TRUE((*clip)[1]->IsMask());
  EXPECT_TRUE(clip->PointInside({3000, 2500, -100},
                                false)); // master coordinates, any depth
  // (1800, 1200) is within the rectangle but also within the triangle (1000, 1000), (2000, 1000),
  // (2000, 2000), and the mask takes it out again.
  EXPECT_FALSE(clip->PointInside({1800, 1200, 0}, false)); // in the mask
  EXPECT_FALSE(
      clip->PointInside({5000, 1500, 0}, false)); // outside the boundary

  EXPECT_FALSE(attachments[1]->IsClipped()); // a boundary of two points is none
}

TEST(V7References, NestedReferencesLoadOneLevelBelowTheAttachment) {
  TemporaryFolder dir;
  WriteFile(dir, "leaf.dgn", FileWith({}));
  WriteFile(dir, "middle.dgn",
            FileWith({DgnV7::ReferenceAttachmentElement("leaf.dgn")}));
  Opened master = Open(
      WriteFile(dir, "master.dgn",
                FileWith({DgnV7::ReferenceAttachmentElement("middle.dgn")})));
  ASSERT_EQ(master.status, 0);
  DgnAttachment& middle = *AttachmentsOf(master)[0];
  ASSERT_NE(middle.GetDgnModelP(), nullptr);
  DgnAttachmentLoadOptions options(true, true, true);
  // The middle attachment is at depth 1. Handing that depth on makes the load continue from there
  // instead of counting from the master again.
  options.SetNestDepth(middle.GetNestDepth());
  ASSERT_EQ(middle.GetDgnModelP()->ReadAndLoadDgnAttachments(options), SUCCESS);
  // The attachments were loaded through the middle file's model but are asked of the attachment
  // itself; both have to lead to the same leaf.
  ASSERT_NE(middle.GetDgnAttachmentsP(), nullptr);
  DgnAttachment& leaf = *(*middle.GetDgnAttachmentsP())[0];
  EXPECT_FALSE(leaf.IsMissingFile());
  EXPECT_EQ(leaf.GetAttachFullFileSpec(true),
            WString::FromUtf8(dir.File("leaf.dgn")));
  EXPECT_EQ(leaf.GetDgnAttachmentsP(), nullptr); // the leaf attaches nothing
}

} // namespace
} // namespace v7load
