//===- ElementGraphicsProcessor.h - Collecting an element's graphics ------===//
//
// Some elements are converted from what they draw rather than from their
// own queries: extended elements (geometric sets), annotation callouts and
// the B-spline surfaces the mesh builder facets. ElementGraphicsProcessor
// is the platform's graphics processor for them: Process draws one element
// into it, and it keeps what arrives as records, in arrival order:
//
//   curve vectors   CurveRecord (curves, transform, line colour, level,
//                   transparency)
//   polyfaces       MeshRecord; polyfaces of equal transform, colour, level
//                   and transparency (MeshKey) join the first record's mesh
//                   when the layouts match (PolyfaceHeader::
//                   AddIfMatchedLayout), otherwise they start a record of
//                   their own, which later polyfaces of that key do not join
//   solid-kernel    DGNGeometryUtil::ConvertSolidKernelEntity with the next
//   entities        body index; the bodies land in `bodies`, which the
//                   processor does not own. A processor made without an
//                   element record refuses every entity (ERROR): its
//                   bodies would have no id and no owner.
//
// The processor's answers to the platform (DgnPlatform/ElementGraphics.h):
// curves exactly (query 1 true); facets unless the element has an area
// pattern (query 4); texts as strings first (query 5), always refused, so
// that their box and glyphs arrive as polyfaces; a filled region is refused
// (and so faceted by the platform) when the element is a callout or label
// cell whose fill display is not 0, or for any other element when its
// boundary type is not 0; a filled region of a patterned element with a
// solid fill is faceted here, with the fill colour, into a record of its
// own.
//
// Colours of polyfaces: the fill colour (the line colour when the fill
// colour is 0xFFFFFF00); after a text with a background, the first polyface
// (its box) takes the fill colour and is dropped when that is 255 over text
// colour 0, and the glyphs take the text colour, the count starting again
// after glyph count + 1 polyfaces.
//
// The creators turn records into registered objects:
//   CreateCurveObjects       per colour group (ascending): the curves of its
//                            records, transformed by their record's
//                            transform, as one DGNCurve "<parent id>_agc_<k>"
//                            (k counting the groups that made a curve); the
//                            point strings as one point cloud (the
//                            process-wide point-cloud counter numbers its
//                            component id); a line string with unusable
//                            coordinates is dropped. A zero-length line
//                            becomes a point of the group's point cloud (as
//                            the build entry makes a point of such a line).
//   CreatePolygonMeshObject  one DGNPolygonMesh of a mesh record, with id
//                            GeometryInfo::geometryId; null when the record's
//                            mesh cannot be read.
// MakePolygonMeshObject does what CreatePolygonMeshObject does without
// registering the mesh or filing it under its level: its caller decides
// (the mesh builder registers only the mesh it keeps) and finishes with
// RegisterPolygonMeshObject.
//
// Decisions:
// - MeshKeyLess compares all four points of each key's transform (origin and
//   the three axis points), so keys that differ only along z never merge; a
//   NaN compares by its bits (after every number), which keeps the order a
//   strict weak order.
// - The processor serves one element: the pattern, fill and callout flags
//   are set by Process and never cleared.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_GEOMETRY_ELEMENTGRAPHICSPROCESSOR_H
#define VESK_DGN_GEOMETRY_ELEMENTGRAPHICSPROCESSOR_H

#include "model/GeometryInfo.h"
#include "model/WalkContext.h"

#include "vesk/api/IdSet.h"
#include "vesk/api/Strings.h"

#include "DgnPlatform/ElementGraphics.h"
#include "Geom/CurveVector.h"
#include "Geom/FacetOptions.h"
#include "Geom/Polyface.h"
#include "Geom/Transform.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Vesk {

class DGNPolygonMesh;
class IBrep;
class IGeometry;
class IObject;

struct CurveRecord {
  Bentley::CurveVectorPtr curves;
  Bentley::Transform transform = Bentley::Transform::FromIdentity();
  std::uint32_t colour = 0;
  std::int32_t level = -1;
  double transparency = 0.0;
};

struct MeshRecord {
  Bentley::PolyfaceHeaderPtr mesh;
  Bentley::Transform transform = Bentley::Transform::FromIdentity();
  std::uint32_t colour = 0;
  std::int32_t level = -1;
  double transparency = 0.0;
};

struct MeshKey {
  Bentley::Transform transform;
  std::uint32_t colour;
  std::int32_t level;
  double transparency;
};

/// A mesh made from a record but not yet registered, with what its
/// registration needs.
struct PendingPolygonMesh {
  std::unique_ptr<DGNPolygonMesh> mesh;
  std::uint32_t level = 0;
  IdSet styles;
  bool stylePending = false;

  PendingPolygonMesh();
  PendingPolygonMesh(PendingPolygonMesh &&) noexcept;
  PendingPolygonMesh &operator=(PendingPolygonMesh &&) noexcept;
  ~PendingPolygonMesh();
};

class ElementGraphicsProcessor
    : public Bentley::DgnPlatform::IElementGraphicsProcessor {
public:
  using CurveGroups = std::map<std::uint32_t, std::vector<CurveRecord *>>;

  ElementGraphicsProcessor(Bentley::IFacetOptionsPtr options,
                           LevelMemberMap &levelMembers,
                           ContainmentMap &pendingSymbology,
                           PendingStyleMap &pendingStyleSets,
                           GeometryInfo *info);
  ~ElementGraphicsProcessor() override;
  ElementGraphicsProcessor(const ElementGraphicsProcessor &) = delete;
  ElementGraphicsProcessor &
  operator=(const ElementGraphicsProcessor &) = delete;

  /// Draws \p element into the processor.
  void Process(const Bentley::DgnPlatform::ElementHandle &element,
               Bentley::DgnPlatform::DgnModelRef *modelRef);

  std::size_t CurveRecordCount() const { return curveRecords.size(); }
  std::size_t MeshRecordCount() const { return meshRecords.size(); }
  /// Null past the end.
  CurveRecord *CurveRecordAt(std::size_t index) const;
  MeshRecord *MeshRecordAt(std::size_t index) const;

  static void CreateCurveObjects(const CurveGroups &groups, GeometryInfo *info,
                                 const UTF8String &parentId,
                                 const UTF16String &parentLabel, bool visible,
                                 LevelMemberMap &levelMembers,
                                 ContainmentMap &pendingSymbology,
                                 PendingStyleMap &pendingStyleSets,
                                 const Bentley::Transform *parentTransform,
                                 std::vector<IGeometry *> &out,
                                 std::int64_t displayPriority);

  /// Also answers the mesh it stores in \p out (null when none was made,
  /// \p out then unchanged), so that callers keep its static type.
  static DGNPolygonMesh *CreatePolygonMeshObject(
      const MeshRecord *record, GeometryInfo *info, const UTF16String &label,
      bool visible, LevelMemberMap &levelMembers,
      ContainmentMap &pendingSymbology, PendingStyleMap &pendingStyleSets,
      const Bentley::Transform *parentTransform, IObject *&out,
      std::int64_t displayPriority);

  /// CreatePolygonMeshObject without the registration and the level entry;
  /// an empty result when no mesh could be made.
  static PendingPolygonMesh MakePolygonMeshObject(
      const MeshRecord *record, GeometryInfo *info, const UTF16String &label,
      bool visible, ContainmentMap &pendingSymbology,
      const Bentley::Transform *parentTransform, std::int64_t displayPriority);
  /// Registers a made mesh, stores its pending style set and files it under
  /// its level; answers the registered mesh (null for an empty one).
  static DGNPolygonMesh *
  RegisterPolygonMeshObject(PendingPolygonMesh made,
                            LevelMemberMap &levelMembers,
                            PendingStyleMap &pendingStyleSets);

  /// The mesh-merge order (see the header).
  static bool MeshKeyLess(const MeshKey &a, const MeshKey &b);

  /// Bodies made from solid-kernel entities, for the consumer to register.
  std::vector<IBrep *> bodies;

  // The platform's callbacks.
  bool ProcessCurvesExactly() override { return true; }
  bool ProcessAsFacets(bool) override { return !patterned; }
  bool ProcessTextAsString() override { return true; }
  void AnnounceTransform(const Bentley::Transform *t) override;
  void AnnounceDisplayParams(
      const Bentley::DgnPlatform::ElemDisplayParams &params) override;
  Bentley::BentleyStatus
  ProcessTextString(const Bentley::DgnPlatform::TextString &text) override;
  Bentley::BentleyStatus ProcessCurveVector(const Bentley::CurveVector &curves,
                                            bool filled) override;
  Bentley::BentleyStatus ProcessSolidKernelEntity(
      const Bentley::DgnPlatform::ISolidKernelEntity &entity) override;
  Bentley::BentleyStatus
  ProcessPolyface(const Bentley::PolyfaceQuery &polyface) override;
  Bentley::IFacetOptions *GetFacetOptions() override {
    return facetOptions.get();
  }

private:
  struct KeyLess {
    bool operator()(const MeshKey &a, const MeshKey &b) const {
      return MeshKeyLess(a, b);
    }
  };
  void AddMeshRecord(Bentley::PolyfaceHeaderPtr mesh, const MeshKey &key);

  std::int32_t bodyCounter = 0;
  Bentley::Transform transform = Bentley::Transform::FromIdentity();
  LevelMemberMap &levelMembers;
  ContainmentMap &pendingSymbology;
  PendingStyleMap &pendingStyleSets;
  GeometryInfo *info;
  bool patterned = false;
  bool solidFilled = false;
  std::uint32_t fillDisplay = 1;
  bool calloutOrLabel = false;
  std::vector<std::unique_ptr<MeshRecord>> meshRecords;
  std::vector<std::unique_ptr<CurveRecord>> curveRecords;
  std::map<MeshKey, Bentley::PolyfaceHeaderPtr, KeyLess> meshMap;
  Bentley::IFacetOptionsPtr facetOptions;
  std::int32_t polyfaceCounter = 0;
  bool textBackground = false;
  std::uint32_t textColour = 0;
  std::uint32_t weight = 0;
  std::uint64_t glyphCount = 0;
  std::uint32_t level = 0;
  double transparency = 1.0;
  std::uint32_t fillColour = 0;
  std::uint32_t lineColour = 0;
};

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_ELEMENTGRAPHICSPROCESSOR_H
