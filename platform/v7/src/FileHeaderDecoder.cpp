/*
 * Fills file.header from the fixed-size block at the start of the file through one FieldReader.
 * The reader's ok() is not consulted, as the caller has already checked that the block is
 * complete.
 */
#include "DgnV7/FileHeader.h"
#include "DgnV7/RecordLayout.h"
#include "ElementStream.h"
#include "FieldReader.h"
#include "PayloadDecoder.h"

namespace DgnV7 {

namespace {

std::string UnitName(FieldReader& r, std::size_t at) {
  std::string name = r.FixedText(at, Layout::FileHeader::kUnitNameSize);
  while (!name.empty() && name.back() == ' ')
    name.pop_back();
  return name;
}

} // namespace

void DecodeFileHeader(DesignFile& file) {
  FieldReader r(ByteView{file.bytes.data(), kFileHeaderSize}, false);
  namespace L = Layout::FileHeader;
  FileHeader& h = file.header;
  h.is3d = (r.U8(L::kDimensionFlags) & 0x40) != 0;
  for (std::size_t i = 0; i < kViewCount; ++i) {
    h.views[i] = DecodeViewInfo(r, L::kViews + i * Layout::ViewInfo::kSize);
  }
  h.masterUnitsPerDesign = r.I32(L::kMasterUnitsPerDesign);
  h.subUnitsPerMaster = r.I32(L::kSubUnitsPerMaster);
  h.uorPerSubUnit = r.I32(L::kUorPerSubUnit);
  h.masterUnitName = UnitName(r, L::kMasterUnitName);
  h.subUnitName = UnitName(r, L::kSubUnitName);
  // The reader was built as 2D, before the dimension flag was known, so VaxPoint would leave out
  // z; the three doubles are read singly instead.
  h.globalOrigin = Point3d{r.Vax(L::kGlobalOrigin), r.Vax(L::kGlobalOrigin + 8),
                           r.Vax(L::kGlobalOrigin + 16)};
}

} // namespace DgnV7
