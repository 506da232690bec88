// The disk reader of V7 design files, installed when the library loads (see
// DgnPlatform/V7Import.h).
#include <filesystem>

#include "Bentley/BeConsole.h"
#include "Bentley/WString.h"
#include "DesignFileImport.h"
#include "DgnPlatform/DgnFileStatus.h"
#include "DgnPlatform/V7Import.h"
#include "DgnV7/Reader.h"

namespace standin {

using namespace Bentley::DgnPlatform;

namespace {

int LoadStatusOf(DgnV7::ReadStatus status) {
  switch (status) {
    case DgnV7::ReadStatus::Success: return DGNFILE_STATUS_Success;
    case DgnV7::ReadStatus::NotFound: return kDgnFileStatusFileNotFound;
    case DgnV7::ReadStatus::Unreadable: return DGNOPEN_STATUS_AccessViolation;
    case DgnV7::ReadStatus::NotDesignFile: return DGNOPEN_STATUS_BAD_FILE;
    case DgnV7::ReadStatus::V8Format: return DGNFILE_ERROR_UnknownFormat;
  }
  return DGNOPEN_STATUS_BAD_FILE;
}

// Devices, pipes and sockets are never read: reading one may not end (a
// reference attachment can name any path).
bool IsDeviceOrPipe(const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::file_status status = std::filesystem::status(file, error);
  return !error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status) &&
         !std::filesystem::is_directory(status);
}

// Imports a read file, reporting damage of its element stream on the console.
int Import(DgnV7::ReadResult result, const std::wstring& path, DesignFileData& out) {
  if (result.status != DgnV7::ReadStatus::Success)
    return LoadStatusOf(result.status);
  DgnV7::DesignFile& file = *result.file;
  if (file.damage) {
    Bentley::BeConsole::Printf("%s: %s\n", Bentley::WString(path).ToUtf8().c_str(), file.damage->message.c_str());
  }
  v7import::ImportDesignFile(file, path, out);
  return DGNFILE_STATUS_Success;
}

// Installs the reader when the library loads, unless the application
// installed one before (possible when it is loaded after its user started).
[[maybe_unused]] const bool kInstalledAtLoad = [] {
  if (!HasDesignFileReader())
    InstallV7DesignFileReader();
  return true;
}();

}  // namespace

int ReadV7DesignFile(const std::wstring& path, DesignFileData& out) {
  if (path.empty())
    return kDgnFileStatusFileNotFound;
  std::filesystem::path file(Bentley::WString(path).ToUtf8());
  if (IsDeviceOrPipe(file))
    return DGNOPEN_STATUS_AccessViolation;
  return Import(DgnV7::ReadDesignFile(file), path, out);
}

int ReadV7DesignBuffer(std::vector<std::uint8_t> bytes, const std::wstring& displayName, DesignFileData& out) {
  return Import(DgnV7::ReadDesignBuffer(std::move(bytes)), displayName, out);
}

void InstallV7DesignFileReader() { SetDesignFileReader(&ReadV7DesignFile); }

}  // namespace standin
