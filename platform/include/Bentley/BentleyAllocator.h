// BentleyAllocator: the allocator behind Bentley containers and
// reference-counted objects.
//
// Here it is the global operator new/delete behind one named entry point, with
// a count of live reference-counted blocks so that tests can see that objects
// are returned.
#pragma once

#include <cstddef>

#include "Bentley/Bentley.h"

namespace Bentley {

class DGNPLATFORM_EXPORT BentleyAllocator {
public:
  /// Allocates a block for a reference-counted object; throws std::bad_alloc.
  static void* AllocateRefCounted(size_t size);
  /// Frees a block from AllocateRefCounted.
  static void FreeRefCounted(void* p, size_t size) noexcept;
  /// The number of blocks allocated and not yet freed.
  static size_t LiveRefCountedBlocks() noexcept;
};

} // namespace Bentley
