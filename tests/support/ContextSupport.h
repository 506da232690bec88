//===- ContextSupport.h - A producer context for object tests -------------===//
//
// Produced objects copy the treated-as-2D flag of the current producer
// context when they are made. ScopedProducerContext makes a producer context
// (no file opened) current for its lifetime, with the flag as asked, so the
// object classes can be tested in 2D and 3D without a design file.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_TESTS_SUPPORT_CONTEXTSUPPORT_H
#define VESK_TESTS_SUPPORT_CONTEXTSUPPORT_H

#include "producer/DGNProducerImpl.h"

#include "vesk/api/ExtensionDataContent.h"
#include "vesk/api/interfaces/IObject.h"
#include "vesk/extension_data/ExtensionDataTypeIdDefinition.h"

#include <optional>
#include <string>

namespace Vesk {
namespace testing {

class ScopedProducerContext {
public:
  explicit ScopedProducerContext(bool treatedAs2d,
                                 DGNProducerOptions *options = nullptr)
      : producer(UTF16String("C:\\p\\context.dgn"), options) {
    producer.MakeCurrent();
    producer.treatedAs2d = treatedAs2d;
  }
  DGNProducerImpl &Producer() { return producer; }

private:
  DGNProducerImpl producer;
};

/// The data an object answers for \p typeId, or nothing when it answers not
/// specified.
inline std::optional<std::string> ExtensionData(const IObject &object,
                                                const UTF8String &typeId) {
  ExtensionDataContent content;
  if (object.ExtensionDataByTypeId(typeId, content) !=
      IsValueSpecifiedEnum::Specified)
    return std::nullopt;
  return content.Data().Str();
}

inline std::optional<std::string> GeometryInfoData(const IObject &object) {
  return ExtensionData(object,
                       ExtensionDataTypeIdDefinition::DGNGeometryInfoTypeId());
}

inline std::optional<std::string> CurveMergeData(const IObject &object) {
  return ExtensionData(object,
                       ExtensionDataTypeIdDefinition::DGNCurveDITypeId());
}

} // namespace testing
} // namespace Vesk

#endif // VESK_TESTS_SUPPORT_CONTEXTSUPPORT_H
