// JSON of the file query, the universe and exceptions.

#include "FakeProducer.h"

#include "vesk/api/interfaces/FileQueryResult.h"
#include "vesk/testkit/HostDescriptions.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace Vesk;
using Json = TestkitJson;

// Checks the JSON that the testkit writes for a file query, a universe and exceptions, with small
// hand-made objects as input; whole texts are compared where key order and nulls matter, single
// keys elsewhere.
class ReadableQuery : public FileQueryResult {
public:
  IsValueSpecifiedEnum IsReadable(bool &readable) const override {
    readable = true;
    return IsValueSpecifiedEnum::Specified;
  }
  IsValueSpecifiedEnum FileVersion(UTF16String &version) const override {
    version = UTF16String("DGN V7.0");
    return IsValueSpecifiedEnum::Specified;
  }
};

TEST(HostDescriptionsTest, QueryWritesNullForWhatIsNotSpecified) {
  const ReadableQuery query;
  // ReadableQuery does not override the assembly question, so the base class answers it and the
  // key is written as null, not left out.
  EXPECT_EQ(DescribeQuery(&query).dump(),
            R"({"readable":true,"assembly":null,"version":"DGN V7.0"})");
  EXPECT_TRUE(DescribeQuery(nullptr).is_null());
}

TEST(HostDescriptionsTest, UniverseListsItsPropertiesWithTheirTypes) {
  FakeHost::FakeUniverse universe;
  const Json described = DescribeUniverse(&universe);
  EXPECT_EQ(described["properties"],
            Json::parse(R"([{"name":"IsFromDGN","value":true}])"));
  // FakeUniverse supplies no viewing data, and the key is still present with null.
  EXPECT_TRUE(described["viewingData"].is_null());
  EXPECT_EQ(described["propertyCount"], 1);
  EXPECT_TRUE(DescribeUniverse(nullptr).is_null());
}

TEST(HostDescriptionsTest, ExceptionsGiveKindCodeFileAndMessage) {
  FileException missing(UTF16String("C:\\p\\site.dgn"),
                        FileErrorCodeEnum::FileNotFound);
  // Shows up below as the number 2. The general exception further down gets no reporter, and its
  // text has no such key.
  missing.SetReporter(ComponentRoleEnum::Producer);
  const Json file = DescribeException(missing);
  EXPECT_EQ(file["kind"], "FileException");
  // The code is the number of the enum value, here FileNotFound.
  EXPECT_EQ(file["code"], 1);
  EXPECT_EQ(file["file"], "C:\\p\\site.dgn");
  EXPECT_EQ(file["message"], missing.what());
  EXPECT_EQ(file["reporter"], 2);

  const Json general = DescribeException(
      GeneralException("Fail starting the parasolid session."));
  EXPECT_EQ(general.dump(),
            R"({"kind":"GeneralException","code":null,"file":null,)"
            R"("message":"Fail starting the parasolid session."})");

  // A standard exception is reported under one common kind, not under its C++ type name
  // out_of_range.
  const Json standard =
      DescribeException(std::out_of_range("invalid vector subscript"));
  EXPECT_EQ(standard["kind"], "StandardException");
  EXPECT_EQ(standard["message"], "invalid vector subscript");
}

} // namespace
