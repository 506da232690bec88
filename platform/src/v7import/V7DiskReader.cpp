// The disk reader of V7 design files, installed when the library loads (see
// DgnPlatform/V7Import.h).
#include <filesystem>

#include "Bentley/BeConsole.h"
#include "Bentley/WString.h"
#include "DesignFileImport.h"
#include "DgnPlatform/DgnFileStatus.h"
#include "DgnPlatformStandIn/V7Import.h"
#include "DgnV7/Reader.h"

namespace standin {

using namespace Bentley::DgnPlatform;

namespace {

int LoadStatusOf(DgnV7::ReadStatus status) {
  switch (status) {
  case DgnV7::ReadStatus::Success:
    return DGNFILE_STATUS_Success;
  case DgnV7::ReadStatus::NotFound:
    return kDgnFileStatusFileNotFound;
  case DgnV7::ReadStatus::IsDirectory:
    return kDgnFileStatusNotAFile;
  case DgnV7::ReadStatus::NotRegularFile:
    return kDgnFileStatusNotRegularFile;
  case DgnV7::ReadStatus::Unreadable:
    return kDgnFileStatusReadError;
  case DgnV7::ReadStatus::TooShort:
    return kDgnFileStatusTruncated;
  case DgnV7::ReadStatus::NotDesignFile:
    return DGNOPEN_STATUS_BAD_FILE;
  case DgnV7::ReadStatus::V8Format:
    return DGNFILE_ERROR_UnknownFormat;
  case DgnV7::ReadStatus::DamagedHeader:
    return kDgnFileStatusCorrupt;
  }
  return DGNOPEN_STATUS_BAD_FILE;
}

// Imports a file as the reader decodes it, reporting on the console why it
// is not loaded, or the damage of its element stream. `read` reads with the
// importer's element sink, graphic elements in frames: the importer only
// notes where they are and decodes them again when they are asked for.
template <class Read>
int Import(const std::wstring& path, DesignFileData& out, Read read) {
  v7import::DesignFileImporter importer(path);
  DgnV7::ReadResult result = read(importer.Sink());
  const std::string name = Bentley::WString(path).ToUtf8();
  if (result.status != DgnV7::ReadStatus::Success) {
    Bentley::BeConsole::Printf("%s: not loaded: %s\n", name.c_str(),
                               result.message.c_str());
    return LoadStatusOf(result.status);
  }
  if (!result.file->damages.empty())
    Bentley::BeConsole::Printf("%s: %s\n", name.c_str(),
                               DgnV7::DamageLine(*result.file).c_str());
  importer.Finish(std::move(result.file), out);
  return DGNFILE_STATUS_Success;
}

// Installs the reader when the library loads, unless a reader is installed
// already.
[[maybe_unused]] const bool kInstalledAtLoad = [] {
  if (!HasDesignFileReader())
    InstallV7DesignFileReader();
  return true;
}();

} // namespace

int ReadV7DesignFile(const std::wstring& path, DesignFileData& out) {
  if (path.empty())
    return kDgnFileStatusFileNotFound;
  std::filesystem::path file(Bentley::WString(path).ToUtf8());
  return Import(path, out, [&](const DgnV7::ElementSink& sink) {
    return DgnV7::ReadDesignFile(file, sink, DgnV7::GraphicDetail::kFrame);
  });
}

int ReadV7DesignBuffer(std::vector<std::uint8_t> bytes,
                       const std::wstring& displayName, DesignFileData& out) {
  return Import(displayName, out, [&](const DgnV7::ElementSink& sink) {
    return DgnV7::ReadDesignBuffer(std::move(bytes), sink,
                                   DgnV7::GraphicDetail::kFrame);
  });
}

void InstallV7DesignFileReader() { SetDesignFileReader(&ReadV7DesignFile); }

} // namespace standin
