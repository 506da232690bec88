#include "DgnPlatform/ElementHandle.h"

#include "DgnPlatform/DgnModel.h"
#include "DgnPlatform/Handler.h"
#include "DgnPlatformStandIn/DesignFileData.h"

namespace Bentley {
namespace DgnPlatform {

// ---------------------------------------------------------------------------
// ElementRef and MSElementDescr

namespace {

// Every element answers at least a whole header: a record with a short
// buffer (a reader's mistake) is padded with zeros rather than read past.
standin::ElementDataPtr WithWholeHeader(standin::ElementDataPtr data) {
  if (data->bytes.size() >= MSElement::kHeaderSize)
    return data;
  auto padded = std::make_shared<standin::ElementData>(*data);
  padded->bytes.resize(MSElement::kHeaderSize, 0);
  return padded;
}

// One allocation for the reference and its count: a model holds one per element.
struct AllocatedElementRef : ElementRef {
  AllocatedElementRef(standin::ElementDataPtr d, DgnModel* m)
      : ElementRef(std::move(d), m) {}
  AllocatedElementRef(size_t index, DgnModel& m) : ElementRef(index, m) {}
};

const std::vector<std::shared_ptr<ElementRef>> kNoChildren;

} // namespace

static_assert(sizeof(void*) != 8 || sizeof(ElementRef) <= 72,
              "a model holds one reference per element");

ElementRef::ElementRef(standin::ElementDataPtr data, DgnModel* model)
    : m_data(WithWholeHeader(std::move(data))), m_model(model),
      m_kind(m_data->kind), m_reservedFlag(m_data->reservedFlag) {}

ElementRef::ElementRef(size_t index, DgnModel& model)
    : m_model(&model), m_index(static_cast<UInt32>(index)), m_fromSource(true) {
  m_kind = Source().KindAt(index);
}

const standin::ElementSource& ElementRef::Source() const {
  return *m_model->GetRecord().graphicSource;
}

std::shared_ptr<ElementRef>
ElementRef::Create(standin::ElementDataPtr data, DgnModel* model,
                   const std::shared_ptr<ElementRef>& parent) {
  std::shared_ptr<ElementRef> ref =
      std::make_shared<AllocatedElementRef>(std::move(data), model);
  ref->m_parent = parent;
  ref->MakeChildren();
  return ref;
}

std::shared_ptr<ElementRef> ElementRef::CreateFromSource(size_t index,
                                                         DgnModel& model) {
  return std::make_shared<AllocatedElementRef>(index, model);
}

ElementId ElementRef::GetElementId() const {
  return m_data != nullptr ? m_data->Id() : Source().IdAt(m_index);
}

void ElementRef::MakeChildren() const {
  std::shared_ptr<ElementRef> self;
  for (const standin::ElementDataPtr& child : m_data->children) {
    if (child == nullptr)
      continue;
    if (self == nullptr) {
      self = const_cast<ElementRef*>(this)->shared_from_this();
      m_children = std::make_unique<std::vector<std::shared_ptr<ElementRef>>>();
      m_children->reserve(m_data->children.size());
    }
    m_children->push_back(Create(child, m_model, self));
  }
}

void ElementRef::MakeRecord() const {
  m_data = WithWholeHeader(Source().Decode(m_index));
  MakeChildren();
}

standin::ElementDataPtr ElementRef::GetData() const {
  if (m_data == nullptr && m_fromSource) {
    MakeRecord();
    m_model->NoteRecordMade(*this);
  }
  return m_data;
}

const std::vector<std::shared_ptr<ElementRef>>&
ElementRef::GetChildren() const {
  if (m_data == nullptr)
    GetData();
  return m_children != nullptr ? *m_children : kNoChildren;
}

bool ElementRef::MayHoldChild(ElementId id) const {
  if (m_data == nullptr && m_fromSource)
    return Source().MayHoldChild(m_index, id);
  return m_children != nullptr;
}

void ElementRef::ReleaseRecord() const {
  if (!m_fromSource)
    return;
  m_data.reset();
  m_children.reset();
}

void ElementRef::KeepRecord() const {
  if (!m_fromSource)
    return;
  if (m_data == nullptr)
    MakeRecord();
  m_fromSource = false;
}

std::shared_ptr<MSElementDescr>
MSElementDescr::Create(std::shared_ptr<standin::ElementData> data,
                       DgnModel* model) {
  if (data->bytes.size() < MSElement::kHeaderSize)
    data->bytes.resize(MSElement::kHeaderSize, 0);
  return std::shared_ptr<MSElementDescr>(
      new MSElementDescr(std::move(data), model));
}

std::shared_ptr<MSElementDescr>
MSElementDescr::CopyOf(const standin::ElementData& data, DgnModel* model) {
  return Create(std::make_shared<standin::ElementData>(data), model);
}

const MSElement* MSElementDescr::GetElementCP() const {
  return m_data->Element();
}
MSElement* MSElementDescr::GetElementP() { return m_data->Element(); }
ElementId MSElementDescr::GetElementId() const { return m_data->Id(); }
const standin::ElementData& MSElementDescr::GetData() const { return *m_data; }
standin::ElementData& MSElementDescr::GetDataR() { return *m_data; }
std::shared_ptr<MSElementDescr> MSElementDescr::Clone() const {
  return CopyOf(*m_data, m_model);
}

// ---------------------------------------------------------------------------
// Linkages

UInt32 LinkageHeader::DataSize(UInt16 info) {
  UInt32 mantissa = info & 0xFF;
  UInt32 exponent = (info >> 8) & 0xF;
  if ((info & kUserDataFlag) == 0)
    return 8;
  if ((info & kExponentFormFlag) != 0)
    return mantissa * (2u << exponent);
  return (mantissa + 1) * 2;
}

ConstElementLinkageIterator::ConstElementLinkageIterator(
    standin::ElementDataPtr keep, UInt16 id, bool atEnd)
    : m_keep(std::move(keep)), m_id(id) {
  const std::vector<Byte>& bytes = m_keep->bytes;
  m_base = bytes.data();
  m_size = bytes.size();
  UInt32 start = m_keep->Element()->GetLinkageStart();
  m_offset = atEnd || start < MSElement::kHeaderSize || start > m_size ? m_size
                                                                       : start;
  Settle();
}

// Stands on the linkage at m_offset when it lies wholly inside the element
// and answers to the id; otherwise moves on, or to the end. A header cut off
// by the element's end, a size of 0 and a size running past the element end
// the area (MSElement.h).
void ConstElementLinkageIterator::Settle() {
  m_header = nullptr;
  while (m_offset + sizeof(LinkageHeader) <= m_size) {
    const auto* header =
        reinterpret_cast<const LinkageHeader*>(m_base + m_offset);
    UInt32 dataSize = LinkageHeader::DataSize(header->info);
    size_t length = sizeof(LinkageHeader) + dataSize;
    if (dataSize == 0 || m_offset + length > m_size)
      break;
    if (m_id == 0 || header->GetId() == m_id) {
      m_header = header;
      return;
    }
    m_offset += length;
  }
  m_offset = m_size;
}

ConstElementLinkageIterator& ConstElementLinkageIterator::ToNext() {
  if (m_header == nullptr)
    return *this;
  m_offset += sizeof(LinkageHeader) + LinkageHeader::DataSize(m_header->info);
  Settle();
  return *this;
}

const Byte* ConstElementLinkageIterator::GetData() const {
  return m_header != nullptr
             ? reinterpret_cast<const Byte*>(m_header) + sizeof(LinkageHeader)
             : nullptr;
}

UInt32 ConstElementLinkageIterator::GetDataSize() const {
  return m_header != nullptr ? LinkageHeader::DataSize(m_header->info) : 0;
}

// ---------------------------------------------------------------------------
// ElementHandle

ElementHandle::ElementHandle(ElementRefP ref, DgnModelRef* modelRef)
    : m_modelRef(modelRef) {
  if (ref == nullptr)
    return;
  m_ref = ref->shared_from_this();
  m_reservedFlag = ref->GetReservedFlag();
}

ElementHandle::ElementHandle(ElementId id, DgnModelRef* modelRef) {
  DgnModel* model = modelRef != nullptr ? modelRef->GetDgnModelP() : nullptr;
  if (model == nullptr || id == 0)
    return;
  *this = ElementHandle(model->FindElementById(id), modelRef);
}

ElementHandle::ElementHandle(std::shared_ptr<MSElementDescr> descr,
                             DgnModelRef* modelRef)
    : m_descr(std::move(descr)), m_modelRef(modelRef) {
  if (m_descr != nullptr)
    m_reservedFlag = m_descr->GetData().reservedFlag;
}

ElementHandle::~ElementHandle() = default;

const standin::ElementData* ElementHandle::TakeData() const {
  if (m_descr != nullptr)
    return &m_descr->GetData();
  if (m_ref == nullptr)
    return nullptr;
  if (m_refData == nullptr)
    m_refData = m_ref->GetData();
  return m_refData.get();
}

standin::ElementDataPtr ElementHandle::GetDataPtr() const {
  if (m_descr != nullptr)
    return m_descr->GetDataPtr();
  if (m_ref == nullptr)
    return nullptr;
  GetData();
  return m_refData;
}

ElementId ElementHandle::GetElementId() const {
  if (m_descr != nullptr)
    return m_descr->GetElementId();
  return m_ref != nullptr ? m_ref->GetElementId() : 0;
}

Handler* ElementHandle::GetHandler(MissingHandlerPermissions) const {
  if (m_descr != nullptr)
    return standin::HandlerForKind(m_descr->GetData().kind);
  return m_ref != nullptr ? standin::HandlerForKind(m_ref->GetKind()) : nullptr;
}

DgnModel* ElementHandle::GetDgnModelP() const {
  if (m_descr != nullptr)
    return m_descr->GetDgnModelP();
  if (m_ref != nullptr)
    return m_ref->GetDgnModelP();
  return nullptr;
}

DgnModelRef* ElementHandle::GetModelRef() const {
  if (m_modelRef != nullptr)
    return m_modelRef;
  return GetDgnModelP();
}

const MSElement* ElementHandle::GetUnstableMSElementCP() const {
  const standin::ElementData* data = GetData();
  return data != nullptr ? data->Element() : nullptr;
}

size_t ElementHandle::GetElementDataSize() const {
  const standin::ElementData* data = GetData();
  return data != nullptr ? data->bytes.size() : 0;
}

MSElement* ElementHandle::GetElementP() {
  if (m_descr == nullptr) {
    if (m_ref == nullptr)
      return nullptr;
    m_descr = MSElementDescr::CopyOf(*GetData(), m_ref->GetDgnModelP());
    m_refData.reset();
  } else if (m_descr.use_count() > 1) {
    m_descr = m_descr->Clone();
  }
  return m_descr->GetElementP();
}

ConstElementLinkageIterator
ElementHandle::BeginElementLinkages(UInt16 linkageId) const {
  standin::ElementDataPtr data = GetDataPtr();
  if (data == nullptr)
    return ConstElementLinkageIterator();
  return ConstElementLinkageIterator(std::move(data), linkageId, false);
}

ConstElementLinkageIterator ElementHandle::EndElementLinkages() const {
  standin::ElementDataPtr data = GetDataPtr();
  if (data == nullptr)
    return ConstElementLinkageIterator();
  return ConstElementLinkageIterator(std::move(data), 0, true);
}

// ---------------------------------------------------------------------------
// ChildElemIter and ElementAgenda

ChildElemIter::ChildElemIter(const ElementHandle& parent,
                             ExposeChildrenReason) {
  auto children = std::make_shared<std::vector<ElementHandle>>();
  DgnModelRef* modelRef = parent.GetModelRef();
  if (ElementRefP ref = parent.GetElementRef();
      ref != nullptr && parent.GetElementDescrCP() == nullptr) {
    for (const std::shared_ptr<ElementRef>& child : ref->GetChildren())
      children->emplace_back(child.get(), modelRef);
  } else if (const standin::ElementData* data = parent.GetData();
             data != nullptr) {
    for (const standin::ElementDataPtr& child : data->children)
      if (child != nullptr)
        children->emplace_back(
            MSElementDescr::CopyOf(*child, parent.GetDgnModelP()), modelRef);
  }
  m_children = std::move(children);
  Load();
}

void ChildElemIter::Load() {
  if (m_children != nullptr && m_index < m_children->size())
    static_cast<ElementHandle&>(*this) = (*m_children)[m_index];
  else
    static_cast<ElementHandle&>(*this) = ElementHandle();
}

ChildElemIter& ChildElemIter::ToNext() {
  if (m_children != nullptr && m_index < m_children->size())
    ++m_index;
  Load();
  return *this;
}

EditElementHandle& ElementAgenda::Insert(const ElementHandle& handle) {
  m_entries.emplace_back(handle);
  return m_entries.back();
}

} // namespace DgnPlatform
} // namespace Bentley
