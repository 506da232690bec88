//===- LocaleHelper.cpp - Scoped thread locale ----------------------------===//

#include "vesk/api/LocaleHelper.h"

#include <clocale>
#include <cstdint>
#include <string>

#if !defined(_WIN32)
#include <locale.h>
#endif

namespace Vesk {

#if defined(_WIN32)

LocaleHelper::LocaleHelper(const UTF8String &localeName) {
  if (localeName.IsEmpty())
    return;
  // Make setlocale act on this thread only, and remember what to restore.
  int previousMode = _configthreadlocale(_ENABLE_PER_THREAD_LOCALE);
  const char *current = std::setlocale(LC_ALL, nullptr);
  std::string saved = current ? current : "C";
  if (!std::setlocale(LC_ALL, localeName.c_str())) {
    _configthreadlocale(previousMode);
    return;
  }
  previous = new std::string(saved);
  installed =
      reinterpret_cast<void *>(static_cast<std::intptr_t>(previousMode));
  active = true;
}

LocaleHelper::~LocaleHelper() {
  if (!active)
    return;
  auto *saved = static_cast<std::string *>(previous);
  std::setlocale(LC_ALL, saved->c_str());
  delete saved;
  _configthreadlocale(
      static_cast<int>(reinterpret_cast<std::intptr_t>(installed)));
}

#else

LocaleHelper::LocaleHelper(const UTF8String &localeName) {
  if (localeName.IsEmpty())
    return;
  locale_t locale = newlocale(LC_ALL_MASK, localeName.c_str(),
                              static_cast<locale_t>(nullptr));
  if (!locale)
    return;
  installed = locale;
  previous = uselocale(locale);
  active = true;
}

LocaleHelper::~LocaleHelper() {
  if (!active)
    return;
  uselocale(static_cast<locale_t>(previous));
  freelocale(static_cast<locale_t>(installed));
}

#endif

} // namespace Vesk
