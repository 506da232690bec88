// What the platform read from the font administrator
// (DgnPlatformLib::Host::FontAdmin) at its last initialisation with
// `readFontConfiguration` (DgnPlatform/DgnPlatformLib.h); the text glyphs
// search these folders for a font (TextGlyphs.h).
#pragma once

#include "Bentley/WString.h"
#include "DgnPlatform/DgnPlatformLib.h"

namespace standin {

/// What the platform read from the font administrator at its last
/// initialisation with `readFontConfiguration`.
struct FontConfiguration {
  bool read = false; ///< False until an initialisation has read it.
  bool reservedFlag = true;
  Bentley::WString configurationFilePath;
  Bentley::WString rscFontPaths;
  Bentley::WString shxFontPaths;
};

DGNPLATFORM_EXPORT FontConfiguration GetFontConfiguration();

} // namespace standin
