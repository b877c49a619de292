#pragma once
// Memory for many objects of one size that are made and removed all the time (each of a
// battle's soldiers is a few scene objects): blocks are cut from large pieces, which the
// system may back with huge pages, and handed out again last freed, first. Objects made one
// after another lie side by side, and thousands of them need a few page table entries only.
#include <cstddef>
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

}  // namespace engine
