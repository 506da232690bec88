/*
 * Gives read access to the views stored in a design file. A ViewGroup builds one ViewInfo per view
 * record, and these, with their ViewGeomInfo, read through a record pointer and answer with
 * neutral defaults when it is null. File pointers are paired with an alive token, which is checked
 * before the file is used or handed out. The searches at the end pick a group by active index or
 * by last modification.
 */
#include "DgnPlatform/ViewGroup.h"

#include <algorithm>
#include <optional>

#include "DgnPlatform/DgnFile.h"
#include "DgnPlatform/DgnModel.h"
#include "DgnPlatformStandIn/DesignFileData.h"

namespace Bentley {
namespace DgnPlatform {

// ---------------------------------------------------------------------------
// ViewGeomInfo

ViewFlags ViewGeomInfo::GetViewFlags() const {
  // No record means no flags set; the getters below likewise fall back to zero values and the
  // identity rotation.
  return ViewFlags{m_record != nullptr ? m_record->flags : 0};
}
DVec3d ViewGeomInfo::GetDelta() const {
  return m_record != nullptr ? m_record->delta : DVec3d::FromZero();
}
RotMatrix ViewGeomInfo::GetRotation() const {
  return m_record != nullptr ? m_record->rotation : RotMatrix::FromIdentity();
}
DPoint3d ViewGeomInfo::GetCenter() const {
  return m_record != nullptr ? m_record->center : DPoint3d::FromZero();
}

DPoint3d ViewGeomInfo::GetOrigin() const {
  // The delta runs along the view's axes, so half of it is turned into world axes by the
  // transposed rotation before leaving the centre. With no rotation, centre (10,10,0) and delta
  // (4,2,0) give (8,9,0).
  DVec3d half = DVec3d::FromScale(GetDelta(), 0.5);
  GetRotation().MultiplyTranspose(half);
  DPoint3d origin = GetCenter();
  origin.Subtract(half);
  return origin;
}

DPoint3d ViewGeomInfo::GetCameraEyePoint() const {
  return m_record != nullptr ? m_record->eyePoint : DPoint3d::FromZero();
}
double ViewGeomInfo::GetCameraFocalLength() const {
  return m_record != nullptr ? m_record->focalLength : 0.0;
}

// ---------------------------------------------------------------------------
// ViewInfo

ViewInfo::ViewInfo(DgnFile* file, std::weak_ptr<const void> fileAlive,
                   const standin::ViewRecord* record, int viewNumber)
    : m_file(file), m_fileAlive(std::move(fileAlive)), m_record(record),
      m_viewNumber(viewNumber), m_geom(record) {}

bool ViewInfo::IsOpen() const { return m_record != nullptr && m_record->open; }
ModelId ViewInfo::GetRootModelId() const {
  return m_record != nullptr ? m_record->rootModel : kInvalidModelId;
}

DgnModel* ViewInfo::GetRootModelP(bool) const {
  // The token is tested before m_file is followed, since the pointer alone cannot tell that the
  // file is gone.
  if (m_record == nullptr || m_file == nullptr || m_fileAlive.expired())
    return nullptr;
  return m_file->FindModelById(m_record->rootModel);
}

StatusInt ViewInfo::GetEffectiveLevelDisplay(LevelId level,
                                             DgnModelRef* modelRef,
                                             bool& displayed) const {
  // `displayed` is left untouched on this return.
  if (modelRef == nullptr)
    return ERROR;
  // Stays empty for a reference that belongs to another file or is of neither kind; the level then
  // counts as displayed.
  std::optional<standin::LevelMaskTarget> target;
  if (auto* attachment = dynamic_cast<DgnAttachment*>(modelRef)) {
    // So do masks by attachment: an attachment of another file's model has
    // element ids of its own.
    if (!m_fileAlive.expired() &&
        attachment->GetParentR().GetDgnFileP() == m_file)
      target = standin::LevelMaskTarget::Attachment(attachment->GetElementId());
  } else if (auto* model = dynamic_cast<DgnModel*>(modelRef)) {
    // Masks by model id belong to this view's file.
    if (!m_fileAlive.expired() && model->GetDgnFileP() == m_file)
      target = standin::LevelMaskTarget::Model(model->GetModelId());
  }
  displayed = true;
  if (m_record == nullptr || !target)
    return SUCCESS;
  // One mask for the target that lists the level is enough to hide it, whatever the order of the
  // masks.
  for (const standin::LevelMaskRecord& mask : m_record->levelMasks)
    if (mask.target == *target &&
        std::find(mask.levelsOff.begin(), mask.levelsOff.end(), level) !=
            mask.levelsOff.end())
      displayed = false;
  return SUCCESS;
}

// ---------------------------------------------------------------------------
// ViewGroup

StatusInt ViewGroup::FindActiveViewGroup(ViewGroupPtr& group, DgnFile& file) {
  const standin::DesignFileDataPtr& data = file.GetStoreData();
  // `group` is left as it was when there is no data or the index is negative or past the last
  // group.
  if (data == nullptr || data->activeViewGroup < 0 ||
      static_cast<size_t>(data->activeViewGroup) >= file.GetViewGroups().size())
    return ERROR;
  group = file.GetViewGroups()[static_cast<size_t>(data->activeViewGroup)];
  return SUCCESS;
}

// m_noView is the stand-by answer for bad view numbers: no file, no record, number -1.
ViewGroup::ViewGroup(DgnFile& file, const standin::ViewGroupRecord& record)
    : m_file(&file), m_fileAlive(file.AliveToken()),
      m_keepData(file.GetStoreData()), m_record(record),
      m_noView(nullptr, std::weak_ptr<const void>(), nullptr, -1) {
  // The views keep pointers into `record.views`, so those records must stay in place as long as
  // the group uses them. A view's number is its index there.
  for (size_t i = 0; i < record.views.size(); ++i)
    m_views.push_back(std::make_unique<ViewInfo>(
        &file, m_fileAlive, &record.views[i], static_cast<int>(i)));
}

ViewGroup::~ViewGroup() = default;

ElementId ViewGroup::GetElementId() const { return m_record.elementId; }
WString ViewGroup::GetName() const { return WString(m_record.name); }
Int64 ViewGroup::GetLastModifiedTime() const { return m_record.lastModified; }

DgnFile* ViewGroup::GetDgnFileP() const {
  return m_fileAlive.expired() ? nullptr : m_file;
}

StatusInt ViewGroup::FindFirstOpenView(int& viewNumber) const {
  // Views are stored by number, so this finds the lowest open one; with none open, `viewNumber` is
  // not written.
  for (const std::unique_ptr<ViewInfo>& view : m_views)
    if (view->IsOpen()) {
      viewNumber = view->GetViewNumber();
      return SUCCESS;
    }
  return ERROR;
}

ViewInfo& ViewGroup::GetViewInfo(int viewNumber) {
  // With 8 views, both -1 and 8 get m_noView, which reports itself closed and has the invalid
  // model id as its root.
  if (viewNumber < 0 || static_cast<size_t>(viewNumber) >= m_views.size())
    return m_noView;
  return *m_views[static_cast<size_t>(viewNumber)];
}

StatusInt ViewGroup::EnsureLevelMaskCoverage(DgnModelRef*, bool) {
  return SUCCESS;
}

// ---------------------------------------------------------------------------
// ViewGroupCollection

ViewGroupPtr ViewGroupCollection::FindLastModifiedMatchingModel(
    ElementId afterGroupId, ModelId modelId, bool openViewsOnly,
    int firstView) const {
  // Stays null when no group matches.
  ViewGroupPtr best;
  for (const ViewGroupPtr& group : m_groups) {
    // An id of 0 excludes no group.
    if (afterGroupId != 0 && group->GetElementId() == afterGroupId)
      continue;
    bool matches = false;
    // A negative `firstView` starts at 0, and the first matching view settles the group.
    for (int i = std::max(firstView, 0); i < group->GetViewCount() && !matches;
         ++i) {
      ViewInfo& view = group->GetViewInfo(i);
      matches =
          (!openViewsOnly || view.IsOpen()) && view.GetRootModelId() == modelId;
    }
    // With >= the later group wins a tie: matching groups with times 5, 9, 9 give the third.
    if (matches && (best.IsNull() || group->GetLastModifiedTime() >=
                                         best->GetLastModifiedTime()))
      best = group;
  }
  return best;
}

} // namespace DgnPlatform
} // namespace Bentley
