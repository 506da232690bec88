/*
 * Resolves an element color value to its color, index, true-color flag and book names, using the
 * color table of the file. A file without loaded data falls back to a shared default table.
 */
#include "DgnPlatform/DgnColorMap.h"

#include "DgnPlatform/DgnFile.h"
#include "DgnPlatformStandIn/DesignFileData.h"

namespace Bentley {
namespace DgnPlatform {

BentleyStatus
DgnColorMap::ExtractElementColorInfo(IntColorDef* colorDef, UInt32* colorIndex,
                                     bool* isTrueColor, WString* bookName,
                                     WString* colorName, UInt32 elementColor,
                                     const DgnFile* file) {
  if (file == nullptr)
    return ERROR;
  static const standin::ColorTable kDefaultTable;
  const standin::DesignFileDataPtr& data = file->GetStoreData();
  const standin::ColorTable& table =
      data != nullptr ? data->colors : kDefaultTable;

  bool trueColor = (elementColor & 0xFF000000) == kTrueColorFlag;
  IntColorDef color{0, 0, 0, 0};
  const wchar_t* book = L"";
  const wchar_t* name = L"";
  // Order matters: a named entry wins over the index table, which wins over the value's own bytes.
  // A value that fits none of them is an error, and the outputs stay untouched.
  if (auto named = table.named.find(elementColor); named != table.named.end()) {
    color = named->second.color;
    book = named->second.book.c_str();
    name = named->second.name.c_str();
  } else if (elementColor < table.index.size()) {
    color = table.index[elementColor];
  } else if (trueColor) {
    // The lowest byte comes first: 0x332211 below the flag byte gives 0x11, 0x22, 0x33.
    color =
        IntColorDef{Byte(elementColor & 0xFF), Byte((elementColor >> 8) & 0xFF),
                    Byte((elementColor >> 16) & 0xFF), 0};
  } else {
    return ERROR;
  }

  if (colorDef != nullptr)
    *colorDef = color;
  // Colors outside the index table report index 0, so 0 alone does not prove an indexed color.
  if (colorIndex != nullptr)
    *colorIndex = elementColor < table.index.size() ? elementColor : 0;
  if (isTrueColor != nullptr)
    *isTrueColor = trueColor;
  if (bookName != nullptr)
    *bookName = book;
  if (colorName != nullptr)
    *colorName = name;
  return SUCCESS;
}

} // namespace DgnPlatform
} // namespace Bentley
