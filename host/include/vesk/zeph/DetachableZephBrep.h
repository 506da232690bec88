//===- vesk/zeph/DetachableZephBrep.h - A Zeph brep that lets go ---------===//
//
// A ZephBrep whose body can be taken out, for hosts that keep working on the
// kernel body after the exchange. After DetachZephBody the brep keeps its
// id, label, styles, placement and visibility, but holds no body, and
// SrcGeomType keeps answering what it answered before.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_ZEPH_DETACHABLEZEPHBREP_H
#define VESK_ZEPH_DETACHABLEZEPHBREP_H

#include "vesk/Export.h"
#include "vesk/zeph/ZephBrep.h"

namespace Vesk {

class VESK_ZEPH_INTERFACE_EXPORT DetachableZephBrep : public ZephBrep {
public:
  DetachableZephBrep(const UTF8String &objectId, const UTF16String &displayName,
                     BODY *kernelBody, ProducerGeometryTypeEnum sourceType);
  ~DetachableZephBrep() override;

  /// Hands the body over to the caller, who frees it with
  /// ZephUtil::DeleteBody; null when the body was detached already.
  BODY *DetachZephBody();
};

} // namespace Vesk

#endif // VESK_ZEPH_DETACHABLEZEPHBREP_H
