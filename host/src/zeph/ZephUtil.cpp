//===- ZephUtil.cpp - Conversions and queries of Zeph entities -----------===//

#include "vesk/zeph/ZephUtil.h"
#include "vesk/zeph/ZephHistoryUtil.h"

#include "ZephEntities.h"

#include <atomic>

namespace Vesk {

// Converts between body and entity pointers, reads their fields with a default for null, frees
// bodies and numbers history streams.
ENTITY *ZephUtil::BodyToEntity(BODY *body) { return body; }

BODY *ZephUtil::EntityToBody(ENTITY *entity) {
  return dynamic_cast<BODY *>(entity);
}

ProducerGeometryTypeEnum ZephUtil::GeometryType(const BODY *body) {
  return body != nullptr ? body->geometryType
                         : ProducerGeometryTypeEnum::Unknown;
}

UTF8String ZephUtil::Name(const BODY *body) {
  return body != nullptr ? UTF8String(body->name) : UTF8String();
}

int ZephUtil::HistoryStream(const ENTITY *entity) {
  return entity != nullptr ? entity->historyStream : 0;
}

void ZephUtil::DeleteBody(BODY *body) {
  // A body still owned by a restore or a brep is left alone, because that owner deletes it.
  if (body != nullptr && body->owner == BODY::Owner::Caller)
    delete body;
}

bool ZephHistoryUtil::CreateSeparateHistoryStream(std::size_t count,
                                                  ENTITY **entities) {
  static std::atomic<int> lastStream{0};
  if (count == 0 || entities == nullptr)
    return false;
  // The atomic increment gives concurrent calls different numbers. The first is 1, so 0 remains
  // the value of an entity never numbered; null entries are skipped, and the call still returns
  // true.
  const int stream = ++lastStream;
  for (std::size_t i = 0; i < count; ++i)
    if (entities[i] != nullptr)
      entities[i]->historyStream = stream;
  return true;
}

} // namespace Vesk
