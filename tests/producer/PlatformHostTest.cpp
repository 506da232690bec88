// The library's platform host: font folders and the solids-kernel entity.

#include "producer/DGNAppHost.h"
#include "producer/DGNFontAdmin.h"
#include "producer/DGNSolidKernelEntity.h"

#include "Bentley/BentleyAllocator.h"
#include "DgnPlatform/DgnPlatformLib.h"

#include <gtest/gtest.h>

using namespace Vesk;
using namespace Bentley;
using namespace Bentley::DgnPlatform;

namespace {

std::wstring folder() { return ModuleBaseFolder().ToWide(); }

TEST(DGNFontAdmin, PointsAtTheFontFoldersBesideTheLibrary) {
  DgnPlatformLib::Host::FontAdmin &admin =
      DGNAppHost::Instance()._SupplyFontAdmin();
  EXPECT_EQ(&admin, &DGNAppHost::Instance()._SupplyFontAdmin());
  EXPECT_FALSE(admin.ReservedFlag());

  WString path = L"replaced";
  admin._GetFontConfigurationFilePath(path);
  EXPECT_EQ(path, folder() + L"\\DGNFonts\\");
  admin._GetRscFontPaths(path);
  EXPECT_EQ(path, folder() + L"\\DGNFonts\\");
  path = L"replaced as well";
  admin._GetShxFontPaths(path);
  EXPECT_EQ(path, folder() + L"\\DGNFonts\\;" + folder() + L"\\Fonts\\");
}

ISolidKernelEntityPtr freshEntity() {
  return ISolidKernelEntityPtr(new DGNSolidKernelEntity);
}

DGNSolidKernelEntity &own(ISolidKernelEntityPtr &entity) {
  return *dynamic_cast<DGNSolidKernelEntity *>(entity.get());
}

TEST(DGNSolidsKernelAdmin, FillsTheEntityItIsGiven) {
  auto &admin = DGNAppHost::Instance()._SupplySolidsKernelAdmin();
  ISolidKernelEntityPtr entity = freshEntity();
  const Byte first[] = {1, 2, 3};
  const Byte second[] = {9, 8};
  Transform shifted = Transform::FromIdentity();
  shifted.SetTranslation(DPoint3d{1, 2, 3});

  EXPECT_EQ(admin.RestoreEntityFromMemory(entity, first, 3, 1, shifted),
            SUCCESS);
  EXPECT_EQ(admin.RestoreEntityFromMemory(entity, second, 2, 7, shifted),
            SUCCESS);
  DGNSolidKernelEntity &kept = own(entity);
  ASSERT_EQ(kept.size, 2u);
  EXPECT_EQ(kept.data[0], 9);
  EXPECT_EQ(kept.kind, 7u);
  EXPECT_TRUE(kept.GetEntityTransform().IsEqual(shifted));
  EXPECT_TRUE(kept.ReservedFlag());
  EXPECT_EQ(kept.ReservedQuery(), 0u);
}

TEST(DGNSolidsKernelAdmin, NullBytesLeaveNoDataButKeepKindAndTransform) {
  auto &admin = DGNAppHost::Instance()._SupplySolidsKernelAdmin();
  Transform shifted = Transform::FromIdentity();
  shifted.SetTranslation(DPoint3d{4, 5, 6});
  for (UInt32 size : {0u, 5u}) {
    ISolidKernelEntityPtr entity = freshEntity();
    const Byte bytes[] = {1};
    EXPECT_EQ(admin.RestoreEntityFromMemory(entity, size ? nullptr : bytes,
                                            size, 1, shifted),
              SUCCESS);
    EXPECT_EQ(own(entity).data, nullptr);
    EXPECT_EQ(own(entity).size, 0u);
    EXPECT_EQ(own(entity).kind, 1u);
    EXPECT_TRUE(own(entity).GetEntityTransform().IsEqual(shifted));
  }
}

TEST(DGNSolidsKernelAdmin, MakesAnEntityForANullPointerAndRefusesAForeignOne) {
  auto &admin = DGNAppHost::Instance()._SupplySolidsKernelAdmin();
  const Byte bytes[] = {4, 2};
  ISolidKernelEntityPtr made;
  EXPECT_EQ(admin.RestoreEntityFromMemory(made, bytes, 2, 0,
                                          Transform::FromIdentity()),
            SUCCESS);
  ASSERT_TRUE(made.IsValid());
  EXPECT_EQ(own(made).size, 2u);
  EXPECT_EQ(own(made).referenceCount.load(), 1u);

  class ForeignEntity : public RefCounted<ISolidKernelEntity> {
  public:
    bool ReservedFlag() const override { return false; }
    UInt32 ReservedQuery() const override { return 0; }
    const Transform &GetEntityTransform() const override { return transform; }
    void SetEntityTransform(const Transform &value) override {
      transform = value;
    }
    void ReservedAction() override {}
    Transform transform = Transform::FromIdentity();
  };
  ISolidKernelEntityPtr foreign(new ForeignEntity);
  EXPECT_EQ(admin.RestoreEntityFromMemory(foreign, bytes, 2, 0,
                                          Transform::FromIdentity()),
            ERROR);
}

TEST(DGNSolidsKernelAdmin, CreatesAnEmptyFaceMaterialRecord) {
  auto &admin = DGNAppHost::Instance()._SupplySolidsKernelAdmin();
  IFaceMaterialAttachmentsPtr record;
  IFaceMaterialAttachmentsPtr answered =
      admin.CreateFaceMaterialAttachments(record);
  ASSERT_TRUE(record.IsValid());
  EXPECT_EQ(answered.get(), record.get());
  EXPECT_TRUE(record->FirstContainer().empty());
  EXPECT_TRUE(record->SecondContainer().empty());
  EXPECT_FALSE(record->ReservedQuery1());
}

TEST(DGNSolidKernelEntity, TheLastReleaseFreesTheEntity) {
  const size_t before = BentleyAllocator::LiveRefCountedBlocks();
  {
    ISolidKernelEntityPtr entity = freshEntity();
    const Byte bytes[] = {1, 2, 3, 4};
    own(entity).SetData(bytes, 4);
    ISolidKernelEntityPtr copy = entity;
    EXPECT_EQ(own(entity).referenceCount.load(), 2u);
  }
  EXPECT_EQ(BentleyAllocator::LiveRefCountedBlocks(), before);
}

} // namespace
