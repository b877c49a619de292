#include "engine/block_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "engine/scene.h"

using engine::BlockPool;

TEST(EngineBlockPool, HandsOutDistinctAlignedBlocksOverManyPieces) {
  BlockPool pool(200, 64);  // rounded up to 256-byte blocks
  std::set<uintptr_t> seen;
  std::vector<void*> blocks;
  for (int i = 0; i < 30000; ++i) {  // more than three pieces' worth
    void* block = pool.Take();
    ASSERT_EQ(reinterpret_cast<uintptr_t>(block) % 64, 0u);
    std::memset(block, i & 0xff, 200);
    ASSERT_TRUE(seen.insert(reinterpret_cast<uintptr_t>(block)).second) << "handed out twice: " << i;
    blocks.push_back(block);
  }
  for (size_t i = 0; i < blocks.size(); ++i)
    ASSERT_EQ(static_cast<unsigned char*>(blocks[i])[199], i & 0xff) << "overwritten by a later block";
  for (void* block : blocks) pool.Give(block);
}

TEST(EngineBlockPool, TheLastBlockGivenBackIsTheNextTaken) {
  BlockPool pool(sizeof(int), alignof(int));
  void* a = pool.Take();
  void* b = pool.Take();
  void* c = pool.Take();
  pool.Give(a);
  pool.Give(c);
  EXPECT_EQ(pool.Take(), c);
  EXPECT_EQ(pool.Take(), a);
  EXPECT_NE(pool.Take(), b) << "a block still in use is not handed out";
  pool.Give(b);
}

// Objects made one after another lie side by side, and a removed one's memory is reused.
TEST(EngineBlockPool, SceneObjectsComeFromTheirScenesPool) {
  engine::Scene scene;
  engine::GameObject& first = scene.CreateObject("first");
  engine::GameObject& second = scene.CreateObject("second");
  EXPECT_EQ(reinterpret_cast<char*>(&second) - reinterpret_cast<char*>(&first), ptrdiff_t(sizeof(engine::GameObject)));
  const void* place = &second;
  scene.Destroy(second);
  scene.FinishRemovals();
  EXPECT_EQ(&scene.CreateObject("third"), place);
}

#if defined(__SANITIZE_ADDRESS__)
// Memory given back stays out of bounds for the address checker: a stale pointer to a
// removed object is still caught.
TEST(EngineBlockPoolDeathTest, ReadingABlockGivenBackIsReported) {
  EXPECT_DEATH(
      {
        BlockPool pool(64, 64);
        auto* block = static_cast<volatile char*>(pool.Take());
        pool.Give(const_cast<char*>(block));
        [[maybe_unused]] char c = block[8];
      },
      "use-after-poison");
}
#endif

namespace {
struct Small : engine::Component {
  int value = 7;
};
struct Large : engine::Component {
  char bytes[2000] = {};  // too large for the blocks: plain memory
};
}  // namespace

// Components live in their scene's blocks of their size; a removed one's block is reused,
// and one too large for the blocks lives and goes in plain memory.
TEST(EngineBlockPool, ComponentsComeFromTheirScenesBlocks) {
  engine::Scene scene;
  engine::GameObject& holder = scene.CreateObject("holder");
  Small& first = holder.AddComponent<Small>();
  Small& second = holder.AddComponent<Small>();
  EXPECT_EQ(reinterpret_cast<uintptr_t>(&first) % engine::BlockPools::kStep, 0u);
  EXPECT_EQ(reinterpret_cast<char*>(&second) - reinterpret_cast<char*>(&first),
            ptrdiff_t(engine::BlockPools::ClassOf(sizeof(Small), alignof(Small)) * engine::BlockPools::kStep));
  const void* place = &second;
  holder.RemoveComponent(second);
  Large& large = holder.AddComponent<Large>();
  large.bytes[1999] = 1;
  scene.FinishRemovals();
  EXPECT_EQ(&holder.AddComponent<Small>(), place);
  EXPECT_EQ(first.value, 7);
  scene.Destroy(holder);
  scene.FinishRemovals();
}
