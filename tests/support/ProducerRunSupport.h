//===- ProducerRunSupport.h - A producer run over built design files ------===//
//
// ProducerRun registers one built file (or several, which may reference one
// another), runs the producer over the first with the filter, options and
// ids asked for, and hands out the registered objects: by id and kind, the
// root file, its models, a part by id, a component's children, and the
// geometry below a component placed as a host places it. Tests that look at
// a run in a way of their own derive from it.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_TESTS_SUPPORT_PRODUCERRUNSUPPORT_H
#define VESK_TESTS_SUPPORT_PRODUCERRUNSUPPORT_H

#include "DesignTestSupport.h"
#include "HostViewSupport.h"

#include "model/DGNPart.h"
#include "producer/DGNProducerImpl.h"

#include "vesk/api/IdSet.h"
#include "vesk/api/Matrix3d.h"
#include "vesk/api/interfaces/IAssembly.h"
#include "vesk/api/interfaces/IFile.h"
#include "vesk/api/interfaces/IPart.h"
#include "vesk/testkit/RecordingEventManager.h"

#include "DgnPlatformTesting/FakeFileSystem.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace Vesk {
namespace testing {

class ProducerRun {
public:
  /// Registers every file in \p files and runs over the first.
  explicit ProducerRun(const std::vector<build::FileBuilder> &files,
                       const FilterOptions *filter = nullptr,
                       DGNProducerOptions *options = nullptr,
                       const IdSet &ids = IdSet())
      : registered(Register(files)),
        producer(UTF16String(registered.front().Path()), options) {
    producer.BeginProcess(ids, filter, &events);
  }
  explicit ProducerRun(const build::FileBuilder &file,
                       const FilterOptions *filter = nullptr,
                       DGNProducerOptions *options = nullptr,
                       const IdSet &ids = IdSet())
      : ProducerRun(std::vector<build::FileBuilder>{file}, filter, options,
                    ids) {}

  IObject *Load(const UTF8String &id) { return producer.Load(id); }
  template <class T> T *As(const UTF8String &id) {
    return dynamic_cast<T *>(Load(id));
  }

  /// The root file object.
  IFile &File() {
    auto *file = As<IFile>(producer.RootObjectId().Id());
    EXPECT_NE(file, nullptr) << "the run has no root file";
    return *file;
  }
  /// The root file's model at \p index, or null when it has fewer.
  IObject *Model(std::size_t index = 0) {
    return index < File().NumberOfChildren() ? Load(File().Child(index).Id())
                                             : nullptr;
  }
  DGNPart &Part(const char *id) {
    auto *part = As<DGNPart>(id);
    EXPECT_NE(part, nullptr) << id;
    return *part;
  }

  /// The children of a part or an assembly, in order; none of other objects.
  std::vector<IObject *> Children(const IObject &component) {
    std::vector<IObject *> children;
    if (const auto *part = dynamic_cast<const IPart *>(&component))
      for (std::size_t i = 0; i < part->NumberOfChildren(); ++i)
        children.push_back(Load(part->Child(i).Id()));
    if (const auto *assembly = dynamic_cast<const IAssembly *>(&component))
      for (std::size_t i = 0; i < assembly->NumberOfChildren(); ++i)
        children.push_back(Load(assembly->Child(i).Id()));
    return children;
  }

  /// Every geometry object below \p component with the instance matrices
  /// that place it (see CollectPlaced).
  std::vector<PlacedObject> Placed(const IObject &component) {
    std::vector<PlacedObject> out;
    CollectPlaced([this](const UTF8String &id) { return Load(id); }, &component,
                  Matrix3d(), out);
    return out;
  }

  std::deque<standin::testing::ScopedFile> registered;
  RecordingEventManager events;
  DGNProducerImpl producer;

private:
  static std::deque<standin::testing::ScopedFile>
  Register(const std::vector<build::FileBuilder> &files) {
    std::deque<standin::testing::ScopedFile> out;
    for (const build::FileBuilder &file : files)
      out.emplace_back(file);
    return out;
  }
};

/// The ids in \p set, in order.
inline std::vector<std::string> Ids(const IdSet &set) {
  std::vector<std::string> ids;
  for (std::size_t i = 0; i < set.Size(); ++i)
    ids.push_back(set.At(i).Str());
  return ids;
}

} // namespace testing
} // namespace Vesk

#endif // VESK_TESTS_SUPPORT_PRODUCERRUNSUPPORT_H
