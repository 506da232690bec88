/*
 * Turns a unit name read from a design file into metres: the name is normalised, then compared for
 * equality with a fixed table, and the two public lookups differ only in whether an unknown name
 * gives no value or counts as metres.
 */
#include "DgnV7/Units.h"

#include <cctype>

namespace DgnV7 {

namespace {

struct UnitName {
  const char* name;
  double metres;
};

constexpr double kFoot = 0.3048;
constexpr double kInch = 0.0254;

constexpr UnitName kUnitNames[] = {
    {"m", 1.0},    {"mt", 1.0},   {"me", 1.0},       {"dm", 0.1},
    {"cm", 0.01},  {"mm", 0.001}, {"um", 1e-6},      {"km", 1000.0},
    {"ft", kFoot}, {"fe", kFoot}, {"'", kFoot},      {"in", kInch},
    {"ic", kInch}, {"\"", kInch}, {"yd", 3 * kFoot}, {"mi", 5280 * kFoot},
};

std::string Normalised(const std::string& name) {
  std::string text;
  for (char c : name) {
    // Blanks and NULs are dropped wherever they stand, so a padded "FT" followed by a NUL still
    // matches "ft".
    if (c == ' ' || c == '\0')
      continue;
    text += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return text;
}

} // namespace

std::optional<double> MetresPerUnitName(const std::string& name) {
  std::string key = Normalised(name);
  for (const UnitName& unit : kUnitNames) {
    if (key == unit.name)
      return unit.metres;
  }
  return std::nullopt;
}

double MetresPerMasterUnit(const std::string& name) {
  return MetresPerUnitName(name).value_or(1.0);
}

} // namespace DgnV7
