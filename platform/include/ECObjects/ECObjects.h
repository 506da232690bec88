// ECObjects: classes, properties, values and custom attributes of element
// instances, in namespace `ECObjects`. The classes arrive with the element
// property module; this header fixes their namespace and place.
#pragma once

#include "Bentley/Bentley.h"

namespace ECObjects {

class ArrayECProperty;
class ArrayInfo;
class ECClass;
class ECEnabler;
class ECProperty;
class ECValue;
class ECValueAccessor;
class IECCustomAttributeContainer;
class IECInstance;
class IECTypeAdapter;

}  // namespace ECObjects
