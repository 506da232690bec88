//===- vesk/api/interfaces/FileProperties.h - Properties of a file --------===//
//
// Standalone (not an IObject). Slots: 0 destructor, 1 TextField1,
// 2 TextField2, 3 TextField3, 4 Description, 5 TextField4, 6 TextField5,
// 7 TextField6, 8 Preprocessor, 9 TimeStamp, 10 Authorisation, 11 MassUnit,
// 12 TimeUnit, 13 CustomPropertyCount, 14 CustomPropertyAt.
// Every optional getter is not specified by default; the count is 0.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_INTERFACES_FILEPROPERTIES_H
#define VESK_API_INTERFACES_FILEPROPERTIES_H

#include "vesk/Export.h"
#include "vesk/api/CustomProperty.h"
#include "vesk/api/Enums.h"
#include "vesk/api/Strings.h"
#include "vesk/api/Time.h"

namespace Vesk {

class VESK_API_EXPORT FileProperties {
public:
  FileProperties() = default;
  virtual ~FileProperties();

  virtual IsValueSpecifiedEnum TextField1(UTF16String &text) const;
  virtual IsValueSpecifiedEnum TextField2(UTF16String &text) const;
  virtual IsValueSpecifiedEnum TextField3(UTF16String &text) const;
  virtual IsValueSpecifiedEnum Description(UTF16String &text) const;
  virtual IsValueSpecifiedEnum TextField4(UTF16String &text) const;
  virtual IsValueSpecifiedEnum TextField5(UTF16String &text) const;
  virtual IsValueSpecifiedEnum TextField6(UTF16String &text) const;
  virtual IsValueSpecifiedEnum Preprocessor(UTF16String &text) const;
  virtual IsValueSpecifiedEnum TimeStamp(Time &time) const;
  virtual IsValueSpecifiedEnum Authorisation(UTF16String &text) const;
  virtual IsValueSpecifiedEnum MassUnit(UnitTypeEnum &unit) const;
  virtual IsValueSpecifiedEnum TimeUnit(UnitTypeEnum &unit) const;
  virtual unsigned long CustomPropertyCount() const;
  virtual IsValueSpecifiedEnum CustomPropertyAt(unsigned index,
                                                CustomProperty &property) const;
};

} // namespace Vesk

#endif // VESK_API_INTERFACES_FILEPROPERTIES_H
