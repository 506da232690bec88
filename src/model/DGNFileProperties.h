//===- DGNFileProperties.h - The file properties of a part or assembly ----===//
//
// Every part and assembly answers IComponent::FileProperties with a
// DGNFileProperties of its own, made empty by its first walk. The library
// puts nothing into it: it exists so that the host finds a file-properties
// record, and every query answers not specified (out value untouched) or an
// empty list.
//
// The six texts, the time stamp and the custom properties are kept as fields
// (all empty; nothing writes them after construction) and answered by the
// rule each getter states: a text or time that is empty is not specified,
// an index at or past the custom-property count is not specified.
// Description, Preprocessor, Authorisation, MassUnit and TimeUnit keep the
// host's answers.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_DGNFILEPROPERTIES_H
#define VESK_DGN_MODEL_DGNFILEPROPERTIES_H

#include "vesk/api/CustomProperty.h"
#include "vesk/api/Strings.h"
#include "vesk/api/Time.h"
#include "vesk/api/interfaces/FileProperties.h"

#include <vector>

namespace Vesk {

class DGNFileProperties : public FileProperties {
public:
  DGNFileProperties() = default;
  ~DGNFileProperties() override;

  IsValueSpecifiedEnum TextField1(UTF16String &text) const override;
  IsValueSpecifiedEnum TextField2(UTF16String &text) const override;
  IsValueSpecifiedEnum TextField3(UTF16String &text) const override;
  IsValueSpecifiedEnum TextField4(UTF16String &text) const override;
  IsValueSpecifiedEnum TextField5(UTF16String &text) const override;
  IsValueSpecifiedEnum TextField6(UTF16String &text) const override;
  IsValueSpecifiedEnum TimeStamp(Time &time) const override;
  unsigned long CustomPropertyCount() const override;
  IsValueSpecifiedEnum
  CustomPropertyAt(unsigned index, CustomProperty &property) const override;

private:
  UTF16String text1; // TextField1
  UTF16String text2; // TextField2
  UTF16String text3; // TextField5
  UTF16String text4; // TextField6
  UTF16String text5; // TextField3
  UTF16String text6; // TextField4
  Time timeStamp;
  std::vector<CustomProperty> customProperties;
};

} // namespace Vesk

#endif // VESK_DGN_MODEL_DGNFILEPROPERTIES_H
