//===- ProducerTestSupport.h - Design files and runs for producer tests ---===//
#ifndef VESK_TESTS_PRODUCERTESTSUPPORT_H
#define VESK_TESTS_PRODUCERTESTSUPPORT_H

#include "DesignTestSupport.h"

#include "vesk/dgn_producer/DGNProducer.h"
#include "vesk/dgn_producer/DGNProducerOptions.h"

#include "vesk/api/Exceptions.h"
#include "vesk/api/IdSet.h"
#include "vesk/api/interfaces/FileQueryResult.h"

#include "DgnPlatformTesting/FakeFileSystem.h"
#include "DgnPlatformTesting/FileBuilder.h"

#include <gtest/gtest.h>

#include <string>

namespace Vesk {
namespace testing {

/// A valid design file with one empty 2D model, for the tests to vary.
inline standin::build::FileBuilder
SiteFile(const wchar_t *path = L"C:\\p\\site.dgn") {
  standin::build::FileBuilder file = DesignFile(path);
  file.Model(0, L"Default");
  return file;
}

struct QueryAnswer {
  bool readable = false;
  bool assembly = false;
  std::string version;
};

inline QueryAnswer Ask(const FileQueryResult *result) {
  QueryAnswer answer;
  if (!result)
    return answer;
  UTF16String version;
  result->IsReadable(answer.readable);
  result->IsAssembly(answer.assembly);
  result->FileVersion(version);
  answer.version = version.ToUTF8().Str();
  return answer;
}

/// Runs BeginProcess and returns the FileException it throws; fails the test
/// when it throws none.
inline FileException ExpectFileException(IProducer &producer,
                                         const EventManager *events = nullptr) {
  try {
    producer.BeginProcess(IdSet(), nullptr, events);
  } catch (const FileException &exception) {
    return exception;
  }
  ADD_FAILURE() << "BeginProcess threw no FileException";
  return FileException();
}

} // namespace testing
} // namespace Vesk

#endif // VESK_TESTS_PRODUCERTESTSUPPORT_H
