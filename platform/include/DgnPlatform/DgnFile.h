// DgnFile: an open design file, its model index, models, levels, colours
// and view groups.
//
// A DgnFile is made from a document (`Create`) and loaded once
// (`LoadDgnFile`); until then it has no models and an empty dictionary. After
// the load every model of the model index has a model object (unfilled), and
// `LoadRootModelById` fills one. Models, attachments and view groups hold
// plain pointers to their file: the file must outlive its models.
#pragma once

#include <memory>
#include <vector>

#include "Bentley/RefCounted.h"
#include "Bentley/WString.h"
#include "DgnPlatform/DgnColorMap.h"
#include "DgnPlatform/DgnFileStatus.h"
#include "DgnPlatform/DgnModel.h"
#include "DgnPlatform/DgnPlatform.h"
#include "DgnPlatform/Levels.h"
#include "DgnPlatform/ViewGroup.h"

// The platform's own stored form of a design file, which a DgnFile is built
// from and never shows.
namespace standin {
struct DesignFileData;
struct ModelRecord;
using DesignFileDataPtr = std::shared_ptr<const DesignFileData>;
} // namespace standin

namespace Bentley {
namespace DgnPlatform {

/// One entry of the model index.
class DGNPLATFORM_EXPORT ModelIndexItem {
public:
  explicit ModelIndexItem(const standin::ModelRecord& record)
      : m_record(&record) {}
  ModelId GetModelId() const;
  bool IsHidden() const;
  WCharCP GetName() const;

private:
  const standin::ModelRecord* m_record;
};

/// The models of a file, in index order.
class DGNPLATFORM_EXPORT ModelIndex {
public:
  using const_iterator = std::vector<ModelIndexItem>::const_iterator;
  const_iterator begin() const { return m_items.begin(); }
  const_iterator end() const { return m_items.end(); }
  size_t size() const { return m_items.size(); }
  bool empty() const { return m_items.empty(); }
  const ModelIndexItem& operator[](size_t i) const { return m_items[i]; }
  void Add(ModelIndexItem item) { m_items.push_back(item); }

private:
  std::vector<ModelIndexItem> m_items;
};

/// File formats that GetVersion answers.
enum class DgnFileFormatType : int {
  Invalid = -1,
  V7 = 1,
  V8 = 2,
};

class DGNPLATFORM_EXPORT DgnFile : public RefCounted<IRefCounted> {
public:
  /// A file on the document, not yet loaded; null when the document's design
  /// file is registered as having no DgnFile. The mode is accepted and has no
  /// effect (files are never written).
  static DgnFilePtr Create(DgnDocument& document, DgnFileOpenMode mode);
  ~DgnFile() override;

  /// Loads the file: from the registered design file, or from disk through
  /// the platform's disk reader. Answers the load status (0 on
  /// success) and writes it to `status` when given. A second load answers
  /// DGNFILE_ERROR_AlreadyLoaded and changes nothing.
  DgnFileStatus LoadDgnFile(StatusInt* status);
  bool IsLoaded() const { return m_data != nullptr; }

  /// The format (as DgnFileFormatType), major and minor version; 0 on
  /// success. A failure (the file's stored version status, or a file that is
  /// not loaded) answers non-zero and leaves the outputs alone.
  StatusInt GetVersion(int& format, int& major, int& minor) const;

  /// The dictionary model (shared-cell definitions and settings), unfilled
  /// until FillSections. It exists before the load too, empty.
  DgnModel& GetDictionaryModel() { return *m_dictionary; }
  ModelId GetDefaultModelId() const;
  ModelId GetLastActiveModelId() const;
  const ModelIndex& GetModelIndex() const { return m_modelIndex; }

  /// Fills the model with that id and answers it; null for an unknown id.
  /// `fillElements` fills every section; `loadAttachments` loads the model's
  /// own attachments (resolving their files and models); the last flag is
  /// accepted and has no effect. `status` (when given) receives 0 or
  /// DGNFILE_ERROR_NoSuchModel.
  DgnModel* LoadRootModelById(StatusInt* status, ModelId id,
                              bool fillElements = true,
                              bool loadAttachments = true,
                              bool reserved = false);
  /// The model object with that id (filled or not), or null.
  DgnModel* FindModelById(ModelId id) const;
  /// The model object with that name (case-insensitive), or null.
  DgnModel* FindModelByName(const WString& name) const;

  /// The file's full name, as the document gives it (possibly empty).
  WString GetFileName() const;
  LevelCache& GetLevelCacheR() { return m_levels; }
  const LevelCache& GetLevelCache() const { return m_levels; }
  ViewGroupCollection& GetViewGroups() { return m_viewGroups; }
  const ViewGroupCollection& GetViewGroups() const { return m_viewGroups; }
  DgnDocument& GetDocument() const { return *m_document; }

  /// The file at `path` as a file referenced from this one: opened and
  /// loaded once for this file and every file reached through its
  /// references (DgnPlatform/DgnModelRef.h); this file itself for its own
  /// path; null when it cannot be opened or loaded. The answer lives as long
  /// as the first file of the set.
  DgnFile* FindOrOpenReferencedFile(const WString& path);

  /// The stored design file (null before the load).
  const standin::DesignFileDataPtr& GetStoreData() const { return m_data; }
  /// Expires when the file is destroyed (held weakly by its view groups).
  std::weak_ptr<const void> AliveToken() const { return m_alive; }

private:
  struct ReferencedFiles;

  explicit DgnFile(DgnDocumentPtr document);
  void BuildFrom(standin::DesignFileDataPtr data);
  std::shared_ptr<ReferencedFiles> ReferenceSet();

  DgnDocumentPtr m_document;
  standin::DesignFileDataPtr m_data;
  /// The record of the dictionary model before the load.
  std::unique_ptr<standin::ModelRecord> m_emptyDictionary;
  std::unique_ptr<DgnModel> m_dictionary;
  std::vector<std::unique_ptr<DgnModel>> m_models;
  ModelIndex m_modelIndex;
  LevelCache m_levels;
  ViewGroupCollection m_viewGroups;
  std::shared_ptr<const int> m_alive = std::make_shared<const int>(0);
  // The set of referenced files: kept by the first file of the set, seen
  // weakly by the files it opened (so that no file keeps itself alive).
  std::shared_ptr<ReferencedFiles> m_ownReferences;
  std::weak_ptr<ReferencedFiles> m_sharedReferences;
};

} // namespace DgnPlatform
} // namespace Bentley
