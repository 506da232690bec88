// The eight views of a V7 file header as the file's one view group (the
// decisions are listed in DgnPlatform/V7Import.h).
#pragma once

#include "DgnPlatformStandIn/DesignFileData.h"
#include "DgnV7/FileHeader.h"

namespace standin {
namespace v7import {

/// The first V7 level and the last one the platform's level table holds.
constexpr LevelId kFirstLevel = 1;
constexpr LevelId kLastLevel = 63;

/// One view: open when its on flag is set, centre from the stored corner and
/// extent, level mask for model 0.
ViewRecord ViewOf(const DgnV7::ViewInfo& view, bool is3d);

/// The view group of the header's views; `elementId` is the design-file
/// header's id.
ViewGroupRecord ViewGroupOf(const DgnV7::FileHeader& header,
                            ElementId elementId);

} // namespace v7import
} // namespace standin
