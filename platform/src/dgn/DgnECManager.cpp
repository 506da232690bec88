#include "DgnPlatform/DgnECManager.h"

#include "DgnPlatform/DgnFile.h"

namespace Bentley {
namespace DgnPlatform {

DgnECManager& DgnECManager::GetManager() {
  static DgnECManager manager;
  return manager;
}

void DgnECManager::DiscoverSchemas(bvector<SchemaInfo>& infos, DgnFile& file, ECSchemaPersistence persistence,
                                   DgnECHostType hostTypes) const {
  infos.clear();
  const standin::DesignFileDataPtr& data = file.GetStoreData();
  if (data == nullptr)
    return;
  for (const standin::SchemaRecord& schema : data->schemas) {
    auto stored = static_cast<ECSchemaPersistence>(schema.persistence);
    if (persistence != ECSchemaPersistence::Any && stored != persistence)
      continue;
    if ((schema.hostTypes & static_cast<UInt32>(hostTypes)) == 0)
      continue;
    infos.emplace_back(ECObjects::SchemaKey{schema.name, schema.versionMajor, schema.versionMinor}, stored,
                       schema.hostTypes);
  }
}

}  // namespace DgnPlatform
}  // namespace Bentley
