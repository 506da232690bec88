//===- DGNFileQueryResult.cpp - The answer to the host's file query -------===//

#include "producer/DGNFileQueryResult.h"

#include "model/DGNUtil.h"

#include "vesk/api/StringUtil.h"

namespace Vesk {

DGNFileQueryResult::~DGNFileQueryResult() = default;

// Answers Specified even before Fill has run; the value is then the default, false.
IsValueSpecifiedEnum DGNFileQueryResult::IsReadable(bool &value) const {
  value = readable;
  return IsValueSpecifiedEnum::Specified;
}

IsValueSpecifiedEnum DGNFileQueryResult::IsAssembly(bool &value) const {
  value = assembly;
  return IsValueSpecifiedEnum::Specified;
}

IsValueSpecifiedEnum DGNFileQueryResult::FileVersion(UTF16String &value) const {
  value = version;
  return IsValueSpecifiedEnum::Specified;
}

void DGNFileQueryResult::Fill(Bentley::DgnPlatform::DgnFilePtr file) {
  if (file.IsNull())
    return;
  // Set before the version is read, so a file whose version query fails still counts as readable
  // and keeps the default version text.
  readable = true;

  int format = -1;
  int major = 0;
  int minor = 0;
  // Zero means success. Major 8 and minor 11 give "DGN V8.11"; the format is fetched but does not
  // enter the text.
  if (file->GetVersion(format, major, minor) == 0)
    version =
        UTF16String(UTF8String("DGN V") + StringUtil::FromInt(major, "%d") +
                    "." + StringUtil::FromInt(minor, "%d"));

  assembly = DGNUtil::FileHasAssemblyContent(file);
}

} // namespace Vesk
