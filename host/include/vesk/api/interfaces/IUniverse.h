//===- vesk/api/interfaces/IUniverse.h - What holds for a whole file ------===//
//
// Standalone (not an IObject). Slots: 0 destructor, 1 DefaultCurveColor,
// 2 DefaultSurfaceColor, 3 ViewingData, 4 NumberOfUniverseProperties,
// 5 UniversePropertyAt, 6 PropertyDatabase, 7 TextureUVOriginType,
// 8 DomainProjectContext.
//
// The members ViewingData and PropertyDatabase hide the classes of those
// names inside every class derived from IUniverse: name the classes there as
// ::Vesk::ViewingData and ::Vesk::PropertyDatabase.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_INTERFACES_IUNIVERSE_H
#define VESK_API_INTERFACES_IUNIVERSE_H

#include "vesk/Export.h"
#include "vesk/api/Color.h"
#include "vesk/api/Enums.h"
#include "vesk/api/Strings.h"
#include "vesk/api/Variant.h"
#include "vesk/api/ViewingData.h"

#include <cstdint>

namespace Vesk {

class PropertyDatabase;

class VESK_API_EXPORT IUniverse {
public:
  IUniverse() = default;
  virtual ~IUniverse();

  /// Not specified by default.
  virtual IsValueSpecifiedEnum DefaultCurveColor(Color &color) const;
  /// Not specified by default.
  virtual IsValueSpecifiedEnum DefaultSurfaceColor(Color &color) const;
  /// Not specified by default.
  virtual IsValueSpecifiedEnum ViewingData(::Vesk::ViewingData &data) const;
  /// 0 by default.
  virtual unsigned NumberOfUniverseProperties() const;
  /// The name and value of the universe property at \p index; not
  /// specified by default.
  virtual IsValueSpecifiedEnum
  UniversePropertyAt(unsigned index, UTF8String &name, Variant &value) const;
  /// The database of every property object of the run, owned by the
  /// universe; null by default.
  virtual ::Vesk::PropertyDatabase *PropertyDatabase() const;
  /// Where texture coordinates start: 0 (the default) bottom left.
  virtual std::int32_t TextureUVOriginType() const;
  /// The domain's project context; not specified by default.
  virtual IsValueSpecifiedEnum DomainProjectContext(UTF8String &context) const;
};

} // namespace Vesk

#endif // VESK_API_INTERFACES_IUNIVERSE_H
