//===- vesk/api/interfaces/IRenderStyle.h - How objects are drawn ---------===//
//
// Base: IObject (slots 0-11).
// Own slots: 12 DiffuseColor, 13 AmbientColor, 14 SpecularColor,
// 15 EmissiveColor, 16 DiffuseTexture, 17 SpecularTexture,
// 18 OpacityTexture, 19 AmbientFactor, 20 DiffuseFactor, 21 SpecularFactor,
// 22 Shininess, 23 ShaderName, 24 Reflection, 25 TransparencyColor,
// 26 BumpMap, 27 BumpFactor, 28 PointStyle, 29 CurveStyle, 30 Opacity.
// Every getter is not specified by default.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_INTERFACES_IRENDERSTYLE_H
#define VESK_API_INTERFACES_IRENDERSTYLE_H

#include "vesk/Export.h"
#include "vesk/api/Color.h"
#include "vesk/api/Enums.h"
#include "vesk/api/Strings.h"
#include "vesk/api/interfaces/IObject.h"

#include <cstdint>

namespace Vesk {

class VESK_API_EXPORT IRenderStyle : public IObject {
public:
  IRenderStyle() = default;
  ~IRenderStyle() override;

  void AcceptVisitor(ObjectVisitor *visitor) const override;

  virtual IsValueSpecifiedEnum DiffuseColor(Color &color) const;
  virtual IsValueSpecifiedEnum AmbientColor(Color &color) const;
  virtual IsValueSpecifiedEnum SpecularColor(Color &color) const;
  virtual IsValueSpecifiedEnum EmissiveColor(Color &color) const;
  /// Texture ids.
  virtual IsValueSpecifiedEnum DiffuseTexture(UTF8String &textureId) const;
  virtual IsValueSpecifiedEnum SpecularTexture(UTF8String &textureId) const;
  virtual IsValueSpecifiedEnum OpacityTexture(UTF8String &textureId) const;
  virtual IsValueSpecifiedEnum AmbientFactor(double &factor) const;
  virtual IsValueSpecifiedEnum DiffuseFactor(double &factor) const;
  virtual IsValueSpecifiedEnum SpecularFactor(double &factor) const;
  virtual IsValueSpecifiedEnum Shininess(double &shininess) const;
  virtual IsValueSpecifiedEnum ShaderName(UTF8String &name) const;
  virtual IsValueSpecifiedEnum Reflection(double &reflection) const;
  virtual IsValueSpecifiedEnum TransparencyColor(Color &color) const;
  virtual IsValueSpecifiedEnum BumpMap(UTF8String &textureId) const;
  virtual IsValueSpecifiedEnum BumpFactor(double &factor) const;
  virtual IsValueSpecifiedEnum PointStyle(std::int32_t &style) const;
  virtual IsValueSpecifiedEnum CurveStyle(std::int32_t &style) const;
  /// 1.0 is opaque, 0.0 fully transparent.
  virtual IsValueSpecifiedEnum Opacity(double &opacity) const;
};

} // namespace Vesk

#endif // VESK_API_INTERFACES_IRENDERSTYLE_H
