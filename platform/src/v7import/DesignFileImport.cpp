/*
 * Assembles the in-memory design file from decoded V7 elements, with one model, its levels,
 * colours, control elements and one view group. Add runs for each top-level element and sorts it
 * into the importer's members; Finish then moves those members into the output, so it comes once,
 * after the last Add. Attachment level masks wait in the importer until Finish has built the views
 * they belong to.
 */
#include "DesignFileImport.h"

#include "DgnPlatformStandIn/V7Import.h"
#include "ElementImport.h"
#include "ReferenceImport.h"
#include "UnitNames.h"
#include "ViewImport.h"

namespace standin {
namespace v7import {

using Bentley::DgnPlatform::DgnModelType;
using Bentley::DgnPlatform::ModelInfo;
using Bentley::DgnPlatform::UnitDefinition;

namespace {

constexpr ModelId kModelId = 0;

void SetVersion(DesignFileData& out) {
  out.format = 1;
  out.majorVersion = DgnV7::kVersionMajor;
  out.minorVersion = DgnV7::kVersionMinor;
}

// The returned reference points into out.models and holds only until that vector grows again.
ModelRecord& AddModel(const DgnV7::FileHeader& header, DesignFileData& out) {
  out.models.emplace_back();
  ModelRecord& model = out.models.back();
  model.id = kModelId;
  model.name = L"Default";
  model.is3d = header.is3d;
  model.treatAs3d = header.is3d;
  model.info = ModelInfoOf(header);
  out.defaultModel = kModelId;
  out.lastActiveModel = kModelId;
  return model;
}

// The colour of a level-symbology word (bits 8-15).
UInt32 SymbologyColor(UInt16 word) { return word >> 8; }

// The level of the graphic elements on V7 level 0: the platform's default
// level. V7 views' level masks have no bit for it, so every view shows it.
LevelRecord DefaultLevel() {
  LevelRecord level;
  level.id = Bentley::DgnPlatform::kLevelDefault;
  level.elementId = kV7LevelElementIdBase + level.id;
  level.name = L"Default";
  level.display = true;
  return level;
}

void AddLevels(const DgnV7::DesignFile& file, DesignFileData& out) {
  // Room for the inclusive range plus the default level: a range of 1 to 3 would need 3 - 1 + 2 =
  // 4.
  out.levels.reserve(kLastLevel - kFirstLevel + 2);
  for (LevelId id = kFirstLevel; id <= kLastLevel; ++id) {
    LevelRecord level;
    level.id = id;
    level.elementId = kV7LevelElementIdBase + id;
    level.name = L"Level " + std::to_wstring(id);
    level.display = true;
    if (file.levelSymbology)
      level.byLevelColor = SymbologyColor(
          file.levelSymbology->WordOfLevel(static_cast<int>(id)));
    out.levels.push_back(std::move(level));
  }
  out.levels.push_back(DefaultLevel());
}

// Copies as many entries as both tables have; the rest of the output table, or all of it when the
// file has no colour table, stays as it was.
void SetColors(const DgnV7::DesignFile& file, DesignFileData& out) {
  if (!file.colorTable)
    return;
  const std::vector<DgnV7::Rgb>& table = file.colorTable->byIndex;
  for (size_t i = 0; i < table.size() && i < out.colors.index.size(); ++i)
    out.colors.index[i] =
        IntColorDef{table[i].red, table[i].green, table[i].blue, 0};
}

} // namespace

ModelInfo ModelInfoOf(const DgnV7::FileHeader& header) {
  ModelInfo info;
  info.SetModelType(DgnModelType::Normal);
  UnitDefinition master = MasterUnitNamed(header.masterUnitName);
  // A ratio of zero or less counts as one sub-unit per master unit.
  double subPerMaster =
      header.subUnitsPerMaster > 0 ? header.subUnitsPerMaster : 1.0;
  info.SetMasterUnit(master);
  info.SetSubUnit(SubUnitOf(master, subPerMaster, header.subUnitName));
  // Storage units per master unit times master units per metre: 100 per millimetre at 1000
  // millimetres per metre gives 100000 per metre.
  info.SetUorPerMeter(header.UorPerMasterUnit() * master.GetUnitsPerMeter());
  // A 2D file's points have no z, so its origin has none either.
  const DgnV7::Point3d& origin = header.globalOrigin;
  info.SetGlobalOrigin(
      Bentley::DPoint3d{origin.x, origin.y, header.is3d ? origin.z : 0.0});
  return info;
}

void DesignFileImporter::Add(const DgnV7::DesignFile& file,
                             const DgnV7::Element& element) {
  // Noted before the import below and for graphic elements too, so the index already covers this
  // element when later ones look up their cells.
  m_sharedCells.Note(element);
  if (DgnV7::IsGraphic(element)) {
    m_graphics->Add(element);
    return;
  }
  ElementDataPtr record =
      ImportElement(element, file.header.is3d, false, &m_sharedCells);
  // Only a header that is the first control element sets the id, so this test has to come before
  // the push_back below.
  if (element.type == DgnV7::ElementType::kDesignFileHeader &&
      m_controls.empty())
    m_headerId = element.id;
  m_controls.push_back(std::move(record));
  if (std::optional<AttachmentRecord> attachment =
          AttachmentOf(element, m_path)) {
    // The masks are pushed together with their attachment, which keeps both vectors the same
    // length and in the same order.
    m_attachments.push_back(std::move(*attachment));
    m_attachmentMasks.push_back(AttachmentLevelMasks(element));
  }
}

// The sink captures this importer by pointer, so the importer must outlive it and stay in place.
DgnV7::ElementSink DesignFileImporter::Sink() {
  return [this](const DgnV7::DesignFile& file, DgnV7::Element&& element) {
    Add(file, element);
  };
}

void DesignFileImporter::Finish(std::shared_ptr<const DgnV7::DesignFile> read,
                                DesignFileData& out) {
  // Taken before read is moved away. The reference stays good afterwards because the graphic
  // source, which the model then holds, keeps the file.
  const DgnV7::DesignFile& file = *read;
  SetVersion(out);
  ModelRecord& model = AddModel(file.header, out);
  m_graphics->Finish(std::move(read), std::move(m_sharedCells));
  model.graphicSource = std::move(m_graphics);
  model.attachments = std::move(m_attachments);
  out.dictionary.controlElements = std::move(m_controls);
  AddLevels(file, out);
  SetColors(file, out);
  out.viewGroups.push_back(ViewGroupOf(file.header, m_headerId));
  std::vector<ViewRecord>& views = out.viewGroups.back().views;
  // Masks are matched to views by index, and those beyond the last view are dropped. If only the
  // mask at index 2 turns levels off, views[2] gains one record and the others none.
  for (std::vector<LevelMaskRecord>& masks : m_attachmentMasks)
    for (size_t view = 0; view < masks.size() && view < views.size(); ++view)
      if (!masks[view].levelsOff.empty())
        views[view].levelMasks.push_back(std::move(masks[view]));
  out.activeViewGroup = 0;
}

} // namespace v7import
} // namespace standin
