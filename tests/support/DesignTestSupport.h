//===- DesignTestSupport.h - Opened design files for the helpers' tests ---===//
//
// OpenedDesign registers a built design file, opens it through a producer
// context of its own (which becomes the current one) and hands out its
// models and elements, so that the DGNUtil, DGNGeometryUtil and
// DGNElementUtil tests run against the same platform calls as production.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_TESTS_SUPPORT_DESIGNTESTSUPPORT_H
#define VESK_TESTS_SUPPORT_DESIGNTESTSUPPORT_H

#include "producer/DGNProducerImpl.h"

#include "DgnPlatform/DgnFile.h"
#include "DgnPlatform/ElementHandle.h"
#include "DgnPlatformTesting/FakeFileSystem.h"
#include "DgnPlatformTesting/FileBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Vesk {
namespace testing {

namespace build = standin::build;

class OpenedDesign {
public:
  explicit OpenedDesign(const build::FileBuilder &builder,
                        DGNProducerOptions *options = nullptr)
      : registered(builder), producer(std::make_unique<DGNProducerImpl>(
                                 UTF16String(registered.Path()), options)) {
    opened = producer->OpenFile();
    EXPECT_TRUE(opened) << "the design file did not open";
    producer->MakeCurrent();
  }

  DGNProducerImpl &Producer() { return *producer; }
  Bentley::DgnPlatform::DgnFile &File() { return *producer->dgnFile; }

  /// The model with that id, loaded with its attachments.
  Bentley::DgnPlatform::DgnModel *Model(Bentley::DgnPlatform::ModelId id = 0) {
    if (!opened)
      return nullptr;
    return File().LoadRootModelById(nullptr, id, true, true, false);
  }

  /// The element with that id in the model (loaded on first use).
  Bentley::DgnPlatform::ElementHandle
  Element(Bentley::DgnPlatform::ElementId id,
          Bentley::DgnPlatform::ModelId modelId = 0) {
    Bentley::DgnPlatform::DgnModel *model = Model(modelId);
    EXPECT_NE(model, nullptr);
    Bentley::DgnPlatform::ElementHandle element(id, model);
    EXPECT_TRUE(element.IsValid()) << "no element " << id;
    return element;
  }

private:
  standin::testing::ScopedFile registered;
  std::unique_ptr<DGNProducerImpl> producer;
  bool opened = false;
};

/// A version 8.11 design file, for the tests to fill.
inline build::FileBuilder DesignFile(const wchar_t *path = L"C:\\p\\plan.dgn") {
  build::FileBuilder file(path);
  file.Version(8, 11);
  return file;
}

} // namespace testing
} // namespace Vesk

#endif // VESK_TESTS_SUPPORT_DESIGNTESTSUPPORT_H
