// DgnECManager: the EC schemas of a design file and the EC instances of its
// elements.
//
// Schema discovery answers the schemas the design file stores, in stored
// order, filtered by persistence and by the kinds of object their instances
// attach to:
//   persistence  Any (0) every schema, Stored (1) schemas stored in the file,
//                Referenced (2) schemas the file only refers to;
//   host types   a bit set of DgnECHostType; a schema is answered when its
//                host types share a bit with the request (all bits: any).
//
// Instances: an element stores instances of two kinds: intrinsic ones, the
// element's own data as its handler presents it, and extrinsic ones,
// attached to the element from outside. FindInstances answers, in stored
// order, the instances of the scope's element that the query accepts, each
// as a DgnECInstance made for the search (DgnPlatform/DgnECInstance.h):
//   ECQuery::CreateQuery(flags)   ECQUERY_PROCESS_SearchExtrinsic (2) the
//                                 extrinsic ones, ECQUERY_PROCESS_SearchIntrinsic
//                                 (4) the intrinsic ones; both (6) all of
//                                 them, none (0) nothing;
//   ECQuery::CreateQuery(schema, class, polymorphic)
//                                 the instances of the class of that name in
//                                 the schema of that name, of either kind
//                                 (classes have no base classes here, so
//                                 `polymorphic` changes nothing).
// A scope is made on an element with an option: host type 1 searches the
// element's instances (any other host type finds none); with
// `searchPublicChildren` the instances of its children (the components of a
// cell or complex element, depth first) follow its own.
//
// Fault site: taking the k-th instance from the iteration (the iterator's
// operator*) is the FindInstances fault site, keyed by the scope's element
// id, with k as the step.
#pragma once

#include "Bentley/bvector.h"
#include "DgnPlatform/DgnECInstance.h"
#include "DgnPlatform/DgnPlatform.h"
#include "DgnPlatform/ElementHandle.h"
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
  SchemaInfo(ECObjects::SchemaKey key, ECSchemaPersistence persistence,
             UInt32 hostTypes)
      : m_key(std::move(key)), m_persistence(persistence),
        m_hostTypes(hostTypes) {}
  const ECObjects::SchemaKey& GetSchemaKey() const { return m_key; }
  ECSchemaPersistence GetPersistence() const { return m_persistence; }
  UInt32 GetHostTypes() const { return m_hostTypes; }

private:
  ECObjects::SchemaKey m_key;
  ECSchemaPersistence m_persistence;
  UInt32 m_hostTypes;
};

/// How a scope made on an element searches (see the header comment).
class DGNPLATFORM_EXPORT FindInstancesScopeOption {
public:
  explicit FindInstancesScopeOption(UInt32 hostType = 1,
                                    bool searchPublicChildren = false)
      : m_hostType(hostType), m_searchPublicChildren(searchPublicChildren) {}
  UInt32 GetHostType() const { return m_hostType; }
  bool GetSearchPublicChildren() const { return m_searchPublicChildren; }

private:
  UInt32 m_hostType;
  bool m_searchPublicChildren;
};

/// Where FindInstances looks: one element (and its children).
class DGNPLATFORM_EXPORT FindInstancesScope : public RefCounted<IRefCounted> {
public:
  static RefCountedPtr<FindInstancesScope>
  CreateScope(const ElementHandle& element,
              const FindInstancesScopeOption& option);
  ~FindInstancesScope() override;

  /// The handles searched, the element first; empty for a scope that finds
  /// nothing.
  const bvector<ElementHandle>& GetElements() const { return m_elements; }
  /// The id of the element the scope was made on (0 for none).
  ElementId GetElementId() const { return m_elementId; }

private:
  FindInstancesScope() = default;
  bvector<ElementHandle> m_elements;
  ElementId m_elementId = 0;
};

using FindInstancesScopePtr = RefCountedPtr<FindInstancesScope>;

/// The kinds of stored instance a flags query searches.
enum ECQueryProcessFlags : UInt32 {
  ECQUERY_PROCESS_Empty = 0,
  ECQUERY_PROCESS_SearchExtrinsic = 0x2,
  ECQUERY_PROCESS_SearchIntrinsic = 0x4,
};

/// Which instances FindInstances answers (see the header comment).
class DGNPLATFORM_EXPORT ECQuery : public RefCounted<IRefCounted> {
public:
  static RefCountedPtr<ECQuery> CreateQuery(ECQueryProcessFlags flags);
  static RefCountedPtr<ECQuery> CreateQuery(const wchar_t* schemaName,
                                            const wchar_t* className,
                                            bool polymorphic);
  ~ECQuery() override;

  /// Whether the query accepts an instance of `ecClass` stored as intrinsic
  /// (or extrinsic) data.
  bool Accepts(const ECObjects::ECClass& ecClass, bool intrinsic) const;

private:
  ECQuery() = default;
  UInt32 m_flags = 0;
  bool m_byClass = false;
  WString m_schemaName;
  WString m_className;
};

using ECQueryPtr = RefCountedPtr<ECQuery>;

/// What FindInstances answers: the instances found, in order.
class DGNPLATFORM_EXPORT DgnECInstanceIterable {
public:
  class DGNPLATFORM_EXPORT const_iterator {
  public:
    /// The instance; reaches the FindInstances fault site first.
    DgnECInstance* operator*() const;
    const_iterator& operator++() {
      ++m_index;
      return *this;
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) {
      return a.m_owner == b.m_owner && a.m_index == b.m_index;
    }
    friend bool operator!=(const const_iterator& a, const const_iterator& b) {
      return !(a == b);
    }

  private:
    friend class DgnECInstanceIterable;
    const_iterator(const DgnECInstanceIterable* owner, size_t index)
        : m_owner(owner), m_index(index) {}
    const DgnECInstanceIterable* m_owner;
    size_t m_index;
  };

  DgnECInstanceIterable() = default;
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const {
    return const_iterator(this, m_instances.size());
  }

private:
  friend class DgnECManager;
  bvector<DgnECInstancePtr> m_instances;
  ElementId m_elementId = 0;
};

class DGNPLATFORM_EXPORT DgnECManager {
public:
  /// The process-wide manager.
  static DgnECManager& GetManager();

  /// The instances of the scope that the query accepts (see the header
  /// comment). `reserved` is for a filter the platform does not have: pass
  /// null.
  DgnECInstanceIterable FindInstances(const FindInstancesScope& scope,
                                      const ECQuery& query,
                                      const void* reserved = nullptr) const;

  /// Replaces `infos` with the schemas of `file` that match (see the header
  /// comment). A file that is not loaded has none.
  void DiscoverSchemas(bvector<SchemaInfo>& infos, DgnFile& file,
                       ECSchemaPersistence persistence,
                       DgnECHostType hostTypes) const;

private:
  DgnECManager() = default;
};

} // namespace DgnPlatform
} // namespace Bentley
