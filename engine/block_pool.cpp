/*
 * Hands out fixed-size blocks cut from 2 MiB pieces. Returned blocks form a linked list inside
 * their own memory and are reused before new space is cut; pieces are freed only with the pool.
 * Under the address sanitizer, memory not handed out stays poisoned.
 */
#include "engine/block_pool.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define XUEBA_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define XUEBA_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define XUEBA_POISON(block, size) ((void)(block), (void)(size))
#define XUEBA_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

namespace engine {

namespace {
// One huge page on the usual machines.
constexpr size_t kPiece = size_t(2) << 20;
}  // namespace

// A block must have room for the list link, and rounding up keeps successive blocks aligned: 40
// bytes at alignment 16 become 48.
BlockPool::BlockPool(size_t size, size_t alignment) : size_((std::max(size, sizeof(FreeBlock)) + alignment - 1) / alignment * alignment) {}

BlockPool::~BlockPool() {
  for (void* piece : pieces_) {
    XUEBA_UNPOISON(piece, kPiece);
    std::free(piece);
  }
}

void* BlockPool::Take() {
  if (FreeBlock* block = free_) {
    XUEBA_UNPOISON(block, size_);
    free_ = block->next;
    return block;
  }
  // A remainder smaller than one block is left unused when a new piece starts.
  if (size_t(end_ - next_) < size_) {
    void* piece = std::aligned_alloc(kPiece, kPiece);
    if (!piece) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    madvise(piece, kPiece, MADV_HUGEPAGE);  // a hint: without huge pages it is plain memory
#endif
    pieces_.push_back(piece);
    next_ = static_cast<char*>(piece);
    end_ = next_ + kPiece;
    XUEBA_POISON(piece, kPiece);
  }
  void* block = next_;
  next_ += size_;
  XUEBA_UNPOISON(block, size_);
  return block;
}

// The link is written before poisoning, as touching the block afterwards would be reported.
void BlockPool::Give(void* block) {
  auto* freed = static_cast<FreeBlock*>(block);
  freed->next = free_;
  free_ = freed;
  XUEBA_POISON(block, size_);
}

// Classes count from 1 in units of kStep, and a pool is made on first use. Give needs the same
// class as the Take that supplied the block.
void* BlockPools::Take(int sizeClass) {
  std::unique_ptr<BlockPool>& pool = pools_[size_t(sizeClass - 1)];
  if (!pool) pool = std::make_unique<BlockPool>(size_t(sizeClass) * kStep, kStep);
  return pool->Take();
}

void BlockPools::Give(int sizeClass, void* block) { pools_[size_t(sizeClass - 1)]->Give(block); }

}  // namespace engine
