//===- DGNUtilUnits.h - A model's master unit as a host unit --------------===//
//
// A model states its working unit as a unit definition: a unit system and a
// ratio numerator / denominator, the number of such units per metre.
// MasterUnitToUnitType maps it to the nearest host unit by testing the rows
// of its system, in order, with MathUtil::IsEqual(ratio, value, tolerance);
// the first match wins, and no match (or a system other than 1, 2, 3) gives
// the metre:
//
//   English (1)   inch 39.37007874015748 (1e-4), foot 3.2808398950131235
//                 (1e-5), yard 1.0936132983377078 (1e-5), mile
//                 0.0006213711922373339 (1e-9), mil 39370.07874015748 (0.1),
//                 microinch 39370078.74015748 (100)
//   Metric (2)    metre 1 (1e-5), centimetre 100 (1e-3), millimetre 1000
//                 (0.01), micrometre 1e6 (10), kilometre 0.001 (1e-8)
//   US survey (3) inch 39.37 (1e-4), foot 3.2808333333333333 (1e-5), mile
//                 0.0006213699494949494 (1e-9)
//
// Decision: a definition whose ratio is not a number (a zero denominator
// with a zero numerator) matches no row and gives the metre, as every other
// unmatched ratio does.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_DGNUTILUNITS_H
#define VESK_DGN_MODEL_DGNUTILUNITS_H

#include "vesk/api/Enums.h"

#include "DgnPlatform/DgnModel.h"
#include "DgnPlatform/ModelInfo.h"

namespace Vesk {

namespace DGNUtil {

/// Always writes \p out.
void MasterUnitToUnitType(const Bentley::DgnPlatform::UnitDefinition &unit,
                          UnitTypeEnum &out);

/// The master unit of \p model as a host unit. Decision: a null model
/// leaves \p out untouched.
void GetModelLengthUnit(Bentley::DgnPlatform::DgnModel *model,
                        UnitTypeEnum &out);

} // namespace DGNUtil

} // namespace Vesk

#endif // VESK_DGN_MODEL_DGNUTILUNITS_H
