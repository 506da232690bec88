//===- vesk/api/Util.h - Utilities of the host library --------------------===//
#ifndef VESK_API_UTIL_H
#define VESK_API_UTIL_H

#include "vesk/Export.h"
#include "vesk/api/Enums.h"
#include "vesk/api/Exceptions.h"
#include "vesk/api/IOUtil.h"
#include "vesk/api/LocaleHelper.h"
#include "vesk/api/NumericConverter.h"
#include "vesk/api/ObjectIdUtil.h"
#include "vesk/api/StringUtil.h"
#include "vesk/api/Strings.h"

namespace Vesk {

class EventManager;

class VESK_API_EXPORT Util {
public:
  Util() = delete;

  /// Reports one file warning: a FileWarningEvent with reporter \p role,
  /// severity Warning, the file text \p file and \p code, given to
  /// \p events->AddEvent. A null manager reports nothing.
  static void AddFileException(const EventManager *events,
                               ComponentRoleEnum role, const UTF16String &file,
                               FileException::FileErrorCodeEnum code);
};

} // namespace Vesk

#endif // VESK_API_UTIL_H
