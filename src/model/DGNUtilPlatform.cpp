//===- DGNUtilPlatform.cpp - The platform host and handler texts ----------===//

#include "model/DGNUtil.h"

#include "producer/DGNAppHost.h"

#include "DgnPlatform/DgnPlatformLib.h"
#include "DgnPlatform/Handler.h"

#include <cstring>

using namespace Bentley::DgnPlatform;

namespace Vesk {

void DGNUtil::InitializeDgnPlatform() {
  DgnPlatformLib::Initialize(DGNAppHost::Instance(), true, true);
}

void DGNUtil::GetHandlerDescription(const ElementHandle &element,
                                    UTF16String &out) {
  Handler *handler = element.GetHandler();
  if (!handler)
    return;
  Bentley::WString description;
  handler->GetDescription(element, description, 10000);
  if (description.size() > 10000)
    description.resize(10000);
  if (!description.empty())
    out = UTF16String(std::wstring(description));
}

bool DGNUtil::SharedCellOverridesFirstFlag(const ElementHandle &element) {
  const auto *query = dynamic_cast<const ISharedCellQuery *>(element.GetHandler());
  if (!query)
    return false;
  const SCOverride *overrides = query->GetSharedCellOverrides(element);
  if (!overrides)
    return false;
  unsigned char firstByte = 0;
  std::memcpy(&firstByte, overrides, 1);
  return (firstByte & 0x1) != 0;
}

void DGNUtil::AppendFontFolder(const UTF16String &folder, Bentley::WString &out) {
  out = Bentley::WString(folder.ToWide());
  out += L"\\DGNFonts\\";
}

} // namespace Vesk
