/*
 * Opens design files, builds their models, levels and view groups, and finds files reached through
 * references. A document is made for a path first, then a file for the document, and loading fills
 * the file from registered data or, failing that, from disk. Until loading succeeds, the file has
 * an empty dictionary model and no others. Files opened through references share one set with the
 * file that started it, so a path is opened once per set and circular references end at the file
 * already open.
 */
#include "DgnPlatform/DgnFile.h"

#include <map>

#include "DgnPlatform/DgnDocument.h"
#include "DgnPlatformStandIn/DesignFileData.h"

namespace Bentley {
namespace DgnPlatform {

// ---------------------------------------------------------------------------
// DgnDocument

DgnDocumentPtr DgnDocument::CreateForLocalFile(WCharCP fileName) {
  if (fileName == nullptr || *fileName == L'\0')
    return nullptr;
  WString path(fileName);
  standin::DesignFileDataPtr registered =
      standin::DesignFileRegistry::Find(path);
  // Registered data can order this step to fail. An unregistered path still gets a document, and a
  // missing file shows up at loading.
  if (registered != nullptr && registered->noDocument)
    return nullptr;
  return DgnDocumentPtr(
      new DgnDocument(std::move(path), std::move(registered)));
}

// ---------------------------------------------------------------------------
// ModelIndexItem

ModelId ModelIndexItem::GetModelId() const { return m_record->id; }
bool ModelIndexItem::IsHidden() const { return m_record->hidden; }
WCharCP ModelIndexItem::GetName() const { return m_record->name.c_str(); }

// ---------------------------------------------------------------------------
// DgnFile

DgnFilePtr DgnFile::Create(DgnDocument& document, DgnFileOpenMode) {
  const standin::DesignFileDataPtr& registered = document.GetRegisteredData();
  if (registered != nullptr && registered->noDgnFile)
    return nullptr;
  return DgnFilePtr(new DgnFile(DgnDocumentPtr(&document)));
}

// The dictionary model needs a record to stand on before loading, so an empty one is made first
// and the model is built over it.
DgnFile::DgnFile(DgnDocumentPtr document)
    : m_document(std::move(document)),
      m_emptyDictionary(std::make_unique<standin::ModelRecord>()) {
  m_emptyDictionary->id = standin::kDictionaryModelId;
  m_emptyDictionary->hasGraphicList = false;
  m_dictionary = std::make_unique<DgnModel>(this, *m_emptyDictionary, true);
}

// The files opened through the references of one file, by comparable path
// (a null entry: the path could not be opened or loaded).
struct DgnFile::ReferencedFiles {
  DgnFile* first = nullptr;
  std::map<std::wstring, DgnFilePtr> files;
};

DgnFile::~DgnFile() = default;

// Refuses a second load, then prefers registered data over the disk. BuildFrom runs on success
// alone, so a failed load leaves the contents as they were. The status goes to both the return
// value and the optional pointer.
DgnFileStatus DgnFile::LoadDgnFile(StatusInt* status) {
  int result = DGNFILE_STATUS_Success;
  if (IsLoaded()) {
    result = DGNFILE_ERROR_AlreadyLoaded;
  } else if (const standin::DesignFileDataPtr& registered =
                 m_document->GetRegisteredData()) {
    result = registered->loadStatus;
    if (result == DGNFILE_STATUS_Success)
      BuildFrom(registered);
  } else {
    // Read into a fresh object, so a read that fails halfway leaves nothing behind in this file.
    auto data = std::make_shared<standin::DesignFileData>();
    result = standin::ReadDesignFileFromDisk(m_document->GetFileName(), *data);
    if (result == DGNFILE_STATUS_Success) {
      data->path = m_document->GetFileName();
      BuildFrom(std::move(data));
    }
  }
  if (status != nullptr)
    *status = result;
  return static_cast<DgnFileStatus>(result);
}

void DgnFile::BuildFrom(standin::DesignFileDataPtr data) {
  // Stored first, because the models, index, levels and view groups below are built on records
  // inside it.
  m_data = std::move(data);
  m_dictionary = std::make_unique<DgnModel>(this, m_data->dictionary, true);
  for (const standin::ModelRecord& record : m_data->models) {
    m_models.push_back(std::make_unique<DgnModel>(this, record));
    m_modelIndex.Add(ModelIndexItem(record));
  }
  m_levels = LevelCache(&m_data->levels);
  for (const standin::ViewGroupRecord& record : m_data->viewGroups)
    m_viewGroups.Add(ViewGroupPtr(new ViewGroup(*this, record)));
}

// The outputs are written on success only; a status recorded in the data is passed on in place of
// a version.
StatusInt DgnFile::GetVersion(int& format, int& major, int& minor) const {
  if (m_data == nullptr)
    return DGNFILE_ERROR_NotLoaded;
  if (m_data->versionStatus != 0)
    return m_data->versionStatus;
  format = m_data->format;
  major = m_data->majorVersion;
  minor = m_data->minorVersion;
  return SUCCESS;
}

ModelId DgnFile::GetDefaultModelId() const {
  return m_data != nullptr ? m_data->defaultModel : kInvalidModelId;
}
ModelId DgnFile::GetLastActiveModelId() const {
  return m_data != nullptr ? m_data->lastActiveModel : kInvalidModelId;
}

// Finds the model, then fills it, then loads its attachments, each step depending on the one
// before. A model that cannot be filled is returned as null with the fill status. The outcome of
// loading attachments does not change the status.
DgnModel* DgnFile::LoadRootModelById(StatusInt* status, ModelId id,
                                     bool fillElements, bool loadAttachments,
                                     bool) {
  DgnModel* model = FindModelById(id);
  StatusInt result = model != nullptr ? StatusInt(SUCCESS)
                                      : StatusInt(DGNFILE_ERROR_NoSuchModel);
  if (model != nullptr && fillElements) {
    result = model->FillSections(DgnModelSections::All);
    if (result != SUCCESS)
      model = nullptr;
  }
  if (model != nullptr && loadAttachments)
    model->LoadAttachments();
  if (status != nullptr)
    *status = result;
  return model;
}

// Searches the loaded models only; the dictionary model is held apart and is not found by its id
// here.
DgnModel* DgnFile::FindModelById(ModelId id) const {
  for (const std::unique_ptr<DgnModel>& model : m_models)
    if (model->GetModelId() == id)
      return model.get();
  return nullptr;
}

DgnModel* DgnFile::FindModelByName(const WString& name) const {
  for (const std::unique_ptr<DgnModel>& model : m_models)
    if (name.EqualsI(model->GetModelName()))
      return model.get();
  return nullptr;
}

WString DgnFile::GetFileName() const { return m_document->GetFileName(); }

// Returns the set this file was opened into, or its own, made on first need. The link to a shared
// set is weak because the set owns its files, and a strong link back would keep both alive for
// good. If the shared set is gone, the file starts its own.
std::shared_ptr<DgnFile::ReferencedFiles> DgnFile::ReferenceSet() {
  if (std::shared_ptr<ReferencedFiles> shared = m_sharedReferences.lock())
    return shared;
  if (m_ownReferences == nullptr) {
    m_ownReferences = std::make_shared<ReferencedFiles>();
    m_ownReferences->first = this;
  }
  return m_ownReferences;
}

// Returns a file owned by the set, or null, so the caller must not delete it.
DgnFile* DgnFile::FindOrOpenReferencedFile(const WString& path) {
  std::shared_ptr<ReferencedFiles> set = ReferenceSet();
  const std::wstring key = standin::ComparablePath(path);
  // The first file is not in the map, so it is compared separately. If A references B and B
  // references A, the second lookup returns A itself and no second copy is opened.
  if (key == standin::ComparablePath(set->first->GetFileName()))
    return set->first;
  auto found = set->files.find(key);
  // A null entry is a remembered failure: the path is not tried again while this set lives.
  if (found != set->files.end())
    return found->second.get();
  DgnFilePtr file;
  if (DgnDocumentPtr document = DgnDocument::CreateForLocalFile(path.c_str()))
    file = Create(*document, DgnFileOpenMode::ReadOnly);
  if (file.IsValid() && file->LoadDgnFile(nullptr) != DGNFILE_STATUS_Success)
    file = nullptr;
  // Links the new file to the set before handing it out, so that its own references are looked up
  // in the same set.
  if (file.IsValid())
    file->m_sharedReferences = set;
  // Stores failures as well as files, which is what makes the early return above work for both.
  return set->files.emplace(key, file).first->second.get();
}

} // namespace DgnPlatform
} // namespace Bentley
