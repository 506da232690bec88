//===- vesk/api/IOUtil.h - Module folders and file paths ------------------===//
#ifndef VESK_API_IOUTIL_H
#define VESK_API_IOUTIL_H

#include "vesk/Export.h"
#include "vesk/api/Strings.h"

namespace Vesk {

class VESK_API_EXPORT IOUtil {
public:
  IOUtil() = delete;

  /// The folder, in UTF-8 and without a trailing separator, of the loaded
  /// module \p moduleName: the bare name ("vesk_dgn_producer"), and also
  /// its file name ("libvesk_dgn_producer.so", "vesk_dgn_producer.dll").
  /// Linux looks through the loaded objects (dl_iterate_phdr, with dladdr
  /// for this library itself when the name is empty); Windows asks
  /// GetModuleHandleW and GetModuleFileNameW. A module that is not loaded
  /// gives "".
  ///
  /// While an override is set, every name answers the override instead.
  static UTF8String ModuleBase(const UTF8String &moduleName);
  /// Makes ModuleBase answer \p folder (process-wide; for tests).
  static void SetModuleBaseOverride(const UTF8String &folder);
  static void ClearModuleBaseOverride();

  /// \p folder and \p name joined with one "\", unless \p folder is empty
  /// (then \p name alone) or already ends with "\" or "/".
  static UTF16String AppendFilePath(const UTF16String &folder,
                                    const UTF16String &name);
  static UTF8String AppendFilePath(const UTF8String &folder,
                                   const UTF8String &name);
};

} // namespace Vesk

#endif // VESK_API_IOUTIL_H
