// The EC instances and XML fragments stored with one element (the platform's
// private side: DgnECManager::FindInstances and XmlFragmentList read them,
// the test builder writes them).
#pragma once

#include <optional>
#include <vector>

#include "DgnPlatform/XmlFragment.h"
#include "ECObjects/ECInstance.h"

namespace standin {

/// One instance stored with an element.
struct StoredECInstance {
  ECObjects::IECInstancePtr instance;
  /// The element's own data as its handler presents it (true), or data
  /// attached to the element from outside (false); see DgnECManager.h.
  bool intrinsic = true;
  /// Bound to the element (FindInstances answers a DgnElementECInstance),
  /// or only referred to by it (a plain DgnECInstance).
  bool elementInstance = true;
};

struct ElementECData {
  std::vector<StoredECInstance> instances;
  /// The fragment list, null entries included; none: the element has no
  /// list at all.
  std::optional<std::vector<Bentley::DgnPlatform::XmlFragmentPtr>> xmlFragments;
};

} // namespace standin
