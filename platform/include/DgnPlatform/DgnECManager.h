// DgnECManager: the EC schemas (and, with the element property module, the
// EC instances) of a design file.
//
// Schema discovery answers the schemas the design file stores
// (standin::DesignFileData::schemas), in stored order, filtered by
// persistence and by the kinds of object their instances attach to:
//   persistence  Any (0) every schema, Stored (1) schemas stored in the file,
//                Referenced (2) schemas the file only refers to;
//   host types   a bit set of DgnECHostType; a schema is answered when its
//                host types share a bit with the request (all bits: any).
#pragma once

#include "Bentley/bvector.h"
#include "DgnPlatform/DgnPlatform.h"
#include "ECObjects/SchemaKey.h"

namespace Bentley {
namespace DgnPlatform {

/// Where a schema lives.
enum class ECSchemaPersistence : int {
  Any = 0,
  Stored = 1,
  Referenced = 2,
};

/// The kinds of object EC instances attach to (bits).
enum DgnECHostType : UInt32 {
  DgnECHostType_None = 0,
  DgnECHostType_File = 1u << 0,
  DgnECHostType_Model = 1u << 1,
  DgnECHostType_Element = 1u << 2,
  DgnECHostType_All = 0xFFFFFFFFu,
};

/// One discovered schema.
class DGNPLATFORM_EXPORT SchemaInfo {
 public:
  SchemaInfo(ECObjects::SchemaKey key, ECSchemaPersistence persistence, UInt32 hostTypes)
      : m_key(std::move(key)), m_persistence(persistence), m_hostTypes(hostTypes) {}
  const ECObjects::SchemaKey& GetSchemaKey() const { return m_key; }
  ECSchemaPersistence GetPersistence() const { return m_persistence; }
  UInt32 GetHostTypes() const { return m_hostTypes; }

 private:
  ECObjects::SchemaKey m_key;
  ECSchemaPersistence m_persistence;
  UInt32 m_hostTypes;
};

class DGNPLATFORM_EXPORT DgnECManager {
 public:
  /// The process-wide manager.
  static DgnECManager& GetManager();

  /// Replaces `infos` with the schemas of `file` that match (see the header
  /// comment). A file that is not loaded has none.
  void DiscoverSchemas(bvector<SchemaInfo>& infos, DgnFile& file, ECSchemaPersistence persistence,
                       DgnECHostType hostTypes) const;

 private:
  DgnECManager() = default;
};

}  // namespace DgnPlatform
}  // namespace Bentley
