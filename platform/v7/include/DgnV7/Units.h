// Units: sizes of the master units that V7 files name with two characters.
#pragma once

#include <optional>
#include <string>

namespace DgnV7 {

// Metres per master unit for the common unit names (case-insensitive): m, mt,
// me (metre), dm, cm, mm, um, km, ft, fe, ' (foot), in, ic, " (inch), yd (yard),
// mi (mile). Nothing for other names.
std::optional<double> MetresPerUnitName(const std::string& name);

// As above, with 1 (metres) for unknown names.
double MetresPerMasterUnit(const std::string& name);

} // namespace DgnV7
