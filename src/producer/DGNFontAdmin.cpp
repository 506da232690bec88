//===- DGNFontAdmin.cpp - Where the platform finds fonts ------------------===//

#include "producer/DGNFontAdmin.h"

#include "model/DGNUtil.h"

#include "vesk/api/IOUtil.h"

namespace Vesk {

const UTF16String &ModuleBaseFolder() {
  static const UTF16String folder(IOUtil::ModuleBase("vesk_dgn_producer"));
  return folder;
}

// Read when the library loads, as the host's module folder is then settled.
static const UTF16String &moduleBaseAtLoad = ModuleBaseFolder();

DGNFontAdmin::~DGNFontAdmin() = default;

bool DGNFontAdmin::ReservedFlag() { return false; }

void DGNFontAdmin::_GetFontConfigurationFilePath(Bentley::WString &path) {
  DGNUtil::AppendFontFolder(moduleBaseAtLoad, path);
}

void DGNFontAdmin::_GetRscFontPaths(Bentley::WString &paths) {
  DGNUtil::AppendFontFolder(moduleBaseAtLoad, paths);
}

void DGNFontAdmin::_GetShxFontPaths(Bentley::WString &paths) {
  Bentley::WString fonts(moduleBaseAtLoad.ToWide());
  fonts += L"\\Fonts\\";
  DGNUtil::AppendFontFolder(moduleBaseAtLoad, paths);
  paths += L";";
  paths += fonts;
}

} // namespace Vesk
