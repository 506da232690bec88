/*
 * Puts built files into the process-wide DesignFileRegistry, either until they are unregistered by
 * path or for the lifetime of a ScopedFile. A builder is built at the moment of registration, so
 * changes made to it afterwards do not reach the registered file.
 */
#include "DgnPlatformTesting/FakeFileSystem.h"

namespace standin {
namespace testing {

void FakeFileSystem::Register(DesignFileDataPtr data) {
  DesignFileRegistry::Register(std::move(data));
}
void FakeFileSystem::Register(const build::FileBuilder& builder) {
  DesignFileRegistry::Register(builder.Build());
}
void FakeFileSystem::Unregister(const std::wstring& path) {
  DesignFileRegistry::Unregister(path);
}
void FakeFileSystem::Clear() { DesignFileRegistry::Clear(); }

ScopedFile::ScopedFile(const build::FileBuilder& builder)
    : ScopedFile(DesignFileDataPtr(builder.Build())) {}

ScopedFile::ScopedFile(DesignFileDataPtr data)
    : m_path(data->path), m_data(std::move(data)) {
  DesignFileRegistry::Register(m_path, m_data);
}

ScopedFile::~ScopedFile() { DesignFileRegistry::Unregister(m_path); }

} // namespace testing
} // namespace standin
