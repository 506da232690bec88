// Registering built design files under their paths, for tests.
#pragma once

#include <string>

#include "DgnPlatformStandIn/DesignFileData.h"
#include "DgnPlatformTesting/FileBuilder.h"

namespace standin {
namespace testing {

class DGNPLATFORM_EXPORT FakeFileSystem {
public:
  /// Registers the file under its path (DgnDocument::CreateForLocalFile then
  /// finds it).
  static void Register(DesignFileDataPtr data);
  static void Register(const build::FileBuilder& builder);
  static void Unregister(const std::wstring& path);
  static void Clear();
};

/// Registers a file for the lifetime of the object.
class DGNPLATFORM_EXPORT ScopedFile {
public:
  explicit ScopedFile(const build::FileBuilder& builder);
  explicit ScopedFile(DesignFileDataPtr data);
  ~ScopedFile();
  ScopedFile(const ScopedFile&) = delete;
  ScopedFile& operator=(const ScopedFile&) = delete;
  const std::wstring& Path() const { return m_path; }
  const DesignFileDataPtr& Data() const { return m_data; }

private:
  std::wstring m_path;
  DesignFileDataPtr m_data;
};

} // namespace testing
} // namespace standin
