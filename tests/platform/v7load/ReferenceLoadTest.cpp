// A referenced file costs nothing until something asks about it: loading a
// model's attachments makes them, and the attached file is read the first
// time its model, its file or its state is asked for, and only then.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DgnPlatform/DgnModel.h"
#include "DgnPlatform/DgnModelRef.h"
#include "DgnPlatform/V7Import.h"
#include "DgnV7/Examples.h"
#include "LoadTestSupport.h"

namespace v7load {
namespace {

/// Installs a disk reader that notes every path it reads, for its lifetime.
class CountingReader {
 public:
  CountingReader() {
    standin::SetDesignFileReader([this](const std::wstring& path, standin::DesignFileData& out) {
      m_reads.push_back(WString(path).ToUtf8());
      return standin::ReadV7DesignFile(path, out);
    });
  }
  ~CountingReader() { standin::InstallV7DesignFileReader(); }
  const std::vector<std::string>& Reads() const { return m_reads; }

 private:
  std::vector<std::string> m_reads;
};

TEST(ReferenceLoad, TheAttachedFileIsReadOnceWhenFirstAskedAbout) {
  ScratchDir dir;
  // The example file attaches survey.dgn, found beside it.
  const std::string master = Write(dir, "master.dgn", DgnV7::Encode(DgnV7::ExampleFile(false)).bytes);
  const std::string survey = Write(dir, "survey.dgn", DgnV7::Encode(DgnV7::FileDescription()).bytes);
  CountingReader reader;
  Opened opened = Open(master);
  ASSERT_EQ(opened.status, 0);
  DgnModel* model = opened.file->LoadRootModelById(nullptr, 0, true, true);
  ASSERT_NE(model, nullptr);
  DgnAttachmentArray* attachments = model->GetDgnAttachmentsP();
  ASSERT_NE(attachments, nullptr);
  ASSERT_GT(attachments->size(), 0u);
  EXPECT_EQ(reader.Reads(), std::vector<std::string>{master}) << "made, not read";

  DgnAttachment* attachment = (*attachments)[0];
  ASSERT_NE(attachment, nullptr);
  EXPECT_FALSE(attachment->IsMissingFile());
  EXPECT_NE(attachment->GetDgnModelP(), nullptr);
  EXPECT_FALSE(attachment->Is3d());
  EXPECT_EQ(reader.Reads(), (std::vector<std::string>{master, survey}));
}

}  // namespace
}  // namespace v7load
