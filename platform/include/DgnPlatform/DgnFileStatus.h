// DgnFileStatus: the status codes of opening, loading and filling a design
// file, and the open mode of DgnFile::Create.
//
// The values are the platform's; codes are not contiguous within a group.
// The codes that the open turns into file exceptions (0x13007, 0x13008,
// 0x13009, 0x13011, 0x13021, 0x13022, 0x13023, 0x13026) have no name in the
// enumeration; those the disk reader answers have constants below. A status
// is an int, and any code can travel through the same type.
#pragma once

namespace Bentley {
namespace DgnPlatform {

enum DgnFileStatus : int {
  DGNFILE_STATUS_Success = 0,
  DGNFILE_STATUS_UnknownError = 0x8000,

  DGNOPEN_STATUS_SharingViolation = 0x13003,
  DGNOPEN_STATUS_AccessViolation = 0x13004,
  DGNOPEN_STATUS_AlreadyOpen = 0x13005,
  DGNOPEN_STATUS_FileAlreadyExists = 0x13006,
  DGNOPEN_STATUS_TooManyOpenFiles = 0x13010,
  DGNOPEN_STATUS_OpenCanceled = 0x13012,
  DGNOPEN_STATUS_BAD_FILE = 0x13014,
  FILE_OPEN_STATUS_UnableToLoadInterface = 0x13016,
  FILE_OPEN_STATUS_UnableToOpenSeed = 0x13017,
  DWGOPEN_STATUS_InvalidSeed = 0x13018,
  DGNOPEN_STATUS_InvalidOperationForNestedFile = 0x13019,
  DGNOPEN_STATUS_InvalidOperationForNonNestedFile = 0x13020,
  DGNOPEN_STATUS_SaveToPerformed = 0x13024,
  DWGOPEN_STATUS_CannotOpenSeed = 0x13028,
  DWGSAVE_STATUS_UserAbort = 0x13029,
  DGNOPEN_STATUS_ProjectMismatch = 0x13030,

  DGNFILE_ERROR_NotLoaded = 0x14001,
  DGNFILE_ERROR_NotOpen = 0x14002,
  DGNFILE_ERROR_AlreadyLoaded = 0x14003,
  DGNFILE_ERROR_HasChanges = 0x14005,
  DGNFILE_ERROR_BadArg = 0x14006,
  DGNFILE_ERROR_ReadError = 0x14007,
  DGNFILE_ERROR_WriteError = 0x14008,
  DGNFILE_ERROR_CompressionError = 0x14009,
  DGNFILE_ERROR_ModelAlreadyLoaded = 0x14010,
  DGNFILE_ERROR_UnknownFormat = 0x14011,
  DGNFILE_ERROR_NotOpenForWrite = 0x14012,
  DGNFILE_ERROR_NoSuchModel = 0x14013,
  DGNFILE_ERROR_NotLocked = 0x14014,
  DGNFILE_ERROR_UnableToImportSeed = 0x14015,
  DGNFILE_ERROR_ModelLoadError = 0x14016,
  DGNFILE_ERROR_RenameError = 0x14017,
  DGNFILE_ERROR_CopyError = 0x14018,
  DGNFILE_ERROR_ModelNotFilled = 0x14019,
  DGNFILE_ERROR_NoModel = 0x14020,
  DGNFILE_ERROR_InvalidOperationForNestedFile = 0x14021,
  DGNFILE_ERROR_RightNotGranted = 0x14022,
  DGNFILE_ERROR_PasswordAlreadyUsed = 0x14023,
  DGNFILE_ERROR_CertificatePurpose = 0x14024,
  DGNFILE_ERROR_NeverWriteable = 0x14025,
  DGNFILE_ERROR_NoDictionaryModelReader = 0x14026,

  DGNLOAD_STATUS_Badname = 0x12001,
  DGNLOAD_STATUS_NotOpened = 0x12002,
  DGNLOAD_STATUS_EndOfDgn = 0x12003,
  DGNLOAD_STATUS_OutOfData = 0x12004,
  DGNLOAD_STATUS_BadWtf = 0x12005,

  DGNPATHNAME_AlreadyExists = 0x25001,
  DGNPATHNAME_DoesNotExist = 0x25002,
  DGNPATHNAME_CantCreate = 0x25003,
  DGNPATHNAME_NotEmpty = 0x25004,
  DGNPATHNAME_IllegalName = 0x25005,
  DGNPATHNAME_CantDeleteFile = 0x25006,
  DGNPATHNAME_CantDeleteDir = 0x25007,
};

// Load statuses without a name of their own, named here by what the V7 disk
// reader answers them for. The producer turns each
// into the file exception that carries its meaning (in brackets).
/// No file at the path (file not found).
constexpr int kDgnFileStatusFileNotFound = 0x13011;
/// The path names a directory (read failure).
constexpr int kDgnFileStatusNotAFile = 0x13023;
/// The file exists but cannot be opened or read (read failure).
constexpr int kDgnFileStatusReadError = 0x13009;
/// A device, pipe or socket, which is never read (bad file).
constexpr int kDgnFileStatusNotRegularFile = 0x13022;
/// The file ends before a design file's header does (corrupt).
constexpr int kDgnFileStatusTruncated = 0x13026;
/// The design file's header is damaged (corrupt).
constexpr int kDgnFileStatusCorrupt = 0x13021;

/// How DgnFile::Create opens a document. The system opens read-only (1).
enum class DgnFileOpenMode : int {
  ReadOnly = 1,
  ReadWrite = 2,
};

} // namespace DgnPlatform
} // namespace Bentley
