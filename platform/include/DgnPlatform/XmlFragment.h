// XML fragments: pieces of XML text that applications store with an element,
// each with the application's id and type and the URN of its schema.
//
// An element stores a fragment list or none; ExtractFromElement answers the
// stored list, null entries included, or null when the element has none.
#pragma once

#include "Bentley/WString.h"
#include "Bentley/bvector.h"
#include "DgnPlatform/DgnPlatform.h"

namespace Bentley {
namespace DgnPlatform {

class DGNPLATFORM_EXPORT XmlFragment : public RefCounted<IRefCounted> {
public:
  /// A fragment; a null `schemaUrn` gives a fragment without one.
  static RefCountedPtr<XmlFragment>
  Create(UInt32 appId, UInt32 appType, const wchar_t* schemaUrn, WString text);
  ~XmlFragment() override;

  UInt32 GetAppID() const { return m_appId; }
  UInt32 GetAppType() const { return m_appType; }
  /// The schema's URN, or null when the fragment has none.
  const wchar_t* GetSchemaURN() const {
    return m_hasUrn ? m_urn.c_str() : nullptr;
  }
  /// The XML text.
  const wchar_t* GetText() const { return m_text.c_str(); }

private:
  XmlFragment() = default;
  UInt32 m_appId = 0;
  UInt32 m_appType = 0;
  bool m_hasUrn = false;
  WString m_urn;
  WString m_text;
};

using XmlFragmentPtr = RefCountedPtr<XmlFragment>;

class DGNPLATFORM_EXPORT XmlFragmentList : public RefCounted<IRefCounted> {
public:
  using const_iterator = bvector<XmlFragmentPtr>::const_iterator;

  /// The element's fragments, or null when it stores none. The two
  /// `reserved` arguments are for filters the platform does not have: pass
  /// null.
  static RefCountedPtr<XmlFragmentList>
  ExtractFromElement(const ElementHandle& element, const void* reserved1,
                     const void* reserved2);
  explicit XmlFragmentList(bvector<XmlFragmentPtr> fragments)
      : m_fragments(std::move(fragments)) {}
  ~XmlFragmentList() override;

  size_t GetCount() const { return m_fragments.size(); }
  /// The fragment at `index`; null for a null entry or an index past the end.
  XmlFragmentPtr GetFragment(size_t index) const;
  const_iterator begin() const { return m_fragments.begin(); }
  const_iterator end() const { return m_fragments.end(); }

private:
  bvector<XmlFragmentPtr> m_fragments;
};

using XmlFragmentListPtr = RefCountedPtr<XmlFragmentList>;

} // namespace DgnPlatform
} // namespace Bentley
