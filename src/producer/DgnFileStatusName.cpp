//===- DgnFileStatusName.cpp - Names of the platform's file statuses ------===//

#include "producer/DgnFileStatusName.h"

#include "vesk/api/StringUtil.h"

#include "DgnPlatform/DgnFileStatus.h"

#include <map>

namespace Vesk {

using namespace Bentley::DgnPlatform;

/// The statuses the open can meet, with their names. The statuses the open
/// turns into file exceptions of their own (0x13007 to 0x13009, 0x13011,
/// 0x13021 to 0x13023, 0x13026) have no entry.
static const std::map<int, std::string> &statusNames() {
  // A function-local static is initialised on the first call, and the language guarantees that
  // this happens once even when several threads call together. The key is a plain int because the
  // listed constants come from several status families and the callers pass an int. The order of
  // the entries does not matter, since the map sorts by value; if two constants had the same
  // value, the first one listed would give the name. Each name is written twice, as constant and
  // as text, and nothing ties the two together, so a renamed constant needs both changed.
  static const std::map<int, std::string> names = {
      {DGNFILE_STATUS_Success, "DGNFILE_STATUS_Success"},
      {DGNFILE_STATUS_UnknownError, "DGNFILE_STATUS_UnknownError"},
      {DGNOPEN_STATUS_SharingViolation, "DGNOPEN_STATUS_SharingViolation"},
      {DGNOPEN_STATUS_AccessViolation, "DGNOPEN_STATUS_AccessViolation"},
      {DGNOPEN_STATUS_AlreadyOpen, "DGNOPEN_STATUS_AlreadyOpen"},
      {DGNOPEN_STATUS_FileAlreadyExists, "DGNOPEN_STATUS_FileAlreadyExists"},
      {DGNOPEN_STATUS_TooManyOpenFiles, "DGNOPEN_STATUS_TooManyOpenFiles"},
      {DGNOPEN_STATUS_OpenCanceled, "DGNOPEN_STATUS_OpenCanceled"},
      {DGNOPEN_STATUS_BAD_FILE, "DGNOPEN_STATUS_BAD_FILE"},
      {FILE_OPEN_STATUS_UnableToLoadInterface,
       "FILE_OPEN_STATUS_UnableToLoadInterface"},
      {FILE_OPEN_STATUS_UnableToOpenSeed, "FILE_OPEN_STATUS_UnableToOpenSeed"},
      {DWGOPEN_STATUS_InvalidSeed, "DWGOPEN_STATUS_InvalidSeed"},
      {DGNOPEN_STATUS_InvalidOperationForNestedFile,
       "DGNOPEN_STATUS_InvalidOperationForNestedFile"},
      {DGNOPEN_STATUS_InvalidOperationForNonNestedFile,
       "DGNOPEN_STATUS_InvalidOperationForNonNestedFile"},
      {DGNOPEN_STATUS_SaveToPerformed, "DGNOPEN_STATUS_SaveToPerformed"},
      {DWGOPEN_STATUS_CannotOpenSeed, "DWGOPEN_STATUS_CannotOpenSeed"},
      {DWGSAVE_STATUS_UserAbort, "DWGSAVE_STATUS_UserAbort"},
      {DGNOPEN_STATUS_ProjectMismatch, "DGNOPEN_STATUS_ProjectMismatch"},
      {DGNFILE_ERROR_NotLoaded, "DGNFILE_ERROR_NotLoaded"},
      {DGNFILE_ERROR_NotOpen, "DGNFILE_ERROR_NotOpen"},
      {DGNFILE_ERROR_AlreadyLoaded, "DGNFILE_ERROR_AlreadyLoaded"},
      {DGNFILE_ERROR_HasChanges, "DGNFILE_ERROR_HasChanges"},
      {DGNFILE_ERROR_BadArg, "DGNFILE_ERROR_BadArg"},
      {DGNFILE_ERROR_ReadError, "DGNFILE_ERROR_ReadError"},
      {DGNFILE_ERROR_WriteError, "DGNFILE_ERROR_WriteError"},
      {DGNFILE_ERROR_CompressionError, "DGNFILE_ERROR_CompressionError"},
      {DGNFILE_ERROR_ModelAlreadyLoaded, "DGNFILE_ERROR_ModelAlreadyLoaded"},
      {DGNFILE_ERROR_UnknownFormat, "DGNFILE_ERROR_UnknownFormat"},
      {DGNFILE_ERROR_NotOpenForWrite, "DGNFILE_ERROR_NotOpenForWrite"},
      {DGNFILE_ERROR_NoSuchModel, "DGNFILE_ERROR_NoSuchModel"},
      {DGNFILE_ERROR_NotLocked, "DGNFILE_ERROR_NotLocked"},
      {DGNFILE_ERROR_UnableToImportSeed, "DGNFILE_ERROR_UnableToImportSeed"},
      {DGNFILE_ERROR_ModelLoadError, "DGNFILE_ERROR_ModelLoadError"},
      {DGNFILE_ERROR_RenameError, "DGNFILE_ERROR_RenameError"},
      {DGNFILE_ERROR_CopyError, "DGNFILE_ERROR_CopyError"},
      {DGNFILE_ERROR_ModelNotFilled, "DGNFILE_ERROR_ModelNotFilled"},
      {DGNFILE_ERROR_NoModel, "DGNFILE_ERROR_NoModel"},
      {DGNFILE_ERROR_InvalidOperationForNestedFile,
       "DGNFILE_ERROR_InvalidOperationForNestedFile"},
      {DGNFILE_ERROR_RightNotGranted, "DGNFILE_ERROR_RightNotGranted"},
      {DGNFILE_ERROR_PasswordAlreadyUsed, "DGNFILE_ERROR_PasswordAlreadyUsed"},
      {DGNFILE_ERROR_CertificatePurpose, "DGNFILE_ERROR_CertificatePurpose"},
      {DGNFILE_ERROR_NeverWriteable, "DGNFILE_ERROR_NeverWriteable"},
      {DGNFILE_ERROR_NoDictionaryModelReader,
       "DGNFILE_ERROR_NoDictionaryModelReader"},
      {DGNLOAD_STATUS_Badname, "DGNLOAD_STATUS_Badname"},
      {DGNLOAD_STATUS_NotOpened, "DGNLOAD_STATUS_NotOpened"},
      {DGNLOAD_STATUS_EndOfDgn, "DGNLOAD_STATUS_EndOfDgn"},
      {DGNLOAD_STATUS_OutOfData, "DGNLOAD_STATUS_OutOfData"},
      {DGNLOAD_STATUS_BadWtf, "DGNLOAD_STATUS_BadWtf"},
      {DGNPATHNAME_AlreadyExists, "DGNPATHNAME_AlreadyExists"},
      {DGNPATHNAME_DoesNotExist, "DGNPATHNAME_DoesNotExist"},
      {DGNPATHNAME_CantCreate, "DGNPATHNAME_CantCreate"},
      {DGNPATHNAME_NotEmpty, "DGNPATHNAME_NotEmpty"},
      {DGNPATHNAME_IllegalName, "DGNPATHNAME_IllegalName"},
      {DGNPATHNAME_CantDeleteFile, "DGNPATHNAME_CantDeleteFile"},
      {DGNPATHNAME_CantDeleteDir, "DGNPATHNAME_CantDeleteDir"},
  };
  // Handing out a reference is sound because the static map lives until the program's statics are
  // destroyed, and being const it can be read by several threads without a lock.
  return names;
}

// ThrowStatusException uses this text as its exception message, after fileErrorForLoadStatus has
// found no file error code for the status. A missing table entry therefore changes only the
// wording of the message, not whether the open fails.
std::string DgnFileStatusName(int status) {
  const auto &names = statusNames();
  // The lookup uses find because an unknown status must not add an entry; operator[] would insert
  // an empty name and does not compile on a const map.
  auto found = names.find(status);
  if (found != names.end())
    return found->second;
  // The number is printed in decimal, although the statuses are often written in hexadecimal:
  // 0x13007, which has no entry, gives "DgnFileStatus: 77831".
  return "DgnFileStatus: " + StringUtil::FromInt(status, "%d").Str();
}

} // namespace Vesk
