//===- DGNUtilUnits.cpp - A model's master unit as a host unit ------------===//

#include "model/DGNUtilUnits.h"

#include "vesk/api/MathUtil.h"

using namespace Bentley::DgnPlatform;

namespace Vesk {

namespace {

// Turns a unit definition into a host unit by dividing its numerator by its denominator and
// looking the ratio up in the table of its unit system. A metric 1000 / 1, for instance, gives the
// millimetre.
struct UnitRow {
  double unitsPerMetre;
  double tolerance;
  UnitTypeEnum unit;
};

const UnitRow EnglishRows[] = {
    {39.37007874015748, 0.0001, UnitTypeEnum::Inch},
    {3.2808398950131235, 0.00001, UnitTypeEnum::Foot},
    {1.0936132983377078, 0.00001, UnitTypeEnum::Yard},
    {0.0006213711922373339, 1e-9, UnitTypeEnum::Mile},
    {39370.07874015748, 0.1, UnitTypeEnum::Mil},
    {39370078.74015748, 100.0, UnitTypeEnum::Microinch},
};

const UnitRow MetricRows[] = {
    {1.0, 0.00001, UnitTypeEnum::Meter},
    {100.0, 0.001, UnitTypeEnum::Centimeter},
    {1000.0, 0.01, UnitTypeEnum::Millimeter},
    {1e6, 10.0, UnitTypeEnum::Micrometer},
    {0.001, 1e-8, UnitTypeEnum::Kilometer},
};

// Kept apart from the English rows because the values nearly coincide. The two feet differ by
// about 6.6e-6, inside the tolerance of 1e-5, but the two miles differ by about 1.2e-9, outside
// theirs of 1e-9, so a survey mile would miss the English row.
const UnitRow USSurveyRows[] = {
    {39.37, 0.0001, UnitTypeEnum::Inch},
    {3.2808333333333333, 0.00001, UnitTypeEnum::Foot},
    {0.0006213699494949494, 1e-9, UnitTypeEnum::Mile},
};

template <std::size_t N>
UnitTypeEnum firstMatch(const UnitRow (&rows)[N], double ratio) {
  // Each row brings its own tolerance because the ratios run from about 0.0006 to 39 million, too
  // wide a range for one absolute margin.
  for (const UnitRow &row : rows)
    if (MathUtil::IsEqual(ratio, row.unitsPerMetre, row.tolerance))
      return row.unit;
  return UnitTypeEnum::Meter;
}

} // namespace

void DGNUtil::MasterUnitToUnitType(const UnitDefinition &unit,
                                   UnitTypeEnum &out) {
  const double ratio = unit.GetNumerator() / unit.GetDenominator();
  switch (static_cast<int>(unit.GetSystem())) {
  case 1:
    out = firstMatch(EnglishRows, ratio);
    return;
  case 2:
    out = firstMatch(MetricRows, ratio);
    return;
  case 3:
    out = firstMatch(USSurveyRows, ratio);
    return;
  default:
    out = UnitTypeEnum::Meter;
    return;
  }
}

void DGNUtil::GetModelLengthUnit(DgnModel *model, UnitTypeEnum &out) {
  if (model)
    MasterUnitToUnitType(model->GetModelInfo().GetMasterUnit(), out);
}

} // namespace Vesk
