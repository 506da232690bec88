//===- DGNPart.h - A model or cell definition made of geometry ------------===//
//
// A DGNPart is the host part the producer makes for a model, or a cell
// definition, that has no components of its own (no reference attachments,
// no cells other than labels). Its children are the geometry and annotation
// objects converted from the model's graphic elements, or from a cell's
// children. It shares the behaviour of parts and assemblies
// (DGNComponentObject: metres and the master unit, display angle unit 0,
// styles, the treated-as-2D flag, the component answers, children with
// "Invalid index to child of DGNPart.").
//
// A part is populated once, by one of three walks:
//
//   PopulateFromRootModel     a root or referenced model (or the elements of
//                             a clipped reference that survive the clip);
//                             maps of its own; makes the layers
//   PopulateFromModel         a model made into a file component; the
//                             caller's maps
//   PopulateFromCellChildren  a cell definition's children; the caller's maps
//
// Every walk first takes the model's unit scale and origin and master unit,
// makes the empty file properties (once), fills one GeometryInfo for the
// whole walk (shared-cell flag, display length unit, component id = the
// part's id, unit information, attachment) and one WalkContext, holds a
// LocaleHelper around the element loop, hands each element to the build
// entry (or, placed under a parent transform in a 3D model or a shared cell,
// to CollectElementGeometry), adds what comes back as children, flushes the
// merge groups, and reports a file warning NoContent (5, reporter role 2,
// the part's path) to the producer's event manager when the part ends with
// no children.
//
// Children step (AddChildObjects): an annotation callout or a geometry
// becomes a child, in order, repeats kept; anything else is skipped.
//
// Decisions:
// - Every element handed on starts its conversion with
//   GeometryInfo::BeginElement, so no element inherits the previous one's
//   visibility or convertibility.
// - After each element of the root-model walk the record lets go of it.
// - A null model is walked as a model without elements.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_DGNPART_H
#define VESK_DGN_MODEL_DGNPART_H

#include "geometry/DGNObjectBuilder.h"
#include "geometry/UnitInfo.h"
#include "model/ClippedElementEntry.h"
#include "model/DGNFileProperties.h"
#include "model/DGNObjectFamilies.h"
#include "model/GeometryInfo.h"
#include "model/WalkContext.h"

#include "vesk/api/ChildIds.h"
#include "vesk/api/IdSet.h"
#include "vesk/api/Strings.h"
#include "vesk/api/interfaces/IPart.h"

#include "DgnPlatform/DgnModel.h"
#include "DgnPlatform/DgnModelRef.h"
#include "DgnPlatform/ElementHandle.h"
#include "Geom/Transform.h"

#include <memory>

namespace Vesk {

inline constexpr char kDGNPartName[] = "DGNPart";

class DGNPart : public DGNComponentObject<IPart, PartChildId, kDGNPartName> {
  using Base = DGNComponentObject<IPart, PartChildId, kDGNPartName>;

public:
  /// The label starts as the file name of \p filePath without extension.
  DGNPart(const UTF16String &filePath, const UTF16String &model,
          const UTF8String &objectId, bool isInSharedCell);
  ~DGNPart() override;

  DGNPart(const DGNPart &) = delete;
  DGNPart &operator=(const DGNPart &) = delete;

  /// Null before the first walk.
  const ::Vesk::FileProperties *FileProperties() const override;
  IdSet LayerSet() const override { return layers; }
  IdSet CameraSet() const override { return cameras; }
  IdSet ViewSet() const override { return views; }

  /// Add with the uniqueness check.
  void AddCameraId(const UTF8String &cameraId);
  void AddViewId(const UTF8String &viewId);

  void PopulateFromModel(Bentley::DgnPlatform::DgnModel *model,
                         LevelMemberMap &levelMembers,
                         ContainmentMap &pendingSymbology,
                         PendingStyleMap &pendingStyleSets);
  void PopulateFromCellChildren(Bentley::DgnPlatform::DgnModel *model,
                                const Bentley::DgnPlatform::ElementHandle &cell,
                                const GeometryIdStrategy &strategy,
                                LevelMemberMap &levelMembers,
                                ContainmentMap &pendingSymbology,
                                PendingStyleMap &pendingStyleSets,
                                const Bentley::Transform *parentTransform,
                                bool levelOverriddenByCell,
                                bool defaultLevelVisible);
  /// \p clippedElements without a clip applied walks every graphic element
  /// of the model (ClippedElementEntry.h).
  void
  PopulateFromRootModel(Bentley::DgnPlatform::DgnModel *model,
                        const ClippedElementList &clippedElements,
                        const Bentley::Transform *parentTransform,
                        Bentley::DgnPlatform::DgnModelRef *modelAttachment);
  /// One element of the root-model walk.
  void ProcessElement(GeometryInfo *info,
                      const Bentley::DgnPlatform::ElementHandle &element,
                      const Bentley::Transform *parentTransform,
                      Bentley::DgnPlatform::DgnModel *model,
                      WalkContext *context);
  /// The children step: callouts and geometry become children, in order.
  void AddChildObjects(const ObjectList &objects);

  void SetRoot(bool root) { isRoot = root; }
  bool IsRoot() const { return isRoot; }
  bool IsActiveModel() const { return isActiveModel; }
  bool InSharedCell() const { return inSharedCell; }
  const UTF16String &Path() const { return path; }
  const UTF16String &ModelName() const { return modelName; }
  const UnitInfo &UnitInformation() const { return unitInfo; }
  /// The attachment through which the model is produced; the cell walk sets
  /// it to its owner's before the cell-children walk.
  Bentley::DgnPlatform::DgnModelRef *Attachment() const { return attachment; }
  void SetAttachment(Bentley::DgnPlatform::DgnModelRef *modelRef) {
    attachment = modelRef;
  }

private:
  void BeginWalk(Bentley::DgnPlatform::DgnModel *model);
  void FillRecord(GeometryInfo &info) const;
  void WalkGraphicElements(Bentley::DgnPlatform::DgnModel *model,
                           GeometryInfo &info, WalkContext &context,
                           const Bentley::Transform *parentTransform,
                           bool viaProcessElement);
  void FlushMergeGroups(WalkContext &context, GeometryInfo &info,
                        const Bentley::Transform *parentTransform);
  void AddGeometryChildren(const GeometryList &geometry);
  void WarnWhenEmpty() const;

  bool inSharedCell;
  UTF16String path;
  UTF16String modelName;
  std::unique_ptr<DGNFileProperties> fileProperties;
  IdSet layers;
  bool isRoot = false;
  UnitInfo unitInfo;
  Bentley::DgnPlatform::DgnModelRef *attachment = nullptr;
  IdSet cameras;
  IdSet views;
};

} // namespace Vesk

#endif // VESK_DGN_MODEL_DGNPART_H
