/*
 * Serves reference-counted objects from the global heap, with one process-wide atomic counter of
 * the blocks still live.
 */
#include "Bentley/BentleyAllocator.h"

#include <atomic>
#include <new>

namespace Bentley {
namespace {
std::atomic<size_t> g_liveBlocks{0};
}

void* BentleyAllocator::AllocateRefCounted(size_t size) {
  void* p = ::operator new(size);
  // Counted only once operator new has returned, so an allocation that throws leaves the count
  // unchanged.
  g_liveBlocks.fetch_add(1, std::memory_order_relaxed);
  return p;
}

void BentleyAllocator::FreeRefCounted(void* p, size_t size) noexcept {
  if (p == nullptr)
    return;
  g_liveBlocks.fetch_sub(1, std::memory_order_relaxed);
  (void)size;
  ::operator delete(p);
}

size_t BentleyAllocator::LiveRefCountedBlocks() noexcept {
  return g_liveBlocks.load(std::memory_order_relaxed);
}

} // namespace Bentley
