//===- vesk/zeph/ZephHistoryUtil.h - History streams of Zeph entities ----===//
//
// The Zeph kernel records changes to entities in history streams. Entities
// handed to the host get a stream of their own, apart from the kernel's
// default stream, so that later work on them does not mix with the history
// of other bodies.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_ZEPH_ZEPHHISTORYUTIL_H
#define VESK_ZEPH_ZEPHHISTORYUTIL_H

#include "vesk/Export.h"
#include "vesk/zeph/ZephKernel.h"

#include <cstddef>

namespace Vesk {

class VESK_ZEPH_INTERFACE_EXPORT ZephHistoryUtil {
public:
  ZephHistoryUtil() = delete;

  /// Puts the \p count entities at \p entities into one new history stream
  /// (null entries are skipped). Decision: answers false, and changes
  /// nothing, when \p count is 0 or \p entities is null; true otherwise.
  /// Streams are numbered 1, 2, ... in the order they are made.
  static bool CreateSeparateHistoryStream(std::size_t count, ENTITY **entities);
};

} // namespace Vesk

#endif // VESK_ZEPH_ZEPHHISTORYUTIL_H
