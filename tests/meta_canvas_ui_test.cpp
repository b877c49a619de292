/*
 * Checks how CanvasUI fits the elements listed in `changgo` to the screen size, and that its mode
 * menu stays shut until the map has been built. Each case starts a fresh FlowGame, so no state
 * carries over.
 */
#include <gtest/gtest.h>

#include "engine/ui.h"
#include "flow_fixture.h"
#include "meta/canvas_ui.h"

TEST(CanvasUI, ChosenElementsAreRescaledToTheScreen) {
  struct Case { int width, height; float scale; };
  // The scales equal the smaller of width / 1000 and height / 2000: 1080x1920 gives min(1.08,
  // 0.96) = 0.96.
  for (const Case& c : {Case{1080, 1920, 0.96f}, Case{1080, 2400, 1.08f}, Case{1920, 1080, 0.54f}}) {
    FlowGame g;
    g.scene().SetScreen({c.width, c.height});
    CanvasUI& canvasui = *SpData::GetInstance().GetCanvasUI();
    engine::GameObject& top = g.scene().CreateObject("top");
    auto& topRect = top.AddComponent<engine::RectTransform>();
    // Anchored to the top edge, this element has its y scaled too, 100 to 96 at 0.96; the other
    // keeps 100.
    topRect.anchorMax = {0.5f, 1};
    top.SetLocalPosition({10, 100, 0});
    engine::GameObject& other = g.scene().CreateObject("other");
    other.AddComponent<engine::RectTransform>();
    other.SetLocalPosition({10, 100, 0});
    canvasui.changgo = {&top, &other};
    canvasui.ChangeScale();
    EXPECT_FLOAT_EQ(top.localScale().x, c.scale) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(top.localPosition().y, 100 * c.scale);
    EXPECT_FLOAT_EQ(other.localScale().y, c.scale);
    EXPECT_FLOAT_EQ(other.localPosition().y, 100);
  }
}

TEST(CanvasUI, TheModeMenuDoesNotOpenWhileAMapIsLoading) {
  FlowGame g;
  g.StartUp();
  g.loop().Step();
  ASSERT_TRUE(g.data().isloading);
  // The press itself succeeds; it is the menu that must stay hidden.
  EXPECT_TRUE(g.Press("modebtn"));
  EXPECT_FALSE(g.Shown("gamemodeselect"));
  g.FinishBuild();
  EXPECT_TRUE(g.Press("modebtn"));
  EXPECT_TRUE(g.Shown("gamemodeselect"));
  EXPECT_TRUE(SpData::GetInstance().GetCanvasUI()->gamemodeselectclosebtn->activeSelf());
}
