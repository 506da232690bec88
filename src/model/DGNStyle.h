//===- DGNStyle.h - One element colour as a shared render style -----------===//
//
// A DGNStyle is the render style of one colour and transparency: its diffuse
// colour and its opacity are the only answers it gives (both specified);
// every other IRenderStyle slot keeps the host's default. Styles are shared:
// all elements whose colour bytes and one-decimal transparency agree refer to
// the one style registered under the id MakeStyleId builds.
//
//   DGNStyle style("dgn_style_255_128_0_0_0.3", UTF16String("Book:Orange"));
//   style.SetColor({255, 128, 0, 0}, 0.3);  // RGBA 255,128,0,255; opacity 0.7
//
// The fourth colour byte is stored inverted as the alpha (255 - byte), so
// the platform's default 0 reads as opaque.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_DGNSTYLE_H
#define VESK_DGN_MODEL_DGNSTYLE_H

#include "model/DGNObject.h"

#include "vesk/api/Color.h"
#include "vesk/api/Strings.h"
#include "vesk/api/interfaces/IRenderStyle.h"

#include "DgnPlatform/DgnColorMap.h"

namespace Vesk {

class DGNStyle : public DGNObject<IRenderStyle> {
public:
  DGNStyle(const UTF8String &styleId, const UTF16String &styleLabel)
      : DGNObject(styleId, styleLabel) {}

  /// Colour from red, green, blue and 255 minus the fourth byte; opacity
  /// 1 - \p transparency.
  void SetColor(const Bentley::DgnPlatform::IntColorDef &bytes,
                double transparency);

  IsValueSpecifiedEnum DiffuseColor(Color &out) const override;
  IsValueSpecifiedEnum Opacity(double &out) const override;

protected:
  Color color;
  double opacity = 1.0;
};

/// "dgn_style_" + red, green, blue and fourth byte, each "%d" and "_", then
/// the transparency with "%.1f": dgn_style_255_128_0_0_0.3. The numbers are
/// formatted in the "C" locale whatever locale the process has set, so the
/// id is the same on every machine.
UTF8String MakeStyleId(const Bentley::DgnPlatform::IntColorDef &bytes,
                       double transparency);

} // namespace Vesk

#endif // VESK_DGN_MODEL_DGNSTYLE_H
