/*
 * Answers questions about decoded header and level data, with a fallback for unusable input: a
 * scale of 1, a hidden level or a zero word.
 */
#include "DgnV7/FileHeader.h"

namespace DgnV7 {

double FileHeader::UorPerMasterUnit() const {
  double value = static_cast<double>(subUnitsPerMaster) *
                 static_cast<double>(uorPerSubUnit);
  return value > 0 ? value : 1.0;
}

bool ViewInfo::IsLevelShown(int level) const {
  if (level < 1 || level > 64)
    return false;
  // Level 10 is bit 9: byte 1, bit 1.
  const auto bit = static_cast<std::size_t>(level - 1);
  return (levelMask[bit / 8] >> (bit % 8)) & 1;
}

std::uint16_t LevelSymbologyPayload::WordOfLevel(int level) const {
  if (level < 1 || static_cast<std::size_t>(level) > words.size())
    return 0;
  return words[static_cast<std::size_t>(level - 1)];
}

} // namespace DgnV7
