// Shared pieces of the platform tests: a host with recording administrators
// and a helper that opens a registered design file the way the producer does.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "DgnPlatform/DgnPlatformApi.h"
#include "DgnPlatformStandIn/DesignFileData.h"
#include "DgnPlatformStandIn/ElementData.h"
#include "DgnPlatformStandIn/ElementGeometry.h"
#include "DgnPlatformStandIn/FaultInjection.h"
#include "DgnPlatformStandIn/FontConfiguration.h"
#include "DgnPlatformTesting/FakeFileSystem.h"
#include "DgnPlatformTesting/FileBuilder.h"

namespace platform_test {

using namespace Bentley;
using namespace Bentley::DgnPlatform;

/// A solid-kernel entity that keeps the bytes it is given.
class TestEntity : public RefCounted<ISolidKernelEntity> {
public:
  bool ReservedFlag() const override { return true; }
  UInt32 ReservedQuery() const override { return 0; }
  const Transform& GetEntityTransform() const override { return m_transform; }
  void SetEntityTransform(const Transform& transform) override {
    m_transform = transform;
  }
  void ReservedAction() override {}

  std::vector<Byte> data;
  UInt32 kind = 0;

private:
  Transform m_transform = Transform::FromIdentity();
};

/// Restores into TestEntity objects, as the producer's administrator does.
class TestSolidsAdmin : public DgnPlatformLib::Host::SolidsKernelAdmin {
public:
  BentleyStatus RestoreEntityFromMemory(ISolidKernelEntityPtr& entity,
                                        const Byte* bytes, UInt32 size,
                                        UInt32 kind,
                                        const Transform& transform) override {
    ++calls;
    TestEntity* target = nullptr;
    if (entity.IsValid()) {
      target = dynamic_cast<TestEntity*>(entity.get());
      if (target == nullptr)
        return ERROR;
    } else {
      target = new TestEntity;
      entity = target;
    }
    target->kind = kind;
    target->data.assign(bytes, bytes + (bytes != nullptr ? size : 0));
    target->SetEntityTransform(transform);
    return SUCCESS;
  }
  int calls = 0;
};

class TestFontAdmin : public DgnPlatformLib::Host::FontAdmin {
public:
  bool ReservedFlag() override { return false; }
  void _GetFontConfigurationFilePath(WString& path) override {
    path = L"F\\DGNFonts\\";
  }
  void _GetRscFontPaths(WString& paths) override { paths = L"F\\DGNFonts\\"; }
  void _GetShxFontPaths(WString& paths) override {
    paths = L"F\\DGNFonts\\;F\\Fonts\\";
  }
};

class TestHost : public DgnPlatformLib::Host {
public:
  FontAdmin& _SupplyFontAdmin() override {
    ++fontAdminRequests;
    static TestFontAdmin admin;
    return admin;
  }
  SolidsKernelAdmin& _SupplySolidsKernelAdmin() override {
    ++solidsAdminRequests;
    return solids;
  }
  TestSolidsAdmin solids;
  int fontAdminRequests = 0;
  int solidsAdminRequests = 0;
};

/// The process-wide test host, installed by OpenLoaded.
TestHost& TheHost();

/// Opens a file as the producer does: initialise, document, DgnFile, load.
/// Fails the test (and answers null) when a step fails.
inline DgnFilePtr OpenLoaded(const std::wstring& path) {
  DgnPlatformLib::Initialize(TheHost(), true, true);
  DgnDocumentPtr document = DgnDocument::CreateForLocalFile(path.c_str());
  EXPECT_TRUE(document.IsValid());
  if (document.IsNull())
    return nullptr;
  DgnFilePtr file = DgnFile::Create(*document, DgnFileOpenMode::ReadOnly);
  EXPECT_TRUE(file.IsValid());
  if (file.IsNull())
    return nullptr;
  StatusInt status = -1;
  EXPECT_EQ(file->LoadDgnFile(&status), DGNFILE_STATUS_Success);
  EXPECT_EQ(status, 0);
  return file->IsLoaded() ? file : nullptr;
}

inline TestHost& TheHost() {
  static TestHost host;
  return host;
}

} // namespace platform_test
