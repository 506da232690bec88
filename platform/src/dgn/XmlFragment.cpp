/*
 * Builds XML fragments as reference-counted objects and hands out the fragments stored with an
 * element as a list. An element without fragment data gives a null list, so a caller has to test
 * the list before asking it for a fragment.
 */
#include "DgnPlatform/XmlFragment.h"

#include "DgnPlatform/ElementHandle.h"
#include "DgnPlatformStandIn/ElementData.h"
#include "DgnPlatformStandIn/ElementECData.h"

namespace Bentley {
namespace DgnPlatform {

RefCountedPtr<XmlFragment> XmlFragment::Create(UInt32 appId, UInt32 appType,
                                               const wchar_t* schemaUrn,
                                               WString text) {
  RefCountedPtr<XmlFragment> fragment(new XmlFragment());
  fragment->m_appId = appId;
  fragment->m_appType = appType;
  // Whether a URN was given is kept apart from its text, so a null schemaUrn stays distinct from
  // an empty string.
  fragment->m_hasUrn = schemaUrn != nullptr;
  fragment->m_urn = WString(schemaUrn);
  fragment->m_text = std::move(text);
  return fragment;
}

XmlFragment::~XmlFragment() = default;

RefCountedPtr<XmlFragmentList>
XmlFragmentList::ExtractFromElement(const ElementHandle& element, const void*,
                                    const void*) {
  const standin::ElementData* data = element.GetData();
  // The tests run in this order because each pointer is reached through the one before it.
  if (data == nullptr || data->ecData == nullptr || !data->ecData->xmlFragments)
    return nullptr;
  return RefCountedPtr<XmlFragmentList>(
      new XmlFragmentList(*data->ecData->xmlFragments));
}

XmlFragmentList::~XmlFragmentList() = default;

// With two fragments, indexes 0 and 1 are valid and 2 already gives null.
XmlFragmentPtr XmlFragmentList::GetFragment(size_t index) const {
  return index < m_fragments.size() ? m_fragments[index] : nullptr;
}

} // namespace DgnPlatform
} // namespace Bentley
