// What the platform read from the font administrator
// (DgnPlatformLib::Host::FontAdmin) at its last initialisation with
// `readFontConfiguration` (DgnPlatform/DgnPlatformLib.h); the text glyphs
// search these folders for a font (TextGlyphs.h).
#pragma once

#include <cstdint>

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

/// How many times an initialisation has read the font configuration: while
/// it stays the same, so does GetFontConfiguration's answer, and a reader
/// need not copy it again to compare.
DGNPLATFORM_EXPORT std::uint64_t FontConfigurationVersion();

} // namespace standin
