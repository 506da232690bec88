//===- ObjectIdUtil.cpp - Composed object ids -----------------------------===//

#include "vesk/api/ObjectIdUtil.h"

namespace Vesk {

// Builds one UTF-8 id from two segments by plain concatenation, with no separator between them; a
// UTF-16 first segment is converted to UTF-8 beforehand.
UTF8String ObjectIdUtil::ComposeDualSegmentId(const UTF16String &first,
                                              const UTF8String &second) {
  return first.ToUTF8() + second;
}

UTF8String ObjectIdUtil::ComposeDualSegmentId(const UTF8String &first,
                                              const UTF8String &second) {
  return first + second;
}

} // namespace Vesk
