// Which files are civil files: those holding an EC schema whose name
// contains one of the five civil model schema names, in any case.

#include "DesignTestSupport.h"

#include "geometry/DGNCurve.h"

#include "DgnPlatform/DgnECManager.h"

#include <ostream>
#include <vector>

using namespace Vesk;
using namespace Vesk::testing;

namespace {

// Stores the schema records of one table row in a new design file, opens it and compares the
// answer of DGNCurve::HasCivilSchemas with the row.
struct SchemaCase {
  const char *name;
  std::vector<standin::SchemaRecord> schemas;
  bool civil;
};

void PrintTo(const SchemaCase &c, std::ostream *out) { *out << c.name; }

// Gives only the name and leaves the other members at their defaults. The OnlyReferredTo row sets
// them itself, and its 0xFFFFFFFF is what sets it apart from the matching OfOneHostType row.
standin::SchemaRecord Stored(const wchar_t *name) {
  return standin::SchemaRecord{name};
}

class CivilSchemas : public ::testing::TestWithParam<SchemaCase> {};

TEST_P(CivilSchemas, AnswerWhetherAStoredSchemaNamesACivilModel) {
  const SchemaCase &c = GetParam();
  build::FileBuilder file = DesignFile(L"C:\\p\\civil.dgn");
  for (const standin::SchemaRecord &schema : c.schemas)
    file.Schema(schema);
  OpenedDesign design(file);
  EXPECT_EQ(DGNCurve::HasCivilSchemas(&design.File()), c.civil);
}

// AfterAnotherSchema shows that the search goes on past a schema that does not match. Two near
// misses mark the limits: a single underscore before "Model" is not enough, and neither is the
// common prefix without a kind such as Rail or Site after it.
INSTANTIATE_TEST_SUITE_P(
    Files, CivilSchemas,
    ::testing::Values(
        SchemaCase{"NoSchema", {}, false},
        SchemaCase{
            "Geometry", {Stored(L"Bentley_Civil__Model_Geometry.01.00")}, true},
        SchemaCase{"Base", {Stored(L"Bentley_Civil__Model_Base.02.01")}, true},
        SchemaCase{"Rail", {Stored(L"Bentley_Civil__Model_Rail")}, true},
        SchemaCase{"Site", {Stored(L"Bentley_Civil__Model_Site")}, true},
        SchemaCase{
            "Topology", {Stored(L"Bentley_Civil__Model_Topology")}, true},
        SchemaCase{"AnyCase", {Stored(L"bentley_civil__MODEL_geometry")}, true},
        SchemaCase{"InsideALongerName",
                   {Stored(L"My_Bentley_Civil__Model_Site_Extra")},
                   true},
        SchemaCase{"AfterAnotherSchema",
                   {Stored(L"Plant"), Stored(L"Bentley_Civil__Model_Rail")},
                   true},
        SchemaCase{"OneUnderscoreShort",
                   {Stored(L"Bentley_Civil_Model_Geometry")},
                   false},
        SchemaCase{"NoModelKind", {Stored(L"Bentley_Civil__Model_")}, false},
        SchemaCase{"OnlyReferredTo",
                   {standin::SchemaRecord{L"Bentley_Civil__Model_Geometry", 1,
                                          0, 2, 0xFFFFFFFF}},
                   false},
        SchemaCase{
            "OfOneHostType",
            {standin::SchemaRecord{L"Bentley_Civil__Model_Base", 1, 0, 1,
                                   Bentley::DgnPlatform::DgnECHostType_Model}},
            true}),
    [](const auto &param) { return std::string(param.param.name); });

// A null file is a valid question with the answer false, so callers need no check of their own.
TEST(CivilSchemas, NoFileIsNoCivilFile) {
  EXPECT_FALSE(DGNCurve::HasCivilSchemas(nullptr));
}

} // namespace
