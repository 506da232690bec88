// Every status and failure the open can meet can be injected through the
// builder: no document, no DgnFile, any load status, dictionary fill status
// and element count, and a failing GetVersion.
#include "PlatformTestSupport.h"

using namespace platform_test;
using namespace standin::build;
using standin::testing::ScopedFile;

namespace {

const wchar_t kPath[] = L"C:\\status\\file.dgn";

// The smallest file the tests need, one model with one line. Each test adds its own fault to the
// builder before opening the file.
FileBuilder Minimal() {
  FileBuilder f(kPath);
  f.Model(0, L"Default").Line(1, {0, 0, 0}, {1, 0, 0});
  return f;
}

TEST(OpenStatusTest, NoDocumentAndNoDgnFile) {
  {
    FileBuilder f = Minimal();
    ScopedFile file(f.NoDocument());
    // The failure shows at the first step, as a null document. In the next block the document is
    // valid and only DgnFile::Create answers null.
    EXPECT_TRUE(DgnDocument::CreateForLocalFile(kPath).IsNull());
  }
  {
    FileBuilder f = Minimal();
    ScopedFile file(f.NoDgnFile());
    DgnDocumentPtr document = DgnDocument::CreateForLocalFile(kPath);
    ASSERT_TRUE(document.IsValid());
    EXPECT_TRUE(DgnFile::Create(*document, DgnFileOpenMode::ReadOnly).IsNull());
  }
  EXPECT_TRUE(DgnDocument::CreateForLocalFile(L"").IsNull());
  EXPECT_TRUE(
      DgnDocument::CreateForLocalFile(static_cast<WCharCP>(nullptr)).IsNull());
}

TEST(OpenStatusTest, RegisteredPathsMatchWithoutRegardToCaseOrSlashDirection) {
  ScopedFile file(Minimal());
  DgnDocumentPtr document =
      DgnDocument::CreateForLocalFile(L"c:/STATUS/File.dgn");
  ASSERT_TRUE(document.IsValid());
  EXPECT_NE(document->GetRegisteredData(), nullptr);
  // Only the lookup ignores case and slash direction; the document keeps the path just as the
  // caller spelled it.
  EXPECT_EQ(document->GetFileName(), WString(L"c:/STATUS/File.dgn"));
}

TEST(OpenStatusTest, LoadAnswersTheInjectedStatus) {
  const int statuses[] = {0x13007, 0x13008, 0x13009, 0x13011,  0x13012,
                          0x13014, 0x13021, 0x13022, 0x13023,  0x13026,
                          0x14011, 0x8000,  0x25002, 0x7654321};
  for (int injected : statuses) {
    FileBuilder f = Minimal();
    ScopedFile file(f.LoadStatus(injected));
    DgnDocumentPtr document = DgnDocument::CreateForLocalFile(kPath);
    DgnFilePtr dgn = DgnFile::Create(*document, DgnFileOpenMode::ReadOnly);
    // None of the injected statuses is 0, so a match below proves that the load wrote the out
    // parameter as well as returning the status.
    StatusInt out = 0;
    EXPECT_EQ(dgn->LoadDgnFile(&out), injected);
    EXPECT_EQ(out, injected);
    EXPECT_FALSE(dgn->IsLoaded());
    EXPECT_TRUE(dgn->GetModelIndex().empty());
    int format = -1, major = 0, minor = 0;
    EXPECT_NE(dgn->GetVersion(format, major, minor), 0);
    // A file that failed to load has no version to give, and the caller's starting value survives.
    EXPECT_EQ(format, -1);
  }
}

TEST(OpenStatusTest, DictionaryFillStatusAndElementCount) {
  struct Case {
    int status;
    // Without a value the count follows from the dictionary's content and the fill status; with
    // one it is fixed, even when the fill fails, as in the last case.
    std::optional<UInt32> count;
    bool emptyDictionary;
    UInt32 expectedCount;
  };
  const Case cases[] = {
      {0, std::nullopt, false, 1},       // the default settings element
      {0, std::nullopt, true, 0},        // an empty dictionary
      {0, 0u, false, 0},                 // a fixed count of 0
      {0x14026, std::nullopt, false, 0}, // fills nothing
      {0x14001, std::nullopt, false, 0},
      {0x14026, 3u, false, 3},
  };
  for (const Case& c : cases) {
    FileBuilder f = Minimal();
    f.DictionaryFill(c.status, c.count);
    if (c.emptyDictionary)
      f.Dictionary().EmptyDictionary();
    ScopedFile file(f);
    DgnFilePtr dgn = OpenLoaded(kPath);
    ASSERT_TRUE(dgn.IsValid());
    DgnModel& dictionary = dgn->GetDictionaryModel();
    // The injected status appears here and not at the open: OpenLoaded has already succeeded, so
    // callers must check the fill separately.
    EXPECT_EQ(dictionary.FillSections(DgnModelSections::All), c.status);
    EXPECT_EQ(dictionary.GetElementCount(DgnModelSections::All),
              c.expectedCount)
        << c.status;
  }
}

TEST(OpenStatusTest, VersionFailureLeavesTheOutputsAlone) {
  FileBuilder f = Minimal();
  ScopedFile file(f.VersionFails());
  // The load succeeds here, unlike in the injected status test, so GetVersion fails on its own.
  // OpenLoaded would report a test failure otherwise.
  DgnFilePtr dgn = OpenLoaded(kPath);
  int format = -1, major = 0, minor = 0;
  EXPECT_EQ(dgn->GetVersion(format, major, minor), 0x8000);
  EXPECT_EQ(format, -1);
  EXPECT_EQ(major, 0);
  EXPECT_EQ(minor, 0);
}

TEST(OpenStatusTest, NoActiveViewGroupLeavesTheGroupAsItWas) {
  ScopedFile file(Minimal());
  DgnFilePtr dgn = OpenLoaded(kPath);
  ViewGroupPtr group;
  // Minimal() sets up no view group, so the search has nothing to find; the status reports that
  // and the null pointer is left null.
  EXPECT_NE(ViewGroup::FindActiveViewGroup(group, *dgn), SUCCESS);
  EXPECT_TRUE(group.IsNull());
}

TEST(OpenStatusTest, ModelFillStatusAndMissingGraphicList) {
  FileBuilder f = Minimal();
  f.Model(1, L"Broken").FillStatus(0x14016);
  f.Model(2, L"Bare").NoGraphicList();
  ScopedFile file(f);
  DgnFilePtr dgn = OpenLoaded(kPath);
  StatusInt status = 0;
  // The fault in model 1 does not stop the file from opening. It surfaces when that model is
  // loaded, as a null model with the fill status in the out parameter.
  EXPECT_EQ(dgn->LoadRootModelById(&status, 1, true, true), nullptr);
  EXPECT_EQ(status, 0x14016);
  DgnModel* bare = dgn->LoadRootModelById(&status, 2, true, true);
  ASSERT_NE(bare, nullptr);
  // The variable still held 0x14016 from the call before, so 0 shows that a successful load
  // overwrites it.
  EXPECT_EQ(status, 0);
  // A missing graphic list is no load failure: the model is valid with status 0, so users of the
  // list must check it for null themselves.
  EXPECT_EQ(bare->GetGraphicElementsP(), nullptr);
  // The file holds models 0, 1 and 2 only, so 5 is an unknown id.
  EXPECT_EQ(dgn->LoadRootModelById(&status, 5, true, true), nullptr);
  EXPECT_EQ(status, DGNFILE_ERROR_NoSuchModel);
}

} // namespace
