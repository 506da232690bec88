// Views: the view groups of a file, the views in a group, and the geometry
// and level masks of each view.
//
// Decisions of this layer:
// - `FindLastModifiedMatchingModel` (afterGroupId, modelId, openViewsOnly,
//   firstView): among the groups other than the one with element id
//   afterGroupId (0: none excluded), those with a view from index firstView on
//   (only open views when openViewsOnly) whose root model is modelId; of
//   these the one with the largest last-modified time, the later one in the
//   collection on a tie. Null when none matches.
// - `FindFirstOpenView` answers the index of the first open view and SUCCESS,
//   or ERROR with n unchanged.
// - `GetViewInfo` of an index outside the group answers an empty view (closed,
//   no root model, no masks), never an error.
// - `EnsureLevelMaskCoverage` does nothing: masks always cover every model
//   and attachment (a level is on unless a mask turns it off).
// - Level masks are kept per view for a model (by model id) or for an
//   attachment (by the attachment's element id).
// - A view group may outlive its file (a holder released the file first): it
//   keeps its stored data, and GetRootModelP then answers null.
#pragma once

#include <memory>
#include <vector>

#include "Bentley/RefCounted.h"
#include "Bentley/WString.h"
#include "DgnPlatform/DgnPlatform.h"
#include "Geom/GeomApi.h"

namespace standin {
struct ViewRecord;
struct ViewGroupRecord;
} // namespace standin

namespace Bentley {
namespace DgnPlatform {

/// The view flags (the first word of the view's flags).
struct ViewFlags {
  static constexpr UInt32 kCameraOn = 0x400000;
  UInt32 word0 = 0;
  bool IsCameraOn() const { return (word0 & kCameraOn) != 0; }
};

/// The geometry of a view, in storage units.
class DGNPLATFORM_EXPORT ViewGeomInfo {
public:
  explicit ViewGeomInfo(const standin::ViewRecord* record) : m_record(record) {}

  ViewFlags GetViewFlags() const;
  bool IsCameraOn() const { return GetViewFlags().IsCameraOn(); }
  /// The extent: x width, y height, z depth.
  DVec3d GetDelta() const;
  /// Rows: the view's x (right), y (up) and z (towards the viewer) axes.
  RotMatrix GetRotation() const;
  /// The centre of the view.
  DPoint3d GetCenter() const;
  /// The lower-left-back corner: centre - rotation^T * (delta / 2).
  DPoint3d GetOrigin() const;
  DPoint3d GetCameraEyePoint() const;
  double GetCameraFocalLength() const;

private:
  const standin::ViewRecord* m_record;
};

class DGNPLATFORM_EXPORT ViewInfo {
public:
  ViewInfo(DgnFile* file, std::weak_ptr<const void> fileAlive,
           const standin::ViewRecord* record, int viewNumber);

  int GetViewNumber() const { return m_viewNumber; }
  bool IsOpen() const;
  ModelId GetRootModelId() const;
  /// The view's root model in its file, or null. Models of a loaded file
  /// always exist, so the flag (load it if needed) has no effect.
  DgnModel* GetRootModelP(bool loadIfNeeded = false) const;
  /// Whether `level` is displayed in this view for `modelRef` (a model, or
  /// an attachment with masks of its own). The view's masks apply to the
  /// models of its file and to the attachments of those models; every
  /// other model reference shows every level. SUCCESS, or ERROR for a null
  /// modelRef (displayed untouched).
  StatusInt GetEffectiveLevelDisplay(LevelId level, DgnModelRef* modelRef,
                                     bool& displayed) const;
  const ViewGeomInfo& GetGeomInfo() const { return m_geom; }

private:
  DgnFile* m_file;
  std::weak_ptr<const void> m_fileAlive;
  const standin::ViewRecord* m_record;
  int m_viewNumber;
  ViewGeomInfo m_geom;
};

class DGNPLATFORM_EXPORT ViewGroup : public RefCounted<IRefCounted> {
public:
  /// The file's active view group into `group` (which stays as it was when
  /// the file has none). SUCCESS, or ERROR when there is none.
  static StatusInt FindActiveViewGroup(ViewGroupPtr& group, DgnFile& file);

  ViewGroup(DgnFile& file, const standin::ViewGroupRecord& record);
  ~ViewGroup() override;

  ElementId GetElementId() const;
  WString GetName() const;
  Int64 GetLastModifiedTime() const;
  int GetViewCount() const { return static_cast<int>(m_views.size()); }

  StatusInt FindFirstOpenView(int& viewNumber) const;
  /// View n, or an empty view for an index outside the group.
  ViewInfo& GetViewInfo(int viewNumber);
  StatusInt EnsureLevelMaskCoverage(DgnModelRef* rootModel,
                                    bool includeAttachments);

  /// The group's file, or null once the file is gone.
  DgnFile* GetDgnFileP() const;

private:
  DgnFile* m_file;
  std::weak_ptr<const void> m_fileAlive;
  std::shared_ptr<const void> m_keepData;
  const standin::ViewGroupRecord& m_record;
  std::vector<std::unique_ptr<ViewInfo>> m_views;
  ViewInfo m_noView;
};

/// The view groups of a file, in stored order.
class DGNPLATFORM_EXPORT ViewGroupCollection {
public:
  ViewGroupCollection() = default;
  void Add(ViewGroupPtr group) { m_groups.push_back(std::move(group)); }

  size_t size() const { return m_groups.size(); }
  bool empty() const { return m_groups.empty(); }
  const ViewGroupPtr& operator[](size_t i) const { return m_groups[i]; }
  std::vector<ViewGroupPtr>::const_iterator begin() const {
    return m_groups.begin();
  }
  std::vector<ViewGroupPtr>::const_iterator end() const {
    return m_groups.end();
  }

  /// See the header comment.
  ViewGroupPtr FindLastModifiedMatchingModel(ElementId afterGroupId,
                                             ModelId modelId,
                                             bool openViewsOnly,
                                             int firstView) const;

private:
  std::vector<ViewGroupPtr> m_groups;
};

} // namespace DgnPlatform
} // namespace Bentley
