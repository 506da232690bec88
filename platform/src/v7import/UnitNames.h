// The units a V7 file names with two characters, as platform unit
// definitions.
//
// A V7 file header holds only the master and sub unit names and the ratios
// between master, sub and storage units; how big a master unit is follows
// from its name. Recognised names (case and spaces ignored):
//   metric   m, mt, me (metre), dm, cm, mm, um, km
//   English  ft, fe, ' (foot), in, ic, " (inch), yd (yard), mi (mile)
// Any other name is taken as the metre, with no unit system (Undefined), so
// the host treats it as metres too.
#pragma once

#include <string>

#include "DgnPlatform/ModelInfo.h"

namespace standin {
namespace v7import {

/// The master unit named `name`, labelled with the name as the file spells
/// it (trailing spaces and NULs already removed by the reader). Its ratio is
/// units per metre, exact for every recognised name (the inch is 10000/254).
Bentley::DgnPlatform::UnitDefinition MasterUnitNamed(const std::string& name);

/// The sub unit: `subUnitsPerMaster` of them make one `master`.
Bentley::DgnPlatform::UnitDefinition
SubUnitOf(const Bentley::DgnPlatform::UnitDefinition& master,
          double subUnitsPerMaster, const std::string& name);

} // namespace v7import
} // namespace standin
