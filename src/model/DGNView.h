//===- DGNView.h - A view of a model, listing its cameras -----------------===//
//
// A DGNView is the thin host view made for a DGN view that shows a produced
// model: its id, its name, whether it is the model's default view, and the
// ids of its cameras. It overrides no member (no member set, no member
// transforms or styles) and keeps the host's default visibility.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_DGNVIEW_H
#define VESK_DGN_MODEL_DGNVIEW_H

#include "model/DGNObject.h"

#include "vesk/api/IdSet.h"
#include "vesk/api/Strings.h"
#include "vesk/api/interfaces/IView.h"

#include <cstddef>

namespace Vesk {

class DGNView : public DGNObject<IView> {
public:
  DGNView(const UTF8String &viewId, const UTF16String &viewName,
          bool isDefaultView);

  /// Adds \p cameraId once: an id already held is not added again.
  void AddCamera(const UTF8String &cameraId);

  bool IsDefaultView() const override { return defaultView; }
  std::size_t NumberOfMembers() const override { return 0; }
  IdSet MemberSet() const override { return IdSet(); }
  IdSet CameraSet() const override { return cameras; }

private:
  bool defaultView;
  IdSet cameras;
};

} // namespace Vesk

#endif // VESK_DGN_MODEL_DGNVIEW_H
