// Solid bodies: B-rep elements and solid-kernel entities handed to the Zeph
// kernel (kind 1) and the Parasolid bridge (any other kind): ids, labels,
// transforms, registration, level entries, the filter, the failures, the
// element's properties on every body, and which collected entities become
// bodies at all.

#include "WalkSupport.h"

#include "geometry/DGNDetachableZephBrep.h"
#include "geometry/DGNGeometryUtilBodies.h"
#include "geometry/ElementGraphicsProcessor.h"
#include "model/DGNUniverse.h"
#include "model/DGNUtilIds.h"
#include "producer/DGNSolidKernelEntity.h"

#include "vesk/api/ObjectCollector.h"
#include "vesk/api/Options.h"
#include "vesk/api/PropertyDatabase.h"
#include "vesk/api/interfaces/IBrep.h"
#include "vesk/parasolid_bridge/ParasolidBridgeBodyData.h"
#include "vesk/testkit/KernelTestBuffers.h"
#include "vesk/testkit/RecordingEventManager.h"

#include "Geom/FacetOptions.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::testing;
using namespace standin::build;
using Bentley::Transform;
using Bentley::DgnPlatform::ElementId;
using Buffers = Vesk::KernelTestBuffers::TestBody;

namespace {

constexpr std::uint32_t kZeph = 1;
// Stands for every kind other than kZeph, all of which take the bridge.
constexpr std::uint32_t kParasolid = 2;
constexpr ElementId kBrep = 30;
constexpr std::uint32_t kLevel = 7;

std::vector<Bentley::Byte> Bytes(const std::string &buffer) {
  return std::vector<Bentley::Byte>(buffer.begin(), buffer.end());
}

/// A solid, a surface and a solid.
std::string ThreeBodies() {
  // The surface sits between the solids so that a filter which drops it leaves a gap in the
  // numbering. With the surface at the end, both numbering schemes would give the same ids.
  return KernelTestBuffers::MakeBuffer(
      {{ProducerGeometryTypeEnum::Solid, "a"},
       {ProducerGeometryTypeEnum::Surface, "b"},
       {ProducerGeometryTypeEnum::Solid, "c"}});
}

// One 3D model of 1000 units per metre with the B-rep as element kBrep on level kLevel. The buffer
// is not checked here, so damaged and empty ones can be passed as well.
build::FileBuilder BrepFile(const std::string &buffer, std::uint32_t kind,
                            Transform placement = Transform::FromIdentity(),
                            bool withProperties = false) {
  build::FileBuilder file = DesignFile();
  file.Level(kLevel).Name(L"Solids");
  // A reference to the builder of the element, so that the optional properties can still be added
  // before the file is returned.
  ElementBuilder &brep = file.Model(0, L"Default")
                             .Is3d(true)
                             .TreatAs3d(true)
                             .UorPerMeter(1000)
                             .Brep(kBrep, Bytes(buffer), kind, placement)
                             .Level(kLevel);
  if (withProperties)
    brep.Xml(1, 2, std::wstring(L"urn:solids"), L"<Solid grade=\"2\"/>");
  return file;
}

std::vector<std::string> IdsOf(const std::vector<IObject *> &objects) {
  std::vector<std::string> ids;
  for (const IObject *object : objects)
    ids.push_back(object->Id().Str());
  return ids;
}

// Asks the library for the base id instead of spelling it out, so the tests fix what is appended
// to it and not its own form.
UTF8String GeometryId(GeometryInfo &info) {
  UTF8String id;
  DGNUtil::MakeGeometryId(&info, id);
  return id;
}

struct KernelCase {
  const char *name;
  std::uint32_t kind;
  // One suffix for each body that is kept, in output order; their number is therefore also the
  // expected number of bodies.
  std::vector<std::string>
      suffixes; ///< after the base id, with the surface left out
};

void PrintTo(const KernelCase &c, std::ostream *out) { *out << c.name; }

class Kernels : public ::testing::TestWithParam<KernelCase> {};

TEST_P(Kernels, BodiesAreRegisteredFiledOnceAndNumberedByTheirKernelsScheme) {
  const KernelCase &c = GetParam();
  ElementWalk walk(BrepFile(ThreeBodies(), c.kind), false);
  // The walk is given a pointer to these options, so they have to stay alive until Build() is
  // done.
  FilterOptions noSurfaces;
  noSurfaces.SetWantSurface(false);
  walk.Filter(&noSurfaces);

  const ObjectList out = walk.Build(kBrep);
  const std::string base = GeometryId(walk.info).Str();
  std::vector<std::string> expected;
  for (const std::string &suffix : c.suffixes)
    expected.push_back(base + suffix);
  // Comparing the whole list checks number, order and ids in one go, and shows that the surface is
  // gone.
  EXPECT_EQ(IdsOf(out), expected);
  // The element's record keeps the plain base id, whatever the later bodies append for themselves.
  EXPECT_EQ(walk.info.geometryId.Str(), base);

  ObjectCollector &registry = *walk.design.Producer().Collector();
  std::vector<UTF8String> filed;
  for (const IObject *body : out) {
    // Found under its own id and as the same object: two bodies sharing an id could not both pass.
    EXPECT_EQ(registry.QueryObject(body->Id()), body);
    EXPECT_EQ(body->Label(), UTF16String("Brep"));
    EXPECT_TRUE(dynamic_cast<const IVisible *>(body)->IsVisible());
    filed.push_back(body->Id());
  }
  // The level's list must equal the ids in output order, so a body filed twice, or an entry for
  // the dropped surface, fails here.
  EXPECT_EQ(walk.levelMembers[kLevel], filed);
  // The two casts together show which kernel made the body: the kind has to lead to one class and
  // must not yield the other.
  EXPECT_EQ(dynamic_cast<DGNDetachableZephBrep *>(out.front()) != nullptr,
            c.kind == kZeph);
  EXPECT_EQ(dynamic_cast<ParasolidBridgeBodyData *>(out.front()) != nullptr,
            c.kind != kZeph);
}

// The last solid tells the schemes apart. Zeph is expected to end in "_2_3": the dropped surface
// used up a number, and the next one is appended to it. Parasolid numbers what is left, so the
// same solid is the second and ends in "_2".
INSTANTIATE_TEST_SUITE_P(
    Bodies, Kernels,
    ::testing::Values(
        KernelCase{"ZephCountsTheDroppedBody", kZeph, {"", "_2_3"}},
        KernelCase{"ParasolidCountsKeptBodies", kParasolid, {"", "_2"}}),
    [](const auto &param) { return std::string(param.param.name); });

TEST(Bodies, ZephBodiesUseAHundredthOfTheModelsScale) {
  Transform placement = Transform::FromIdentity();
  // The last column of the matrix is the translation, here 2000 storage units along x.
  placement.form3d[0][3] = 2000;
  // A factor on the diagonal shows that the scale divides the whole matrix and not just the
  // translation.
  placement.form3d[0][0] = 3;
  for (std::uint32_t kind : {kZeph, kParasolid}) {
    SCOPED_TRACE(kind);
    ElementWalk walk(
        BrepFile(KernelTestBuffers::MakeSolids(1), kind, placement), false);
    const ObjectList out = walk.Build(kBrep);
    ASSERT_EQ(out.size(), 1u);
    const Matrix3d *m =
        dynamic_cast<const ITransformable *>(out[0])->Transform();
    ASSERT_NE(m, nullptr);
    // With 1000 units per metre a Zeph body is divided by 10 and a Parasolid body by 1000. The
    // translation of 2000 becomes 200 or 2, and the factor 3 becomes 0.3 or 0.003.
    const double scale = kind == kZeph ? 10.0 : 1000.0;
    EXPECT_DOUBLE_EQ(m->Element(0, 3), 2000 / scale);
    EXPECT_DOUBLE_EQ(m->Element(0, 0), 3 / scale);
  }
}

struct DamageCase {
  std::uint32_t kind;
  KernelTestBuffers::Damage damage;
};

// The suite below is instantiated without a name generator, so its cases are numbered; this text
// is what identifies a failing one.
void PrintTo(const DamageCase &c, std::ostream *out) {
  *out << (c.kind == kZeph ? "Zeph" : "Parasolid")
       << KernelTestBuffers::DamageName(c.damage);
}

// Every kind of damage for both kernels. A damage added to AllDamages() joins by itself and has to
// meet the same expectations.
std::vector<DamageCase> AllDamageCases() {
  std::vector<DamageCase> cases;
  for (std::uint32_t kind : {kZeph, kParasolid})
    for (KernelTestBuffers::Damage damage : KernelTestBuffers::AllDamages())
      if (damage != KernelTestBuffers::Damage::
                        Empty) // an element without bytes is no body at all
        cases.push_back({kind, damage});
  return cases;
}

class DamagedBuffers : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedBuffers, MakeNoBodyAndAreReportedOnceByTheirKernel) {
  const DamageCase &c = GetParam();
  ElementWalk walk(BrepFile(KernelTestBuffers::MakeDamaged(c.damage), c.kind),
                   false);
  RecordingEventManager events;
  // Set before Build(), since the failure is reported while the bodies are being restored.
  walk.design.Producer().eventManager = &events;

  EXPECT_TRUE(walk.Build(kBrep).empty());
  // No entry at all, not even a level with an empty list.
  EXPECT_TRUE(walk.levelMembers.empty());
  const std::vector<RecordedEvent> records = events.Records();
  // Fatal, because the checks below read the first record. It also rules out a second report of
  // the same failure.
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].role, 2);
  // The kernels report in different ways: a failed Zeph restore arrives as an exception event with
  // a text, a failed Parasolid one as a general warning.
  if (c.kind == kZeph) {
    EXPECT_EQ(records[0].kind, "ExceptionEvent");
    EXPECT_EQ(records[0].exceptionKind, "GeneralException");
    EXPECT_EQ(records[0].exceptionType, 0);
    EXPECT_FALSE(records[0].text.empty());
  } else {
    EXPECT_EQ(records[0].kind, "GeneralWarning");
  }
}

INSTANTIATE_TEST_SUITE_P(Bodies, DamagedBuffers,
                         ::testing::ValuesIn(AllDamageCases()));

// The same failure as above with no recorder installed: reporting has to cope with the absent
// manager, and the result stays empty.
TEST(Bodies, WithoutAnEventManagerAFailedRestoreReportsNothing) {
  ElementWalk walk(BrepFile(KernelTestBuffers::MakeDamaged(
                                KernelTestBuffers::Damage::BadMagic),
                            kZeph),
                   false);
  EXPECT_TRUE(walk.Build(kBrep).empty());
}

// Having no bytes is a normal state and not damage, so in contrast to the damaged buffers there is
// no event either.
TEST(Bodies, AnElementWithoutBytesMakesNothing) {
  ElementWalk walk(BrepFile("", kParasolid), false);
  RecordingEventManager events;
  walk.design.Producer().eventManager = &events;
  EXPECT_TRUE(walk.Build(kBrep).empty());
  EXPECT_TRUE(events.Records().empty());
}

TEST(Bodies, ABodyLargerThanAnIntIsRefusedBeforeTheBridge) {
  ElementWalk walk(BrepFile(KernelTestBuffers::MakeSolids(1), kParasolid),
                   false);
  RecordingEventManager events;
  walk.design.Producer().eventManager = &events;
  const char byte = 0;
  // The record is handed to the conversion directly. That way it can claim a size of more than 2
  // GB without anybody allocating it.
  BodyRecord record;
  record.data = &byte; // never read: the size is refused first
  // Widened before the addition: INT_MAX + 1 in int would overflow, which is undefined. The
  // result, 2147483648, is the number in the message below.
  record.size = static_cast<std::uint64_t>(INT_MAX) + 1;
  std::vector<IBrep *> out;
  DGNGeometryUtil::CreateParasolidBodies(&record, nullptr, true, true, out);
  EXPECT_TRUE(out.empty());
  // Asserted first, so that reading the first record below is valid.
  ASSERT_EQ(events.CountOf("GeneralWarning"), 1u);
  EXPECT_EQ(
      events.Records()[0].text,
      "Solid body of 2147483648 bytes is too large for the Parasolid bridge.");
}

/// An entity as the solids administrator makes one for graphics output.
Bentley::RefCountedPtr<DGNSolidKernelEntity> Entity(const std::string &buffer,
                                                    std::uint32_t kind) {
  // Held by a counted pointer. Where a caller dereferences the returned temporary in an argument,
  // the entity lives until the end of that whole call.
  Bentley::RefCountedPtr<DGNSolidKernelEntity> entity(new DGNSolidKernelEntity);
  entity->kind = kind;
  entity->SetData(reinterpret_cast<const std::uint8_t *>(buffer.data()),
                  static_cast<std::uint32_t>(buffer.size()));
  entity->SetEntityTransform(Transform::FromIdentity());
  return entity;
}

TEST(Bodies,
     EntitiesOfCollectedGraphicsAreNumberedUnregisteredAndFiledOnceEach) {
  for (std::uint32_t kind : {kZeph, kParasolid}) {
    SCOPED_TRACE(kind);
    ElementWalk walk(BrepFile(KernelTestBuffers::MakeSolids(1), kind), false);
    // Takes the element's record without building the element, so the bodies below come from the
    // entities alone.
    GeometryInfo &info = walk.Record(kBrep);
    const std::string base = GeometryId(info).Str();
    std::vector<IBrep *> bodies;
    // Two entities of two solids each, all collected into the same list, as when one element's
    // graphics contain several entities.
    for (std::int32_t index = 0; index < 2; ++index)
      DGNGeometryUtil::ConvertSolidKernelEntity(
          *Entity(KernelTestBuffers::MakeSolids(2), kind),
          Transform::FromIdentity(), &info, index, bodies, walk.levelMembers,
          walk.pendingSymbology, walk.pendingStyleSets);

    std::vector<std::string> ids;
    std::vector<UTF8String> idsAsFiled;
    for (IBrep *body : bodies) {
      ids.push_back(body->Id().Str());
      idsAsFiled.push_back(body->Id());
      // No label here, while bodies built from the element itself are called "Brep".
      EXPECT_EQ(body->Label(), UTF16String());
      EXPECT_TRUE(body->IsVisible());
      // The collector does not know these bodies, which is why the test has to delete them at the
      // end.
      EXPECT_EQ(walk.design.Producer().Collector()->QueryObject(body->Id()),
                nullptr);
    }
    // The index of the entity follows the base id directly, and the solids within one entity are
    // numbered from the second on. Without the index, both entities would give their bodies the
    // same ids.
    EXPECT_EQ(ids, (std::vector<std::string>{base + "0", base + "0_2",
                                             base + "1", base + "1_2"}));
    // Four entries in the order of creation: the second entity adds to the level's list and does
    // not replace what the first one filed.
    EXPECT_EQ(walk.levelMembers[kLevel], idsAsFiled);
    for (IBrep *body : bodies)
      delete body;
  }
}

TEST(Bodies, AnEntityWithoutARecordMakesNothing) {
  ElementWalk walk(BrepFile(KernelTestBuffers::MakeSolids(1), kParasolid),
                   false);
  std::vector<IBrep *> bodies;
  // The null in the place of the record is the point of this test; the entity itself is a good
  // one, so nothing else keeps it from being converted.
  DGNGeometryUtil::ConvertSolidKernelEntity(
      *Entity(KernelTestBuffers::MakeSolids(1), kParasolid),
      Transform::FromIdentity(), nullptr, 0, bodies, walk.levelMembers,
      walk.pendingSymbology, walk.pendingStyleSets);
  EXPECT_TRUE(bodies.empty());
}

TEST(Bodies, EveryBodyOfOneBufferCarriesEveryPropertyOfTheElement) {
  for (std::uint32_t kind : {kZeph, kParasolid}) {
    SCOPED_TRACE(kind);
    ElementWalk walk(BrepFile(KernelTestBuffers::MakeSolids(2), kind,
                              Transform::FromIdentity(), true),
                     false);
    const ObjectList out = walk.Build(kBrep);
    ASSERT_EQ(out.size(), 2u);
    const IdSet &first = out[0]->Properties();
    // Without this check, two bodies that both lack properties would compare equal and pass.
    EXPECT_FALSE(first.IsEmpty());
    EXPECT_EQ(out[1]->Properties(), first);
    PropertyDatabase *database =
        walk.design.Producer().universe->PropertyDatabase();
    // Carrying ids is not enough: each has to lead to at least one property in the database.
    for (const UTF8String &id : first)
      EXPECT_FALSE(database->PropertiesById(id).empty()) << id.Str();
  }
}

/// A solid-kernel entity of another kernel's making.
class ForeignEntity
    : public Bentley::RefCounted<Bentley::DgnPlatform::ISolidKernelEntity> {
public:
  // The answers are mere fillers to satisfy the interface. What matters is that the class is not
  // DGNSolidKernelEntity, so it has no buffer a kernel could restore.
  bool ReservedFlag() const override { return false; }
  Bentley::UInt32 ReservedQuery() const override { return 0; }
  const Transform &GetEntityTransform() const override { return transform; }
  void SetEntityTransform(const Transform &t) override { transform = t; }
  void ReservedAction() override {}

private:
  Transform transform = Transform::FromIdentity();
};

struct EntityCase {
  const char *name;
  bool withRecord;
  // True for the library's own DGNSolidKernelEntity, false for a ForeignEntity.
  bool ownEntity;
  Bentley::BentleyStatus status;
  std::size_t bodies;
};

void PrintTo(const EntityCase &c, std::ostream *out) { *out << c.name; }

class CollectedEntities : public ::testing::TestWithParam<EntityCase> {};

// Callouts and the B-spline surfaces of the mesh builder collect graphics
// without an element record: a body met there would have no id and no owner.
TEST_P(CollectedEntities,
       AreConvertedOnlyWithARecordAndOnlyWhenTheyAreTheLibrarys) {
  const EntityCase &c = GetParam();
  ElementWalk walk(BrepFile(KernelTestBuffers::MakeSolids(1), kParasolid),
                   false);
  GeometryInfo &info = walk.Record(kBrep);
  // The record is optional for the processor, and a null one stands for the callers described
  // above.
  ElementGraphicsProcessor processor(Bentley::IFacetOptions::Create(),
                                     walk.levelMembers, walk.pendingSymbology,
                                     walk.pendingStyleSets,
                                     c.withRecord ? &info : nullptr);
  Bentley::RefCountedPtr<Bentley::DgnPlatform::ISolidKernelEntity> entity;
  if (c.ownEntity)
    entity = Entity(KernelTestBuffers::MakeSolids(1), kParasolid);
  else
    entity = new ForeignEntity;
  // An entity that is turned down answers ERROR, so the caller can tell it from one that was
  // converted.
  EXPECT_EQ(processor.ProcessSolidKernelEntity(*entity), c.status);
  EXPECT_EQ(processor.bodies.size(), c.bodies);
  // Levels may be touched exactly when a body was made; a refused entity must not leave an entry
  // behind.
  EXPECT_EQ(walk.levelMembers.empty(), c.bodies == 0);
  // As with the entities above, the bodies are the receiver's to delete.
  for (IBrep *body : processor.bodies)
    delete body;
}

// The full table of the two conditions. One body comes out when both hold, and each of the other
// rows would notice if its missing condition were no longer checked.
INSTANTIATE_TEST_SUITE_P(
    Bodies, CollectedEntities,
    ::testing::Values(
        EntityCase{"OwnEntityWithARecord", true, true, Bentley::SUCCESS, 1},
        EntityCase{"OwnEntityWithoutARecord", false, true, Bentley::ERROR, 0},
        EntityCase{"ForeignEntityWithARecord", true, false, Bentley::ERROR, 0},
        EntityCase{"ForeignEntityWithoutARecord", false, false, Bentley::ERROR,
                   0}),
    [](const auto &param) { return std::string(param.param.name); });

} // namespace
