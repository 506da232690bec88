// Whole runs over files that claim more than they hold, and over references
// the run has no use for: what such a file costs follows what it holds.
//  - An element whose length runs past the end of the file ends the stream
//    there; complex chains that each claim 65535 components after them
//    (every one of the chains after it, had the reader searched them all)
//    are produced one curve each. One console line says what is lost.
//  - A referenced file is read when the walk first asks about it, once;
//    the host's file query reads none, and a file attached below the
//    deepest model the walk looks into is never read. A file opened only to
//    answer the walk's question about it has none of its graphic elements
//    decoded.

#include "HostViewSupport.h"
#include "TemporaryFolder.h"

#include "vesk/dgn_producer/DGNProducer.h"
#include "vesk/dgn_producer/DGNProducerOptions.h"

#include "vesk/api/IdSet.h"
#include "vesk/api/interfaces/IAssembly.h"
#include "vesk/api/interfaces/IFile.h"
#include "vesk/api/interfaces/IPart.h"

#include "Bentley/WString.h"
#include "DgnPlatformStandIn/ConsoleCapture.h"
#include "DgnPlatformStandIn/DesignFileData.h"
#include "DgnPlatformStandIn/V7Import.h"
#include "DgnV7/FileDescription.h"
#include "DgnV7/Writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace Vesk;
using Vesk::testing::ProducedPart;
using Vesk::testing::TemporaryFolder;
namespace T = DgnV7::ElementType;

namespace {

DgnV7::ElementDescription LineString(double x) {
  DgnV7::ElementDescription e;
  e.type = T::kLineString;
  e.payload =
      DgnV7::PointListPayload{{{x, 0, 0}, {x + 100, 50, 0}, {x + 200, 0, 0}}};
  return e;
}

/// A file of line strings made to claim more than it holds.
struct Claim {
  const char *name;
  const char *what;
  std::size_t lineStrings;
  /// Each line string the one component of a complex chain.
  bool inChains;
  /// Changes the encoded file of `count` line strings (or chains).
  void (*claim)(DgnV7::EncodedFile &file, std::size_t count);
  /// What the run produces and the one console line says.
  std::size_t curves;
  const char *consoleSays;
};

const Claim kClaims[] = {
    {"ElementLengthPastTheEnd",
     "the last line string's length claims 128 KB more than the file holds", 10,
     false,
     [](DgnV7::EncodedFile &file, std::size_t count) {
       const std::size_t at = file.TopLevel(count - 1).offset;
       file.bytes[at + 2] = file.bytes[at + 3] = 0xFF;
     },
     9,
     "runs past the end of the file; the elements from there on are not "
     "loaded"},
    {"ComponentsOfEveryChainAfter",
     "every chain claims 65535 components, and every chain after it has the "
     "complex bit",
     3000, true,
     [](DgnV7::EncodedFile &file, std::size_t count) {
       for (std::size_t i = 0; i < count; ++i) {
         const std::size_t at = file.TopLevel(i).offset;
         file.bytes[at] |= 0x80;                           // the complex bit
         file.bytes[at + 38] = file.bytes[at + 39] = 0xFF; // 65535 components
       }
     },
     3000, "claim far more components than the file holds"},
};

void PrintTo(const Claim &claim, std::ostream *out) { *out << claim.what; }

class HostileClaims : public ::testing::TestWithParam<Claim> {};

TEST_P(HostileClaims, CostWhatTheFileHoldsAndSayWhatIsLost) {
  const Claim &claim = GetParam();
  DgnV7::FileDescription description;
  for (std::size_t i = 0; i < claim.lineStrings; ++i) {
    DgnV7::ElementDescription element = LineString(double(i) * 300);
    if (claim.inChains) {
      DgnV7::ElementDescription chain;
      chain.type = T::kComplexChain;
      chain.payload = DgnV7::ComplexPayload{};
      chain.components = {element};
      element = chain;
    }
    description.elements.push_back(element);
  }
  DgnV7::EncodedFile encoded = DgnV7::Encode(description);
  claim.claim(encoded, claim.lineStrings);
  TemporaryFolder dir;
  const std::string path = dir.File("claiming.dgn");
  ASSERT_TRUE(DgnV7::WriteBytes(path, encoded.bytes));

  standin::Console::Clear();
  DGNProducerOptions options;
  options.SetMergeCurveStrategyType(MergeCurveStrategyEnum::NoMerge);
  ProducedPart run(path, &options);
  ASSERT_NE(run.part, nullptr);
  EXPECT_EQ(run.part->NumberOfChildren(), claim.curves);
  const std::vector<std::string> lines = standin::Console::CapturedLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(claim.consoleSays), std::string::npos) << lines[0];
}

INSTANTIATE_TEST_SUITE_P(Claims, HostileClaims, ::testing::ValuesIn(kClaims),
                         [](const ::testing::TestParamInfo<Claim> &param) {
                           return std::string(param.param.name);
                         });

/// Counts, per file, the graphic elements whose records are made; answers
/// the rest as the source it wraps.
class DecodeCounting final : public standin::ElementSource {
public:
  DecodeCounting(std::shared_ptr<const standin::ElementSource> source,
                 std::shared_ptr<std::size_t> decoded)
      : m_source(std::move(source)), m_decoded(std::move(decoded)) {}

  std::size_t Count() const override { return m_source->Count(); }
  standin::ElementId IdAt(std::size_t index) const override {
    return m_source->IdAt(index);
  }
  standin::ElementKind KindAt(std::size_t index) const override {
    return m_source->KindAt(index);
  }
  bool MayHoldChild(std::size_t index, standin::ElementId id) const override {
    return m_source->MayHoldChild(index, id);
  }
  standin::ElementDataPtr Decode(std::size_t index) const override {
    ++*m_decoded;
    return m_source->Decode(index);
  }

private:
  std::shared_ptr<const standin::ElementSource> m_source;
  std::shared_ptr<std::size_t> m_decoded;
};

/// Installs a disk reader that notes the last name of every file it reads
/// and counts the graphic-element records made of each, for its lifetime.
class ReadFiles {
public:
  ReadFiles() {
    standin::SetDesignFileReader([this](const std::wstring &path,
                                        standin::DesignFileData &out) {
      const std::string name = Bentley::WString(path).ToUtf8();
      names.push_back(name.substr(name.find_last_of('/') + 1));
      const int status = standin::ReadV7DesignFile(path, out);
      std::shared_ptr<std::size_t> &decoded = m_decoded[names.back()];
      if (decoded == nullptr)
        decoded = std::make_shared<std::size_t>(0);
      for (standin::ModelRecord &model : out.models)
        if (model.graphicSource != nullptr)
          model.graphicSource =
              std::make_shared<DecodeCounting>(model.graphicSource, decoded);
      return status;
    });
  }
  ~ReadFiles() { standin::InstallV7DesignFileReader(); }
  ReadFiles(const ReadFiles &) = delete;
  ReadFiles &operator=(const ReadFiles &) = delete;

  /// The graphic-element records made of the file so far.
  std::size_t Decoded(const std::string &name) const {
    const auto found = m_decoded.find(name);
    return found == m_decoded.end() ? 0 : *found->second;
  }

  std::vector<std::string> names;

private:
  std::map<std::string, std::shared_ptr<std::size_t>> m_decoded;
};

TEST(HostileSizes, ReferencedFilesAreReadOnceAndOnlyAsDeepAsTheWalkLooks) {
  // a.dgn attaches b.dgn twice (once clipped); b attaches c, c attaches d,
  // d attaches e. V7 attachments nest one level: the walk produces b and c,
  // and asks of c's attachment whether it leads back to c.
  const std::vector<std::string> names = {"a.dgn", "b.dgn", "c.dgn", "d.dgn",
                                          "e.dgn"};
  TemporaryFolder dir;
  for (std::size_t i = 0; i < names.size(); ++i) {
    DgnV7::FileDescription file;
    DgnV7::ElementDescription line;
    line.payload =
        DgnV7::LinePayload{{0, 0, 0}, {1000.0 * double(i + 1), 0, 0}};
    file.elements.push_back(line);
    if (i + 1 < names.size())
      file.elements.push_back(DgnV7::ReferenceAttachmentElement(names[i + 1]));
    if (i == 0) {
      DgnV7::ElementDescription clipped =
          DgnV7::ReferenceAttachmentElement(names[1], true);
      auto &payload =
          std::get<DgnV7::ReferenceAttachmentPayload>(clipped.payload);
      payload.logicalName = "CLIP";
      payload.clipPoints = {{0, -10}, {500, -10}, {500, 10}, {0, 10}};
      file.elements.push_back(clipped);
    }
    ASSERT_TRUE(
        DgnV7::WriteBytes(dir.File(names[i]), DgnV7::Encode(file).bytes));
  }

  ReadFiles reads;
  DGNProducer producer(UTF16String(dir.File("a.dgn").c_str()), nullptr);
  producer.QueryFile();
  EXPECT_EQ(reads.names, std::vector<std::string>{"a.dgn"})
      << "the file query reads no reference";

  producer.BeginProcess(IdSet(), nullptr, nullptr);
  auto *file =
      dynamic_cast<IFile *>(producer.Load(producer.RootObjectId().Id()));
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(file->NumberOfChildren(), 1u);
  auto *root = dynamic_cast<IAssembly *>(producer.Load(file->Child(0).Id()));
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->NumberOfChildren(), 3u)
      << "the line and the two instances of b";
  std::vector<std::string> sorted = reads.names;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end())
      << "a file is read once";
  for (const char *used : {"a.dgn", "b.dgn", "c.dgn"})
    EXPECT_EQ(std::count(sorted.begin(), sorted.end(), used), 1) << used;
  EXPECT_EQ(std::count(sorted.begin(), sorted.end(), "e.dgn"), 0)
      << "below what the walk looks into";
  EXPECT_LE(std::count(sorted.begin(), sorted.end(), "d.dgn"), 1)
      << "opened with c's attachments";
  for (const char *produced : {"a.dgn", "b.dgn", "c.dgn"})
    EXPECT_GT(reads.Decoded(produced), 0u) << produced << "'s line is produced";
  EXPECT_EQ(reads.Decoded("d.dgn"), 0u)
      << "nothing is produced from d: none of its graphic elements is decoded";
  producer.EndProcess();
}

} // namespace
