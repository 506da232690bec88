//===- vesk/api/LocaleHelper.h - Scoped thread locale ---------------------===//
//
// A LocaleHelper sets the calling thread's locale to the named one for its
// lifetime and restores the previous one when destroyed. An empty name, and
// a name the producer does not know, change nothing: the helper is then only a
// scope marker. (The StringUtil formatting is in the "C" locale anyway.)
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_LOCALEHELPER_H
#define VESK_API_LOCALEHELPER_H

#include "vesk/Export.h"
#include "vesk/api/Strings.h"

namespace Vesk {

class VESK_API_EXPORT LocaleHelper {
public:
  explicit LocaleHelper(const UTF8String &localeName);
  explicit LocaleHelper(const char *localeName)
      : LocaleHelper(UTF8String(localeName)) {}
  LocaleHelper(const LocaleHelper &) = delete;
  LocaleHelper &operator=(const LocaleHelper &) = delete;
  ~LocaleHelper();

  /// Whether the helper changed the thread's locale.
  bool IsActive() const { return active; }

private:
  void *previous = nullptr;
  void *installed = nullptr;
  bool active = false;
};

} // namespace Vesk

#endif // VESK_API_LOCALEHELPER_H
