// IECTypeAdapter: turns a value into the text a user reads; the context says
// which property of which instance the value belongs to.
//
// DgnPlatform supplies the adapters and contexts (DgnPlatform/DgnECTypeAdapter.h).
#pragma once

#include "Bentley/WString.h"
#include "ECObjects/ECObjects.h"

namespace ECObjects {

class DGNPLATFORM_EXPORT IECTypeAdapterContext
    : public Bentley::RefCounted<Bentley::IRefCounted> {
public:
  ~IECTypeAdapterContext() override;
  /// The property the value belongs to.
  virtual const ECProperty& GetProperty() const = 0;
  /// The instance the value belongs to.
  virtual const IECInstance& GetInstance() const = 0;
};

class DGNPLATFORM_EXPORT IECTypeAdapter {
public:
  virtual ~IECTypeAdapter();
  /// Writes the display text of `value` into `text`; false (text empty) when
  /// the value has none. `formatter` may give formatting options; null
  /// formats with the defaults.
  virtual bool
  ConvertToString(Bentley::WString& text, const ECValue& value,
                  const IECTypeAdapterContext& context,
                  const IECInstance* formatter = nullptr) const = 0;
};

} // namespace ECObjects
