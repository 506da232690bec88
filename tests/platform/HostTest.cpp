/*
 * Checks how a host is installed in the platform and how its administrators are then asked: for
 * font settings during initialisation, and for solids when a Brep element is read. The tests that
 * install a host share the process-wide one from TheHost(), and its request counters run on from
 * test to test, so they are compared with a value taken beforehand. A test that installs a
 * different host has to put the shared one back before it ends. The Brep tests build and open a
 * file in a fixture, then look up its elements by id.
 */
#include "PlatformTestSupport.h"

using namespace platform_test;
using namespace standin::build;
using standin::testing::ScopedFile;

namespace {

// A static host of a derived class needs no construction code.
class StaticHost : public DgnPlatformLib::Host {
public:
  int Marker() const { return 42; }
};
#if defined(__clang__)
// The attribute turns any need for run-time construction into a compile error, so building this
// file is already half of the test.
[[clang::require_constant_initialization]] StaticHost g_staticHost;
#elif defined(__GNUC__)
__constinit StaticHost g_staticHost;
#else
StaticHost g_staticHost;
#endif

TEST(DgnPlatformLibTest, HostIsConstantInitialisable) {
  EXPECT_EQ(g_staticHost.Marker(), 42);
  // The base supplies default administrators.
  EXPECT_TRUE(g_staticHost.GetFontAdmin().ReservedFlag());
  // Starts non-empty, so the check below shows that the default administrator clears the string
  // and does not merely leave it alone.
  WString paths(L"old");
  g_staticHost.GetFontAdmin()._GetShxFontPaths(paths);
  EXPECT_TRUE(paths.empty());
  ISolidKernelEntityPtr entity;
  // The default solids administrator refuses, whereas TestSolidsAdmin would accept these same
  // arguments and allocate an entity.
  EXPECT_EQ(g_staticHost.GetSolidsKernelAdmin().RestoreEntityFromMemory(
                entity, nullptr, 0, 1, Transform::FromIdentity()),
            ERROR);
}

TEST(DgnPlatformLibTest, RepeatedInitializeKeepsOrReplacesTheHost) {
  TestHost& host = TheHost();
  ASSERT_EQ(DgnPlatformLib::Initialize(host, true, true), SUCCESS);
  EXPECT_EQ(DgnPlatformLib::QueryHost(), &host);
  EXPECT_TRUE(DgnPlatformLib::IsInitialized());
  ASSERT_EQ(DgnPlatformLib::Initialize(host, true, true), SUCCESS);
  EXPECT_EQ(DgnPlatformLib::QueryHost(), &host);

  StaticHost other;
  // This call and the next with `other` differ only in the third argument: with false the
  // installed host stays, with true `other` replaces it.
  DgnPlatformLib::Initialize(other, false, false);
  EXPECT_EQ(DgnPlatformLib::QueryHost(), &host);
  DgnPlatformLib::Initialize(other, false, true);
  EXPECT_EQ(DgnPlatformLib::QueryHost(), &other);
  EXPECT_EQ(&DgnPlatformLib::GetHost(), &other);
  // `other` is a local object, so the shared host must be back before the scope ends, or the
  // platform would be left pointing at a destroyed host.
  DgnPlatformLib::Initialize(host, true, true);
  EXPECT_EQ(DgnPlatformLib::QueryHost(), &host);
}

TEST(DgnPlatformLibTest, InitializeReadsTheFontConfigurationThroughTheHost) {
  TestHost& host = TheHost();
  int before = host.fontAdminRequests;
  DgnPlatformLib::Initialize(host, true, true);
  EXPECT_GT(host.fontAdminRequests, before);
  standin::FontConfiguration fonts = standin::GetFontConfiguration();
  EXPECT_TRUE(fonts.read);
  // The default font administrator answers true here, as the first test shows, so false can only
  // have come from the test host's own administrator.
  EXPECT_FALSE(fonts.reservedFlag);
  EXPECT_EQ(fonts.configurationFilePath, WString(L"F\\DGNFonts\\"));
  EXPECT_EQ(fonts.rscFontPaths, WString(L"F\\DGNFonts\\"));
  EXPECT_EQ(fonts.shxFontPaths, WString(L"F\\DGNFonts\\;F\\Fonts\\"));
}

class BrepQueryTest : public ::testing::Test {
protected:
  BrepQueryTest() {
    FileBuilder f(L"C:\\host\\solids.dgn");
    // Each row holds three matrix entries and then the shift, so this is the identity moved by
    // (10, 20, 30). Row 1, column 3, counted from zero, is the 20 checked below.
    Transform placement =
        Transform::FromRowValues(1, 0, 0, 10, 0, 1, 0, 20, 0, 0, 1, 30);
    ModelBuilder& m = f.Model(0, L"Default").Is3d(true).TreatAs3d(true);
    m.Brep(7, {1, 2, 3, 4, 5}, 1, placement);
    m.Brep(8, {}, 2);
    m.Line(9, {0, 0, 0}, {1, 0, 0});
    m_file = std::make_unique<ScopedFile>(f);
    m_dgn = OpenLoaded(f.Path());
    m_model = m_dgn->LoadRootModelById(nullptr, 0, true, true);
  }

  ElementHandle Element(ElementId id) { return ElementHandle(id, m_model); }

  // Declared before m_dgn, so it is destroyed after it and the open file is released first.
  std::unique_ptr<ScopedFile> m_file;
  DgnFilePtr m_dgn;
  DgnModel* m_model = nullptr;
};

TEST_F(BrepQueryTest, FillsTheCallersEntityThroughTheSolidsAdministrator) {
  ElementHandle body = Element(7);
  auto* query = dynamic_cast<IBRepQuery*>(body.GetHandler());
  ASSERT_NE(query, nullptr);
  int requests = TheHost().solidsAdminRequests;
  // A second reference keeps the entity reachable after the query, and the pointer comparison
  // below proves it was filled in place, not swapped for a new one.
  RefCountedPtr<TestEntity> mine(new TestEntity);
  ISolidKernelEntityPtr entity(mine.get());
  ASSERT_EQ(query->GetBRepDataEntity(body, entity, true), SUCCESS);
  EXPECT_EQ(entity.get(), mine.get());
  EXPECT_EQ(mine->data, (std::vector<Byte>{1, 2, 3, 4, 5}));
  EXPECT_EQ(mine->kind, 1u);
  EXPECT_EQ(mine->GetEntityTransform().GetFromMatrixByRowAndColumn(1, 3), 20);
  EXPECT_EQ(TheHost().solidsAdminRequests, requests + 1);
}

TEST_F(BrepQueryTest, NullEntityIsAllocatedAndForeignEntityRefused) {
  ElementHandle body = Element(8);
  auto* query = dynamic_cast<IBRepQuery*>(body.GetHandler());
  ASSERT_NE(query, nullptr);
  ISolidKernelEntityPtr entity;
  ASSERT_EQ(query->GetBRepDataEntity(body, entity, false), SUCCESS);
  auto* made = dynamic_cast<TestEntity*>(entity.get());
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->data.empty());
  EXPECT_EQ(made->kind, 2u);

  // Implements the interface without being a TestEntity, so the cast in TestSolidsAdmin gives null
  // and the query passes its ERROR on.
  struct Other : RefCounted<ISolidKernelEntity> {
    bool ReservedFlag() const override { return false; }
    UInt32 ReservedQuery() const override { return 0; }
    const Transform& GetEntityTransform() const override { return t; }
    void SetEntityTransform(const Transform& x) override { t = x; }
    void ReservedAction() override {}
    Transform t = Transform::FromIdentity();
  };
  ISolidKernelEntityPtr other(new Other);
  EXPECT_EQ(query->GetBRepDataEntity(body, other, false), ERROR);

  ElementHandle line = Element(9);
  // A line's handler has no Brep interface, so the cast itself tells callers whether an element
  // can be queried.
  EXPECT_EQ(dynamic_cast<IBRepQuery*>(line.GetHandler()), nullptr);
}

} // namespace
