//===- DGNLayer.cpp - A DGN level as a host layer -------------------------===//

#include "model/DGNLayer.h"

namespace Vesk {

DGNLayer::DGNLayer(const UTF8String &layerId, const UTF16String &levelName,
                   const UTF16String &levelDescription, int levelId,
                   bool levelVisible)
    : DGNObject(layerId, levelName), description(levelDescription),
      levelNumber(levelId), visible(levelVisible) {}

void DGNLayer::AddMember(const UTF8String &memberId) {
  members.AddWithoutUniquenessCheck(memberId);
}

} // namespace Vesk
