//===- IOUtil.cpp - Module folders and file paths -------------------------===//

#include "vesk/api/IOUtil.h"

#include "vesk/api/StringUtil.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#include <link.h>
#endif

namespace Vesk {
namespace {

std::mutex &OverrideMutex() {
  static std::mutex mutex;
  return mutex;
}

std::optional<UTF8String> &Override() {
  static std::optional<UTF8String> folder;
  return folder;
}

/// The file names under which module \p name may be loaded.
std::vector<std::string> CandidateFileNames(const std::string &name) {
#if defined(_WIN32)
  return {name, name + ".dll"};
#else
  return {name, "lib" + name + ".so", name + ".so"};
#endif
}

/// Whether \p fileName is \p candidate, or \p candidate followed by a
/// version suffix (".1", ".1.2").
bool FileNameMatches(const std::string &fileName,
                     const std::string &candidate) {
  if (fileName.compare(0, candidate.size(), candidate) != 0)
    return false;
  std::string rest = fileName.substr(candidate.size());
  if (rest.empty())
    return true;
  if (candidate.size() < 3 ||
      candidate.compare(candidate.size() - 3, 3, ".so") != 0)
    return false;
  return rest[0] == '.' &&
         rest.find_first_not_of(".0123456789") == std::string::npos;
}

#if defined(_WIN32)

UTF8String LoadedModulePath(const std::string &name) {
  for (const std::string &candidate : CandidateFileNames(name)) {
    std::wstring wide = UTF8ToWide(candidate);
    HMODULE module = GetModuleHandleW(wide.c_str());
    if (!module)
      continue;
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
      DWORD length = GetModuleFileNameW(module, path.data(),
                                        static_cast<DWORD>(path.size()));
      if (length == 0)
        return UTF8String();
      if (length < path.size())
        return UTF8String(WideToUTF8(std::wstring(path.data(), length)));
      path.resize(path.size() * 2);
    }
  }
  return UTF8String();
}

#else

struct ModuleSearch {
  std::vector<std::string> candidates;
  std::string path;
};

int VisitLoadedObject(struct dl_phdr_info *info, size_t, void *data) {
  auto *search = static_cast<ModuleSearch *>(data);
  if (!info->dlpi_name || !*info->dlpi_name)
    return 0;
  std::string path = info->dlpi_name;
  std::string fileName = StringUtil::ExtractFileName(UTF8String(path)).Str();
  for (const std::string &candidate : search->candidates)
    if (FileNameMatches(fileName, candidate)) {
      search->path = path;
      return 1;
    }
  return 0;
}

/// The path of this library itself.
UTF8String OwnPath() {
  Dl_info info;
  if (dladdr(reinterpret_cast<void *>(&OwnPath), &info) == 0 || !info.dli_fname)
    return UTF8String();
  return UTF8String(info.dli_fname);
}

UTF8String LoadedModulePath(const std::string &name) {
  if (name.empty())
    return OwnPath();
  ModuleSearch search{CandidateFileNames(name), std::string()};
  dl_iterate_phdr(&VisitLoadedObject, &search);
  return UTF8String(search.path);
}

#endif

} // namespace

UTF8String IOUtil::ModuleBase(const UTF8String &moduleName) {
  {
    std::lock_guard<std::mutex> lock(OverrideMutex());
    if (Override())
      return *Override();
  }
  UTF8String path = LoadedModulePath(moduleName.Str());
  return path.IsEmpty() ? path : StringUtil::ExtractBranchPath(path);
}

void IOUtil::SetModuleBaseOverride(const UTF8String &folder) {
  std::lock_guard<std::mutex> lock(OverrideMutex());
  Override() = folder;
}

void IOUtil::ClearModuleBaseOverride() {
  std::lock_guard<std::mutex> lock(OverrideMutex());
  Override().reset();
}

UTF16String IOUtil::AppendFilePath(const UTF16String &folder,
                                   const UTF16String &name) {
  if (folder.IsEmpty())
    return name;
  char16_t last = folder.Str().back();
  if (last == u'\\' || last == u'/')
    return folder + name;
  return folder + UTF16String(u"\\") + name;
}

UTF8String IOUtil::AppendFilePath(const UTF8String &folder,
                                  const UTF8String &name) {
  return AppendFilePath(folder.ToUTF16(), name.ToUTF16()).ToUTF8();
}

} // namespace Vesk
