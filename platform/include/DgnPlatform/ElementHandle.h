// Elements as the producer reaches them: persistent element references,
// element descriptors, handles, child iteration, agendas and linkages.
//
// - An `ElementRef` is a persistent element of a loaded model (id not 0). A
//   model creates its references when it is filled and drops them when it is
//   emptied; handles share ownership, so a held handle outlives `Empty`.
// - An `MSElementDescr` is an owned, writable copy of an element. Pieces made
//   by the platform (dropping, flattening) are descriptors with element id 0
//   that keep the model of their source.
// - An `ElementHandle` holds a reference, a descriptor, or nothing. Copies
//   share the descriptor; writing through `GetElementP` copies it first when
//   it is shared or when the handle holds only a reference (copy on write), so
//   the stored element never changes.
#pragma once

#include <memory>
#include <vector>

#include "Bentley/bvector.h"
#include "DgnPlatform/DgnPlatform.h"
#include "DgnPlatform/MSElement.h"

// The platform's own element records, which handles hold and never show.
namespace standin {
struct ElementData;
class ElementSource;
enum class ElementKind : Bentley::UInt16;
using ElementDataPtr = std::shared_ptr<const ElementData>;
} // namespace standin

namespace Bentley {
namespace DgnPlatform {

/// A persistent element of a loaded model.
///
/// A reference holds its element's record, or (filled from an element
/// source) knows only the element's id and kind and makes the record
/// when first asked for it. The model lets such a record go again once no
/// handle holds it and it has made kRecentRecords others since (DgnModel.h);
/// the next request makes it anew. The children of such an element are
/// references made with the record, and go with it. A model's elements are
/// read from one thread at a time.
class DGNPLATFORM_EXPORT ElementRef
    : public std::enable_shared_from_this<ElementRef> {
public:
  /// A reference to `data` in `model`, with its children (for cells and
  /// complex elements) as references too.
  static std::shared_ptr<ElementRef>
  Create(standin::ElementDataPtr data, DgnModel* model,
         const std::shared_ptr<ElementRef>& parent = nullptr);
  /// A reference to element `index` of the source of `model`'s graphic
  /// elements (ModelRecord::graphicSource), decoded when asked for.
  static std::shared_ptr<ElementRef> CreateFromSource(size_t index,
                                                      DgnModel& model);

  ElementId GetElementId() const;
  /// The kind of handler that answers for the element.
  standin::ElementKind GetKind() const { return m_kind; }
  /// The element's stored handle flag (ElementHandle::GetReservedFlag).
  bool GetReservedFlag() const { return m_reservedFlag; }
  DgnModel* GetDgnModelP() const { return m_model; }
  /// The cell or complex element this one is a child of, or null (also when
  /// the parent has been released).
  ElementRef* GetParentElementRef() const { return m_parent.lock().get(); }
  const std::vector<std::shared_ptr<ElementRef>>& GetChildren() const;
  /// False when no child, at any depth, has id `id`; true when one may have.
  bool MayHoldChild(ElementId id) const;
  /// The element's record (made now when the reference has let it go).
  standin::ElementDataPtr GetData() const;

protected:
  ElementRef(standin::ElementDataPtr data, DgnModel* model);
  ElementRef(size_t index, DgnModel& model);

private:
  friend class DgnModel;
  /// Decodes the record and makes the children's references.
  void MakeRecord() const;
  /// Makes the references of the record's children.
  void MakeChildren() const;
  /// For references decoded when asked for: lets the record and the
  /// children's references go.
  void ReleaseRecord() const;
  /// Makes the record when needed and keeps it from now on, so that the
  /// reference no longer needs its source or its model's bookkeeping.
  void KeepRecord() const;

  /// The source of the model's graphic elements.
  const standin::ElementSource& Source() const;

  // A model holds one reference per element: the fields are packed (the
  // reference and its count take 96 bytes of the heap).
  mutable standin::ElementDataPtr m_data;
  DgnModel* m_model;
  std::weak_ptr<ElementRef> m_parent;
  /// Null when there are none.
  mutable std::unique_ptr<std::vector<std::shared_ptr<ElementRef>>> m_children;
  /// The element's index in the model's source (a model has fewer than 2^32
  /// elements: a V7 file's elements are at least 28 bytes each).
  UInt32 m_index = 0;
  /// ElementKind::None (0) until the reference is made.
  standin::ElementKind m_kind{};
  bool m_reservedFlag = false;
  /// Set while the record is made when asked for, from the model's source.
  mutable bool m_fromSource = false;
};

/// An owned, writable element.
class DGNPLATFORM_EXPORT MSElementDescr {
public:
  /// A descriptor holding `data` (which it owns from now on) in `model`.
  static std::shared_ptr<MSElementDescr>
  Create(std::shared_ptr<standin::ElementData> data, DgnModel* model);
  /// A writable copy of a stored element.
  static std::shared_ptr<MSElementDescr>
  CopyOf(const standin::ElementData& data, DgnModel* model);

  const MSElement* GetElementCP() const;
  MSElement* GetElementP();
  ElementId GetElementId() const;
  DgnModel* GetDgnModelP() const { return m_model; }
  const standin::ElementData& GetData() const;
  standin::ElementData& GetDataR();
  /// The record, shared (for handles made from this descriptor's children).
  std::shared_ptr<const standin::ElementData> GetDataPtr() const {
    return m_data;
  }
  std::shared_ptr<MSElementDescr> Clone() const;

private:
  MSElementDescr(std::shared_ptr<standin::ElementData> data, DgnModel* model)
      : m_data(std::move(data)), m_model(model) {}

  std::shared_ptr<standin::ElementData> m_data;
  DgnModel* m_model;
};

/// The two header words of a linkage in an element's linkage area.
struct LinkageHeader {
  UInt16
      info; ///< size mantissa (bits 0-7) and exponent (8-11), flags 0x1000-0x8000
  UInt16 primaryId; ///< the linkage id when bit 0x1000 of info is set

  static constexpr UInt16 kUserDataFlag = 0x1000;
  static constexpr UInt16 kExponentFormFlag = 0x4000;

  /// The number of data bytes after the header (the rule in MSElement.h).
  static UInt32 DataSize(UInt16 info);
  /// The id this linkage answers to: primaryId with bit 0x1000, else 0.
  UInt16 GetId() const { return (info & kUserDataFlag) != 0 ? primaryId : 0; }
};
static_assert(sizeof(LinkageHeader) == 4,
              "a linkage header is two 16-bit words");

/// Walks the linkages of one element that answer to one id (or all, for id
/// 0). It is valid while it stands on a linkage; past the last one it equals
/// the element's end position. It keeps the element data alive.
class DGNPLATFORM_EXPORT ConstElementLinkageIterator {
public:
  /// An iterator that stands nowhere (not valid, equal to no position).
  ConstElementLinkageIterator() = default;

  bool IsValid() const { return m_header != nullptr; }
  /// Moves to the next linkage that answers to the id; past the last one the
  /// iterator stands at the end.
  ConstElementLinkageIterator& ToNext();
  /// The linkage header it stands on, or null.
  const LinkageHeader* GetLinkage() const { return m_header; }
  const LinkageHeader& operator*() const { return *m_header; }
  const LinkageHeader* operator->() const { return m_header; }
  ConstElementLinkageIterator& operator++() { return ToNext(); }
  /// The linkage's data and its size (the bytes after the header).
  const Byte* GetData() const;
  UInt32 GetDataSize() const;

  /// Same element and same position.
  friend bool operator==(const ConstElementLinkageIterator& a,
                         const ConstElementLinkageIterator& b) {
    return a.m_base == b.m_base && a.m_offset == b.m_offset;
  }
  friend bool operator!=(const ConstElementLinkageIterator& a,
                         const ConstElementLinkageIterator& b) {
    return !(a == b);
  }

private:
  friend class ElementHandle;
  ConstElementLinkageIterator(standin::ElementDataPtr keep, UInt16 id,
                              bool atEnd);
  void Settle();

  standin::ElementDataPtr m_keep;
  const Byte* m_base = nullptr;
  size_t m_size = 0;
  size_t m_offset = 0;
  UInt16 m_id = 0;
  const LinkageHeader* m_header = nullptr;
};

/// How the producer asks for children. Any reason exposes the same children.
enum class ExposeChildrenReason : UInt32 {
  Query = 200,
  Edit = 201,
};

/// Whether GetHandler may answer a stand-in for a missing handler. The
/// platform has none: an element without a handler always answers null.
enum class MissingHandlerPermissions : UInt32 {
  None = 0,
  All = 0xFFFFFFFF,
};

/// One element as the producer holds it.
class DGNPLATFORM_EXPORT ElementHandle {
public:
  /// An empty handle: no element, no model, id 0, no handler.
  ElementHandle() = default;
  /// A handle on a persistent element. `modelRef` is the model reference the
  /// element is seen through (its model, or an attachment showing it); null
  /// means the element's own model.
  ElementHandle(ElementRefP ref, DgnModelRef* modelRef);
  /// The handle of the element with that id in the model of `modelRef` (its
  /// loaded elements and their children), or an empty handle.
  ElementHandle(ElementId id, DgnModelRef* modelRef);
  /// A handle on a descriptor, seen through `modelRef` (null: its model).
  ElementHandle(std::shared_ptr<MSElementDescr> descr, DgnModelRef* modelRef);
  virtual ~ElementHandle();
  ElementHandle(const ElementHandle&) = default;
  ElementHandle(ElementHandle&&) noexcept = default;
  ElementHandle& operator=(const ElementHandle&) = default;
  ElementHandle& operator=(ElementHandle&&) noexcept = default;

  /// The persistent element, or null.
  ElementRefP GetElementRef() const { return m_ref.get(); }
  /// The descriptor, or null.
  const MSElementDescr* GetElementDescrCP() const { return m_descr.get(); }
  /// Holds an element reference or a descriptor.
  bool IsValid() const { return m_ref != nullptr || m_descr != nullptr; }
  /// Refers to a persistent element (holds an element reference).
  bool IsPersistent() const { return m_ref != nullptr; }

  /// The element id (0 for an empty handle and for new pieces).
  ElementId GetElementId() const;
  /// The element's handler, or null (no element, or an element kind without
  /// a handler).
  Handler* GetHandler(MissingHandlerPermissions permissions =
                          MissingHandlerPermissions::None) const;
  /// The element's model, or null.
  DgnModel* GetDgnModelP() const;
  /// The model reference the element is seen through: the one given at
  /// construction, else the element's model.
  DgnModelRef* GetModelRef() const;
  /// The element data (the descriptor's when there is one), or null.
  const MSElement* GetUnstableMSElementCP() const;
  /// The number of bytes of that element data (the header and the linkage
  /// area); 0 when there is none. Every element the platform makes has at
  /// least a whole header (MSElement::kHeaderSize).
  size_t GetElementDataSize() const;
  /// Writable element data of this handle's own copy (copy on write); null
  /// for an empty handle.
  MSElement* GetElementP();

  /// The linkages answering to `linkageId` (all for 0), from the first.
  ConstElementLinkageIterator BeginElementLinkages(UInt16 linkageId = 0) const;
  ConstElementLinkageIterator EndElementLinkages() const;

  /// The handle's one-byte flag that annotation callouts read; false unless
  /// the element was stored with it set or SetReservedFlag set it.
  bool GetReservedFlag() const { return m_reservedFlag; }
  void SetReservedFlag(bool on) { m_reservedFlag = on; }

  /// The element's stored record (payload, children), or null.
  const standin::ElementData* GetData() const {
    // A reference's record, once taken, is held (never with a descriptor).
    if (m_refData != nullptr)
      return m_refData.get();
    return TakeData();
  }
  standin::ElementDataPtr GetDataPtr() const;

private:
  /// GetData when the handle holds no reference's record yet: the
  /// descriptor's, or the reference's (taken and held), or null.
  const standin::ElementData* TakeData() const;

  std::shared_ptr<ElementRef> m_ref;
  std::shared_ptr<MSElementDescr> m_descr;
  /// The reference's record, taken when first needed and held from then on.
  mutable standin::ElementDataPtr m_refData;
  DgnModelRef* m_modelRef = nullptr;
  bool m_reservedFlag = false;
};

/// A handle whose element the holder may change.
class DGNPLATFORM_EXPORT EditElementHandle : public ElementHandle {
public:
  using ElementHandle::ElementHandle;
  EditElementHandle() = default;
  explicit EditElementHandle(const ElementHandle& other)
      : ElementHandle(other) {}
};

/// The children of a cell (a normal cell or a shared-cell definition) or of
/// a complex element, in order. The iterator is itself the handle of the
/// child it stands on; children of a persistent element are persistent.
class DGNPLATFORM_EXPORT ChildElemIter : public ElementHandle {
public:
  ChildElemIter() = default;
  ChildElemIter(const ElementHandle& parent,
                ExposeChildrenReason reason = ExposeChildrenReason::Query);
  /// Moves to the next child; past the last one the iterator is not valid.
  ChildElemIter& ToNext();

private:
  void Load();

  std::shared_ptr<const std::vector<ElementHandle>> m_children;
  size_t m_index = 0;
};

/// An ordered list of element handles.
class DGNPLATFORM_EXPORT ElementAgenda {
public:
  using iterator = bvector<EditElementHandle>::iterator;
  using const_iterator = bvector<EditElementHandle>::const_iterator;

  /// Appends a handle and answers the appended entry.
  EditElementHandle& Insert(const ElementHandle& handle);
  size_t GetCount() const { return m_entries.size(); }
  size_t size() const { return m_entries.size(); }
  bool IsEmpty() const { return m_entries.empty(); }
  bool empty() const { return m_entries.empty(); }
  void Clear() { m_entries.clear(); }
  EditElementHandle& operator[](size_t i) { return m_entries[i]; }
  const EditElementHandle& operator[](size_t i) const { return m_entries[i]; }
  iterator begin() { return m_entries.begin(); }
  iterator end() { return m_entries.end(); }
  const_iterator begin() const { return m_entries.begin(); }
  const_iterator end() const { return m_entries.end(); }

private:
  bvector<EditElementHandle> m_entries;
};

} // namespace DgnPlatform
} // namespace Bentley
