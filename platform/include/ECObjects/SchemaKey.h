// SchemaKey: the name and version that identify an EC schema.
#pragma once

#include "Bentley/WString.h"

namespace ECObjects {

struct SchemaKey {
  Bentley::WString m_schemaName;
  Bentley::UInt32 m_versionMajor = 1;
  Bentley::UInt32 m_versionMinor = 0;

  const Bentley::WString& GetName() const { return m_schemaName; }
  Bentley::UInt32 GetVersionMajor() const { return m_versionMajor; }
  Bentley::UInt32 GetVersionMinor() const { return m_versionMinor; }
};

} // namespace ECObjects
