//===- FileOpen.cpp - Opening the design file and the file query ----------===//
//
// The open is shared by QueryFile and BeginProcess: it initialises the
// platform with the library's host, creates a document and a design file for
// the path, loads it, checks the dictionary model and turns every failure into
// an exception of the host library.
//
//===----------------------------------------------------------------------===//

#include "model/DGNUtil.h"
#include "producer/AssertionPoint.h"
#include "producer/DGNFileQueryResult.h"
#include "producer/DGNProducerImpl.h"
#include "producer/DgnFileStatusName.h"
#include "producer/OpenFailures.h"

#include "DgnPlatform/DgnDocument.h"
#include "DgnPlatform/DgnFile.h"
#include "DgnPlatform/DgnFileStatus.h"
#include "DgnPlatform/DgnModel.h"
#include "DgnPlatform/ViewGroup.h"

using namespace Bentley::DgnPlatform;

namespace Vesk {

void ThrowFileException(const DGNProducerImpl &producer,
                        FileErrorCodeEnum code) {
  PassAssertionPoint();
  FileException exception;
  exception.SetFileName(producer.path);
  exception.SetErrorCode(code);
  exception.SetReporter(ComponentRoleEnum::Producer);
  throw exception;
}

void ThrowStatusException(int status) {
  PassAssertionPoint();
  GeneralException exception{UTF8String(DgnFileStatusName(status))};
  exception.SetReporter(ComponentRoleEnum::Producer);
  throw exception;
}

/// Load statuses that have a file exception of their own.
static bool fileErrorForLoadStatus(int status, FileErrorCodeEnum &code) {
  switch (status) {
  case kLoadStatusUnsupportedVersion1:
  case kLoadStatusUnsupportedVersion2:
    code = FileErrorCodeEnum::UnsupportedVersion;
    return true;
  case kDgnFileStatusReadError:
  case kDgnFileStatusNotAFile:
    code = FileErrorCodeEnum::ReadFailed;
    return true;
  case kDgnFileStatusFileNotFound:
    code = FileErrorCodeEnum::FileNotFound;
    return true;
  case DGNOPEN_STATUS_BAD_FILE:
  case kDgnFileStatusNotRegularFile:
    code = FileErrorCodeEnum::BadFile;
    return true;
  case kDgnFileStatusCorrupt:
  case kDgnFileStatusTruncated:
    code = FileErrorCodeEnum::Corrupt;
    return true;
  default:
    return false;
  }
}

/// Replaces the held design file. The view group found in the old file goes
/// with it, so that a failed search in the new file cannot leave a view group
/// of a released file in place.
void DGNProducerImpl::ReplaceDgnFile(DgnFilePtr file) {
  viewGroup = nullptr;
  dgnFile = std::move(file);
}

/// Loads the held design file and checks its dictionary model; throws on
/// every failure.
void DGNProducerImpl::LoadAndCheckDictionary() {
  Bentley::StatusInt unused = 0;
  const int status = dgnFile->LoadDgnFile(&unused);
  if (status != DGNFILE_STATUS_Success) {
    FileErrorCodeEnum code;
    if (fileErrorForLoadStatus(status, code))
      ThrowFileException(*this, code);
    ThrowStatusException(status);
  }

  DgnModel &dictionary = dgnFile->GetDictionaryModel();
  const int fillStatus = dictionary.FillSections(DgnModelSections::All);
  if (fillStatus == DGNFILE_STATUS_Success) {
    if (dictionary.GetElementCount(DgnModelSections::All) == 0)
      ThrowFileException(*this, FileErrorCodeEnum::NoContent);
  } else if (fillStatus != DGNFILE_ERROR_NoDictionaryModelReader) {
    ThrowFileException(*this, FileErrorCodeEnum::BadFile);
  }
}

bool DGNProducerImpl::OpenFile() {
  if (loaded)
    return true;

  DGNUtil::InitializeDgnPlatform();

  // The document is released on every way out of the open.
  DgnDocumentPtr document =
      DgnDocument::CreateForLocalFile(Bentley::WString(path.ToWide()));
  if (document.IsNull())
    return false;

  ReplaceDgnFile(DgnFile::Create(*document, DgnFileOpenMode::ReadOnly));
  if (dgnFile.IsNull())
    return false;

  LoadAndCheckDictionary();

  MakeCurrent();
  ViewGroup::FindActiveViewGroup(viewGroup, *dgnFile);
  loaded = true;
  return true;
}

const FileQueryResult *DGNProducerImpl::QueryFile() {
  if (queryResult)
    return queryResult.get();
  MakeCurrent();
  try {
    queryResult = std::make_unique<DGNFileQueryResult>();
    if (OpenFile())
      queryResult->Fill(dgnFile);
  } catch (...) {
    // The query never reports why a file cannot be read: the result keeps
    // the state it reached, and BeginProcess opens again and throws then.
  }
  return queryResult.get();
}

} // namespace Vesk
