//===- DGNPropertyUtilLinkages.cpp - Requested linkages as properties -----===//

#include "properties/DGNPropertyUtilLinkages.h"

#include "producer/DGNProducerImpl.h"

#include "vesk/api/Property.h"
#include "vesk/api/PropertyValues.h"
#include "vesk/api/StringUtil.h"

#include "DgnPlatform/MSElement.h"

namespace Vesk {

using namespace Bentley::DgnPlatform;

namespace {

// Where the element's data ends, as its header gives its size.
const std::uint8_t *ElementEnd(const ElementHandle &element) {
  // An element without data has no end, and LinkageRecord::ReadableSize answers 0 for a null end,
  // so no byte is encoded for it.
  const MSElement *data = element.GetUnstableMSElementCP();
  return data != nullptr ? data->Bytes() + data->GetSizeInBytes() : nullptr;
}

} // namespace

bool DGNPropertyUtil::FindRequestedLinkages(
    const ElementHandle &element, std::vector<LinkagePosition> &records) {
  // The requested ids come from whichever producer is current at the call, so the result depends
  // on that context as well as on the element.
  const DGNProducerImpl *producer = DGNProducerImpl::Current();
  if (producer == nullptr || producer->requestedLinkageIds.IsEmpty())
    return false;
  const LinkageIDContainer &ids = producer->requestedLinkageIds;
  const std::uint8_t *end = ElementEnd(element);
  LinkageIDIterator last = ids.End();
  // Each id is looked up on its own and nothing is merged, so a linkage that answers two ids is
  // listed twice. With ids 0 and 20 requested on an element holding linkages 7 and 20, the list is
  // 7, 20, 20 and the labels become Linkage_7_0, Linkage_20_1, Linkage_20_2.
  for (LinkageIDIterator id = ids.Begin(); id != last; ++id) {
    ConstElementLinkageIterator linkageEnd = element.EndElementLinkages();
    for (ConstElementLinkageIterator it = element.BeginElementLinkages(*id);
         it.IsValid() && it != linkageEnd; it.ToNext()) {
      if (const LinkageHeader *header = it.GetLinkage()) {
        const auto *bytes = reinterpret_cast<const std::uint8_t *>(header);
        // The pointers are borrowed from the element's data, so the list may be used only while
        // that data stays in place.
        records.push_back(
            LinkagePosition{header, bytes + sizeof(LinkageHeader), end});
      }
    }
  }
  // This tests the whole vector, so entries it already held count too; CollectLinkageProperties
  // passes an empty one.
  return !records.empty();
}

bool DGNPropertyUtil::MakeLinkageProperty(LinkageRecord *record,
                                          const UTF8String &prefix,
                                          std::uint16_t index,
                                          std::vector<IProperty *> &out) {
  // Only null pointers are turned away here: a record whose readable size is 0 still gives a
  // property.
  if (record == nullptr || record->Data() == nullptr)
    return false;
  const UTF8String number = StringUtil::FromUnsignedlong(index, "%lu");
  const UTF8String label =
      "Linkage_" + StringUtil::FromUnsignedlong(record->PrimaryId(), "%lu") +
      "_" + number;
  const UTF8String id = prefix + label + number;
  const UTF8String text =
      StringUtil::ToBase64(record->Data(), record->ReadableSize());
  auto *property =
      new PropertySingle(id, UTF16String(label), new ValueAString(text));
  property->SetLabel(UTF16String(label));
  // The vector receives a plain pointer and nothing here deletes it, so freeing the property is
  // left to whoever takes the list.
  out.push_back(property);
  return true;
}

void DGNPropertyUtil::MakeLinkageProperties(
    const std::vector<LinkagePosition> &records, const UTF8String &prefix,
    std::vector<IProperty *> &out) {
  std::uint16_t index = 0;
  for (const LinkagePosition &position : records) {
    LinkageRecord record(position.header, position.data, position.elementEnd);
    MakeLinkageProperty(&record, prefix, index, out);
    ++index;
  }
}

void DGNPropertyUtil::CollectLinkageProperties(const UTF8String &prefix,
                                               const ElementHandle &element,
                                               std::vector<IProperty *> &out) {
  std::vector<LinkagePosition> records;
  if (FindRequestedLinkages(element, records))
    MakeLinkageProperties(records, prefix, out);
}

} // namespace Vesk
