// DgnModelRef: what a model and a reference attachment have in common, and
// the attachments themselves.
//
// A model reference is either a `DgnModel` or a `DgnAttachment` (a model of
// this or another file shown in a parent model); tell them apart with
// dynamic_cast. A model's attachments are made when its attachments are
// loaded (`DgnFile::LoadRootModelById` with `loadAttachments`, or
// `ReadAndLoadDgnAttachments`); nested attachments of an attached model are
// loaded only by `ReadAndLoadDgnAttachments`, down to the nest depth of its
// options.
//
// Resolution is lazy: an attachment finds its file and model the first time
// it is asked for them (its model, file, attachments, dimension, or whether
// the file or model is missing), so a referenced file that nobody asks about
// is never read. The attached file is the parent's own when the attachment
// names none or names the parent's path; otherwise it is looked up in the
// design-file registry, or read from disk by the disk reader, by its full
// path. The attached model is found by name (the file's default model when
// the attachment names none) and filled.
//
// Decisions:
// - Every file reached through the attachments of one file opened on its own
//   (the producer's file) is read once: the files share one set of
//   referenced files, kept by that first file, in which each path (compared
//   as registered paths are) is opened at most once,
//   successfully or not. Two attachments of one file and model therefore
//   answer the same model object, and an attachment of the first file's own
//   path answers the first file itself. A file opened on its own without
//   that first file (an attachment whose parent has no file) is held by the
//   attachment.
// - Nested loading follows the attachments as they are, down to the nest
//   depth; a model reached again (a chain of attachments that leads back
//   round) is walked again only when reached with more depth left, so the
//   work stays in proportion to the models and the depth, never to the
//   number of paths. Stopping a walk over such a chain is the caller's.
// - The clip (GetClipBoundaries): the boundary polygon and the masks lie in
//   the xy plane of the clip's own frame, which GetClipRotMatrix turns into
//   the parent's coordinates (storage units of the parent model); the front
//   and back depths bound that frame's z. GetClipBoundaries answers the clip
//   vector of the boundary (with the depths) followed by one mask primitive
//   per mask; it leaves `clip` null when the attachment is not clipped or
//   has no boundary polygon. The argument pairs are accepted and give the
//   same clip; a fault may be armed for each pair
//   (the GetClipBoundaries fault site, keyed by the attachment's
//   element id, step = (first ? 1 : 0) + (second ? 2 : 0)).
#pragma once

#include <memory>
#include <vector>

#include "Bentley/WString.h"
#include "Bentley/bvector.h"
#include "DgnPlatform/ClipVector.h"
#include "DgnPlatform/DgnPlatform.h"
#include "Geom/DPoint2d.h"
#include "Geom/RotMatrix.h"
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
  DgnAttachmentLoadOptions(bool loadFiles = true, bool loadModels = true,
                           bool fillModels = true)
      : m_loadFiles(loadFiles), m_loadModels(loadModels),
        m_fillModels(fillModels) {}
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
  virtual StatusInt
  ReadAndLoadDgnAttachments(const DgnAttachmentLoadOptions& options);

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
  /// An attachment of `parent` described by `record` (which must outlive
  /// it); resolved when first asked (see the header comment).
  DgnAttachment(const standin::AttachmentRecord& record, DgnModelRef& parent);
  ~DgnAttachment() override;

  bool Is3d() const override;
  bool TreatAs3d() const override;
  DgnAttachmentArray* GetDgnAttachmentsP() override;
  DgnModel* GetDgnModelP() override;
  DgnFile* GetDgnFileP() override;
  StatusInt
  ReadAndLoadDgnAttachments(const DgnAttachmentLoadOptions& options) override;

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

  // The clip (see the header comment).
  /// Sets `clip` to the attachment's clip, or null; may throw an injected
  /// fault. The viewport is accepted and unused.
  void GetClipBoundaries(ClipVectorPtr& clip, Viewport* viewport, bool first,
                         bool second) const;
  /// The id of a clip element of the attached model; 0 for none.
  ElementId GetClipElementId() const;
  size_t GetClipPointCount() const;
  /// The boundary polygon, in the clip's own frame.
  bvector<DPoint2d> GetClipPoints() const;
  RotMatrix GetClipRotMatrix() const;
  bool HasFrontClip() const;
  double GetFrontClipDepth() const;
  bool HasBackClip() const;
  double GetBackClipDepth() const;

  const standin::AttachmentRecord& GetRecord() const { return m_record; }

private:
  void Resolve() const;

  const standin::AttachmentRecord& m_record;
  DgnModelRef& m_parent;
  WString m_logicalName;
  WString m_attachFileName;
  WString m_attachModelName;
  WString m_description;
  // Resolution, made when first asked.
  mutable bool m_resolved = false;
  mutable DgnFilePtr m_ownedFile;    // a file the attachment opened on its own
  mutable DgnFile* m_file = nullptr; // the attached file
  mutable DgnModel* m_model = nullptr;
  mutable bool m_missingFile = false;
  mutable bool m_missingModel = false;
};

} // namespace DgnPlatform
} // namespace Bentley
