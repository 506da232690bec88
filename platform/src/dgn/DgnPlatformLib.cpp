/*
 * Keeps one process-wide host and the last font configuration read from it, both guarded by a
 * single mutex. Initialize installs the host and may read its fonts. The query functions return
 * the host pointer, or copies of the fonts and their version, taken under the lock. Until a host
 * is installed, GetHost hands out a default one while QueryHost returns null.
 */
#include "DgnPlatform/DgnPlatformLib.h"
#include "DgnPlatformStandIn/FontConfiguration.h"

#include <mutex>

namespace Bentley {
namespace DgnPlatform {
namespace {

struct PlatformState {
  std::mutex mutex;
  DgnPlatformLib::Host* host = nullptr;
  standin::FontConfiguration fonts;
  std::uint64_t fontsVersion = 0; ///< Counts the readings of `fonts`.
};

// A function-local static, created on first use and initialized once even when several threads
// arrive together.
PlatformState& State() {
  static PlatformState state;
  return state;
}

DgnPlatformLib::Host& DefaultHost() {
  static DgnPlatformLib::Host host;
  return host;
}

standin::FontConfiguration ReadFontConfiguration(DgnPlatformLib::Host& host) {
  DgnPlatformLib::Host::FontAdmin& admin = host.GetFontAdmin();
  standin::FontConfiguration fonts;
  fonts.read = true;
  fonts.reservedFlag = admin.ReservedFlag();
  admin._GetFontConfigurationFilePath(fonts.configurationFilePath);
  admin._GetRscFontPaths(fonts.rscFontPaths);
  admin._GetShxFontPaths(fonts.shxFontPaths);
  return fonts;
}

} // namespace

DgnHost::~DgnHost() = default;
DgnPlatformLib::Host::FontAdmin::~FontAdmin() = default;
DgnPlatformLib::Host::SolidsKernelAdmin::~SolidsKernelAdmin() = default;

// Hosts that do not override this share one administrator.
DgnPlatformLib::Host::FontAdmin& DgnPlatformLib::Host::_SupplyFontAdmin() {
  static FontAdmin admin;
  return admin;
}

DgnPlatformLib::Host::SolidsKernelAdmin&
DgnPlatformLib::Host::_SupplySolidsKernelAdmin() {
  static SolidsKernelAdmin admin;
  return admin;
}

BentleyStatus DgnPlatformLib::Initialize(Host& host, bool readFontConfiguration,
                                         bool replaceHost) {
  PlatformState& state = State();
  Host* installed;
  {
    std::lock_guard<std::mutex> lock(state.mutex);
    // The first host stays unless replacement is asked for, so `installed` may differ from `host`,
    // and the fonts are read from `installed`. The host is kept by pointer and must outlive its
    // use.
    if (state.host == nullptr || replaceHost)
      state.host = &host;
    installed = state.host;
  }
  if (readFontConfiguration) {
    // The administrator is asked outside the lock: a host may do anything in it.
    standin::FontConfiguration fonts = ReadFontConfiguration(*installed);
    // Fonts and version change under the same lock. Taking the mutex only now lets the
    // administrator call QueryHost, which locks it too.
    std::lock_guard<std::mutex> lock(state.mutex);
    state.fonts = std::move(fonts);
    ++state.fontsVersion;
  }
  return SUCCESS;
}

bool DgnPlatformLib::IsInitialized() { return QueryHost() != nullptr; }

DgnPlatformLib::Host* DgnPlatformLib::QueryHost() {
  PlatformState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  return state.host;
}

DgnPlatformLib::Host& DgnPlatformLib::GetHost() {
  Host* host = QueryHost();
  return host != nullptr ? *host : DefaultHost();
}

} // namespace DgnPlatform
} // namespace Bentley

namespace standin {

// Returns a copy, made before the lock is released, so a later reading cannot change it.
FontConfiguration GetFontConfiguration() {
  auto& state = Bentley::DgnPlatform::State();
  std::lock_guard<std::mutex> lock(state.mutex);
  return state.fonts;
}

std::uint64_t FontConfigurationVersion() {
  auto& state = Bentley::DgnPlatform::State();
  std::lock_guard<std::mutex> lock(state.mutex);
  return state.fontsVersion;
}

} // namespace standin
