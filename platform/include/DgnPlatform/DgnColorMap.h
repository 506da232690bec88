// DgnColorMap: turning element colour values into colours.
//
// Element colour values (the colour of an element header, a level's colours,
// fill colours) are encoded so:
//   0 to 255      an index into the file's colour table of 256 entries;
//   0x01BBGGRR    a true colour: bit 24 set, red in bits 0-7, green in 8-15,
//                 blue in 16-23 (that is 0x01000000 | r | g << 8 | b << 16);
//   0xFFFFFFFF    by level (not a colour: resolve through the level first);
//   0xFFFFFFFE    by cell (not a colour);
// and a file may name further values (book colours) with a colour, a book
// name and a colour name of their own. Names given for an index or a true
// colour are answered too. Every other value is not a colour.
#pragma once

#include "Bentley/WString.h"
#include "DgnPlatform/DgnPlatform.h"

namespace Bentley {
namespace DgnPlatform {

/// A colour: red, green, blue and a fourth byte that the platform passes on
/// unchanged (0 in every default table entry).
struct IntColorDef {
  Byte red;
  Byte green;
  Byte blue;
  Byte reserved;

  friend bool operator==(const IntColorDef& a, const IntColorDef& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue &&
           a.reserved == b.reserved;
  }
};

constexpr UInt32 kColorByLevel = 0xFFFFFFFF;
constexpr UInt32 kColorByCell = 0xFFFFFFFE;
constexpr UInt32 kTrueColorFlag = 0x01000000;

/// The element colour value of a true colour.
constexpr UInt32 MakeTrueColor(Byte red, Byte green, Byte blue) {
  return kTrueColorFlag | UInt32(red) | UInt32(green) << 8 | UInt32(blue) << 16;
}

class DGNPLATFORM_EXPORT DgnColorMap {
public:
  /// Decodes an element colour value of `file`: SUCCESS with the colour, its
  /// table index (the value itself for an index, 0 otherwise), whether it is
  /// a true colour, and its book and colour names (empty when it has none).
  /// ERROR, with the outputs untouched, for a value that is not a colour or
  /// a null file. Any output pointer may be null.
  static BentleyStatus
  ExtractElementColorInfo(IntColorDef* colorDef, UInt32* colorIndex,
                          bool* isTrueColor, WString* bookName,
                          WString* colorName, UInt32 elementColor,
                          const DgnFile* file);
};

} // namespace DgnPlatform
} // namespace Bentley
