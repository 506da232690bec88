// DgnModel: one model of a design file, with its elements.
//
// A model object exists for every model of a loaded file (and for its
// dictionary) from the load on, so its address is stable: the model that
// `DgnFile::LoadRootModelById` answers is the one a view's `GetRootModelP`
// answers. Filling creates the element references of the stored elements;
// `Empty` drops them (handles that are still held keep their elements).
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "DgnPlatform/DgnFileStatus.h"
#include "DgnPlatform/DgnModelRef.h"
#include "DgnPlatform/ModelInfo.h"

namespace standin {
struct ModelRecord;
}

namespace Bentley {
namespace DgnPlatform {

/// The sections of a model. The system fills and counts all of them.
enum class DgnModelSections : UInt32 {
  None = 0,
  ControlElements = 0x1,
  GraphicElements = 0x2,
  All = 0x7FFFFFFF,
};

constexpr bool HasSection(DgnModelSections sections, DgnModelSections section) {
  return (static_cast<UInt32>(sections) & static_cast<UInt32>(section)) != 0;
}

/// The element references of one section of a model, in order. Iterating
/// yields ElementRefP.
class DGNPLATFORM_EXPORT ElementRefList {
public:
  class const_iterator {
  public:
    using Base = std::vector<std::shared_ptr<ElementRef>>::const_iterator;
    explicit const_iterator(Base it) : m_it(it) {}
    ElementRefP operator*() const { return m_it->get(); }
    const_iterator& operator++() {
      ++m_it;
      return *this;
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) {
      return a.m_it == b.m_it;
    }
    friend bool operator!=(const const_iterator& a, const const_iterator& b) {
      return a.m_it != b.m_it;
    }

  private:
    Base m_it;
  };

  const_iterator begin() const { return const_iterator(m_refs.begin()); }
  const_iterator end() const { return const_iterator(m_refs.end()); }
  size_t size() const { return m_refs.size(); }
  bool empty() const { return m_refs.empty(); }
  ElementRefP operator[](size_t i) const { return m_refs[i].get(); }

  std::vector<std::shared_ptr<ElementRef>>& Refs() { return m_refs; }
  const std::vector<std::shared_ptr<ElementRef>>& Refs() const {
    return m_refs;
  }

private:
  std::vector<std::shared_ptr<ElementRef>> m_refs;
};

class DGNPLATFORM_EXPORT DgnModel : public DgnModelRef {
public:
  /// A model of `file` (may be null: a model without a file) described by
  /// `record`, which must outlive the model.
  DgnModel(DgnFile* file, const standin::ModelRecord& record,
           bool isDictionary = false);
  ~DgnModel() override;

  // DgnModelRef
  bool Is3d() const override;
  bool TreatAs3d() const override;
  /// The attachments once loaded (see DgnModelRef.h); null before, and for a
  /// model without attachments.
  DgnAttachmentArray* GetDgnAttachmentsP() override;
  DgnModel* GetDgnModelP() override { return this; }
  DgnFile* GetDgnFileP() override { return m_file; }
  StatusInt
  ReadAndLoadDgnAttachments(const DgnAttachmentLoadOptions& options) override;

  /// Fills the given sections (the context is accepted and unused). Answers
  /// the model's stored fill status; a non-zero status fills nothing. Filling
  /// a filled section again keeps it.
  DgnFileStatus FillSections(DgnModelSections sections,
                             void* fillContext = nullptr);
  bool IsFilled(DgnModelSections section) const;
  /// The number of top-level elements in the filled sections among the given
  /// ones (or the stored count when the file fixes one).
  UInt32 GetElementCount(DgnModelSections sections) const;

  ModelId GetModelId() const;
  WCharCP GetModelName() const;
  const ModelInfo& GetModelInfo() const;
  bool IsDictionaryModel() const { return m_isDictionary; }

  /// The graphic elements, in order; null before the graphic section is
  /// filled, after Empty, and for a model stored without a list.
  ElementRefList* GetGraphicElementsP();
  /// The control elements (shared-cell definitions of the dictionary);
  /// null before the control section is filled and after Empty.
  ElementRefList* GetControlElementsP();

  /// The level table of the model's file. A model without a file answers an
  /// empty table.
  LevelCache& GetFileLevelCache();

  /// Drops the loaded elements and attachments; the flags are accepted and
  /// have no effect. Handles still held stay usable (an element decoded when
  /// asked for that a handle still holds keeps its record from then on).
  void Empty(bool releaseElements = true, bool releaseAttachments = true);

  /// The loaded element with that id (top-level elements and their
  /// children), or null. A child of an element decoded when asked for is
  /// held by its parent's record: take a handle on it before asking for
  /// other elements.
  ElementRefP FindElementById(ElementId id) const;

  /// Loads the model's own attachments (no nesting).
  void LoadAttachments();

  const standin::ModelRecord& GetRecord() const { return m_record; }

  /// How many records of elements decoded when asked for the model keeps
  /// when no handle holds them: the most recently made ones.
  static constexpr size_t kRecentRecords = 64;

private:
  friend class ElementRef;
  /// Notes that `ref`, decoded when asked for, made its record, and lets go
  /// of the record made kRecentRecords records before it.
  void NoteRecordMade(const ElementRef& ref);
  /// Before the lists go: the references decoded when asked for that
  /// something else still holds keep their records from now on.
  void DetachFromSources();

  DgnFile* m_file;
  const standin::ModelRecord& m_record;
  bool m_isDictionary;
  std::unique_ptr<ElementRefList> m_graphics;
  std::unique_ptr<ElementRefList> m_controls;
  std::array<const ElementRef*, kRecentRecords> m_recentRecords{};
  size_t m_nextRecent = 0;
  std::unique_ptr<DgnAttachmentArray> m_attachments;
  std::unique_ptr<LevelCache> m_ownLevels; // for a model without a file
};

} // namespace DgnPlatform
} // namespace Bentley
