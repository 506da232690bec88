//===- DGNFileQueryResult.h - The answer to the host's file query ---------===//
#ifndef VESK_DGN_PRODUCER_DGNFILEQUERYRESULT_H
#define VESK_DGN_PRODUCER_DGNFILEQUERYRESULT_H

#include "vesk/api/Strings.h"
#include "vesk/api/interfaces/FileQueryResult.h"

#include "DgnPlatform/DgnFile.h"

namespace Vesk {

/// Whether the file could be read, its version text and whether it yields an
/// assembly. Unfilled, it answers not readable, no assembly and
/// "Unknown Version"; every answer is specified.
class DGNFileQueryResult : public FileQueryResult {
public:
  DGNFileQueryResult() = default;
  ~DGNFileQueryResult() override;

  IsValueSpecifiedEnum IsReadable(bool &value) const override;
  IsValueSpecifiedEnum IsAssembly(bool &value) const override;
  IsValueSpecifiedEnum FileVersion(UTF16String &value) const override;

  /// Fills the result from an opened file; a null file changes nothing.
  void Fill(Bentley::DgnPlatform::DgnFilePtr file);

private:
  bool readable = false;
  bool assembly = false;
  UTF16String version = UTF16String("Unknown Version");
};

} // namespace Vesk

#endif // VESK_DGN_PRODUCER_DGNFILEQUERYRESULT_H
