// A V7 design file as the platform's in-memory design file (the decisions
// are listed in DgnPlatform/V7Import.h).
//
// The importer takes the file element by element, as the reader decodes it
// (DgnV7::ReadDesignFile with an element sink). Each control element becomes
// its record when it arrives; each graphic element is only noted, and the
// model decodes it again when something asks for it (V7ElementSource.h), so
// the records of a large file are never all in memory at once: the file's
// bytes are kept instead.
//
//   v7import::DesignFileImporter importer(path);
//   DgnV7::ReadResult read = DgnV7::ReadDesignFile(
//       file, importer.Sink(), DgnV7::GraphicDetail::kFrame);
//   if (read.status == DgnV7::ReadStatus::Success) importer.Finish(std::move(read.file), out);
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "DgnPlatformStandIn/DesignFileData.h"
#include "DgnV7/Reader.h"
#include "SharedCellImport.h"
#include "V7ElementSource.h"

namespace standin {
namespace v7import {

/// The model's info: units from the header's names and ratios, storage
/// units per metre, the global origin.
Bentley::DgnPlatform::ModelInfo ModelInfoOf(const DgnV7::FileHeader& header);

class DesignFileImporter {
public:
  /// An importer of the file read from `path` (for resolving references).
  explicit DesignFileImporter(std::wstring path) : m_path(std::move(path)) {}

  /// Imports one top-level element: graphic elements go to the model (as
  /// elements decoded when asked for), the others to the dictionary
  /// (reference attachments also to the model's attachments). Shared-cell
  /// instances find the definitions added before them.
  void Add(const DgnV7::DesignFile& file, const DgnV7::Element& element);
  /// Add as the reader's element sink.
  DgnV7::ElementSink Sink();

  /// Fills `out` from the file read: version, the model with the graphic
  /// elements (which keep the file) and attachments added, the dictionary,
  /// levels, colours and views.
  void Finish(std::shared_ptr<const DgnV7::DesignFile> file,
              DesignFileData& out);

private:
  std::wstring m_path;
  std::shared_ptr<V7ElementSource> m_graphics =
      std::make_shared<V7ElementSource>();
  std::vector<ElementDataPtr> m_controls;
  std::vector<AttachmentRecord> m_attachments;
  SharedCellIndex m_sharedCells;
  std::vector<std::vector<LevelMaskRecord>>
      m_attachmentMasks;    // per attachment, per view
  ElementId m_headerId = 1; // the design-file header is the first element
};

} // namespace v7import
} // namespace standin
