//===- vesk/api/interfaces/FileQueryResult.h - What a file query found ----===//
//
// Standalone (not an IObject). Slots: 0 destructor, 1 IsReadable,
// 2 IsAssembly, 3 FileVersion, 4 FutureFileVersion. Each getter is not
// specified by default.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_INTERFACES_FILEQUERYRESULT_H
#define VESK_API_INTERFACES_FILEQUERYRESULT_H

#include "vesk/Export.h"
#include "vesk/api/Enums.h"
#include "vesk/api/Strings.h"

namespace Vesk {

class VESK_API_EXPORT FileQueryResult {
public:
  FileQueryResult() = default;
  virtual ~FileQueryResult();

  /// Whether the file could be read.
  virtual IsValueSpecifiedEnum IsReadable(bool &readable) const;
  /// Whether the file yields an assembly.
  virtual IsValueSpecifiedEnum IsAssembly(bool &assembly) const;
  /// The file format's version text.
  virtual IsValueSpecifiedEnum FileVersion(UTF16String &version) const;
  /// The version text of a format newer than the reader knows.
  virtual IsValueSpecifiedEnum FutureFileVersion(UTF16String &version) const;
};

} // namespace Vesk

#endif // VESK_API_INTERFACES_FILEQUERYRESULT_H
