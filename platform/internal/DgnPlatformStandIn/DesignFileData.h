// The in-memory design file: everything a DgnFile answers, as plain records.
//
// One structure serves both ways a design file arrives:
//  - tests build it in memory (DgnPlatformTesting/FileBuilder.h) and register
//    it under a path with `DesignFileRegistry::Register`;
//  - a disk reader fills it from a file on disk.
// Either way `DgnFile::LoadDgnFile` turns it into the same runtime objects, so
// everything after the load is one code path.
//
// The disk-reader hook: `SetDesignFileReader` installs a function that
// `LoadDgnFile` calls for a path that is not registered. It receives the
// document's path and an empty DesignFileData, and answers a load status: 0
// after filling the data (the path is set by the caller), or the status the
// load then answers (0x13011 no such file, 0x13014 not a design file, 0x14011
// an unknown format, the V7 reader's others in V7Import.h, or any other).
// Why a file is not loaded, and messages about damaged content, go to the
// Bentley console (BeConsole::Printf). Without a
// reader, an unregistered path answers 0x13011 when no file exists there and
// 0x13014 when one does.
//
// Registered paths are compared with '/' taken as '\' and without regard to
// ASCII case, as paths on the vendor's platform are.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DgnPlatform/DgnColorMap.h"
#include "DgnPlatform/DgnPlatform.h"
#include "DgnPlatform/ModelInfo.h"
#include "DgnPlatformStandIn/ElementData.h"
#include "DgnPlatformStandIn/ElementSource.h"
#include "Geom/GeomApi.h"

namespace standin {

using Bentley::DgnPlatform::IntColorDef;
using Bentley::DgnPlatform::ModelId;

/// Model id of the dictionary model.
constexpr ModelId kDictionaryModelId = -1;

/// One reference attachment of a model.
struct AttachmentRecord {
  ElementId elementId = 0;
  /// The file name as the attachment names it; empty: the parent's own file.
  std::wstring attachFileName;
  /// The attached file's full path; empty: taken from attachFileName.
  std::wstring fullPath;
  /// The attached model's name; empty: the attached file's default model.
  std::wstring modelName;
  std::wstring logicalName;
  std::wstring description;
  /// From the attached model's storage units to the parent's.
  Bentley::Transform toParent = Bentley::Transform::FromIdentity();
  UInt16 nestDepth = 0;
  bool displayed = true;
  LevelId level = 0;
  bool levelControlsDisplay = false;
  bool rightNotGranted = false;
  bool clipped = false;
  /// The clip (see DgnPlatform/DgnModelRef.h): the boundary polygon and the
  /// masks in the clip's own frame, which `clipRotation` turns into the
  /// parent's coordinates; the depths along that frame's z axis; a clip
  /// element of the attached model.
  std::vector<Bentley::DPoint2d> clipPoints;
  std::vector<std::vector<Bentley::DPoint2d>> clipMasks;
  Bentley::RotMatrix clipRotation = Bentley::RotMatrix::FromIdentity();
  std::optional<double> frontClip;
  std::optional<double> backClip;
  ElementId clipElementId = 0;
  /// An empty slot of the attachment array (answered as null).
  bool emptySlot = false;
};

/// One model.
struct ModelRecord {
  ModelId id = 0;
  std::wstring name;
  bool hidden = false;
  bool is3d = false;
  /// Kept apart from is3d: a model can be 3D and not treated as 3D.
  bool treatAs3d = false;
  Bentley::DgnPlatform::ModelInfo info;
  /// Top-level graphic elements, in order.
  std::vector<ElementDataPtr> graphicElements;
  /// When set, the top-level graphic elements instead: decoded when asked
  /// for (ElementSource.h); graphicElements is then empty.
  std::shared_ptr<const ElementSource> graphicSource;
  /// Top-level control elements (the dictionary's shared-cell definitions
  /// and settings), in order.
  std::vector<ElementDataPtr> controlElements;
  /// False: the model answers no graphic-element list even when filled.
  bool hasGraphicList = true;
  /// The status FillSections answers; a non-zero status fills nothing.
  int fillStatus = 0;
  /// When set, GetElementCount answers this instead of counting.
  std::optional<UInt32> elementCount;
  std::vector<AttachmentRecord> attachments;
  /// True: the model answers an (empty) attachment array even without
  /// attachments. Otherwise a model without attachments answers none.
  bool attachmentListWhenEmpty = false;
};

/// One level of the file's level table.
struct LevelRecord {
  LevelId id = 0;
  ElementId elementId = 0;
  std::optional<std::wstring> name;
  std::optional<std::wstring> description;
  bool display = true;
  bool frozen = false;
  Bentley::Int32 priority = 0;
  UInt32 byLevelColor = 0;
  UInt32 overrideColor = 0;
  bool overrideColorOn = false;
  double transparency = 0.0;
  /// What LevelHandle::GetStatus answers for this (valid) level.
  int status = 0;
};

/// A colour value with a name of its own (see DgnColorMap.h).
struct NamedColor {
  IntColorDef color{0, 0, 0, 0};
  std::wstring book;
  std::wstring name;
};

/// The design-file format's default colour table (DefaultColorTable.cpp):
/// what a file without a colour table of its own shows.
DGNPLATFORM_EXPORT const std::array<IntColorDef, 256>& DefaultColorTable();

/// The file's colours: the 256-entry table and the named values.
struct ColorTable {
  /// The default colour table, no named values.
  ColorTable();
  std::array<IntColorDef, 256> index;
  std::map<UInt32, NamedColor> named;
};

/// What a level mask applies to: a model (attachment 0) or an attachment
/// (identified by its element id).
struct LevelMaskTarget {
  ModelId model = 0;
  ElementId attachment = 0;

  static LevelMaskTarget Model(ModelId id) { return LevelMaskTarget{id, 0}; }
  static LevelMaskTarget Attachment(ElementId id) {
    return LevelMaskTarget{Bentley::DgnPlatform::kInvalidModelId, id};
  }
  friend bool operator==(const LevelMaskTarget& a, const LevelMaskTarget& b) {
    return a.model == b.model && a.attachment == b.attachment;
  }
};

/// Levels turned off for one target in one view. Levels not listed are on.
struct LevelMaskRecord {
  LevelMaskTarget target;
  std::vector<LevelId> levelsOff;
};

/// One view of a view group.
struct ViewRecord {
  bool open = true;
  ModelId rootModel = 0;
  /// The view flags word; bit 0x400000 is "camera on".
  UInt32 flags = 0;
  Bentley::DPoint3d center{0, 0, 0};
  /// Extent: x width, y height, z depth (storage units).
  Bentley::DVec3d delta{0, 0, 0};
  Bentley::RotMatrix rotation = Bentley::RotMatrix::FromIdentity();
  Bentley::DPoint3d eyePoint{0, 0, 0};
  double focalLength = 0.0;
  std::vector<LevelMaskRecord> levelMasks;
};

struct ViewGroupRecord {
  ElementId elementId = 0;
  std::wstring name;
  /// Larger is later.
  Bentley::Int64 lastModified = 0;
  std::vector<ViewRecord> views;
};

/// One EC schema a design file holds or refers to (DgnPlatform/DgnECManager.h).
struct SchemaRecord {
  std::wstring name;
  UInt32 versionMajor = 1;
  UInt32 versionMinor = 0;
  /// As ECSchemaPersistence: 1 stored in the file, 2 only referred to.
  int persistence = 1;
  /// DgnECHostType bits of the objects its instances attach to.
  UInt32 hostTypes = 0xFFFFFFFF;
};

/// A whole design file.
struct DesignFileData {
  /// The path it is registered under (or was read from).
  std::wstring path;

  // What the open answers, for tests of every way an open can go.
  /// DgnDocument::CreateForLocalFile answers null.
  bool noDocument = false;
  /// DgnFile::Create answers null.
  bool noDgnFile = false;
  /// LoadDgnFile answers this status; non-zero loads nothing.
  int loadStatus = 0;
  /// GetVersion answers this status; non-zero leaves its outputs alone.
  int versionStatus = 0;
  /// File format (1 V7, 2 V8) and version.
  int format = 2;
  int majorVersion = 8;
  int minorVersion = 0;

  ModelId defaultModel = 0;
  ModelId lastActiveModel = 0;
  /// The models in model-index order.
  std::vector<ModelRecord> models;
  ModelRecord dictionary;

  std::vector<LevelRecord> levels;
  ColorTable colors;
  std::vector<ViewGroupRecord> viewGroups;
  /// Index of the active view group in viewGroups, or -1 for none.
  int activeViewGroup = -1;
  /// The EC schemas, in stored order.
  std::vector<SchemaRecord> schemas;

  DesignFileData();
  const ModelRecord* FindModel(ModelId id) const;
};

using DesignFileDataPtr = std::shared_ptr<const DesignFileData>;

/// The form in which the platform compares paths: '/' taken as '\', ASCII
/// letters in lower case.
DGNPLATFORM_EXPORT std::wstring ComparablePath(const std::wstring& path);

/// Design files held in memory under their paths.
class DGNPLATFORM_EXPORT DesignFileRegistry {
public:
  /// Registers `data` under `data->path`, replacing an earlier entry.
  static void Register(DesignFileDataPtr data);
  /// Registers `data` under `path` (which need not be data->path).
  static void Register(const std::wstring& path, DesignFileDataPtr data);
  static void Unregister(const std::wstring& path);
  static void Clear();
  /// The file registered under the path, or null.
  static DesignFileDataPtr Find(const std::wstring& path);
};

/// Reads a design file from disk into `out`; answers a load status (see the
/// header comment).
using DesignFileReader =
    std::function<int(const std::wstring& path, DesignFileData& out)>;

/// Installs the disk reader (an empty function removes it).
DGNPLATFORM_EXPORT void SetDesignFileReader(DesignFileReader reader);
DGNPLATFORM_EXPORT bool HasDesignFileReader();

/// What LoadDgnFile answers for an unregistered path: the reader's status
/// and data when a reader is installed, otherwise 0x13011 or 0x13014.
DGNPLATFORM_EXPORT int ReadDesignFileFromDisk(const std::wstring& path,
                                              DesignFileData& out);

} // namespace standin
