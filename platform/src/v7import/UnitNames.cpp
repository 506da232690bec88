/*
 * Maps a file's short unit names to platform unit definitions through a fixed table, and derives
 * the sub unit from the master unit's ratio. A name is reduced to a key for the lookup, but the
 * label keeps its spelling.
 */
#include "UnitNames.h"

#include <cctype>

#include "Bentley/WString.h"
#include "Latin1.h"

namespace standin {
namespace v7import {

using Bentley::WString;
using Bentley::DgnPlatform::UnitDefinition;
using Bentley::DgnPlatform::UnitSystem;

namespace {

// A unit's size as numerator / denominator units per metre.
struct NamedUnit {
  const char* name;
  UnitSystem system;
  double numerator;
  double denominator;
};

constexpr NamedUnit kNamedUnits[] = {
    {"m", UnitSystem::Metric, 1, 1},
    {"mt", UnitSystem::Metric, 1, 1},
    {"me", UnitSystem::Metric, 1, 1},
    {"dm", UnitSystem::Metric, 10, 1},
    {"cm", UnitSystem::Metric, 100, 1},
    {"mm", UnitSystem::Metric, 1000, 1},
    {"um", UnitSystem::Metric, 1000000, 1},
    {"km", UnitSystem::Metric, 1, 1000},
    {"ft", UnitSystem::English, 10000, 3048},
    {"fe", UnitSystem::English, 10000, 3048},
    {"'", UnitSystem::English, 10000, 3048},
    {"in", UnitSystem::English, 10000, 254},
    {"ic", UnitSystem::English, 10000, 254},
    {"\"", UnitSystem::English, 10000, 254},
    {"yd", UnitSystem::English, 10000, 9144},
    {"mi", UnitSystem::English, 10000, 16093440},
};

// The cast to unsigned char matters because tolower is undefined for negative values, which
// Latin-1 letters can be. "FT " becomes "ft".
std::string Key(const std::string& name) {
  std::string key;
  for (char c : name) {
    if (c != ' ' && c != '\0')
      key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return key;
}

} // namespace

UnitDefinition MasterUnitNamed(const std::string& name) {
  const std::string key = Key(name);
  for (const NamedUnit& unit : kNamedUnits) {
    if (key == unit.name)
      return UnitDefinition(unit.system, unit.numerator, unit.denominator,
                            WString(FromLatin1(name)));
  }
  // An empty name ends here too, since no entry has an empty key.
  return UnitDefinition(UnitSystem::Undefined, 1, 1, WString(FromLatin1(name)));
}

UnitDefinition SubUnitOf(const UnitDefinition& master, double subUnitsPerMaster,
                         const std::string& name) {
  return UnitDefinition(master.GetSystem(),
                        master.GetNumerator() * subUnitsPerMaster,
                        master.GetDenominator(), WString(FromLatin1(name)));
}

} // namespace v7import
} // namespace standin
