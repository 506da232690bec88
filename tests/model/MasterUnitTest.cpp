// The master-unit table: a unit definition's system and ratio to the
// nearest host unit.

#include "model/DGNUtilUnits.h"

#include "DgnPlatform/ModelInfo.h"

#include <gtest/gtest.h>

using namespace Vesk;
using Bentley::DgnPlatform::UnitDefinition;
using Bentley::DgnPlatform::UnitSystem;

namespace {

// Table-driven check of how a unit definition becomes a UnitTypeEnum value. Each UnitCase row
// feeds one run of the parameterized test, which builds a definition from the system number and
// ratio and compares the mapped unit. Two plain tests add an undefined ratio and a null model.
struct UnitCase {
  int system;
  double unitsPerMetre;
  UnitTypeEnum expected;
};

class MasterUnit : public ::testing::TestWithParam<UnitCase> {};

TEST_P(MasterUnit, MapsToTheFirstMatchingRowOfItsSystem) {
  const UnitCase &c = GetParam();
  // The ratio as numerator / denominator, with a denominator other than 1.
  const UnitDefinition unit(static_cast<UnitSystem>(c.system),
                            c.unitsPerMetre * 4.0, 4.0);
  // No row expects Unset, so a call that wrote nothing would fail even where the metre is
  // expected. The factor 4 cancels exactly: 1000 units per metre goes in as 4000 / 4, and reading
  // the numerator alone would see 4000.
  UnitTypeEnum out = UnitTypeEnum::Unset;
  DGNUtil::MasterUnitToUnitType(unit, out);
  EXPECT_EQ(out, c.expected)
      << "system " << c.system << ", ratio " << c.unitsPerMetre;
}

// A ratio counts only within its own system: 39370 is near the mil in system 1 but has no row in
// system 3, so it gives the metre. The two shifted mil rows bracket the tolerance, 0.05 off still
// matching and 0.2 off not.
INSTANTIATE_TEST_SUITE_P(
    Table, MasterUnit,
    ::testing::Values(
        // English
        UnitCase{1, 39.37007874015748, UnitTypeEnum::Inch},
        UnitCase{1, 39.37,
                 UnitTypeEnum::Inch}, // the survey inch is within 1e-4
        UnitCase{1, 3.2808398950131235, UnitTypeEnum::Foot},
        UnitCase{1, 1.0936132983377078, UnitTypeEnum::Yard},
        UnitCase{1, 0.0006213711922373339, UnitTypeEnum::Mile},
        UnitCase{1, 39370.07874015748, UnitTypeEnum::Mil},
        UnitCase{1, 39370.07874015748 - 0.05, UnitTypeEnum::Mil},
        UnitCase{1, 39370.07874015748 - 0.2, UnitTypeEnum::Meter},
        UnitCase{1, 39370078.74015748, UnitTypeEnum::Microinch},
        UnitCase{1, 1.0, UnitTypeEnum::Meter},
        // Metric
        UnitCase{2, 1.0, UnitTypeEnum::Meter},
        UnitCase{2, 100.0, UnitTypeEnum::Centimeter},
        UnitCase{2, 1000.0, UnitTypeEnum::Millimeter},
        UnitCase{2, 1e6, UnitTypeEnum::Micrometer},
        UnitCase{2, 0.001, UnitTypeEnum::Kilometer},
        UnitCase{2, 10.0, UnitTypeEnum::Meter}, // no decimetre row
        // US survey
        UnitCase{3, 39.37, UnitTypeEnum::Inch},
        UnitCase{3, 3.2808333333333333, UnitTypeEnum::Foot},
        UnitCase{3, 0.0006213699494949494, UnitTypeEnum::Mile},
        UnitCase{3, 1.0936, UnitTypeEnum::Meter}, // no survey yard
        UnitCase{3, 39370.0, UnitTypeEnum::Meter},
        // Other systems
        UnitCase{0, 39.37007874015748, UnitTypeEnum::Meter},
        UnitCase{4, 1000.0, UnitTypeEnum::Meter}));

// 0 / 0 is no usable ratio, and the result is the same metre that an unmatched ratio gives.
TEST(MasterUnitEdges, AnUndefinedRatioGivesTheMetre) {
  UnitTypeEnum out = UnitTypeEnum::Unset;
  DGNUtil::MasterUnitToUnitType(UnitDefinition(UnitSystem::Metric, 0.0, 0.0),
                                out);
  EXPECT_EQ(out, UnitTypeEnum::Meter);
}

// Foot differs from both Unset and the metre fallback, so a write of either would show.
TEST(MasterUnitEdges, ANullModelLeavesTheUnitUntouched) {
  UnitTypeEnum out = UnitTypeEnum::Foot;
  DGNUtil::GetModelLengthUnit(nullptr, out);
  EXPECT_EQ(out, UnitTypeEnum::Foot);
}

} // namespace
