//===- Util.cpp - File warnings -------------------------------------------===//

#include "vesk/api/Util.h"

#include "vesk/api/EventManager.h"
#include "vesk/api/Events.h"

namespace Vesk {

void Util::AddFileException(const EventManager *events, ComponentRoleEnum role,
                            const UTF16String &file,
                            FileException::FileErrorCodeEnum code) {
  if (!events)
    return;
  FileWarningEvent warning(role, file, code);
  events->AddEvent(&warning);
}

} // namespace Vesk
