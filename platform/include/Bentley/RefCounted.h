// Intrusive reference counting: `IRefCounted`, the `RefCounted<Base>` mix-in
// and the smart pointer `RefCountedPtr<T>`.
//
// The counting operations are virtual and const, in this order after the
// destructor (slot 0): `AddRef` (slot 1) and `Release` (slot 2). Interfaces
// that derive from `IRefCounted` (for example `ISolidKernelEntity`) therefore
// start their own operations at slot 3, and a class may replace the counting
// with its own (the producer's solid-kernel entity keeps its own atomic count
// and leaves the base's count unused).
//
// Objects of `RefCounted<Base>` classes are allocated and freed through
// BentleyAllocator's reference-counted allocation (Bentley/BentleyAllocator.h).
#pragma once

#include <atomic>
#include <cstddef>
#include <utility>

#include "Bentley/Bentley.h"
#include "Bentley/BentleyAllocator.h"

namespace Bentley {

/// The counting interface. An object deletes itself when `Release` brings its
/// count to 0.
class IRefCounted {
public:
  virtual ~IRefCounted() = default;
  /// Takes one reference; returns the new count.
  virtual UInt32 AddRef() const = 0;
  /// Drops one reference; returns the new count (0 after deleting itself).
  virtual UInt32 Release() const = 0;
};

/// Implements the counting of `Base` (an interface derived from IRefCounted)
/// with an atomic count that starts at 0.
template <class Base = IRefCounted> class RefCounted : public Base {
public:
  RefCounted() = default;
  /// A copy is a new object: it starts without references.
  RefCounted(const RefCounted& other) : Base(other) {}
  RefCounted& operator=(const RefCounted&) { return *this; }

  UInt32 AddRef() const override {
    return m_refCount.fetch_add(1, std::memory_order_relaxed) + 1;
  }
  UInt32 Release() const override {
    UInt32 count = m_refCount.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (count == 0)
      delete this;
    return count;
  }
  /// The number of references held now.
  UInt32 GetRefCount() const {
    return m_refCount.load(std::memory_order_relaxed);
  }

  static void* operator new(size_t size) {
    return BentleyAllocator::AllocateRefCounted(size);
  }
  static void operator delete(void* p, size_t size) {
    BentleyAllocator::FreeRefCounted(p, size);
  }

private:
  mutable std::atomic<UInt32> m_refCount{0};
};

/// Shared ownership of an intrusively counted object. Copying takes a new
/// reference; resetting or destroying the pointer drops it.
template <class T> class RefCountedPtr {
public:
  RefCountedPtr() noexcept = default;
  RefCountedPtr(std::nullptr_t) noexcept {}
  RefCountedPtr(T* p) : m_p(p) { Acquire(); }
  RefCountedPtr(const RefCountedPtr& other) : m_p(other.m_p) { Acquire(); }
  RefCountedPtr(RefCountedPtr&& other) noexcept
      : m_p(std::exchange(other.m_p, nullptr)) {}
  template <class U>
  RefCountedPtr(const RefCountedPtr<U>& other) : m_p(other.get()) {
    Acquire();
  }
  ~RefCountedPtr() { Drop(); }

  RefCountedPtr& operator=(const RefCountedPtr& other) {
    RefCountedPtr(other).swap(*this);
    return *this;
  }
  RefCountedPtr& operator=(RefCountedPtr&& other) noexcept {
    RefCountedPtr(std::move(other)).swap(*this);
    return *this;
  }
  RefCountedPtr& operator=(T* p) {
    RefCountedPtr(p).swap(*this);
    return *this;
  }
  RefCountedPtr& operator=(std::nullptr_t) {
    reset();
    return *this;
  }

  T* get() const noexcept { return m_p; }
  T* operator->() const noexcept { return m_p; }
  T& operator*() const noexcept { return *m_p; }
  explicit operator bool() const noexcept { return m_p != nullptr; }
  bool IsValid() const noexcept { return m_p != nullptr; }
  bool IsNull() const noexcept { return m_p == nullptr; }

  void reset() { Drop(); }
  void swap(RefCountedPtr& other) noexcept { std::swap(m_p, other.m_p); }

  friend bool operator==(const RefCountedPtr& a, const RefCountedPtr& b) {
    return a.m_p == b.m_p;
  }
  friend bool operator!=(const RefCountedPtr& a, const RefCountedPtr& b) {
    return a.m_p != b.m_p;
  }
  friend bool operator==(const RefCountedPtr& a, std::nullptr_t) {
    return a.m_p == nullptr;
  }
  friend bool operator!=(const RefCountedPtr& a, std::nullptr_t) {
    return a.m_p != nullptr;
  }

private:
  void Acquire() {
    if (m_p != nullptr)
      m_p->AddRef();
  }
  void Drop() {
    if (T* p = std::exchange(m_p, nullptr))
      p->Release();
  }

  T* m_p = nullptr;
};

} // namespace Bentley
