/*
 * Lists the EC schemas recorded for a file and finds the EC instances attached to elements. A
 * search takes two inputs: a scope, which fixes the elements to visit, and a query, which accepts
 * or rejects each stored instance by its class or its origin. The manager walks the scope in order
 * and wraps accepted instances in an iterable that owns them. The manager itself holds no search
 * state, so the results depend on the arguments and the elements' data.
 */
#include "DgnPlatform/DgnECManager.h"

#include "DgnPlatform/DgnFile.h"
#include "DgnPlatformStandIn/DesignFileData.h"
#include "DgnPlatformStandIn/ElementECData.h"
#include "DgnPlatformStandIn/FaultInjection.h"

namespace Bentley {
namespace DgnPlatform {

DgnECManager& DgnECManager::GetManager() {
  static DgnECManager manager;
  return manager;
}

void DgnECManager::DiscoverSchemas(bvector<SchemaInfo>& infos, DgnFile& file,
                                   ECSchemaPersistence persistence,
                                   DgnECHostType hostTypes) const {
  // Cleared before the data check, so a file that is not loaded yields an empty list, not the
  // caller's old entries.
  infos.clear();
  const standin::DesignFileDataPtr& data = file.GetStoreData();
  if (data == nullptr)
    return;
  for (const standin::SchemaRecord& schema : data->schemas) {
    auto stored = static_cast<ECSchemaPersistence>(schema.persistence);
    if (persistence != ECSchemaPersistence::Any && stored != persistence)
      continue;
    // Host types are bit flags and one shared bit is enough: a schema with 3 matches a request for
    // 2, but not one for 4.
    if ((schema.hostTypes & static_cast<UInt32>(hostTypes)) == 0)
      continue;
    infos.emplace_back(ECObjects::SchemaKey{schema.name, schema.versionMajor,
                                            schema.versionMinor},
                       stored, schema.hostTypes);
  }
}

// --- Scopes, queries, instances -------------------------------------------------

namespace {

// Walks depth first, so a parent comes before its children and a child's own children come before
// its next sibling.
void AddWithChildren(const ElementHandle& element,
                     bvector<ElementHandle>& out) {
  out.push_back(element);
  for (ChildElemIter child(element); child.IsValid(); child.ToNext())
    AddWithChildren(child, out);
}

} // namespace

RefCountedPtr<FindInstancesScope>
FindInstancesScope::CreateScope(const ElementHandle& element,
                                const FindInstancesScopeOption& option) {
  RefCountedPtr<FindInstancesScope> scope(new FindInstancesScope());
  scope->m_elementId = element.GetElementId();
  // An invalid element or another host type gives a scope with no elements, not a null pointer, so
  // a search over it simply finds nothing.
  if (!element.IsValid() || option.GetHostType() != 1)
    return scope;
  if (option.GetSearchPublicChildren())
    AddWithChildren(element, scope->m_elements);
  else
    scope->m_elements.push_back(element);
  return scope;
}

FindInstancesScope::~FindInstancesScope() = default;

// This form selects by origin flags; the overload below selects by class. Accepts uses one or the
// other, never both.
RefCountedPtr<ECQuery> ECQuery::CreateQuery(ECQueryProcessFlags flags) {
  RefCountedPtr<ECQuery> query(new ECQuery());
  query->m_flags = flags;
  return query;
}

RefCountedPtr<ECQuery> ECQuery::CreateQuery(const wchar_t* schemaName,
                                            const wchar_t* className, bool) {
  RefCountedPtr<ECQuery> query(new ECQuery());
  query->m_byClass = true;
  query->m_schemaName = WString(schemaName);
  query->m_className = WString(className);
  return query;
}

ECQuery::~ECQuery() = default;

bool ECQuery::Accepts(const ECObjects::ECClass& ecClass, bool intrinsic) const {
  // A class query needs both names to match and ignores whether the instance is intrinsic.
  if (m_byClass)
    return ecClass.GetName() == m_className &&
           ecClass.GetSchema().GetName() == m_schemaName;
  // The instance's origin picks which flag bit must be set; with neither bit set the query accepts
  // nothing.
  return (m_flags & (intrinsic ? ECQUERY_PROCESS_SearchIntrinsic
                               : ECQUERY_PROCESS_SearchExtrinsic)) != 0;
}

// Reports the access, then hands out a raw pointer. The iterable holds the instances, so it must
// outlive the iterator.
DgnECInstance* DgnECInstanceIterable::const_iterator::operator*() const {
  standin::faults::Hit(standin::faults::Site::FindInstances,
                       m_owner->m_elementId, static_cast<UInt32>(m_index));
  return m_owner->m_instances[m_index].get();
}

DgnECInstanceIterable
DgnECManager::FindInstances(const FindInstancesScope& scope,
                            const ECQuery& query, const void*) const {
  DgnECInstanceIterable found;
  found.m_elementId = scope.GetElementId();
  for (const ElementHandle& element : scope.GetElements()) {
    const standin::ElementData* data = element.GetData();
    if (data == nullptr || data->ecData == nullptr)
      continue;
    const std::vector<standin::StoredECInstance>& stored =
        data->ecData->instances;
    // Position counts all stored entries, rejected ones included: if just the third is accepted it
    // still gets 2. An instance therefore has the same position whichever query found it.
    for (size_t position = 0; position < stored.size(); ++position) {
      const standin::StoredECInstance& entry = stored[position];
      // Empty slots are tested first, since Accepts needs the instance's class.
      if (entry.instance == nullptr ||
          !query.Accepts(entry.instance->GetClass(), entry.intrinsic))
        continue;
      ElementId host = element.GetElementId();
      found.m_instances.emplace_back(
          entry.elementInstance
              ? new DgnElementECInstance(entry.instance, host, position)
              : new DgnECInstance(entry.instance, host, position));
    }
  }
  return found;
}

} // namespace DgnPlatform
} // namespace Bentley
