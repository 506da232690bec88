// The producer context: which producer is current, the component maps and
// the registration of referenced files.

#include "ProducerTestSupport.h"

#include "model/DGNFile.h"
#include "model/DGNPart.h"
#include "producer/DGNProducerImpl.h"

#include "vesk/api/ObjectCollector.h"

using namespace Vesk;
using namespace Vesk::testing;
using standin::testing::ScopedFile;

namespace {

TEST(ProducerContext, EachProducerBecomesCurrentWhenItIsDriven) {
  ScopedFile first(SiteFile(L"C:\\p\\first.dgn"));
  ScopedFile second(SiteFile(L"C:\\p\\second.dgn"));
  DGNProducerImpl a(UTF16String(first.Path()), nullptr);
  DGNProducerImpl b(UTF16String(second.Path()), nullptr);

  a.BeginProcess(IdSet(), nullptr, nullptr);
  EXPECT_EQ(DGNProducerImpl::Current(), &a);
  b.QueryFile();
  EXPECT_EQ(DGNProducerImpl::Current(), &b);
  // The file of a is open already: a run must still write into a's registry.
  a.BeginProcess(IdSet(), nullptr, nullptr);
  EXPECT_EQ(DGNProducerImpl::Current(), &a);
  EXPECT_NE(a.Load("first.dgn"), nullptr);
  EXPECT_EQ(b.Load("first.dgn"), nullptr);
}

TEST(ProducerContext, ADestructorClearsOnlyItsOwnContext) {
  ScopedFile file(SiteFile());
  DGNProducerImpl kept(UTF16String(file.Path()), nullptr);
  kept.QueryFile();
  { DGNProducerImpl other(UTF16String("C:\\p\\other.dgn"), nullptr); }
  EXPECT_EQ(DGNProducerImpl::Current(), &kept);
  {
    DGNProducerImpl other(UTF16String("C:\\p\\other.dgn"), nullptr);
    other.QueryFile();
    EXPECT_EQ(DGNProducerImpl::Current(), &other);
  }
  EXPECT_EQ(DGNProducerImpl::Current(), nullptr);
}

TEST(ProducerContext, CopiesTheRequestedLinkageIdsAtConstruction) {
  DGNProducerOptions options;
  LinkageIDContainer ids;
  ids.Add(7);
  options.SetRequestedLinkageIDs(ids);
  DGNProducerImpl producer(UTF16String("C:\\p\\site.dgn"), &options);
  ids.Add(9);
  options.SetRequestedLinkageIDs(ids);
  LinkageIDIterator it = producer.requestedLinkageIds.Begin();
  EXPECT_EQ(*it, 7);
  ++it;
  EXPECT_TRUE(it == producer.requestedLinkageIds.End());

  DGNProducerImpl withoutOptions(UTF16String("C:\\p\\site.dgn"), nullptr);
  EXPECT_TRUE(withoutOptions.requestedLinkageIds.IsEmpty());
}

TEST(ProducerContext, ComponentIdForPathIgnoresAnEmptyId) {
  DGNProducerImpl producer(UTF16String("C:\\p\\site.dgn"), nullptr);
  producer.MakeCurrent();
  for (const char *id : {"first", "second"})
    producer.Collector()->AddObject(new DGNPart(
        UTF16String("D:\\r.dgn"), UTF16String("Default"), id, false));
  UTF8String found = "untouched";
  EXPECT_FALSE(
      producer.FindComponentIdForPath(UTF16String("D:\\r.dgn"), found));
  EXPECT_EQ(found, "untouched");

  producer.SetComponentIdForPath(UTF16String("D:\\r.dgn"), "first");
  producer.SetComponentIdForPath(UTF16String("D:\\r.dgn"), "");
  ASSERT_TRUE(producer.FindComponentIdForPath(UTF16String("D:\\r.dgn"), found));
  EXPECT_EQ(found, "first");
  producer.SetComponentIdForPath(UTF16String("D:\\r.dgn"), "second");
  producer.FindComponentIdForPath(UTF16String("D:\\r.dgn"), found);
  EXPECT_EQ(found, "second");
}

TEST(ProducerContext, RegisterObjectRecordsReferencedFilesOnlyWhenAsked) {
  DGNProducerOptions asking;
  asking.SetProduceFileForComponent(true);
  struct Case {
    DGNProducerOptions *options;
    bool recorded;
  };
  DGNProducerOptions notAsking;
  for (Case c :
       {Case{&asking, true}, Case{&notAsking, false}, Case{nullptr, false}}) {
    DGNProducerImpl producer(UTF16String("C:\\p\\site.dgn"), c.options);
    producer.MakeCurrent();
    producer.RegisterObject(
        new DGNFile(nullptr, UTF16String("D:\\refs\\pipe.dgn")), true);
    UTF8String fileId;
    EXPECT_EQ(producer.FindFileIdForComponent("D:\\refs\\pipe.dgn", fileId),
              c.recorded);
    if (c.recorded) {
      EXPECT_EQ(fileId, "pipe.dgn_DGN_File");
    }
    EXPECT_TRUE(producer.Collector()->HasObject("pipe.dgn_DGN_File"));
  }
}

TEST(ProducerContext, TheFirstFileRecordedForAComponentWins) {
  DGNProducerOptions options;
  options.SetProduceFileForComponent(true);
  DGNProducerImpl producer(UTF16String("C:\\p\\site.dgn"), &options);
  producer.MakeCurrent();
  producer.RegisterObject(new DGNFile(nullptr, UTF16String("D:\\a\\pipe.dgn")),
                          true);
  producer.RegisterObject(new DGNFile(nullptr, UTF16String("D:\\a\\pipe.dgn")),
                          true);
  producer.RegisterObject(nullptr, true);
  UTF8String fileId;
  ASSERT_TRUE(producer.FindFileIdForComponent("D:\\a\\pipe.dgn", fileId));
  EXPECT_EQ(fileId, "pipe.dgn_DGN_File");
}

TEST(ProducerContext, EndProcessForgetsTheRun) {
  DGNProducerOptions options;
  options.SetProduceFileForComponent(true);
  ScopedFile file(SiteFile());
  DGNProducerImpl producer(UTF16String(file.Path()), &options);
  producer.BeginProcess(IdSet(), nullptr, nullptr);
  producer.Collector()->AddObject(new DGNPart(
      UTF16String("D:\\r.dgn"), UTF16String("Default"), "component", false));
  producer.SetComponentIdForPath(UTF16String("D:\\r.dgn"), "component");
  producer.RegisterObject(
      new DGNFile(nullptr, UTF16String("D:\\refs\\pipe.dgn")), true);
  producer.currentRootKey = "root";
  producer.rootComponents["root"].insert("component");
  EXPECT_NO_THROW(producer.RootObjectId());
  ASSERT_NE(producer.styleIds, nullptr);

  producer.EndProcess();
  EXPECT_THROW(producer.RootObjectId(), GeneralException);
  EXPECT_EQ(producer.styleIds, nullptr);
  UTF8String id;
  EXPECT_FALSE(producer.FindComponentIdForPath(UTF16String("D:\\r.dgn"), id));
  EXPECT_FALSE(producer.FindFileIdForComponent("D:\\refs\\pipe.dgn", id));
  EXPECT_TRUE(producer.rootComponents.empty());
  EXPECT_TRUE(producer.currentRootKey.IsEmpty());

  // A component id whose object was disposed of is not found either.
  producer.BeginProcess(IdSet(), nullptr, nullptr);
  producer.Collector()->AddObject(new DGNPart(
      UTF16String("D:\\r.dgn"), UTF16String("Default"), "component", false));
  producer.SetComponentIdForPath(UTF16String("D:\\r.dgn"), "component");
  producer.Dispose("component");
  EXPECT_FALSE(producer.FindComponentIdForPath(UTF16String("D:\\r.dgn"), id));
}

TEST(DGNFileObject, AReferencedFileWithoutParentIsNamedAfterItsFile) {
  DGNFile file(nullptr, UTF16String("D:\\refs\\pipe.dgn"));
  EXPECT_EQ(file.Id(), "pipe.dgn_DGN_File");
  EXPECT_EQ(file.Label(), UTF16String("pipe"));
  EXPECT_FALSE(file.IsRootFile());
  EXPECT_EQ(file.NumberOfChildren(), 0u);
  EXPECT_TRUE(file.StyleSet().IsEmpty());

  DGNFile unnamed(nullptr, UTF16String(""));
  UTF16String path = "untouched";
  EXPECT_EQ(unnamed.FullPath(path), IsValueSpecifiedEnum::NotSpecified);
  EXPECT_EQ(path, UTF16String("untouched"));
}

} // namespace

namespace {

TEST(ProducerContext, AReopenLetsGoOfTheReleasedFilesViewGroup) {
  const wchar_t *path = L"C:\\p\\views.dgn";
  DGNProducerImpl producer(UTF16String(path), nullptr);
  {
    auto builder = SiteFile(path);
    builder.ViewGroups().Active().View(0);
    ScopedFile file(builder);
    producer.BeginProcess(IdSet(), nullptr, nullptr);
    EXPECT_TRUE(producer.viewGroup.IsValid());
    producer.EndProcess();
  }
  ScopedFile withoutViews(SiteFile(path));
  producer.BeginProcess(IdSet(), nullptr, nullptr);
  EXPECT_TRUE(producer.viewGroup.IsNull());
}

} // namespace
