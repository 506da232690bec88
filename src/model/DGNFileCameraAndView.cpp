//===- DGNFileCameraAndView.cpp - The camera and view of a produced model -===//
//
// For a produced model that the first open view of the producer's view group
// shows, the file object makes the camera of that view (once per id) and a
// view that lists it, or adds the camera to the view already registered under
// the view id, and hands both ids to the model's part or assembly.
//
//   camera id  <model object id>_DGN_Camera_<view number>
//   view id    <model object id>_DGN_View_<view number>
//   names      <model name> - Camera, <model name> - View
//
// The new view is the default one when the model is the last active one, or
// when the owner held no view before.
//
// Decisions:
// - Only parts and assemblies own cameras and views: an owner of any other
//   kind gets none.
// - The status of FindFirstOpenView is not read: a group without an open view
//   leaves the view number at -1, and nothing is made.
//
//===----------------------------------------------------------------------===//

#include "model/DGNFile.h"

#include "geometry/DGNGeometryUtilUnits.h"
#include "geometry/UnitInfo.h"
#include "model/DGNAssembly.h"
#include "model/DGNCamera.h"
#include "model/DGNPart.h"
#include "model/DGNView.h"
#include "producer/DGNProducerImpl.h"

#include "vesk/api/ObjectCollector.h"

#include "DgnPlatform/ViewGroup.h"

#include <string>

using namespace Bentley::DgnPlatform;

namespace Vesk {

namespace {

UTF8String numberedId(const UTF8String &modelObjectId, const char *infix,
                      int viewNumber) {
  return modelObjectId + infix + UTF8String(std::to_string(viewNumber));
}

/// The first open view of \p group when its root model is \p model; null
/// otherwise. \p viewNumber receives the view's number.
ViewInfo *firstOpenViewOf(ViewGroup &group, DgnModel *model, int &viewNumber) {
  viewNumber = -1;
  group.FindFirstOpenView(viewNumber);
  if (viewNumber < 0)
    return nullptr;
  ViewInfo &view = group.GetViewInfo(viewNumber);
  return view.GetRootModelP(false) == model ? &view : nullptr;
}

void registerCamera(ObjectCollector &registry, const ViewInfo &view,
                    DgnModel *model, const UTF8String &cameraId,
                    const UTF16String &modelName) {
  if (registry.HasObject(cameraId))
    return;
  UnitInfo unit;
  DGNGeometryUtil::GetModelUnitInfo(model, unit);
  registry.AddObject(
      new DGNCamera(view, cameraId, modelName + " - Camera", &unit));
}

void registerView(ObjectCollector &registry, const UTF8String &viewId,
                  const UTF16String &modelName, bool isDefault,
                  const UTF8String &cameraId) {
  if (auto *view = dynamic_cast<DGNView *>(registry.QueryObject(viewId))) {
    view->AddCamera(cameraId);
    return;
  }
  auto *view = new DGNView(viewId, modelName + " - View", isDefault);
  view->AddCamera(cameraId);
  registry.AddObject(view);
}

} // namespace

void DGNFile::ProduceCameraAndView(DgnModel *model,
                                   const UTF8String &modelObjectId,
                                   const UTF16String &modelName,
                                   bool isLastActive, IComponent *owner) {
  auto *part = dynamic_cast<DGNPart *>(owner);
  auto *assembly = dynamic_cast<DGNAssembly *>(owner);
  DGNProducerImpl *producer = DGNProducerImpl::Current();
  if (!model || (!part && !assembly) || !producer ||
      producer->viewGroup.IsNull() || !producer->Collector())
    return;
  int viewNumber = -1;
  const ViewInfo *view =
      firstOpenViewOf(*producer->viewGroup, model, viewNumber);
  if (!view)
    return;

  ObjectCollector &registry = *producer->Collector();
  const UTF8String cameraId =
      numberedId(modelObjectId, "_DGN_Camera_", viewNumber);
  registerCamera(registry, *view, model, cameraId, modelName);

  const UTF8String viewId = numberedId(modelObjectId, "_DGN_View_", viewNumber);
  const bool isDefault = isLastActive || owner->ViewSet().Size() == 0;
  registerView(registry, viewId, modelName, isDefault, cameraId);

  if (part) {
    part->AddCameraId(cameraId);
    part->AddViewId(viewId);
  } else {
    assembly->AddCamera(cameraId);
    assembly->AddView(viewId);
  }
}

} // namespace Vesk
