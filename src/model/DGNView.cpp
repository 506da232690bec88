//===- DGNView.cpp - A view of a model, listing its cameras ---------------===//

#include "model/DGNView.h"

namespace Vesk {

DGNView::DGNView(const UTF8String &viewId, const UTF16String &viewName,
                 bool isDefaultView)
    : DGNObject(viewId, viewName), defaultView(isDefaultView) {}

void DGNView::AddCamera(const UTF8String &cameraId) {
  cameras.AddWithUniquenessCheck(cameraId);
}

} // namespace Vesk
