//===- ProducerRunSupport.h - A producer run over a built design file -----===//
//
// ProducerRun registers a built file, runs the producer over it and hands
// out the registered objects by id and kind.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_TESTS_SUPPORT_PRODUCERRUNSUPPORT_H
#define VESK_TESTS_SUPPORT_PRODUCERRUNSUPPORT_H

#include "DesignTestSupport.h"

#include "model/DGNPart.h"
#include "producer/DGNProducerImpl.h"

#include "vesk/api/IdSet.h"
#include "vesk/testkit/RecordingEventManager.h"

#include "DgnPlatformTesting/FakeFileSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vesk {
namespace testing {

class ProducerRun {
public:
  explicit ProducerRun(const build::FileBuilder &builder)
      : registered(builder), producer(UTF16String(registered.Path()), nullptr) {
    producer.BeginProcess(IdSet(), nullptr, &events);
  }

  template <class T> T *As(const UTF8String &id) {
    return dynamic_cast<T *>(producer.Load(id));
  }
  DGNPart &Part(const char *id) {
    auto *part = As<DGNPart>(id);
    EXPECT_NE(part, nullptr) << id;
    return *part;
  }

  standin::testing::ScopedFile registered;
  RecordingEventManager events;
  DGNProducerImpl producer;
};

inline std::vector<std::string> Ids(const IdSet &set) {
  std::vector<std::string> ids;
  for (std::size_t i = 0; i < set.Size(); ++i)
    ids.push_back(set.At(i).Str());
  return ids;
}

} // namespace testing
} // namespace Vesk

#endif // VESK_TESTS_SUPPORT_PRODUCERRUNSUPPORT_H
