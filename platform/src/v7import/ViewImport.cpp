#include "ViewImport.h"

namespace standin {
namespace v7import {

using Bentley::DPoint3d;
using Bentley::DVec3d;
using Bentley::RotMatrix;

namespace {

// The stored rotation; the identity when it is singular (an all-zero
// matrix of a view that was never set up).
RotMatrix RotationOf(const DgnV7::Matrix3& m) {
  RotMatrix rotation = RotMatrix::FromRowValues(m[0], m[1], m[2], m[3], m[4],
                                                m[5], m[6], m[7], m[8]);
  return rotation.Determinant() != 0.0 ? rotation : RotMatrix::FromIdentity();
}

LevelMaskRecord LevelMaskOf(const DgnV7::ViewInfo& view) {
  LevelMaskRecord mask;
  mask.target = LevelMaskTarget::Model(0);
  for (LevelId level = kFirstLevel; level <= kLastLevel; ++level) {
    if (!view.IsLevelShown(static_cast<int>(level)))
      mask.levelsOff.push_back(level);
  }
  return mask;
}

} // namespace

ViewRecord ViewOf(const DgnV7::ViewInfo& view, bool is3d) {
  ViewRecord record;
  record.open = view.IsOn();
  record.rootModel = 0;
  record.flags = view.flags;
  record.delta = DVec3d{view.delta.x, view.delta.y, is3d ? view.delta.z : 0.0};
  record.rotation = RotationOf(view.rotation);
  // centre = corner + rotation^T * (delta / 2): the corner moved half the
  // extent along each of the view's axes (the rows of the rotation).
  DVec3d half = DVec3d::FromScale(record.delta, 0.5);
  record.rotation.MultiplyTranspose(half);
  DPoint3d corner{view.origin.x, view.origin.y, is3d ? view.origin.z : 0.0};
  record.center = DPoint3d::FromSumOf(corner, half);
  LevelMaskRecord mask = LevelMaskOf(view);
  if (!mask.levelsOff.empty())
    record.levelMasks.push_back(std::move(mask));
  return record;
}

ViewGroupRecord ViewGroupOf(const DgnV7::FileHeader& header,
                            ElementId elementId) {
  ViewGroupRecord group;
  group.elementId = elementId;
  group.name = L"Views";
  group.views.reserve(header.views.size());
  for (const DgnV7::ViewInfo& view : header.views)
    group.views.push_back(ViewOf(view, header.is3d));
  return group;
}

} // namespace v7import
} // namespace standin
