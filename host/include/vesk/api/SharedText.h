//===- vesk/api/SharedText.h - A text shared by the copies of a string ----===//
//
// The text of UTF8String and UTF16String: one block holding a reference
// count and the standard string, pointed to by every copy. A holder is one
// pointer wide, and a text one allocation besides the standard string's own
// (none for a short text), where a shared_ptr would take two pointers and a
// control block.
//
// The count is atomic, so copies of one text may be made and dropped on
// several threads at once; one holder is changed by one thread. Own() gives
// the holder a block of its own first when another holder shares it (copy on
// write), so a shared text never changes.
//
// The block also keeps a hash of its text once Hash() has worked it out, so
// that a text looked up in several tables (an id in the registry and in a
// walk's visited set) is hashed once however many copies name it. Changing
// the text through Own() forgets the hash.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_SHAREDTEXT_H
#define VESK_API_SHAREDTEXT_H

#include <atomic>
#include <cstdint>
#include <utility>

namespace Vesk {

template <class Text> class SharedText {
public:
  SharedText() = default;
  explicit SharedText(Text &&value) : block(new Block(std::move(value))) {}
  SharedText(const SharedText &other) noexcept : block(other.block) {
    if (block)
      block->references.fetch_add(1, std::memory_order_relaxed);
  }
  SharedText(SharedText &&other) noexcept
      : block(std::exchange(other.block, nullptr)) {}
  SharedText &operator=(SharedText other) noexcept {
    std::swap(block, other.block);
    return *this;
  }
  ~SharedText() { Drop(); }

  explicit operator bool() const { return block != nullptr; }
  const Text &operator*() const { return block->text; }
  const Text *operator->() const { return &block->text; }
  /// Whether both hold the same block (or both none).
  friend bool operator==(const SharedText &a, const SharedText &b) {
    return a.block == b.block;
  }

  /// \p hashOf(text) as 32 bits, worked out on the first call and kept
  /// with the text. Zero is never kept: a text whose hash is zero is hashed
  /// at every call. Requires a text (operator bool).
  template <class HashOf> std::uint32_t Hash(HashOf hashOf) const {
    std::uint32_t hash = block->hash.load(std::memory_order_relaxed);
    if (hash == 0) {
      hash = static_cast<std::uint32_t>(hashOf(block->text));
      block->hash.store(hash, std::memory_order_relaxed);
    }
    return hash;
  }

  void reset() noexcept {
    Drop();
    block = nullptr;
  }

  /// The text, made this holder's own first when another holder shares it.
  Text &Own() {
    if (!block)
      block = new Block(Text());
    else if (block->references.load(std::memory_order_acquire) != 1)
      *this = SharedText(Text(block->text));
    else
      block->hash.store(0, std::memory_order_relaxed);
    return block->text;
  }

private:
  struct Block {
    explicit Block(Text &&value) : text(std::move(value)) {}
    std::atomic<std::uint32_t> references{1};
    /// Hash() of the text, or 0 while not worked out. Fits beside the
    /// count, so the block is no larger for it.
    std::atomic<std::uint32_t> hash{0};
    Text text;
  };

  void Drop() noexcept {
    if (block && block->references.fetch_sub(1, std::memory_order_acq_rel) == 1)
      delete block;
  }

  Block *block = nullptr;
};

} // namespace Vesk

#endif // VESK_API_SHAREDTEXT_H
