// Helpers of the tests that load V7 files through the platform: files
// written to a temporary folder, the open (document, file, load) as the
// producer does it, and walks over the loaded elements.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Bentley/WString.h"
#include "DgnPlatform/DgnDocument.h"
#include "DgnPlatform/DgnFile.h"
#include "DgnPlatform/ElementHandle.h"
#include "DgnPlatformStandIn/DesignFileData.h"
#include "DgnV7/Writer.h"
#include "TemporaryFolder.h"

namespace v7load {

using namespace Bentley;
using namespace Bentley::DgnPlatform;

using Vesk::testing::TemporaryFolder;

/// A design file opened the way the producer opens one.
struct Opened {
  DgnDocumentPtr document;
  DgnFilePtr file;
  int status = -1;

  DgnModel* Model() const {
    return file->LoadRootModelById(nullptr, 0, true, false);
  }
  DgnModel& Dictionary() const {
    file->GetDictionaryModel().FillSections(DgnModelSections::All);
    return file->GetDictionaryModel();
  }
};

inline Opened Open(const std::string& path) {
  Opened opened;
  opened.document = DgnDocument::CreateForLocalFile(WString::FromUtf8(path));
  if (opened.document.IsNull())
    return opened;
  opened.file = DgnFile::Create(*opened.document, DgnFileOpenMode::ReadOnly);
  StatusInt status = -1;
  opened.file->LoadDgnFile(&status);
  opened.status = status;
  return opened;
}

/// Writes an encoded V7 file and answers its path.
inline std::string Write(const TemporaryFolder& dir, const std::string& name,
                         const std::vector<std::uint8_t>& bytes) {
  std::string path = dir.File(name);
  EXPECT_TRUE(DgnV7::WriteBytes(path, bytes)) << path;
  return path;
}

/// The records of a list of element references.
inline std::vector<standin::ElementDataPtr>
RecordsOf(const ElementRefList* list) {
  std::vector<standin::ElementDataPtr> records;
  if (list != nullptr) {
    for (ElementRefP ref : *list)
      records.push_back(ref->GetData());
  }
  return records;
}

/// Visits a record and all its children, depth first, in order.
inline void
VisitAll(const standin::ElementData& data,
         const std::function<void(const standin::ElementData&)>& visit) {
  visit(data);
  for (const standin::ElementDataPtr& child : data.children)
    VisitAll(*child, visit);
}

/// The raw data of a linkage as the platform hands it out.
inline std::vector<Byte> LinkageData(const ConstElementLinkageIterator& it) {
  return std::vector<Byte>(it.GetData(), it.GetData() + it.GetDataSize());
}

} // namespace v7load
