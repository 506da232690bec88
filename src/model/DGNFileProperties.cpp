//===- DGNFileProperties.cpp - The file properties of a part or assembly --===//

#include "model/DGNFileProperties.h"

#include "vesk/api/NumericConverter.h"

namespace Vesk {

// The shared rule of the six text accessors: empty text counts as not specified and leaves the
// caller's string unchanged.
static IsValueSpecifiedEnum answerText(const UTF16String &held,
                                       UTF16String &out) {
  if (held.IsEmpty())
    return IsValueSpecifiedEnum::NotSpecified;
  out = held;
  return IsValueSpecifiedEnum::Specified;
}

DGNFileProperties::~DGNFileProperties() = default;

IsValueSpecifiedEnum DGNFileProperties::TextField1(UTF16String &text) const {
  return answerText(text1, text);
}

IsValueSpecifiedEnum DGNFileProperties::TextField2(UTF16String &text) const {
  return answerText(text2, text);
}

// From here on the accessor number and the member number differ: fields 3 and 4 answer text5 and
// text6, while fields 5 and 6 answer text3 and text4. Whoever fills the members has to follow this
// mapping.
IsValueSpecifiedEnum DGNFileProperties::TextField3(UTF16String &text) const {
  return answerText(text5, text);
}

IsValueSpecifiedEnum DGNFileProperties::TextField4(UTF16String &text) const {
  return answerText(text6, text);
}

IsValueSpecifiedEnum DGNFileProperties::TextField5(UTF16String &text) const {
  return answerText(text3, text);
}

IsValueSpecifiedEnum DGNFileProperties::TextField6(UTF16String &text) const {
  return answerText(text4, text);
}

IsValueSpecifiedEnum DGNFileProperties::TimeStamp(Time &time) const {
  // Whether a time is set is judged by its text form: an empty string means not specified, and the
  // output stays as it was.
  if (timeStamp.ToString().IsEmpty())
    return IsValueSpecifiedEnum::NotSpecified;
  time = timeStamp;
  return IsValueSpecifiedEnum::Specified;
}

unsigned long DGNFileProperties::CustomPropertyCount() const {
  return NumericConverter::SizeToULong(customProperties.size());
}

IsValueSpecifiedEnum
DGNFileProperties::CustomPropertyAt(unsigned index,
                                    CustomProperty &property) const {
  // With three properties, indexes 0 to 2 answer and 3 does not. An empty list refuses every
  // index, without throwing.
  if (index >= customProperties.size())
    return IsValueSpecifiedEnum::NotSpecified;
  property = customProperties[index];
  return IsValueSpecifiedEnum::Specified;
}

} // namespace Vesk
