//===- DGNObjectDisplayPriority.cpp - Treated as 2D at construction -------===//

#include "model/DGNObjectDisplayPriority.h"

#include "producer/DGNProducerImpl.h"

namespace Vesk {

bool CurrentModelTreatedAs2d() {
  const DGNProducerImpl *producer = DGNProducerImpl::Current();
  return producer && producer->treatedAs2d;
}

} // namespace Vesk
