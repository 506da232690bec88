/*
 * Holds the run-time side of a design model: its element lists, its attachments to other models,
 * and the walk that loads attachments down to a given depth. The element lists start out null and
 * are built by FillSections from the model record; only then can FindElementById see anything.
 * LoadAttachments creates the attachment objects without opening a file. The first question about
 * an attachment's file or model runs Resolve, which looks up both and caches the outcome, good or
 * bad. Before a list that reads from a graphic source is dropped, DetachFromSources must run so
 * that elements still held elsewhere keep their records.
 */
#include "DgnPlatform/DgnModel.h"

#include <map>

#include "DgnPlatform/DgnDocument.h"
#include "DgnPlatform/DgnFile.h"
#include "DgnPlatform/ElementHandle.h"
#include "DgnPlatformStandIn/DesignFileData.h"
#include "DgnPlatformStandIn/FaultInjection.h"

namespace Bentley {
namespace DgnPlatform {
namespace {

// Depth first, parent before children, so `out` starts with `ref` itself. `ref` must not be null,
// as it is dereferenced without a test.
void CollectRefs(const std::shared_ptr<ElementRef>& ref,
                 std::vector<std::shared_ptr<ElementRef>>& out) {
  out.push_back(ref);
  for (const std::shared_ptr<ElementRef>& child : ref->GetChildren())
    CollectRefs(child, out);
}

// Null records are skipped, so a position in the list can be lower than the record's index in
// `elements`.
std::unique_ptr<ElementRefList>
MakeList(const std::vector<standin::ElementDataPtr>& elements,
         DgnModel* model) {
  auto list = std::make_unique<ElementRefList>();
  list->Refs().reserve(elements.size());
  for (const standin::ElementDataPtr& data : elements)
    if (data != nullptr)
      list->Refs().push_back(ElementRef::Create(data, model));
  return list;
}

// Each reference is given only its index in the source and the model, not the element's data, so
// here list position and source index are the same.
std::unique_ptr<ElementRefList> MakeList(const standin::ElementSource& source,
                                         DgnModel& model) {
  auto list = std::make_unique<ElementRefList>();
  const size_t count = source.Count();
  list->Refs().reserve(count);
  for (size_t index = 0; index < count; ++index)
    list->Refs().push_back(ElementRef::CreateFromSource(index, model));
  return list;
}

// Finds the first match in list order. An element's own id is tested before its descendants, but a
// child of an earlier element wins over a later top-level one. Id 0 marks an element without an
// id, so it never matches.
ElementRefP FindIn(const ElementRefList* list, ElementId id) {
  if (list == nullptr || id == 0)
    return nullptr;
  std::vector<std::shared_ptr<ElementRef>> all;
  for (const std::shared_ptr<ElementRef>& ref : list->Refs()) {
    if (ref->GetElementId() == id)
      return ref.get();
    // The whole subtree is gathered only when the element says it may hold the id, which spares
    // the walk for the others.
    if (ref->MayHoldChild(id)) {
      all.clear();
      CollectRefs(ref, all);
      for (const std::shared_ptr<ElementRef>& nested : all)
        if (nested->GetElementId() == id)
          return nested.get();
    }
  }
  return nullptr;
}

bool SamePath(const WString& a, const WString& b) {
  return standin::ComparablePath(a) == standin::ComparablePath(b);
}

} // namespace

// ---------------------------------------------------------------------------
// DgnModelRef

DgnModelRef::~DgnModelRef() = default;

namespace {

// Loads the attachments of `model` and, while depth is left, those of the
// models they attach. A model is walked again only when it is reached with
// more depth left than before, so a chain that leads back round costs each
// model once per depth, not once per path.
void LoadNestedAttachments(DgnModel& model, UInt16 depth,
                           std::map<DgnModel*, UInt16>& reached) {
  // With A and B attaching each other and depth 3, A is entered at 3, B at 2, then A again at 1.
  // The map already holds 3 for A, so the walk stops there.
  auto [known, fresh] = reached.emplace(&model, depth);
  if (!fresh) {
    if (known->second >= depth)
      return;
    known->second = depth;
  }
  // Must come before the array is fetched, because the array is created here. A null array
  // afterwards means the model has none to follow.
  model.LoadAttachments();
  DgnAttachmentArray* attachments = model.GetDgnAttachmentsP();
  if (attachments == nullptr || depth <= 1)
    return; // the attachments below are not resolved
  // GetDgnModelP resolves the attachment, which can open a file. Empty slots and attachments whose
  // model is not found are passed over. Depth is at least 2 here, so the subtraction cannot wrap.
  for (DgnAttachment* attachment : *attachments)
    if (attachment != nullptr)
      if (DgnModel* attached = attachment->GetDgnModelP())
        LoadNestedAttachments(*attached, static_cast<UInt16>(depth - 1),
                              reached);
}

} // namespace

StatusInt DgnModelRef::ReadAndLoadDgnAttachments(
    const DgnAttachmentLoadOptions& options) {
  // Depth 0 succeeds before the model is asked for, so an attachment is not resolved by it. From
  // depth 1 on, a missing model is an error, while missing ones further down do not change the
  // result.
  if (options.GetNestDepth() == 0)
    return SUCCESS; // resolves nothing
  DgnModel* model = GetDgnModelP();
  if (model == nullptr)
    return ERROR;
  std::map<DgnModel*, UInt16> reached;
  LoadNestedAttachments(*model, options.GetNestDepth(), reached);
  return SUCCESS;
}

// ---------------------------------------------------------------------------
// DgnAttachmentArray and DgnAttachment

DgnAttachmentArray::DgnAttachmentArray() = default;
DgnAttachmentArray::~DgnAttachmentArray() = default;

// Every call adds a slot, even for null, so slot positions follow the records; ownership is kept
// apart. Records A, empty, B give slots A, null, B and owned A, B.
void DgnAttachmentArray::Append(std::unique_ptr<DgnAttachment> attachment) {
  // The bare pointer is taken before the move below empties `attachment`.
  m_slots.push_back(attachment.get());
  if (attachment != nullptr)
    m_owned.push_back(std::move(attachment));
}

DgnAttachment::DgnAttachment(const standin::AttachmentRecord& record,
                             DgnModelRef& parent)
    : m_record(record), m_parent(parent), m_logicalName(record.logicalName),
      m_attachFileName(record.attachFileName),
      m_attachModelName(record.modelName), m_description(record.description) {}

DgnAttachment::~DgnAttachment() = default;

// The argument is ignored. The full path wins, and the name as attached stands in when there is
// none. If both are empty, the result is empty, which Resolve takes to mean the parent's own file.
WString DgnAttachment::GetAttachFullFileSpec(bool) const {
  return WString(m_record.fullPath.empty() ? m_record.attachFileName
                                           : m_record.fullPath);
}

// Finds the attached file (the parent's own when the attachment names none or
// names the parent's path) and the attached model, and fills the model.
void DgnAttachment::Resolve() const {
  if (m_resolved)
    return;
  // Set before the work starts, so a failed lookup is not repeated and a call that comes back here
  // during loading returns at once with what is known so far.
  m_resolved = true;
  DgnFile* parentFile = m_parent.GetDgnFileP();
  WString path = GetAttachFullFileSpec(true);
  // The parent's own file is used again rather than opened a second time. It may itself be null,
  // which ends as a missing file below.
  if (path.empty() ||
      (parentFile != nullptr && SamePath(path, parentFile->GetFileName()))) {
    m_file = parentFile;
  } else if (parentFile != nullptr) {
    m_file = parentFile->FindOrOpenReferencedFile(path);
  } else {
    // With no parent file to open the reference through, the attachment opens it read-only and
    // keeps it alive in m_ownedFile, since m_file is a bare pointer.
    DgnDocumentPtr document = DgnDocument::CreateForLocalFile(path);
    DgnFilePtr file =
        document.IsValid()
            ? DgnFile::Create(*document, DgnFileOpenMode::ReadOnly)
            : nullptr;
    if (file.IsValid() &&
        file->LoadDgnFile(nullptr) == DGNFILE_STATUS_Success) {
      m_ownedFile = file;
      m_file = file.get();
    }
  }
  // Returns before the model lookup, so the failure is reported as a missing file and not as a
  // missing model.
  if (m_file == nullptr) {
    m_missingFile = true;
    return;
  }
  // An attachment that names no model means the default model of the file. This step only finds
  // the model; loading it by id follows.
  DgnModel* model = m_record.modelName.empty()
                        ? m_file->FindModelById(m_file->GetDefaultModelId())
                        : m_file->FindModelByName(WString(m_record.modelName));
  if (model == nullptr) {
    m_missingModel = true;
    return;
  }
  m_model =
      m_file->LoadRootModelById(nullptr, model->GetModelId(), true, false);
  m_missingModel = m_model == nullptr;
}

// Can open a file on the first call, like the other getters that start with Resolve. An attachment
// without a model answers false.
bool DgnAttachment::Is3d() const {
  Resolve();
  return m_model != nullptr && m_model->Is3d();
}
bool DgnAttachment::TreatAs3d() const {
  Resolve();
  return m_model != nullptr && m_model->TreatAs3d();
}
DgnAttachmentArray* DgnAttachment::GetDgnAttachmentsP() {
  Resolve();
  return m_model != nullptr ? m_model->GetDgnAttachmentsP() : nullptr;
}
DgnModel* DgnAttachment::GetDgnModelP() {
  Resolve();
  return m_model;
}
DgnFile* DgnAttachment::GetDgnFileP() {
  Resolve();
  return m_file;
}
StatusInt DgnAttachment::ReadAndLoadDgnAttachments(
    const DgnAttachmentLoadOptions& options) {
  return DgnModelRef::ReadAndLoadDgnAttachments(options);
}
bool DgnAttachment::IsMissingFile() const {
  Resolve();
  return m_missingFile;
}
bool DgnAttachment::IsMissingModel() const {
  Resolve();
  return m_missingModel;
}
// This getter and the ones below that read m_record answer without Resolve, so they work for an
// attachment whose file is missing.
ElementId DgnAttachment::GetElementId() const { return m_record.elementId; }
bool DgnAttachment::IsRightNotGranted() const {
  return m_record.rightNotGranted;
}
bool DgnAttachment::IsClipped() const { return m_record.clipped; }
Transform DgnAttachment::GetTransformToParent(bool) const {
  return m_record.toParent;
}
UInt16 DgnAttachment::GetNestDepth() const { return m_record.nestDepth; }
bool DgnAttachment::IsDisplayed() const { return m_record.displayed; }
LevelId DgnAttachment::GetDgnAttachmentLevel() const { return m_record.level; }
bool DgnAttachment::DoesLevelControlDisplay() const {
  return m_record.levelControlsDisplay;
}

void DgnAttachment::GetClipBoundaries(ClipVectorPtr& clip, Viewport*,
                                      bool first, bool second) const {
  // Cleared first, so that each early return leaves the caller with null rather than an old clip.
  clip = nullptr;
  standin::faults::Hit(standin::faults::Site::GetClipBoundaries,
                       m_record.elementId,
                       (first ? 1u : 0u) + (second ? 2u : 0u));
  if (!m_record.clipped || m_record.clipPoints.empty())
    return;
  Transform rotation = Transform::From(m_record.clipRotation);
  // Null stands for no clip plane on that side, which differs from a plane at depth 0.
  const double* back = m_record.backClip ? &*m_record.backClip : nullptr;
  const double* front = m_record.frontClip ? &*m_record.frontClip : nullptr;
  // Built aside and handed over at the end, so a failing outer boundary leaves `clip` null.
  ClipVectorPtr made;
  if (ClipVector::AppendShape(made, m_record.clipPoints.data(),
                              m_record.clipPoints.size(), false, back, front,
                              &rotation, false) != SUCCESS)
    return;
  // Masks follow the outer boundary, use the same planes and rotation, and differ by the `true`
  // flag. A mask that fails does not withhold the rest.
  for (const std::vector<DPoint2d>& mask : m_record.clipMasks)
    ClipVector::AppendShape(made, mask.data(), mask.size(), true, back, front,
                            &rotation, false);
  clip = made;
}
ElementId DgnAttachment::GetClipElementId() const {
  return m_record.clipElementId;
}
size_t DgnAttachment::GetClipPointCount() const {
  return m_record.clipPoints.size();
}
bvector<DPoint2d> DgnAttachment::GetClipPoints() const {
  return m_record.clipPoints;
}
RotMatrix DgnAttachment::GetClipRotMatrix() const {
  return m_record.clipRotation;
}
bool DgnAttachment::HasFrontClip() const {
  return m_record.frontClip.has_value();
}
// Gives 0.0 both for a plane at 0 and for no plane; HasFrontClip tells them apart. The back clip
// works the same way.
double DgnAttachment::GetFrontClipDepth() const {
  return m_record.frontClip.value_or(0.0);
}
bool DgnAttachment::HasBackClip() const {
  return m_record.backClip.has_value();
}
double DgnAttachment::GetBackClipDepth() const {
  return m_record.backClip.value_or(0.0);
}

// ---------------------------------------------------------------------------
// DgnModel

DgnModel::DgnModel(DgnFile* file, const standin::ModelRecord& record,
                   bool isDictionary)
    : m_file(file), m_record(record), m_isDictionary(isDictionary) {
  // GetFileLevelCache falls back to this cache without a test, so a model without a file must own
  // one from the start.
  if (m_file == nullptr)
    m_ownLevels = std::make_unique<LevelCache>();
}

DgnModel::~DgnModel() { DetachFromSources(); }

bool DgnModel::Is3d() const { return m_record.is3d; }
bool DgnModel::TreatAs3d() const { return m_record.treatAs3d; }
DgnAttachmentArray* DgnModel::GetDgnAttachmentsP() {
  return m_attachments.get();
}

StatusInt
DgnModel::ReadAndLoadDgnAttachments(const DgnAttachmentLoadOptions& options) {
  return DgnModelRef::ReadAndLoadDgnAttachments(options);
}

DgnFileStatus DgnModel::FillSections(DgnModelSections sections, void*) {
  // A nonzero status in the record is returned as it stands, and neither list is built.
  if (m_record.fillStatus != 0)
    return static_cast<DgnFileStatus>(m_record.fillStatus);
  // A list that already exists is kept, so repeated calls leave element references valid.
  if (HasSection(sections, DgnModelSections::ControlElements) &&
      m_controls == nullptr)
    m_controls = MakeList(m_record.controlElements, this);
  // A model whose record has no graphic list still succeeds, but m_graphics stays null and
  // IsFilled goes on answering false for that section.
  if (HasSection(sections, DgnModelSections::GraphicElements) &&
      m_graphics == nullptr && m_record.hasGraphicList)
    m_graphics = m_record.graphicSource != nullptr
                     ? MakeList(*m_record.graphicSource, *this)
                     : MakeList(m_record.graphicElements, this);
  return DGNFILE_STATUS_Success;
}

bool DgnModel::IsFilled(DgnModelSections section) const {
  if (HasSection(section, DgnModelSections::ControlElements) &&
      m_controls == nullptr)
    return false;
  if (HasSection(section, DgnModelSections::GraphicElements) &&
      m_graphics == nullptr)
    return false;
  return true;
}

// A count in the record wins, whatever sections are asked for or loaded. Otherwise only lists
// already built are counted, by their top-level elements.
UInt32 DgnModel::GetElementCount(DgnModelSections sections) const {
  if (m_record.elementCount)
    return *m_record.elementCount;
  size_t count = 0;
  if (HasSection(sections, DgnModelSections::ControlElements) &&
      m_controls != nullptr)
    count += m_controls->size();
  if (HasSection(sections, DgnModelSections::GraphicElements) &&
      m_graphics != nullptr)
    count += m_graphics->size();
  return static_cast<UInt32>(count);
}

ModelId DgnModel::GetModelId() const { return m_record.id; }
WCharCP DgnModel::GetModelName() const { return m_record.name.c_str(); }
const ModelInfo& DgnModel::GetModelInfo() const { return m_record.info; }
ElementRefList* DgnModel::GetGraphicElementsP() { return m_graphics.get(); }
ElementRefList* DgnModel::GetControlElementsP() { return m_controls.get(); }
LevelCache& DgnModel::GetFileLevelCache() {
  return m_file != nullptr ? m_file->GetLevelCacheR() : *m_ownLevels;
}

void DgnModel::Empty(bool, bool) {
  // The attachments (and the files they opened) stay: handles seen through
  // an attachment keep pointing at it.
  DetachFromSources();
  m_graphics.reset();
  m_controls.reset();
}

// A ring of the last kRecentRecords references. When the write position comes round to an occupied
// slot, the reference there gives up its record, which bounds how many are held this way.
void DgnModel::NoteRecordMade(const ElementRef& ref) {
  if (const ElementRef* oldest = m_recentRecords[m_nextRecent])
    oldest->ReleaseRecord();
  m_recentRecords[m_nextRecent] = &ref;
  m_nextRecent = (m_nextRecent + 1) % kRecentRecords;
}

void DgnModel::DetachFromSources() {
  // The ring holds bare pointers, so it is cleared before the elements can go. The write position
  // need not be reset, as all slots are now null.
  m_recentRecords.fill(nullptr);
  if (m_graphics == nullptr || m_record.graphicSource == nullptr)
    return;
  // The list itself accounts for one owner. A count above one means someone else holds the
  // element, which will need its record once the source is out of reach.
  for (const std::shared_ptr<ElementRef>& ref : m_graphics->Refs())
    if (ref.use_count() > 1)
      ref->KeepRecord();
}

// Searches graphics before controls and does not fill either; a section not yet filled is treated
// as holding no match.
ElementRefP DgnModel::FindElementById(ElementId id) const {
  if (ElementRefP ref = FindIn(m_graphics.get(), id))
    return ref;
  return FindIn(m_controls.get(), id);
}

// Builds the array once. Without attachment records it stays null, unless the record asks for an
// empty array in that case.
void DgnModel::LoadAttachments() {
  if (m_attachments != nullptr)
    return;
  if (m_record.attachments.empty() && !m_record.attachmentListWhenEmpty)
    return;
  m_attachments = std::make_unique<DgnAttachmentArray>();
  for (const standin::AttachmentRecord& record : m_record.attachments)
    m_attachments->Append(record.emptySlot
                              ? nullptr
                              : std::make_unique<DgnAttachment>(record, *this));
}

} // namespace DgnPlatform
} // namespace Bentley
