//===- DGNCurveCivilSchemas.cpp - Whether a file is a civil file ----------===//
//
// A file is a civil file when one of the EC schemas stored in it, for any
// host type, has a name that contains (case-insensitively) one of the civil
// model schema names, tested in this order. Only the merged curves of civil
// files collect the properties of their source elements.
//
//===----------------------------------------------------------------------===//

#include "geometry/DGNCurve.h"

#include "DgnPlatform/DgnECManager.h"

namespace Vesk {

using namespace Bentley::DgnPlatform;

bool DGNCurve::HasCivilSchemas(DgnFile *file) {
  if (file == nullptr)
    return false;
  static const wchar_t *const civilSchemas[] = {
      L"Bentley_Civil__Model_Geometry", L"Bentley_Civil__Model_Base",
      L"Bentley_Civil__Model_Rail", L"Bentley_Civil__Model_Site",
      L"Bentley_Civil__Model_Topology"};
  Bentley::bvector<SchemaInfo> schemas;
  DgnECManager::GetManager().DiscoverSchemas(
      schemas, *file, ECSchemaPersistence::Stored, DgnECHostType_All);
  for (const SchemaInfo &schema : schemas)
    for (const wchar_t *civil : civilSchemas)
      if (Bentley::WString(schema.GetSchemaKey().GetName()).ContainsI(civil))
        return true;
  return false;
}

} // namespace Vesk
