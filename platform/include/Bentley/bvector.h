// bvector: the Bentley vector container, a std::vector under its Bentley name.
#pragma once

#include <memory>
#include <vector>

namespace Bentley {

template <class T, class Allocator = std::allocator<T>>
using bvector = std::vector<T, Allocator>;

} // namespace Bentley
