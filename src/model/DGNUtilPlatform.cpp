//===- DGNUtilPlatform.cpp - The platform host and handler texts ----------===//

#include "model/DGNUtil.h"

#include "producer/DGNAppHost.h"

#include "DgnPlatform/DgnPlatformLib.h"
#include "DgnPlatform/Handler.h"

#include <cstring>
#include <string>
#include <unordered_map>

using namespace Bentley::DgnPlatform;

namespace Vesk {

void DGNUtil::InitializeDgnPlatform() {
  DgnPlatformLib::Initialize(DGNAppHost::Instance(), true, true);
}

namespace {

/// The most distinct descriptions kept converted; a file with more starts
/// the cache afresh.
constexpr std::size_t kMaxConvertedDescriptions = 256;

/// \p description as the host's text, converted once per distinct text
/// (the copies share it): a model holds few distinct descriptions.
const UTF16String &converted(const Bentley::WString &description) {
  thread_local std::unordered_map<std::wstring, UTF16String> texts;
  auto found = texts.find(description);
  if (found != texts.end())
    return found->second;
  if (texts.size() >= kMaxConvertedDescriptions)
    texts.clear();
  return texts.emplace(description, UTF16String(std::wstring(description)))
      .first->second;
}

} // namespace

DgnFile *DGNUtil::ElementFile(const ElementHandle &element) {
  DgnModel *model = element.GetDgnModelP();
  return model ? model->GetDgnFileP() : nullptr;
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
    out = converted(description);
}

bool DGNUtil::SharedCellOverridesFirstFlag(const ElementHandle &element) {
  const auto *query =
      dynamic_cast<const ISharedCellQuery *>(element.GetHandler());
  if (!query)
    return false;
  const SCOverride *overrides = query->GetSharedCellOverrides(element);
  if (!overrides)
    return false;
  unsigned char firstByte = 0;
  std::memcpy(&firstByte, overrides, 1);
  return (firstByte & 0x1) != 0;
}

void DGNUtil::AppendFontFolder(const UTF16String &folder,
                               Bentley::WString &out) {
  out = Bentley::WString(folder.ToWide());
  out += L"\\DGNFonts\\";
}

} // namespace Vesk
