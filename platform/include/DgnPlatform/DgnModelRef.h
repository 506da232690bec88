// DgnModelRef: what a model and a reference attachment have in common, and
// the attachments themselves.
//
// A model reference is either a `DgnModel` or a `DgnAttachment` (a model of
// this or another file shown in a parent model); tell them apart with
// dynamic_cast. Attachments are made when the parent model's attachments are
// loaded (`DgnFile::LoadRootModelById` with `loadAttachments`, or
// `ReadAndLoadDgnAttachments`), and resolve their file and model when first
// asked about them (the attached model or file, 3D or not, missing or not,
// nested attachments): the attached file is looked up in the design-file
// registry (or the disk reader) by its full path, the attached model by name
// (the file's default model when the attachment names none) and filled. So a
// referenced file that nothing asks about is never read. Nested attachments
// of the attached model are loaded only by `ReadAndLoadDgnAttachments`, down
// to the nest depth of its options.
#pragma once

#include <memory>
#include <vector>

#include "Bentley/WString.h"
#include "DgnPlatform/DgnPlatform.h"
#include "Geom/Transform.h"

namespace standin {
struct AttachmentRecord;
}

namespace Bentley {
namespace DgnPlatform {

/// How nested attachments are loaded. The three flags are kept and have no
/// effect; the nest depth limits how deep the loading goes (see
/// DgnModelRef::ReadAndLoadDgnAttachments).
class DGNPLATFORM_EXPORT DgnAttachmentLoadOptions {
 public:
  DgnAttachmentLoadOptions(bool loadFiles = true, bool loadModels = true, bool fillModels = true)
      : m_loadFiles(loadFiles), m_loadModels(loadModels), m_fillModels(fillModels) {}
  void SetNestDepth(UInt16 depth) { m_nestDepth = depth; }
  UInt16 GetNestDepth() const { return m_nestDepth; }
  bool GetLoadFiles() const { return m_loadFiles; }
  bool GetLoadModels() const { return m_loadModels; }
  bool GetFillModels() const { return m_fillModels; }

 private:
  bool m_loadFiles;
  bool m_loadModels;
  bool m_fillModels;
  UInt16 m_nestDepth = 0;
};

class DGNPLATFORM_EXPORT DgnModelRef {
 public:
  DgnModelRef(const DgnModelRef&) = delete;
  DgnModelRef& operator=(const DgnModelRef&) = delete;
  virtual ~DgnModelRef();

  /// Whether the model (for an attachment: the attached model) is 3D.
  virtual bool Is3d() const = 0;
  /// Whether it is treated as 3D (stored apart from Is3d).
  virtual bool TreatAs3d() const = 0;
  /// The attachment array, or null when there are no attachments (or they
  /// are not loaded).
  virtual DgnAttachmentArray* GetDgnAttachmentsP() = 0;
  /// The model itself, or for an attachment the attached model (null when
  /// missing).
  virtual DgnModel* GetDgnModelP() = 0;
  /// The model's file, or for an attachment the attached file (null when
  /// missing).
  virtual DgnFile* GetDgnFileP() = 0;
  /// Loads attachments below the model (for an attachment: the attached
  /// model) down to the options' nest depth: depth 0 loads nothing, 1 the
  /// model's own attachments, 2 also those of the models they attach, and so
  /// on. Attachments already loaded stay. SUCCESS, or ERROR when there is no
  /// model.
  virtual StatusInt ReadAndLoadDgnAttachments(const DgnAttachmentLoadOptions& options);

 protected:
  DgnModelRef() = default;
};

/// The attachments of one model, in order. A slot may be empty (null).
class DGNPLATFORM_EXPORT DgnAttachmentArray {
 public:
  using iterator = DgnAttachment* const*;

  size_t size() const { return m_slots.size(); }
  bool empty() const { return m_slots.empty(); }
  DgnAttachment* operator[](size_t i) const { return m_slots[i]; }
  iterator begin() const { return m_slots.data(); }
  iterator end() const { return m_slots.data() + m_slots.size(); }

  /// Appends an attachment (owned by the array), or an empty slot for null.
  void Append(std::unique_ptr<DgnAttachment> attachment);

  DgnAttachmentArray();
  ~DgnAttachmentArray();
  DgnAttachmentArray(const DgnAttachmentArray&) = delete;
  DgnAttachmentArray& operator=(const DgnAttachmentArray&) = delete;

 private:
  std::vector<std::unique_ptr<DgnAttachment>> m_owned;
  std::vector<DgnAttachment*> m_slots;
};

/// A reference attachment.
class DGNPLATFORM_EXPORT DgnAttachment : public DgnModelRef {
 public:
  /// An attachment of `parent` described by `record`; its file and model
  /// are resolved when first asked about.
  DgnAttachment(const standin::AttachmentRecord& record, DgnModelRef& parent);
  ~DgnAttachment() override;

  bool Is3d() const override;
  bool TreatAs3d() const override;
  DgnAttachmentArray* GetDgnAttachmentsP() override;
  DgnModel* GetDgnModelP() override;
  DgnFile* GetDgnFileP() override;
  StatusInt ReadAndLoadDgnAttachments(const DgnAttachmentLoadOptions& options) override;

  ElementId GetElementId() const;
  const WString& GetLogicalName() const { return m_logicalName; }
  const WString& GetAttachFileName() const { return m_attachFileName; }
  const WString& GetAttachModelName() const { return m_attachModelName; }
  /// The attached file's full path (the flag is accepted and has no effect);
  /// empty when the attachment names no file.
  WString GetAttachFullFileSpec(bool resolve = true) const;
  const WString& GetAttachDescription() const { return m_description; }
  bool IsMissingFile() const;
  bool IsMissingModel() const;
  bool IsRightNotGranted() const;
  bool IsClipped() const;
  /// From the attached model's storage units to the parent's; both values
  /// of the flag answer the same transform.
  Transform GetTransformToParent(bool includeParentTransforms = true) const;
  UInt16 GetNestDepth() const;
  bool IsDisplayed() const;
  LevelId GetDgnAttachmentLevel() const;
  bool DoesLevelControlDisplay() const;
  /// The model or attachment this one is attached to.
  DgnModelRef& GetParentR() const { return m_parent; }
  /// The parent model reference (never null here: every attachment has one).
  DgnModelRef* GetParentModelRefP() const { return &m_parent; }

  const standin::AttachmentRecord& GetRecord() const { return m_record; }

 private:
  /// Finds the attached file and model, once.
  void Resolve() const;

  const standin::AttachmentRecord& m_record;
  DgnModelRef& m_parent;
  WString m_logicalName;
  WString m_attachFileName;
  WString m_attachModelName;
  WString m_description;
  // What Resolve finds.
  mutable bool m_resolved = false;
  mutable DgnFilePtr m_ownedFile;     // an attached file other than the parent's
  mutable DgnFile* m_file = nullptr;  // the attached file (owned or the parent's)
  mutable DgnModel* m_model = nullptr;
  mutable bool m_missingFile = false;
  mutable bool m_missingModel = false;
};

}  // namespace DgnPlatform
}  // namespace Bentley
