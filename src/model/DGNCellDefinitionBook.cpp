//===- DGNCellDefinitionBook.cpp - What a run remembers of cell definitions ===//

#include "model/DGNCellDefinitionBook.h"

#include "vesk/api/StringUtil.h"

#include "DgnPlatform/DgnModel.h"

using namespace Bentley::DgnPlatform;

namespace Vesk {

namespace {

UTF16String nativePath(const DgnFile &file) {
  return StringUtil::WindowsStyleNativePath(
      UTF16String(file.GetFileName().ToUtf16()));
}

} // namespace

DefinitionKey DefinitionKeyOf(const ElementHandle &definition) {
  DgnModel *model = definition.GetDgnModelP();
  const DgnFile *file = model ? model->GetDgnFileP() : nullptr;
  return DefinitionKey(file, definition.GetElementId());
}

bool DGNCellDefinitionBook::BeginWalk(const DefinitionKey &key) {
  if (beingWalked.size() >= kMaxWalkDepth)
    return false;
  return beingWalked.insert(key).second;
}

void DGNCellDefinitionBook::EndWalk(const DefinitionKey &key) {
  beingWalked.erase(key);
}

std::optional<bool>
DGNCellDefinitionBook::HoldsDimension(const DefinitionKey &key) const {
  auto found = dimensionAnswers.find(key);
  if (found == dimensionAnswers.end())
    return std::nullopt;
  return found->second;
}

void DGNCellDefinitionBook::RecordHoldsDimension(const DefinitionKey &key,
                                                 bool holds) {
  dimensionAnswers[key] = holds;
}

void DGNCellDefinitionBook::RecordDefinitionFile(const UTF8String &definitionId,
                                                 DgnFile *file) {
  definitionFiles[definitionId] = file;
}

bool DGNCellDefinitionBook::MadeFromOtherFile(const UTF8String &definitionId,
                                              DgnFile *file) const {
  auto found = definitionFiles.find(definitionId);
  if (found == definitionFiles.end() || found->second == file)
    return false;
  if (!found->second || !file)
    return true;
  return nativePath(*found->second) != nativePath(*file);
}

void DGNCellDefinitionBook::Clear() {
  beingWalked.clear();
  dimensionAnswers.clear();
  definitionFiles.clear();
}

} // namespace Vesk
