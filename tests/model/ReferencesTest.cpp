// Reference identity, reference chains, multi-root bookkeeping and the
// shared-cell override flag.

#include "DesignTestSupport.h"

#include "model/DGNUniverse.h"
#include "model/DGNUtil.h"
#include "model/DGNUtilIds.h"
#include "model/DGNUtilReferences.h"

#include "vesk/api/ObjectCollector.h"

#include "DgnPlatform/DgnModelRef.h"

using namespace Vesk;
using namespace Vesk::testing;
using Bentley::DgnPlatform::DgnAttachment;
using Bentley::DgnPlatform::DgnAttachmentLoadOptions;
using Bentley::DgnPlatform::DgnModel;

namespace {

/// refs.dgn: model 0 attaches itself (60), model 1 (61), model 2 (62) and
/// model 3 (63); model 2 attaches only itself, model 3 itself twice.
build::FileBuilder ReferencesFile() {
  // The order of the root's attachments matters: the tests pick them by index, so 60 to 63 are
  // indexes 0 to 3. Changing the order here changes what every Attachment(i) means.
  build::FileBuilder file = DesignFile(L"C:\\p\\refs.dgn");
  const wchar_t *path = L"C:\\p\\refs.dgn";
  build::ModelBuilder &root = file.Model(0, L"Root");
  root.Attachment(60, path, L"Root").NestDepth(1);
  root.Attachment(61, path, L"Other").NestDepth(1);
  root.Attachment(62, path, L"Single").NestDepth(1);
  root.Attachment(63, path, L"Double").NestDepth(1);
  file.Model(1, L"Other");
  file.Model(2, L"Single").Attachment(70, path, L"Single");
  build::ModelBuilder &twice = file.Model(3, L"Double");
  twice.Attachment(71, path, L"Double");
  twice.Attachment(72, path, L"Double");
  return file;
}

// GoogleTest builds a new fixture for each test, so what one test records in its producer does not
// carry over to the next.
class References : public ::testing::Test {
protected:
  // Must stay ahead of root, which is initialised from it and points into the opened design.
  OpenedDesign design{ReferencesFile()};
  DgnModel *root = design.Model(0);
  void SetUp() override {
    // The returned models are dropped: the calls are made for their effect, before a test asks
    // about the attachments that models 2 and 3 hold themselves.
    design.Model(2);
    design.Model(3);
  }
  DgnAttachment *Attachment(std::size_t i) {
    return (*root->GetDgnAttachmentsP())[i];
  }
};

// Attachment 1 names another model of the same file, so sharing the file is not enough to make a
// self-reference. A model without attachments counts as all leading back, so a true result does
// not mean that there are any. Null gives false in both functions.
TEST_F(References, SelfReferencesAndAttachmentsThatAllLeadBack) {
  EXPECT_TRUE(DGNUtil::IsSelfReference(Attachment(0)));
  EXPECT_FALSE(DGNUtil::IsSelfReference(Attachment(1)));
  EXPECT_FALSE(DGNUtil::IsSelfReference(nullptr));
  // Model 1 has no attachments; model 2 one self-reference, which does not
  // count; model 3 two.
  EXPECT_TRUE(DGNUtil::AllAttachmentsAreSelfReferences(Attachment(1)));
  EXPECT_FALSE(DGNUtil::AllAttachmentsAreSelfReferences(Attachment(2)));
  EXPECT_TRUE(DGNUtil::AllAttachmentsAreSelfReferences(Attachment(3)));
  EXPECT_FALSE(DGNUtil::AllAttachmentsAreSelfReferences(nullptr));
}

TEST_F(References, NestedComponentsOfSelfReferencesNeedTheFileOption) {
  // Model 3's attachments all lead back to it: only with files for
  // components does it get an identity of its own.
  EXPECT_FALSE(DGNUtil::IsNestedReferenceComponent(Attachment(3)));
  DGNProducerOptions options;
  options.SetProduceFileForComponent(true);
  design.Producer().options = &options;
  EXPECT_TRUE(DGNUtil::IsNestedReferenceComponent(Attachment(3)));
  // The producer only borrows the options. They are local to this test and die before the
  // fixture's design does, so the pointer is reset here.
  design.Producer().options = nullptr;
  // No attachments below, or none at all.
  EXPECT_FALSE(DGNUtil::IsNestedReferenceComponent(Attachment(1)));
  EXPECT_FALSE(DGNUtil::IsNestedReferenceComponent(nullptr));
}

TEST_F(References, RootReferencesReportASharedComponentOnce) {
  DGNProducerImpl &producer = design.Producer();
  // An empty component id only opens the root's entry, with an empty set, as R2 shows below. After
  // these three calls C belongs to R1 alone, so nothing is reported yet.
  DGNUtil::RecordRootReference("R1", "");
  DGNUtil::RecordRootReference("R1", "C");
  DGNUtil::RecordRootReference("R2", "");
  EXPECT_EQ(producer.universe->NumberOfUniverseProperties(), 0u);
  EXPECT_EQ(producer.rootComponents.at("R1"), (std::set<UTF8String>{"C"}));
  EXPECT_TRUE(producer.rootComponents.at("R2").empty());

  // C is now under both R1 and R2, which sets multiRootReported and adds the universe property.
  // The two R3 calls that follow neither add a second property nor open an entry.
  DGNUtil::RecordRootReference("R2", "C");
  DGNUtil::RecordRootReference("R3", "");
  DGNUtil::RecordRootReference("R3", "C");
  EXPECT_TRUE(producer.multiRootReported);
  ASSERT_EQ(producer.universe->NumberOfUniverseProperties(), 1u);
  UTF8String name;
  Variant value;
  producer.universe->UniversePropertyAt(0, name, value);
  EXPECT_EQ(name, "ComponentIsReferncedByMultiRoots");
  EXPECT_EQ(producer.rootComponents.count("R3"), 0u)
      << "nothing is recorded once reported";

  // Clearing drops the recorded sets but leaves the reported flag set.
  DGNUtil::ClearRootReferences();
  EXPECT_TRUE(producer.rootComponents.empty());
  EXPECT_TRUE(producer.multiRootReported);
}

// A root can itself be the shared component. R1's set already holds R2 when R2 is opened as a
// root, so the call with an empty component id is enough to report it.
TEST_F(References, ARootAlreadyInAnotherRootsSetIsReportedByItsFirstCall) {
  DGNUtil::RecordRootReference("R1", "");
  DGNUtil::RecordRootReference("R1", "R2");
  DGNUtil::RecordRootReference("R2", "");
  EXPECT_TRUE(design.Producer().multiRootReported);
}

TEST_F(References, ChainsGrowByCopyingThePathToTheParent) {
  ReferenceChainList chains;
  // A null attachment starts a new chain holding just the model's own key.
  DGNUtil::RecordReferenceChain(root, nullptr, chains);
  DGNUtil::RecordReferenceChain(Attachment(1)->GetDgnModelP(), Attachment(1),
                                chains);
  // The parent is the root again, so the chain {r} is copied, not the longer {r, o}. The shorter
  // chains stay in the list, which gives three chains in the order of the calls.
  DGNUtil::RecordReferenceChain(Attachment(2)->GetDgnModelP(), Attachment(2),
                                chains);
  // A key is the file's full path with the model id appended directly, with no separator.
  const UTF16String r("C:\\p\\refs.dgn0"), o("C:\\p\\refs.dgn1"),
      s("C:\\p\\refs.dgn2");
  EXPECT_EQ(chains, (ReferenceChainList{{r}, {r, o}, {r, s}}));
}

TEST(ReferenceChains, AnAttachmentBackIntoAChainOfAnotherFileIsCircular) {
  build::FileBuilder b = DesignFile(L"C:\\p\\b.dgn");
  b.Model(0, L"B").Attachment(80, L"C:\\p\\a.dgn", L"A");
  // Registered before a.dgn is opened, so that its attachment can find the file, and declared
  // ahead of the design so that it outlives it.
  standin::testing::ScopedFile registeredB(b);
  build::FileBuilder a = DesignFile(L"C:\\p\\a.dgn");
  a.Model(0, L"A").Attachment(70, L"C:\\p\\b.dgn", L"B");
  a.Model(0).Attachment(71, L"C:\\p\\a.dgn", L"A");
  OpenedDesign design(a);
  DgnModel *modelA = design.Model(0);
  DgnAttachment *toB = (*modelA->GetDgnAttachmentsP())[0];
  DgnAttachment *toSelf = (*modelA->GetDgnAttachmentsP())[1];
  DgnAttachmentLoadOptions options;
  // One level of nesting is loaded below toB, which gives b's model the attachment that backToA is
  // taken from.
  options.SetNestDepth(1);
  toB->ReadAndLoadDgnAttachments(options);
  DgnAttachment *backToA = (*toB->GetDgnModelP()->GetDgnAttachmentsP())[0];

  ReferenceChainList chains;
  // The chains become {a0} and {a0, b0}. Following backToA from b0 would reach a0 again, which is
  // already on the path to its parent.
  DGNUtil::RecordReferenceChain(modelA, nullptr, chains);
  DGNUtil::RecordReferenceChain(toB->GetDgnModelP(), toB, chains);
  EXPECT_TRUE(DGNUtil::IsCircularReference(
      backToA, UTF16String(backToA->GetAttachFullFileSpec().ToUtf16()),
      chains));
  // The same attachment gives the opposite answer with another path, so the path argument takes
  // part in the decision and callers must pass the attachment's real target.
  EXPECT_FALSE(DGNUtil::IsCircularReference(
      backToA, UTF16String("C:\\p\\b.dgn"), chains))
      << "an attachment into its parent's own file is never circular";
  // toSelf leads back to a0 too, but its target is its parent's own file, so it does not count as
  // circular.
  EXPECT_FALSE(DGNUtil::IsCircularReference(
      toSelf, UTF16String(toSelf->GetAttachFullFileSpec().ToUtf16()), chains));
  // With no chains recorded there is no path to repeat, so the check depends on
  // RecordReferenceChain having run first.
  EXPECT_FALSE(DGNUtil::IsCircularReference(
      backToA, UTF16String("C:\\p\\a.dgn"), ReferenceChainList()));
}

TEST(ReferenceChains, ARunStartsWithNoChains) {
  build::FileBuilder file = DesignFile(L"C:\\p\\run.dgn");
  file.Model(0, L"Default");
  standin::testing::ScopedFile registered(file);
  // The list is reached without a producer and exists before one is made, so chains left by an
  // earlier run would still be there if starting a run did not empty it.
  DGNUtil::ReferenceChains() = {{UTF16String("C:\\p\\old.dgn0")}};
  DGNProducerImpl producer(UTF16String(registered.Path()), nullptr);
  producer.BeginProcess(IdSet(), nullptr, nullptr);
  EXPECT_TRUE(DGNUtil::ReferenceChains().empty());
  producer.EndProcess();
}

TEST(SharedCellOverrides, TheFirstFlagIsTheLevelOverride) {
  build::FileBuilder file = DesignFile(L"C:\\p\\cells.dgn");
  build::ElementBuilder &door =
      file.Dictionary().SharedCellDefinition(900, L"DOOR");
  door.Child(build::Line({0, 0, 0}, {1, 0, 0}));
  build::ModelBuilder &model = file.Model(0, L"Default");
  model.SharedCellInstance(10, door).Overrides(0x1 | 0x8);
  model.SharedCellInstance(11, door).Overrides(0x8);
  model.SharedCellInstance(12, door).NoOverrides();
  model.Line(13, {0, 0, 0}, {1, 0, 0});
  OpenedDesign design(file);
  EXPECT_TRUE(DGNUtil::SharedCellOverridesFirstFlag(design.Element(10)));
  EXPECT_FALSE(DGNUtil::SharedCellOverridesFirstFlag(design.Element(11)));
  EXPECT_FALSE(DGNUtil::SharedCellOverridesFirstFlag(design.Element(12)));
  EXPECT_FALSE(DGNUtil::SharedCellOverridesFirstFlag(design.Element(13)));
}

} // namespace
