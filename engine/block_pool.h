#pragma once
// Memory for many objects of one size that are made and removed all the time (each of a
// battle's soldiers is a few scene objects): blocks are cut from large pieces, which the
// system may back with huge pages, and handed out again last freed, first. Objects made one
// after another lie side by side, and thousands of them need a few page table entries only.
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class BlockPool {
 public:
  // Blocks of `size` bytes at multiples of `alignment` (a power of two up to the piece size).
  BlockPool(size_t size, size_t alignment);
  ~BlockPool();
  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;

  void* Take();
  // A block taken from this pool and no longer used.
  void Give(void* block);

 private:
  struct FreeBlock {
    FreeBlock* next;
  };
  size_t size_;
  std::vector<void*> pieces_;
  FreeBlock* free_ = nullptr;
  char* next_ = nullptr;  // the untouched rest of the newest piece
  char* end_ = nullptr;
};

// Pools for blocks of up to kLargest bytes in steps of kStep (each block at a multiple of
// kStep), made when first asked for: for objects of many kinds and sizes (components).
class BlockPools {
 public:
  static constexpr size_t kStep = 64, kLargest = 512;
  // The pool of a size and alignment (1 onwards), or 0 for one too large for them.
  static constexpr int ClassOf(size_t size, size_t alignment) {
    return size <= kLargest && alignment <= kStep ? int((size + kStep - 1) / kStep) : 0;
  }
  void* Take(int sizeClass);
  void Give(int sizeClass, void* block);

 private:
  std::array<std::unique_ptr<BlockPool>, kLargest / kStep> pools_;
};

}  // namespace engine
