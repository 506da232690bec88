// FileHeader: what the design file header (the type 9 element, 1536 bytes,
// always first in the file) says about the whole file.
//
// Byte offsets from the start of the element:
//   46 + 118 * i  view i, i = 0..7 (see ViewInfo)
//   1108          32-bit "master units per design"
//   1112          32-bit sub-units per master unit
//   1116          32-bit storage units (UOR) per sub-unit
//   1120 / 1122   2-character master and sub-unit names
//   1214          bit 0x40: a 3D file
//   1240 / 1248 / 1256   global origin x, y, z (VAX, in UOR)
// The published field table swaps 1112/1116 and 1120/1122; files agree with
// the order above, which is what other readers and writers use.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "DgnV7/Geometry.h"
#include "DgnV7/Payloads.h"

namespace DgnV7 {

constexpr std::size_t kFileHeaderSize = 1536;
constexpr int kViewCount = 8;

struct FileHeader {
  // Taken from byte 1214; the first byte of the file (0x08 or 0xC8) is only
  // part of the signature test.
  bool is3d = false;
  std::int32_t masterUnitsPerDesign = 0;
  std::int32_t subUnitsPerMaster = 0;
  std::int32_t uorPerSubUnit = 0;
  std::string masterUnitName; // trailing NULs and spaces removed
  std::string subUnitName;
  Point3d globalOrigin; // UOR
  std::array<ViewInfo, kViewCount> views;

  // Storage units per master unit; 1 when the header holds no usable units.
  double UorPerMasterUnit() const;
};

} // namespace DgnV7
