/*
 * Keeps a process-wide table of design file data by path, along with an optional reader for files
 * on disk. Paths are normalised before they are stored or looked up, so different spellings of one
 * path meet at the same entry. The table and the reader share one mutex, which each access takes.
 * Without a reader, a disk read can do no more than tell why the file cannot be opened.
 */
#include "DgnPlatformStandIn/DesignFileData.h"

#include <cwctype>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "Bentley/WString.h"
#include "DgnPlatform/DgnFileStatus.h"

namespace standin {

// Folds slashes and ASCII capitals only, so "C:/Work/A.dgn" becomes "c:\work\a.dgn"; other letters
// keep their case, and relative paths are not resolved.
std::wstring ComparablePath(const std::wstring& path) {
  std::wstring key = path;
  for (wchar_t& c : key) {
    if (c == L'/')
      c = L'\\';
    else if (c >= L'A' && c <= L'Z')
      c = static_cast<wchar_t>(c - L'A' + L'a');
  }
  return key;
}

namespace {

struct Registry {
  std::mutex mutex;
  std::map<std::wstring, DesignFileDataPtr> files;
  DesignFileReader reader;
};

// A function-local static is built on first use, so the registry is ready even for calls made
// during static initialisation.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

} // namespace

ColorTable::ColorTable() : index(DefaultColorTable()) {}

DesignFileData::DesignFileData() {
  dictionary.id = kDictionaryModelId;
  dictionary.name = L"Dictionary";
  dictionary.hasGraphicList = false;
}

const ModelRecord* DesignFileData::FindModel(ModelId id) const {
  for (const ModelRecord& model : models)
    if (model.id == id)
      return &model;
  return nullptr;
}

void DesignFileRegistry::Register(DesignFileDataPtr data) {
  if (data != nullptr)
    Register(data->path, data);
}

void DesignFileRegistry::Register(const std::wstring& path,
                                  DesignFileDataPtr data) {
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  // Registering a path again replaces its entry. Holders of the old data keep it alive through
  // their shared pointers.
  registry.files[ComparablePath(path)] = std::move(data);
}

void DesignFileRegistry::Unregister(const std::wstring& path) {
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  registry.files.erase(ComparablePath(path));
}

void DesignFileRegistry::Clear() {
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  registry.files.clear();
}

DesignFileDataPtr DesignFileRegistry::Find(const std::wstring& path) {
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  auto it = registry.files.find(ComparablePath(path));
  return it != registry.files.end() ? it->second : nullptr;
}

void SetDesignFileReader(DesignFileReader reader) {
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  registry.reader = std::move(reader);
}

bool HasDesignFileReader() {
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  return static_cast<bool>(registry.reader);
}

int ReadDesignFileFromDisk(const std::wstring& path, DesignFileData& out) {
  DesignFileReader reader;
  {
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    // Copied under the lock and called after its release, so a reader may use the registry itself;
    // std::mutex is not recursive and would deadlock.
    reader = registry.reader;
  }
  if (reader)
    return reader(path, out);

  std::filesystem::path file(Bentley::WString(path).ToUtf8());
  // The error_code overloads report failures without throwing.
  std::error_code error;
  if (path.empty() || !std::filesystem::exists(file, error))
    return Bentley::DgnPlatform::kDgnFileStatusFileNotFound;
  if (std::filesystem::is_regular_file(file, error) &&
      !std::ifstream(file, std::ios::binary).is_open())
    return Bentley::DgnPlatform::DGNOPEN_STATUS_AccessViolation;
  // Reached by anything that exists but was not refused on opening, directories included, as there
  // is no reader to parse it.
  return Bentley::DgnPlatform::DGNOPEN_STATUS_BAD_FILE;
}

} // namespace standin
