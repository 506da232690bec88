//===- vesk/api/ObjectIdUtil.h - Composed object ids ----------------------===//
#ifndef VESK_API_OBJECTIDUTIL_H
#define VESK_API_OBJECTIDUTIL_H

#include "vesk/Export.h"
#include "vesk/api/Strings.h"

namespace Vesk {

class VESK_API_EXPORT ObjectIdUtil {
public:
  ObjectIdUtil() = delete;

  /// The id made of two segments: the UTF-8 text of \p first directly
  /// followed by \p second (no separator is inserted).
  static UTF8String ComposeDualSegmentId(const UTF16String &first,
                                         const UTF8String &second);
  static UTF8String ComposeDualSegmentId(const UTF8String &first,
                                         const UTF8String &second);
};

} // namespace Vesk

#endif // VESK_API_OBJECTIDUTIL_H
