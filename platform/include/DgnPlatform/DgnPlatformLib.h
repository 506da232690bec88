// DgnPlatformLib: initialising the platform with the application's host, and
// the host with its administrators.
//
// The application derives its host from `DgnPlatformLib::Host` and hands it
// to `DgnPlatformLib::Initialize`. The platform asks the host for an
// administrator every time it needs one, through `_SupplyFontAdmin` and
// `_SupplySolidsKernelAdmin` (it keeps no copy), so the host may answer a
// function-local static.
//
// Every base here has a constexpr default constructor and no member that needs
// construction code, so a static host object of a derived class is
// constant-initialised.
//
// Slot numbers: the comments give the slot of each operation the producer
// overrides, counting the destructor as one slot. Only their relative order is
// kept; the slots in between (other administrators the producer never
// replaces) are not declared.
#pragma once

#include "Bentley/Bentley.h"
#include "Bentley/WString.h"
#include "DgnPlatform/SolidKernel.h"

namespace Bentley {
namespace DgnPlatform {

/// The most basic host: what every platform library asks of its application.
class DGNPLATFORM_EXPORT DgnHost {
public:
  constexpr DgnHost() noexcept = default;
  DgnHost(const DgnHost&) = delete;
  DgnHost& operator=(const DgnHost&) = delete;
  /// Slot 6.
  virtual ~DgnHost();
};

/// The host of the file-reading library.
class DGNPLATFORM_EXPORT DgnFileIOLib {
public:
  class DGNPLATFORM_EXPORT Host : public DgnHost {
  public:
    constexpr Host() noexcept = default;
  };
};

class DGNPLATFORM_EXPORT DgnPlatformLib {
public:
  class DGNPLATFORM_EXPORT Host : public DgnFileIOLib::Host {
  public:
    /// Fonts: where the platform finds its font configuration and font files.
    /// The platform reads the three paths when it is initialised (see
    /// `DgnPlatformLib::Initialize`); it never reads font files itself.
    class DGNPLATFORM_EXPORT FontAdmin {
    public:
      constexpr FontAdmin() noexcept = default;
      FontAdmin(const FontAdmin&) = delete;
      FontAdmin& operator=(const FontAdmin&) = delete;
      /// Slot 0.
      virtual ~FontAdmin();
      /// Slot 3: a reserved flag; the default answers true. The platform
      /// reads it at initialisation and keeps it in its font configuration;
      /// nothing depends on it.
      virtual bool ReservedFlag() { return true; }
      /// Slot 4: the font configuration file path; the default is empty.
      virtual void _GetFontConfigurationFilePath(WString& path) {
        path.clear();
      }
      /// Slot 5: the folders of resource fonts; the default is empty.
      virtual void _GetRscFontPaths(WString& paths) { paths.clear(); }
      /// Slot 6: the folders of SHX fonts, separated by ";"; the default is
      /// empty.
      virtual void _GetShxFontPaths(WString& paths) { paths.clear(); }
      /// The folders of TrueType fonts; the default is empty.
      virtual void _GetTrueTypeFontPaths(WString& paths) { paths.clear(); }
      /// Scale of superscript text relative to its run; default 0.5.
      virtual double _GetSuperscriptScaleFactor() { return 0.5; }
      /// Scale of subscript text relative to its run; default 0.5.
      virtual double _GetSubscriptScaleFactor() { return 0.5; }
      /// Scale of stacked fraction text; default 0.5.
      virtual double _GetFractionScaleFactor() { return 0.5; }
      /// Told when a font named by an element is missing; default nothing.
      virtual void _OnMissingFont(const WString& fontName) { (void)fontName; }
    };

    /// Solids: restoring kernel bodies from the bytes stored in elements.
    class DGNPLATFORM_EXPORT SolidsKernelAdmin {
    public:
      constexpr SolidsKernelAdmin() noexcept = default;
      SolidsKernelAdmin(const SolidsKernelAdmin&) = delete;
      SolidsKernelAdmin& operator=(const SolidsKernelAdmin&) = delete;
      /// Slot 0.
      virtual ~SolidsKernelAdmin();
      /// Slot 8: sets `attachments` to a new face-material record (the default
      /// leaves it null) and returns it. The platform never calls it for the
      /// system's elements.
      virtual IFaceMaterialAttachmentsPtr
      CreateFaceMaterialAttachments(IFaceMaterialAttachmentsPtr& attachments) {
        return attachments;
      }
      /// Slot 28: turns a solid's kernel bytes into an entity.
      ///
      /// The platform calls it with the bytes and size stored in a B-rep
      /// element, its kernel kind (as stored; the producer reads 1 as a Zeph
      /// body and anything else as Parasolid) and its entity transform. When
      /// `entity` already holds an object (`IBRepQuery::GetBRepDataEntity`
      /// passes the caller's entity), the admin fills that object; when it is
      /// null (graphics output), the admin allocates one. The default refuses
      /// with ERROR.
      virtual BentleyStatus
      RestoreEntityFromMemory(ISolidKernelEntityPtr& entity, const Byte* data,
                              UInt32 size, UInt32 kind,
                              const Transform& transform) {
        (void)entity, (void)data, (void)size, (void)kind, (void)transform;
        return ERROR;
      }
    };

    constexpr Host() noexcept = default;

    /// Slot 9: the font administrator. The default answers a platform-owned
    /// administrator with every default.
    virtual FontAdmin& _SupplyFontAdmin();
    /// Slot 19: the solids administrator. The default answers a platform-owned
    /// administrator that refuses every restore.
    virtual SolidsKernelAdmin& _SupplySolidsKernelAdmin();

    /// What the platform calls when it needs an administrator: the host's
    /// `_Supply...` answer, asked anew each time.
    FontAdmin& GetFontAdmin() { return _SupplyFontAdmin(); }
    SolidsKernelAdmin& GetSolidsKernelAdmin() {
      return _SupplySolidsKernelAdmin();
    }
  };

  /// Initialises the platform with the application's host.
  ///
  /// May be called any number of times: the first call installs `host`; a
  /// later call with the same host keeps it; a later call with another host
  /// replaces the installed one when `replaceHost` is true and keeps the first
  /// otherwise. With `readFontConfiguration` true the platform asks the
  /// (installed) host's font administrator for its reserved flag and three
  /// font paths and keeps them. Answers
  /// SUCCESS. The platform is never terminated.
  static BentleyStatus Initialize(Host& host, bool readFontConfiguration,
                                  bool replaceHost);
  /// True once Initialize has been called.
  static bool IsInitialized();
  /// The installed host, or null before Initialize.
  static Host* QueryHost();
  /// The installed host, or a platform-owned default host before Initialize.
  static Host& GetHost();
};

} // namespace DgnPlatform
} // namespace Bentley
