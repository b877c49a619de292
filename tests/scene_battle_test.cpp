// The board's scene owns its battle: current while the scene runs or is entered, and
// nothing of it stays current once the scene is gone.
#include <gtest/gtest.h>

#include <memory>

#include "data/game_data.h"
#include "engine/frame_loop.h"
#include "engine/services.h"
#include "fresh_state.h"
#include "scene/battle.h"
#include "scene/game_scene.h"

TEST(SceneBattle, TheGameSceneOwnsABattleThatIsCurrentOnlyWhileTheSceneIsEntered) {
  engine::FakeServices services(XUEBA_ASSETS_DATA_DIR);
  FreshProgress progress;
  auto scene = std::make_unique<engine::Scene>();
  BuildGameScene(*scene);
  // The cast gives null when the scene's state is not a Battle, and the assertion then stops the
  // test before `battle` is dereferenced.
  auto* battle = dynamic_cast<Battle*>(scene->state());
  ASSERT_NE(battle, nullptr);
  EXPECT_EQ(engine::Current<GameData>::Get(), nullptr) << "the build leaves its battle again";
  {
    // The activation lasts until the closing brace. The check after the block therefore sees what
    // its destructor leaves behind.
    engine::SceneActivation active(*scene);
    EXPECT_EQ(&GameData::GetInstance(), &battle->gameData);
    EXPECT_EQ(&SpData::GetInstance(), &battle->registry);
  }
  EXPECT_EQ(engine::Current<GameData>::Get(), nullptr);
  // The battle goes with its scene, so `battle` dangles from here on and must not be used again.
  scene.reset();
  EXPECT_EQ(engine::Current<GameData>::Get(), nullptr);
}

TEST(SceneBattle, EachScenesFramesSeeItsOwnBattleWhicheverIsEnteredOutside) {
  engine::FakeServices services(XUEBA_ASSETS_DATA_DIR);
  FreshProgress progress;
  engine::Scene first, second;
  BuildGameScene(first);
  BuildGameScene(second);
  auto& firstData = dynamic_cast<Battle*>(first.state())->gameData;
  auto& secondData = dynamic_cast<Battle*>(second.state())->gameData;
  // A component of the first scene that reads the current battle as it updates.
  struct Reader : engine::Component {
    GameData* seen = nullptr;
    void Update(float) override { seen = &GameData::GetInstance(); }
  };
  // The reader lives in the first scene while the second is the one entered, so what it records
  // shows which battle the frame itself made current.
  Reader& reader = first.CreateObject("Reader").AddComponent<Reader>();
  // This activation outlives the step below, which nests the first scene's frame inside it:
  // current is second, then first, then second again.
  engine::SceneActivation outside(second);
  engine::FrameLoop(first).Step();
  EXPECT_EQ(reader.seen, &firstData);
  EXPECT_EQ(&GameData::GetInstance(), &secondData) << "after the frame the outer battle is current again";
}

TEST(SceneBattle, ABattleThatGoesWhileCurrentLeavesNothingCurrent) {
  // No scene is involved and Enter is never matched by a leave, so only the battle's destructor
  // can clear what is current.
  auto battle = std::make_unique<Battle>();
  battle->Enter();
  EXPECT_EQ(engine::Current<GameData>::Get(), &battle->gameData);
  battle.reset();
  EXPECT_EQ(engine::Current<GameData>::Get(), nullptr);
  EXPECT_EQ(engine::Current<NodeManager>::Get(), nullptr);
}
