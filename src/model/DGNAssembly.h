//===- DGNAssembly.h - A model or cell definition made of components ------===//
//
// A DGNAssembly is the host assembly the producer makes for a model that has
// components (reference attachments, or cells other than labels), for a
// referenced model produced with nested references, and for a cell
// definition that holds further cells. Its children are the instances of
// cells, of referenced models and of the model's own file component, and the
// geometry and annotation objects made from its elements, in the order the
// walks add them (repeats kept). It shares the behaviour of parts and
// assemblies (DGNComponentObject: metres and the master unit, display angle
// unit 0, the treated-as-2D flag, the component answers, children with
// "Invalid index to child of DGNAssembly.").
//
// Besides its children it carries the model's layers, the camera and view of
// the first open view that shows the model, and the overriding-style pairs:
// for each instance path from the assembly down to an object, the render
// styles the object takes when it is reached along that path.
//
// The walks (DGNAssemblyModelWalk.cpp, DGNAssemblyCellWalk.cpp):
//
//   PopulateFromModel   a model of the file, or a referenced model: its
//                       reference attachments, then its graphic elements
//                       (each cell a definition, made once per definition
//                       id, and an instance placed here; each other element
//                       through the build entry, or the geometry collection
//                       when it is placed under a parent transform in a 3D
//                       model), the merge flush, the overriding-style pairs,
//                       the file component of a model that references
//                       itself, the layers, and a file warning NoContent (5)
//                       when no child was made
//   PopulateFromCell    a cell definition's children, into the model walk's
//                       maps; no layers, no pairs, no warning
//
// The parent transform is the walk's: a cell's placement is composed into it
// for the cell's definition and the transform is restored on every way out
// of the cell step, so an instance made under a parent transform keeps the
// identity matrix and the definition's geometry carries the placement.
//
// Overriding-style pairs (BuildOverridingPairs, once, after the model walk's
// merge flush): for each object with a pending style set, in id order, every
// instance path that leads from the assembly down to it (InstancePaths.h),
// paired with that set; paths stop at normal cells' instances and at shared
// cells' whose own symbology governs (PathStopInstanceIds).
//
// Decisions:
// - Instance paths are bounded (InstancePaths.h), and an assembly keeps at
//   most kMaxOverridingStylePairs pairs: past it the objects left get no
//   pair. Along the paths not recorded an object keeps its own styles.
// - The cell step needs the current producer context (its registry owns the
//   definitions); without one a cell produces nothing.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_DGNASSEMBLY_H
#define VESK_DGN_MODEL_DGNASSEMBLY_H

#include "geometry/DGNObjectBuilder.h"
#include "geometry/UnitInfo.h"
#include "model/ClippedElementEntry.h"
#include "model/DGNAttributeCollector.h"
#include "model/DGNFileProperties.h"
#include "model/DGNObjectFamilies.h"
#include "model/GeometryInfo.h"
#include "model/InstancePaths.h"
#include "model/WalkContext.h"

#include "vesk/api/ChildIds.h"
#include "vesk/api/IdSet.h"
#include "vesk/api/Matrix3d.h"
#include "vesk/api/Strings.h"
#include "vesk/api/interfaces/IAssembly.h"

#include "DgnPlatform/DgnModel.h"
#include "DgnPlatform/DgnModelRef.h"
#include "DgnPlatform/ElementHandle.h"
#include "DgnPlatform/Handler.h"
#include "Geom/Transform.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace Vesk {

class DGNInstance;

inline constexpr char kDGNAssemblyName[] = "DGNAssembly";

/// At most this many overriding-style pairs per assembly (see the file
/// comment).
inline constexpr std::size_t kMaxOverridingStylePairs = 1000000;

class DGNAssembly
    : public DGNComponentObject<IAssembly, AssemblyChildId, kDGNAssemblyName> {
  using Base = DGNComponentObject<IAssembly, AssemblyChildId, kDGNAssemblyName>;

public:
  /// \p path is the model's file path, a cell definition's name, or a
  /// referenced model's full file specification; the label starts as its
  /// file name without extension. \p nestDepth: how many further levels of
  /// reference attachments the model may still expand (1000 for a model of
  /// the file and for a cell definition).
  DGNAssembly(const UTF16String &path, const UTF16String &model,
              const UTF8String &objectId, bool isInSharedCell,
              std::uint32_t nestDepth);
  ~DGNAssembly() override;

  DGNAssembly(const DGNAssembly &) = delete;
  DGNAssembly &operator=(const DGNAssembly &) = delete;

  /// Null before the first population.
  const ::Vesk::FileProperties *FileProperties() const override;
  IdSet LayerSet() const override { return layers; }
  IdSet CameraSet() const override { return cameras; }
  IdSet ViewSet() const override { return views; }
  std::size_t NumberOfOverridingStyles() const override;
  /// Leaves both sets untouched for an index at or past the count.
  void OverridingStyles(std::size_t index, IdSet &instancePath,
                        IdSet &styleIds) const override;

  /// Add with the uniqueness check.
  void AddCamera(const UTF8String &cameraId);
  void AddView(const UTF8String &viewId);

  // --- The model walk (DGNAssemblyModelWalk.cpp) ---------------------------
  /// \p clippedElements without a clip applied walks every graphic element
  /// of the model (ClippedElementEntry.h).
  void PopulateFromModel(Bentley::DgnPlatform::DgnModel *model,
                         const ClippedElementList &clippedElements,
                         Bentley::Transform *parentTransform,
                         bool processAttachments,
                         Bentley::DgnPlatform::DgnModelRef *modelAttachment);
  void ProcessGraphicElement(GeometryInfo *info,
                             const Bentley::DgnPlatform::ElementHandle &element,
                             Bentley::DgnPlatform::DgnModel *model,
                             LevelMemberMap &levelMembers,
                             Bentley::Transform *parentTransform,
                             bool selfReferenced, WalkContext *context);
  /// Flushes the merge groups of \p context into children.
  void AddChildrenFromWalkContext(WalkContext *context, GeometryInfo *info,
                                  const Bentley::Transform *parentTransform);
  /// Turns the pending style sets into overriding-style pairs and empties
  /// them; nothing when either map is empty.
  void BuildOverridingPairs();

  // --- The cell walk (DGNAssemblyCellWalk.cpp) -----------------------------
  /// A normal or shared cell: its definition (made once per definition id)
  /// and an instance of it, placed here.
  void ProcessCellElement(Bentley::DgnPlatform::DgnModel *model,
                          const Bentley::DgnPlatform::ICellQuery *cellQuery,
                          const Bentley::DgnPlatform::ElementHandle &cell,
                          const GeometryIdStrategy &strategy,
                          LevelMemberMap &levelMembers,
                          ContainmentMap &containment,
                          PendingStyleMap &styleSets,
                          Bentley::Transform *parentTransform,
                          bool secondMarker);
  void PopulateFromCell(Bentley::DgnPlatform::DgnModel *model,
                        const Bentley::DgnPlatform::ElementHandle &definition,
                        const GeometryIdStrategy &strategy,
                        LevelMemberMap &levelMembers,
                        ContainmentMap &containment, PendingStyleMap &styleSets,
                        Bentley::Transform *parentTransform,
                        bool levelOverriddenByCell, bool defaultLevelVisible);
  /// The dimensions held by the shared cells of \p element, dropped to
  /// simple geometry and converted as annotation children of this assembly.
  void ProcessDroppedElements(
      const Bentley::DgnPlatform::ElementHandle &element,
      LevelMemberMap &levelMembers, ContainmentMap &containment,
      PendingStyleMap &styleSets, Bentley::Transform *parentTransform);
  void ProcessGeometryElement(
      const Bentley::DgnPlatform::ElementHandle &element, UTF8String baseId,
      std::uint32_t &counter, LevelMemberMap &levelMembers,
      ContainmentMap &containment, PendingStyleMap &styleSets,
      Bentley::Transform *parentTransform);

  // --- The reference walk (DGNAssemblyReferences.cpp) ----------------------
  /// The instances of the model's reference attachments, appended to
  /// \p instances.
  void ProcessReferenceAttachments(
      Bentley::DgnPlatform::DgnModel *model, const UTF8String &ownerId,
      std::vector<DGNInstance *> &instances, LevelMemberMap &levelMembers,
      Bentley::DgnPlatform::DgnModelRef *walkAttachment,
      Bentley::Transform *parentTransform);
  /// The instance of a missing file's object (one per path), when the
  /// options ask for files of components.
  void AddExternalFileInstance(Bentley::DgnPlatform::DgnAttachment *attachment,
                               const UTF8String &ownerId,
                               std::vector<DGNInstance *> &instances,
                               const UTF16String &filePath,
                               LevelMemberMap &levelMembers);
  /// The part of the model's own elements, for a model that references
  /// itself, and its instance, made a child here.
  void CreateFileComponent(Bentley::DgnPlatform::DgnModel *model,
                           LevelMemberMap &levelMembers,
                           ContainmentMap &pendingSymbology,
                           PendingStyleMap &pendingStyleSets);

  void SetRoot(bool root) { isRoot = root; }
  bool IsRoot() const { return isRoot; }
  bool IsActiveModel() const { return isActiveModel; }
  bool InSharedCell() const { return inSharedCell; }
  std::uint32_t NestDepth() const { return nestDepth; }
  const UTF16String &Path() const { return path; }
  const UTF16String &ModelName() const { return modelName; }
  const UnitInfo &UnitInformation() const { return unitInfo; }
  /// The attachment through which the model is produced (null for a model
  /// of the file); a cell definition takes its owner's.
  Bentley::DgnPlatform::DgnModelRef *Attachment() const { return attachment; }
  void SetAttachment(Bentley::DgnPlatform::DgnModelRef *modelRef) {
    attachment = modelRef;
  }
  const ContainmentMap &PendingSymbology() const { return pendingSymbology; }
  const PendingStyleMap &PendingStyleSets() const { return pendingStyleSets; }
  const InstanceIdSet &PathStopInstanceIds() const {
    return pathStopInstanceIds;
  }

private:
  /// Unit information, file properties and display length unit of \p model.
  void BeginPopulation(Bentley::DgnPlatform::DgnModel *model);
  /// The owner's fields of a walk's record.
  void FillRecord(GeometryInfo &info) const;
  void AddChildObjects(const ObjectList &objects);
  void AddGeometryChildren(const GeometryList &geometry);
  void AddInstanceChild(const DGNInstance &instance);
  /// The model's graphic elements (or the clipped list) to
  /// ProcessGraphicElement.
  void WalkModelElements(Bentley::DgnPlatform::DgnModel *model,
                         const ClippedElementList &clippedElements,
                         GeometryInfo &info, LevelMemberMap &levelMembers,
                         Bentley::Transform *parentTransform,
                         bool selfReferenced, WalkContext &context);
  /// One element that is not a cell: the geometry collection when it is
  /// placed (\p placed) and no annotation, otherwise the build entry.
  void ConvertElement(GeometryInfo &info,
                      const Bentley::DgnPlatform::ElementHandle &element,
                      Bentley::DgnPlatform::DgnModel *model,
                      Bentley::Transform *parentTransform, bool placed,
                      WalkContext &context);
  /// What the cell step learns of a cell before it places it.
  struct CellFacts {
    bool displayed = false;
    bool isShared = false;
    DGNAttributeCollector symbology;
    std::uint32_t level = 0;
    bool overridesLevel = false;
    bool levelVisible = true;
    bool levelOverridden = false;
    bool defaultLevelVisible = true;
    UTF16String name;
  };
  CellFacts LearnCell(const Bentley::DgnPlatform::ICellQuery &cellQuery,
                      const Bentley::DgnPlatform::ElementHandle &cell) const;
  UTF8String CellDefinitionId(Bentley::DgnPlatform::DgnModel *model,
                              const Bentley::DgnPlatform::ElementHandle &cell,
                              bool isShared,
                              const Bentley::Transform *parentTransform);
  /// The registered definition of \p cell, walked under \p definitionId;
  /// null when it cannot be had or may not be walked now.
  IObject *MakeCellDefinition(
      Bentley::DgnPlatform::DgnModel *model,
      const Bentley::DgnPlatform::ElementHandle &cell, const CellFacts &facts,
      const UTF8String &definitionId, const GeometryIdStrategy &strategy,
      LevelMemberMap &levelMembers, ContainmentMap &containment,
      PendingStyleMap &styleSets, Bentley::Transform *parentTransform);
  void PlaceCellInstance(const Bentley::DgnPlatform::ElementHandle &cell,
                         const CellFacts &facts, const UTF8String &definitionId,
                         const IObject &component, const Matrix3d &matrix,
                         bool secondMarker, LevelMemberMap &levelMembers,
                         ContainmentMap &containment);
  /// The part or assembly of a referenced model, made, registered and
  /// recorded under its model key \p key.
  IComponent *ProduceReferencedModel(
      Bentley::DgnPlatform::DgnAttachment &attachment,
      Bentley::DgnPlatform::DgnModel *refModel, const UTF8String &ownerId,
      int nest, Bentley::Transform *parentTransform, const UTF16String &key);
  /// The registered instance of a reference's component (or of the file
  /// object that stands for the component's file, \p produceFile).
  DGNInstance *
  MakeReferenceInstance(Bentley::DgnPlatform::DgnAttachment &attachment,
                        const UTF8String &ownerId, const UTF16String &fullSpec,
                        const Matrix3d &matrix, IComponent &component,
                        bool produceFile, LevelMemberMap &levelMembers);
  /// Styles and bookkeeping of a shared cell's instance (see the cell step).
  void ResolveInstanceStyles(const Bentley::DgnPlatform::ElementHandle &cell,
                             const DGNAttributeCollector &symbology,
                             DGNInstance &instance);

  bool inSharedCell;
  std::uint32_t nestDepth;
  UTF16String path;
  UTF16String modelName;
  std::unique_ptr<DGNFileProperties> fileProperties;
  IdSet layers;
  UnitInfo unitInfo;
  std::vector<std::pair<IdSet, IdSet>> overridingStyles;
  ContainmentMap pendingSymbology;
  PendingStyleMap pendingStyleSets;
  bool isRoot = false;
  InstanceIdSet pathStopInstanceIds;
  Bentley::DgnPlatform::DgnModelRef *attachment = nullptr;
  IdSet cameras;
  IdSet views;
};

/// Whether the filter leaves the attachment out: a null attachment always;
/// with a filter that wants no invisible instances, one that is not
/// displayed or whose level, controlling its display, is not visible.
bool IsAttachmentHidden(Bentley::DgnPlatform::DgnAttachment *attachment);

/// The placement of \p cell: nothing for a normal cell (or without a query
/// or display handler); otherwise its orientation, scale and origin (in the
/// owner's output units; the origin carried apart inside a shared cell),
/// composed into \p parentTransform when one is given (\p out stays as it
/// was), else written to \p out.
void ComputeCellTransform(const DGNAssembly &owner,
                          const Bentley::DgnPlatform::ICellQuery *cellQuery,
                          const Bentley::DgnPlatform::ElementHandle &cell,
                          Bentley::Transform *parentTransform, Matrix3d &out);

/// Appends to \p out every instance path from the top of the containment
/// chains down to \p id (InstancePaths.h), at most \p maxPaths of them.
/// \p path holds the ids from the styled object up to \p id; it is left as
/// it was.
void EnumerateInstancePaths(const UTF8String &id,
                            const ContainmentMap &containment,
                            const InstanceIdSet &stopIds,
                            std::deque<UTF8String> &path,
                            std::vector<IdSet> &out,
                            std::size_t maxPaths = kMaxOverridingStylePairs);

} // namespace Vesk

#endif // VESK_DGN_MODEL_DGNASSEMBLY_H
