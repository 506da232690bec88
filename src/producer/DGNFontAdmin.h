//===- DGNFontAdmin.h - Where the platform finds fonts --------------------===//
//
// Fonts lie in the folders "\DGNFonts\" and "\Fonts\" of the library's own
// folder. The library's folder is read from the host once, when the library
// loads.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_PRODUCER_DGNFONTADMIN_H
#define VESK_DGN_PRODUCER_DGNFONTADMIN_H

#include "vesk/api/Strings.h"

#include "DgnPlatform/DgnPlatformLib.h"

namespace Vesk {

/// The folder of the loaded producer library, without a trailing separator.
const UTF16String &ModuleBaseFolder();

class DGNFontAdmin
    : public Bentley::DgnPlatform::DgnPlatformLib::Host::FontAdmin {
public:
  DGNFontAdmin() = default;
  ~DGNFontAdmin() override;

  bool ReservedFlag() override;
  /// The library's folder followed by "\DGNFonts\".
  void _GetFontConfigurationFilePath(Bentley::WString &path) override;
  /// The library's folder followed by "\DGNFonts\".
  void _GetRscFontPaths(Bentley::WString &paths) override;
  /// "\DGNFonts\" and then "\Fonts\" of the library's folder, separated by
  /// ";".
  void _GetShxFontPaths(Bentley::WString &paths) override;
};

} // namespace Vesk

#endif // VESK_DGN_PRODUCER_DGNFONTADMIN_H
