// Encoding one element's own bytes from its description.
#pragma once

#include <cstdint>
#include <vector>

#include "DgnV7/FileDescription.h"

namespace DgnV7 {

// The bounding box of what an element draws, in UOR.
struct Bounds {
  bool empty = true;
  Point3d low, high;

  void Add(const Point3d& p);
  void AddBox(const Point3d& centre, double radius, bool is3d);
  void Add(const Bounds& other);
};

// The element's bytes without its components: headers, payload, linkages.
// The total length and component count of a complex header are left zero for
// the caller to fill in; the range is left for the caller too. `bounds` grows
// by the element's geometry.
std::vector<std::uint8_t> EncodeElementBytes(const ElementDescription& element,
                                             bool is3d, bool isComponent,
                                             Bounds& bounds);

// Writes `range` into the range slots of an element at `element`.
void WriteRange(std::uint8_t* element, const Range& range);

} // namespace DgnV7
