// DgnDocument: a design file's document, the thing a DgnFile is opened from.
#pragma once

#include "Bentley/RefCounted.h"
#include "Bentley/WString.h"
#include "DgnPlatform/DgnPlatform.h"

#include <memory>

// The platform's own stored form of a design file (registered in memory for
// tests), which a document refers to and never shows.
namespace standin {
struct DesignFileData;
using DesignFileDataPtr = std::shared_ptr<const DesignFileData>;
} // namespace standin

namespace Bentley {
namespace DgnPlatform {

class DGNPLATFORM_EXPORT DgnDocument : public RefCounted<IRefCounted> {
public:
  /// The document for a local file path. A path registered in memory gives a
  /// document on that design file, and null when that file is registered as
  /// having no document; an empty (or null) path gives null; any other path
  /// gives a document whose load goes to disk.
  static DgnDocumentPtr CreateForLocalFile(WCharCP fileName);
  static DgnDocumentPtr CreateForLocalFile(const WString& fileName) {
    return CreateForLocalFile(fileName.c_str());
  }

  const WString& GetFileName() const { return m_fileName; }
  /// The design file registered for the path when the document was made, or
  /// null (the load then reads from disk).
  const standin::DesignFileDataPtr& GetRegisteredData() const {
    return m_registered;
  }

private:
  DgnDocument(WString fileName, standin::DesignFileDataPtr registered)
      : m_fileName(std::move(fileName)), m_registered(std::move(registered)) {}

  WString m_fileName;
  standin::DesignFileDataPtr m_registered;
};

} // namespace DgnPlatform
} // namespace Bentley
