//===- DGNLayer.h - A DGN level as a host layer ---------------------------===//
//
// A DGNLayer stands for one level as one owner (a part or an assembly) uses
// it: the level's name (the label), description, number and visibility, and
// the ids of the owner's objects on the level, in the order they were noted.
// An id noted twice is a member twice. The reserved set stays empty.
// Extension data, properties and the rest keep the host's defaults.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_DGNLAYER_H
#define VESK_DGN_MODEL_DGNLAYER_H

#include "model/DGNObject.h"

#include "vesk/api/IdSet.h"
#include "vesk/api/Strings.h"
#include "vesk/api/interfaces/ILayer.h"

namespace Vesk {

class DGNLayer : public DGNObject<ILayer> {
public:
  DGNLayer(const UTF8String &layerId, const UTF16String &levelName,
           const UTF16String &levelDescription, int levelId, bool levelVisible);

  /// Appends \p memberId; repeats are kept.
  void AddMember(const UTF8String &memberId);

  bool IsVisible() const override { return visible; }
  UTF16String Description() const override { return description; }
  int LayerNumber() const override { return levelNumber; }
  const IdSet &MemberSet() const override { return members; }
  const IdSet &ReservedSet() const override { return reservedSet; }

private:
  UTF16String description;
  int levelNumber;
  bool visible;
  IdSet members;
  IdSet reservedSet;
};

} // namespace Vesk

#endif // VESK_DGN_MODEL_DGNLAYER_H
