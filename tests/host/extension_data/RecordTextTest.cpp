// Texts of the DGN extension-data records: exact, in a fixed key order, the
// same at every call, and with the sheet only when it was asked for.

#include "vesk/extension_data/DgnExtensionData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace Vesk;
using namespace Vesk::DgnExtensionData;

// Checks the JSON that the extension-data records write. Cases() pairs a function that builds and
// serializes a record with the text it must give, and one parameterized test compares each pair
// character by character, so a changed key order or number format fails. The tests after it mostly
// parse the text instead and look at single values: when the sheet appears, how doubles are kept,
// and what happens to bad UTF-8.
struct RecordCase {
  const char *name;
  std::function<UTF8String()> serialize;
  std::string expected;
};

ModelInfo RootDesignModel() {
  ModelInfo info;
  // Enums are written as their numbers: ThreeD appears as 2 in the expected text, and Design below
  // as 1.
  info.SetSrcDimentiontype(ModelInfoDimensionEnum::ThreeD);
  info.SetSrcModelType(ModelInfoModelTypeEnum::Design);
  info.SetAnnotationScaleFactor(2.5);
  info.SetIsRoot(true);
  return info;
}

ModelInfo SheetModel() {
  ModelInfo info;
  info.SetSrcDimentiontype(ModelInfoDimensionEnum::TwoD);
  info.SetSrcModelType(ModelInfoModelTypeEnum::Sheet);
  // A whole double keeps its fraction in the text: 1.0 is written as 1.0 and not as 1.
  info.SetAnnotationScaleFactor(1.0);
  // The first call creates the sheet inside info and returns a reference to it, so the setters
  // below change info itself.
  SheetDefinition &sheet = info.sheetdefinition();
  sheet.SetName("A1 \xC3\xA9tage");
  sheet.SetOrigin(-0.5, 12.25);
  sheet.SetRotation(0.75);
  sheet.SetUnitType(UnitTypeEnum::Millimeter);
  sheet.SetWidth(841.0);
  sheet.SetHeight(594.0);
  sheet.SetFormName("A1 \xC3\xA9tage");
  sheet.SetSheetNumber(3);
  // Set last, but the order of the setters does not matter: the text has a fixed place for isRoot,
  // after the sheet.
  info.SetIsRoot(false);
  return info;
}

std::vector<RecordCase> Cases() {
  return {
      {"ActiveModelDefault", [] { return ActiveModel().SerializeToString(); },
       R"({"ActiveModel":{"isActiveModel":false}})"},
      {"ActiveModelSet",
       [] {
         ActiveModel record;
         record.SetIsActiveModel(true);
         return record.SerializeToString();
       },
       R"({"ActiveModel":{"isActiveModel":true}})"},
      {"ComponentOrInstanceInfo",
       [] {
         ComponentOrInstanceInfo record;
         record.SetTreatedAs2d(true);
         return record.SerializeToString();
       },
       R"({"ComponentOrInstanceInfo":{"treatedAs2d":true}})"},
      {"GeometryInfoLargePriority",
       [] {
         GeometryInfo record;
         record.SetTreatedAs2d(true);
         // Too large for 32 bits: it equals 10 times 2147483648 plus 7, so a value cut to its low
         // 32 bits would show up as 7.
         record.SetNewDisplayPriority(21474836487LL);
         return record.SerializeToString();
       },
       R"({"GeometryInfo":{"treatedAs2d":true,"newDisplayPriority":21474836487}})"},
      {"GeometryInfoLowestPriority",
       [] {
         GeometryInfo record;
         // The lowest 64-bit value has no positive counterpart, so code that negates it before
         // writing the digits would overflow.
         record.SetNewDisplayPriority(std::numeric_limits<std::int64_t>::min());
         return record.SerializeToString();
       },
       R"({"GeometryInfo":{"treatedAs2d":false,"newDisplayPriority":-9223372036854775808}})"},
      {"ModelInfoDefault", [] { return ModelInfo().SerializeToString(); },
       R"({"ModelInfo":{"srcDimentiontype":0,"srcModelType":0,"annotationScaleFactor":1.0,)"
       R"("isRoot":false}})"},
      {"ModelInfoRootDesign",
       [] { return RootDesignModel().SerializeToString(); },
       R"({"ModelInfo":{"srcDimentiontype":2,"srcModelType":1,"annotationScaleFactor":2.5,)"
       R"("isRoot":true}})"},
      {"ModelInfoSheet", [] { return SheetModel().SerializeToString(); },
       R"({"ModelInfo":{"srcDimentiontype":1,"srcModelType":3,"annotationScaleFactor":1.0,)"
       R"("sheetdefinition":{"name":"A1 étage","origin":[-0.5,12.25],"rotation":0.75,)"
       R"("unitType":14,)"
       R"("width":841.0,"height":594.0,"formName":"A1 étage","sheetNumber":3},"isRoot":false}})"},
      {"ModelInfoSheetAskedButEmpty",
       [] {
         ModelInfo info;
         // The returned reference is dropped on purpose: the call alone creates the sheet, which
         // is then written with empty names and zeros.
         info.sheetdefinition();
         return info.SerializeToString();
       },
       R"({"ModelInfo":{"srcDimentiontype":0,"srcModelType":0,"annotationScaleFactor":1.0,)"
       R"("sheetdefinition":{"name":"","origin":[0.0,0.0],"rotation":0.0,"unitType":0,)"
       R"("width":0.0,"height":0.0,"formName":"","sheetNumber":0},"isRoot":false}})"},
  };
}

class RecordTextTest : public testing::TestWithParam<RecordCase> {};

TEST_P(RecordTextTest, GivesTheExactTextAtEveryCall) {
  const RecordCase &c = GetParam();
  EXPECT_EQ(c.serialize().Str(), c.expected);
  // Each call builds a new record, so this compares two separate records and catches text that
  // depends on state left from an earlier call.
  EXPECT_EQ(c.serialize().Str(), c.serialize().Str());
}

INSTANTIATE_TEST_SUITE_P(Records, RecordTextTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<RecordCase> &param) {
                           // Becomes the last part of the test name, so case names must be unique
                           // and may hold only letters, digits and, at most, underscores.
                           return std::string(param.param.name);
                         });

TEST(ModelInfoTest, SheetDefinitionAppearsOnlyOnceAskedFor) {
  ModelInfo info = RootDesignModel();
  // Asking HasSheetDefinition does not create the sheet, and neither does serializing; the text
  // taken next must still lack the key.
  EXPECT_FALSE(info.HasSheetDefinition());
  const UTF8String before = info.SerializeToString();
  EXPECT_FALSE(nlohmann::json::parse(before.Str())["ModelInfo"].contains(
      "sheetdefinition"));

  info.sheetdefinition().SetSheetNumber(7);
  // If this second call made a new sheet, the number 7 set just before would be lost and the check
  // below would fail.
  info.sheetdefinition().SetName("S"); // the same sheet on every call
  EXPECT_TRUE(info.HasSheetDefinition());
  const auto after = nlohmann::json::parse(info.SerializeToString().Str());
  EXPECT_EQ(after["ModelInfo"]["sheetdefinition"]["sheetNumber"], 7);
  EXPECT_EQ(after["ModelInfo"]["sheetdefinition"]["name"], "S");
}

TEST(ModelInfoTest, CopiesSerializeAlike) {
  // A model with a sheet is used so that the copy has to carry the nested record as well as the
  // plain values.
  const ModelInfo original = SheetModel();
  const ModelInfo copy = original; // a const record serializes too
  EXPECT_EQ(copy.SerializeToString(), original.SerializeToString());
}

TEST(ModelInfoTest, DoublesSurviveTheText) {
  ModelInfo info;
  // The sum is 0.30000000000000004 as a double, not 0.3, so a text with too few digits would read
  // back as another number.
  info.SetAnnotationScaleFactor(0.1 + 0.2);
  info.sheetdefinition().SetWidth(1.0 / 3.0);
  const auto text = nlohmann::json::parse(info.SerializeToString().Str());
  // Compared for exact equality, without a tolerance, because the text must give back the very
  // same double.
  EXPECT_EQ(text["ModelInfo"]["annotationScaleFactor"].get<double>(),
            0.1 + 0.2);
  EXPECT_EQ(text["ModelInfo"]["sheetdefinition"]["width"].get<double>(),
            1.0 / 3.0);
}

TEST(SheetDefinitionTest, BadUtf8InANameDoesNotThrow) {
  ModelInfo info;
  // The byte FF can never occur in valid UTF-8, and a strict JSON writer would throw on it.
  info.sheetdefinition().SetName(UTF8String("bad \xFF name"));
  UTF8String text;
  // An assertion, since after a throw the text would still be empty and parsing it below would
  // fail too.
  ASSERT_NO_THROW(text = info.SerializeToString());
  // The bad byte is replaced by U+FFFD, whose UTF-8 form is EF BF BD; the characters around it
  // stay.
  EXPECT_EQ(
      nlohmann::json::parse(text.Str())["ModelInfo"]["sheetdefinition"]["name"],
      "bad \xEF\xBF\xBD name");
}

} // namespace
