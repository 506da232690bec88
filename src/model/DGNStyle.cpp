//===- DGNStyle.cpp - One element colour as a shared render style ---------===//

#include "model/DGNStyle.h"

#include "vesk/api/LocaleHelper.h"
#include "vesk/api/StringUtil.h"

#include <cstdint>
#include <string>

using Bentley::DgnPlatform::IntColorDef;

namespace Vesk {

void DGNStyle::SetColor(const IntColorDef &bytes, double transparency) {
  color.SetRGBA(bytes.red, bytes.green, bytes.blue,
                static_cast<std::uint8_t>(255 - bytes.reserved));
  opacity = 1.0 - transparency;
}

IsValueSpecifiedEnum DGNStyle::DiffuseColor(Color &out) const {
  out = color;
  return IsValueSpecifiedEnum::Specified;
}

IsValueSpecifiedEnum DGNStyle::Opacity(double &out) const {
  out = opacity;
  return IsValueSpecifiedEnum::Specified;
}

UTF8String MakeStyleId(const IntColorDef &bytes, double transparency) {
  // The empty-named helper changes no locale; it marks the formatting scope.
  // StringUtil formats in the "C" locale on its own.
  LocaleHelper scope("");
  std::string text = "dgn_style_";
  for (int component : {int(bytes.red), int(bytes.green), int(bytes.blue),
                        int(bytes.reserved)}) {
    text += StringUtil::FromInt(component, "%d").Str();
    text += "_";
  }
  text += StringUtil::FromDouble(transparency, "%.1f").Str();
  return UTF8String(std::move(text));
}

} // namespace Vesk
