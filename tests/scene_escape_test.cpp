// Esc in the menus: opens the settings (pausing the battle) and closes them again.
#include <gtest/gtest.h>

#include "data/game_data.h"
#include "engine/frame_loop.h"
#include "engine/services.h"
#include "scene/escape_action.h"
#include "scene/game_scene.h"
#include "scene/menus.h"
#include "fresh_state.h"

TEST(SceneEscape, EscapeOpensTheSettingsAndClosesThemAgain) {
  engine::FakeServices services(XUEBA_ASSETS_DATA_DIR);
  FreshProgress progress;
  engine::Scene scene;
  BuildGameScene(scene);
  engine::SceneActivation battle(scene);
  StartGameScene(scene);
  engine::FrameLoop(scene).RunSeconds(5);  // the first board is built and running
  engine::GameObject* settings = scene.FindDeep("SettingUI");
  ASSERT_TRUE(settings);
  ASSERT_FALSE(settings->activeInHierarchy());
  PressEscapeInMenus(scene);
  EXPECT_TRUE(settings->activeInHierarchy());
  EXPECT_TRUE(GameData::GetInstance().isstop) << "the battle waits while the settings are open";
  PressEscapeInMenus(scene);
  EXPECT_FALSE(settings->activeInHierarchy());
}
