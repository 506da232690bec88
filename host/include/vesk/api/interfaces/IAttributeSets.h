//===- vesk/api/interfaces/IAttributeSets.h - Id sets of attached objects -===//
//
// Slots: 0 StyleSet, 1 TextureSet, 2 LayerSet, 3 GroupSet, 4 LODSet,
// 5 AnimationSet, 6 CameraSet, 7 ViewSet, 8 MaterialSet, 9 LightSet,
// 10 destructor. Each answers a copy, empty by default.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_INTERFACES_IATTRIBUTESETS_H
#define VESK_API_INTERFACES_IATTRIBUTESETS_H

#include "vesk/Export.h"
#include "vesk/api/IdSet.h"

namespace Vesk {

class VESK_API_EXPORT IAttributeSets {
public:
  IAttributeSets() = default;

  virtual IdSet StyleSet() const;
  virtual IdSet TextureSet() const;
  virtual IdSet LayerSet() const;
  virtual IdSet GroupSet() const;
  virtual IdSet LODSet() const;
  virtual IdSet AnimationSet() const;
  virtual IdSet CameraSet() const;
  virtual IdSet ViewSet() const;
  virtual IdSet MaterialSet() const;
  virtual IdSet LightSet() const;

  virtual ~IAttributeSets();
};

} // namespace Vesk

#endif // VESK_API_INTERFACES_IATTRIBUTESETS_H
