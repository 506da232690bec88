//===- vesk/zeph/ZephUtil.h - Conversions and queries of Zeph entities ---===//
//
// Between a BODY and the ENTITY it is, and the few facts about a body that
// the stand-in kernel keeps (its geometry type, its name and its history
// stream). Every function accepts null and then answers null, 0 or "".
//
//===----------------------------------------------------------------------===//
#ifndef VESK_ZEPH_ZEPHUTIL_H
#define VESK_ZEPH_ZEPHUTIL_H

#include "vesk/Export.h"
#include "vesk/api/Enums.h"
#include "vesk/api/Strings.h"
#include "vesk/zeph/ZephKernel.h"

namespace Vesk {

class VESK_ZEPH_INTERFACE_EXPORT ZephUtil {
public:
  ZephUtil() = delete;

  /// The entity that \p body is.
  static ENTITY *BodyToEntity(BODY *body);
  /// The body that \p entity is, or null when it is no body.
  static BODY *EntityToBody(ENTITY *entity);

  /// The geometry type the buffer gave the body.
  static ProducerGeometryTypeEnum GeometryType(const BODY *body);
  /// The name the buffer gave the body.
  static UTF8String Name(const BODY *body);
  /// The history stream of \p entity: 0 until
  /// ZephHistoryUtil::CreateSeparateHistoryStream gives it one.
  static int HistoryStream(const ENTITY *entity);

  /// Frees a body that its caller owns (one detached from its brep). A body
  /// that a restore or a brep still owns is left alone, so a stray call
  /// never frees a body twice.
  static void DeleteBody(BODY *body);
};

} // namespace Vesk

#endif // VESK_ZEPH_ZEPHUTIL_H
