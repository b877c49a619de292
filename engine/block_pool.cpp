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
// Pieces start small (a menu needs a few objects of each size) and double up to one huge page
// on the usual machines, from where on they are offered to the system as huge pages.
constexpr size_t kFirstPiece = size_t(64) << 10;
constexpr size_t kHugePiece = size_t(2) << 20;
}  // namespace

BlockPool::BlockPool(size_t size, size_t alignment)
    : size_((std::max(size, sizeof(FreeBlock)) + alignment - 1) / alignment * alignment), alignment_(alignment) {}

BlockPool::~BlockPool() {
  for (const Piece& piece : pieces_) {
    XUEBA_UNPOISON(piece.memory, piece.size);
    std::free(piece.memory);
  }
}

void* BlockPool::Take() {
  if (FreeBlock* block = free_) {
    XUEBA_UNPOISON(block, size_);
    free_ = block->next;
    return block;
  }
  if (size_t(end_ - next_) < size_) {
    size_t bytes = pieces_.empty() ? kFirstPiece : std::min(2 * pieces_.back().size, kHugePiece);
    while (bytes < size_) bytes *= 2;
    void* piece = std::aligned_alloc(bytes < kHugePiece ? alignment_ : kHugePiece, bytes);
    if (!piece) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (bytes >= kHugePiece) madvise(piece, bytes, MADV_HUGEPAGE);  // a hint: else plain memory
#endif
    pieces_.push_back({piece, bytes});
    next_ = static_cast<char*>(piece);
    end_ = next_ + bytes;
    XUEBA_POISON(piece, bytes);
  }
  void* block = next_;
  next_ += size_;
  XUEBA_UNPOISON(block, size_);
  return block;
}

void BlockPool::Give(void* block) {
  auto* freed = static_cast<FreeBlock*>(block);
  freed->next = free_;
  free_ = freed;
  XUEBA_POISON(block, size_);
}

void* BlockPools::Take(int sizeClass) {
  std::unique_ptr<BlockPool>& pool = pools_[size_t(sizeClass - 1)];
  if (!pool) pool = std::make_unique<BlockPool>(size_t(sizeClass) * kStep, kStep);
  return pool->Take();
}

void BlockPools::Give(int sizeClass, void* block) { pools_[size_t(sizeClass - 1)]->Give(block); }

}  // namespace engine
