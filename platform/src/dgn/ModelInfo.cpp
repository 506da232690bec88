/*
 * Computes units per meter as numerator over denominator, giving 0.0 unless both are finite and
 * positive: 1000 over 1 gives 1000.0.
 */
#include "DgnPlatform/ModelInfo.h"

#include <cmath>

namespace Bentley {
namespace DgnPlatform {

bool UnitDefinition::IsValid() const {
  return std::isfinite(m_numerator) && std::isfinite(m_denominator) &&
         m_numerator > 0 && m_denominator > 0;
}

double UnitDefinition::GetUnitsPerMeter() const {
  return IsValid() ? m_numerator / m_denominator : 0.0;
}

} // namespace DgnPlatform
} // namespace Bentley
