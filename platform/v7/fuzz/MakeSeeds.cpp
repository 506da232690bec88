// Writes the seed corpus of the V7 fuzz targets: the example files in 2D and
// 3D, one small file per element kind, the site sample, the example
// elements under clipped attachments of the file itself, and the example
// files damaged in each way the writer can damage them (at the first element
// each kind of damage applies to).
//
//   dgnv7_fuzz_seeds <output directory>
#include <algorithm>
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "DgnV7/Damage.h"
#include "DgnV7/Examples.h"
#include "DgnV7/Writer.h"

namespace {

bool WriteFile(const std::string& path, const DgnV7::EncodedFile& file) {
  if (DgnV7::WriteBytes(path, file.bytes))
    return true;
  std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return false;
}

bool Write(const std::string& path, const DgnV7::FileDescription& description) {
  return WriteFile(path, DgnV7::Encode(description));
}

// The example file with `kind` applied to the first element after the
// design-file header group that takes it (nothing when none does); false
// when the file cannot be written.
bool WriteDamaged(const std::string& path, bool is3d, DgnV7::DamageKind kind) {
  const DgnV7::EncodedFile intact = DgnV7::Encode(DgnV7::ExampleFile(is3d));
  for (std::size_t index = DgnV7::kHeaderElementCount;
       index < intact.locations.size(); ++index) {
    DgnV7::EncodedFile file = intact;
    if (DgnV7::ApplyDamage(file, kind, index))
      return WriteFile(path, file);
  }
  return true;
}

// The example elements with two clipped attachments of "survey.dgn": the
// whole-run fuzz target writes each input beside a copy of itself under
// that name, so the file's own elements come back through the clips. One
// clip is a rectangle with a mask, the other an L (concave); both cross the
// example cells, chains, shapes and texts, and leave some wholly inside
// and some outside.
DgnV7::FileDescription ClippedSelfReferenceFile(bool is3d) {
  DgnV7::FileDescription file;
  file.is3d = is3d;
  for (DgnV7::ExampleKind& kind : DgnV7::ExampleElementKinds(is3d))
    if (!std::holds_alternative<DgnV7::ReferenceAttachmentPayload>(
            kind.element.payload))
      file.elements.push_back(std::move(kind.element));
  constexpr std::int32_t disconnect = DgnV7::kClipPointDisconnect;
  auto attach = [&](const char* logicalName, std::vector<DgnV7::Point2d> clip) {
    DgnV7::ElementDescription attachment = DgnV7::ReferenceAttachmentElement(
        "survey.dgn", file.elements.size() % 2 == 1);
    auto& payload =
        std::get<DgnV7::ReferenceAttachmentPayload>(attachment.payload);
    payload.logicalName = logicalName;
    payload.clipPoints = std::move(clip);
    file.elements.push_back(std::move(attachment));
  };
  attach("MASKED", {{0, 0},
                    {5000, 0},
                    {5000, 8000},
                    {0, 8000},
                    {0, 0},
                    {disconnect, disconnect},
                    {2500, 2500},
                    {4000, 2500},
                    {4000, 3500},
                    {2500, 3500}});
  attach("NOTCHED", {{-1000, -1000},
                     {9000, -1000},
                     {9000, 1000},
                     {3000, 1000},
                     {3000, 9000},
                     {-1000, 9000}});
  return file;
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output directory>\n", argv[0]);
    return 2;
  }
  std::string dir = argv[1];
  bool ok = Write(dir + "/site.dgn", DgnV7::SiteSampleFile());
  for (bool is3d : {false, true}) {
    std::string dimension = is3d ? "3d" : "2d";
    ok = Write(dir + "/all-" + dimension + ".dgn", DgnV7::ExampleFile(is3d)) &&
         ok;
    ok = Write(dir + "/clipped-self-" + dimension + ".dgn",
               ClippedSelfReferenceFile(is3d)) &&
         ok;
    int index = 0;
    for (DgnV7::ExampleKind& kind : DgnV7::ExampleElementKinds(is3d)) {
      DgnV7::FileDescription file;
      file.is3d = is3d;
      file.elements.push_back(std::move(kind.element));
      ok = Write(dir + "/kind-" + dimension + "-" + std::to_string(index++) +
                     ".dgn",
                 file) &&
           ok;
    }
    for (DgnV7::DamageKind kind : DgnV7::kAllDamageKinds) {
      std::string name = DgnV7::ToString(kind);
      std::replace(name.begin(), name.end(), ' ', '-');
      ok = WriteDamaged(dir + "/damaged-" + dimension + "-" + name + ".dgn",
                        is3d, kind) &&
           ok;
    }
  }
  return ok ? 0 : 1;
}
