#include "DgnV7/FileHeader.h"
#include "ElementStream.h"
#include "FieldReader.h"
#include "PayloadDecoder.h"

namespace DgnV7 {

namespace {

constexpr std::size_t kFirstViewAt = 46;
constexpr std::size_t kViewInfoSize = 118;

std::string UnitName(FieldReader& r, std::size_t at) {
  std::string name = r.FixedText(at, 2);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

}  // namespace

void DecodeFileHeader(DesignFile& file) {
  FieldReader r(ByteView{file.bytes.data(), kFileHeaderSize}, false);
  FileHeader& h = file.header;
  h.is3d = (r.U8(1214) & 0x40) != 0;
  for (std::size_t i = 0; i < kViewCount; ++i) {
    h.views[i] = DecodeViewInfo(r, kFirstViewAt + i * kViewInfoSize);
  }
  h.masterUnitsPerDesign = r.I32(1108);
  h.subUnitsPerMaster = r.I32(1112);
  h.uorPerSubUnit = r.I32(1116);
  h.masterUnitName = UnitName(r, 1120);
  h.subUnitName = UnitName(r, 1122);
  h.globalOrigin = Point3d{r.Vax(1240), r.Vax(1248), r.Vax(1256)};
}

}  // namespace DgnV7
