// What stands over a running battle in a window: the top bar's buttons, the battle's time
// controls and the boss's stage display, each in a place of its own, none over a fort.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/num_change.h"
#include "data/player_data.h"
#include "engine/camera.h"
#include "engine/ui.h"
#include "endless_fixture.h"
#include "flow_fixture.h"
#include "modes/boss_choose.h"

namespace {

struct Shown {
  std::string name;
  engine::Rect box;  // screen pixels
};

// All four comparisons are strict, so boxes that only share an edge do not overlap: with x 0, w 10
// beside x 10, w 10, the test 10 < 0 + 10 fails and the result is false.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Walks the tree depth first and appends to `out` without clearing it. Only descendants are looked
// at, so `object` itself is not listed even if it is a button.
void CollectButtons(engine::GameObject& object, std::vector<Shown>& out) {
  for (engine::GameObject* child : object.children()) {
    // An inactive child is left out together with everything below it, since the recursion comes
    // after this check.
    if (!child->activeInHierarchy()) continue;
    if (child->GetComponent<engine::Button>())
      out.push_back({child->name(), child->GetComponent<engine::RectTransform>()->ScreenRect()});
    // The walk goes on below a button too, so a button nested in another is listed as a box of its
    // own.
    CollectButtons(*child, out);
  }
}

std::vector<Shown> ShownButtons(FlowGame& g) {
  std::vector<Shown> buttons;
  CollectButtons(g.scene().root(), buttons);
  return buttons;
}

// A campaign battle in a window (its time controls offered), chosen from the level list
// (which offers the replay button), running, nothing over it.
void PlayInAWindow(FlowGame& g, int level) {
  // The time controls are offered before the level starts, and one frame runs afterwards, so the
  // boxes are read from a battle already under way.
  g.scene().playSpeed().offered = true;
  g.PlayAt(level);
  g.PickLevel(level);
  g.loop().Step();
}

}  // namespace

TEST(BattleHud, NoTwoButtonsOverARunningBattleOverlap) {
  for (int level : {3, 8, 12}) {
    FlowGame g;
    PlayInAWindow(g, level);
    ASSERT_FALSE(g.data().isstop) << level;
    const std::vector<Shown> buttons = ShownButtons(g);
    // Without this floor a short or empty list would let the pair loops pass with little or
    // nothing compared.
    ASSERT_GE(buttons.size(), 12u) << level << ": the top bar with the replay, the bottom row and the time controls";
    // `j` starts after `i`, so each pair is compared once and no button is held against itself,
    // which would count as an overlap. Twelve buttons give 66 pairs.
    for (size_t i = 0; i < buttons.size(); ++i)
      for (size_t j = i + 1; j < buttons.size(); ++j)
        EXPECT_FALSE(Overlap(buttons[i].box, buttons[j].box)) << level << ": " << buttons[i].name << " over " << buttons[j].name;
  }
}

TEST(BattleHud, AnEndlessLayersLabelsStandClearOfTheButtonsAndOfEachOther) {
  FlowGame g;
  g.scene().playSpeed().offered = true;
  OpenEndless(g, {{"endlesslevel", 4}});
  ASSERT_TRUE(g.Press("playbtn"));
  g.loop().Step();
  std::vector<Shown> labels;
  for (const char* name : {"maxlayershow", "nowlayershow", "endmessage1", "endmessage2"}) {
    engine::GameObject* label = g.Find(name);
    // A label that is not found must end the test here, because the next line dereferences the
    // pointer.
    ASSERT_TRUE(label && label->activeInHierarchy()) << name;
    labels.push_back({name, label->GetComponent<engine::RectTransform>()->ScreenRect()});
  }
  const std::vector<Shown> buttons = ShownButtons(g);
  // Each label is held against every button and then against the labels after it, six label pairs
  // for the four names.
  for (size_t i = 0; i < labels.size(); ++i) {
    for (const Shown& button : buttons)
      EXPECT_FALSE(Overlap(labels[i].box, button.box)) << labels[i].name << " under " << button.name;
    for (size_t j = i + 1; j < labels.size(); ++j)
      EXPECT_FALSE(Overlap(labels[i].box, labels[j].box)) << labels[i].name << " over " << labels[j].name;
  }
}

TEST(BattleHud, NoFortOfAWindowBattleLiesUnderItsTimeControls) {
  for (int level : {3, 8, 12, 28}) {
    FlowGame g;
    PlayInAWindow(g, level);
    std::vector<Shown> controls;
    // Collecting from TimeCanvas alone keeps the other buttons of the screen out of this
    // comparison.
    CollectButtons(*g.scene().Find("TimeCanvas"), controls);
    ASSERT_GE(controls.size(), 3u) << level << ": pause, speed and share (and the rewind while it is offered)";
    const engine::Camera& camera = *g.scene().mainCamera();
    int forts = 0;
    for (engine::GameObject* fort : g.Find("Grounds")->children()) {
      // Children already being destroyed and children without a NumChange are no forts here. The
      // count of the rest is checked after the loop, so a board on which nothing qualified cannot
      // pass.
      if (fort->destroying() || !fort->GetComponent<NumChange>()) continue;
      ++forts;
      // The cell's whole width, at the ground and at the top of a fort's count.
      for (float dx : {-0.5f, 0.5f})
        for (float dy : {0.0f, 1.0f}) {
          // Four points stand for a fort: half a cell to either side, at heights 0 and 1. A fort
          // at x 5 is probed at 4.5 and 5.5, each projected through the main camera into the
          // pixels the button boxes use.
          const engine::Vec3 p = camera.WorldToScreenPoint(fort->position() + engine::Vec3{dx, dy, 0});
          for (const Shown& button : controls)
            EXPECT_FALSE(button.box.Contains({p.x, p.y})) << level << ": " << fort->name() << " under " << button.name;
        }
    }
    EXPECT_GT(forts, 0) << level;
  }
}

TEST(BattleHud, TheBossStageDisplayCoversNoButton) {
  FlowGame g;
  g.scene().playSpeed().offered = true;
  g.StartUp();
  g.FinishBuild();
  g.Play();
  ASSERT_TRUE(g.Press("modebtn"));
  ASSERT_TRUE(g.Press("bossbtn"));
  ASSERT_TRUE(g.Press(g.Entry("bosslist", 1)));
  // Choosing the stage sets off another build, so FinishBuild runs a second time before the
  // display is measured.
  ASSERT_TRUE(g.Press(SpData::GetInstance().GetBossChoose()->levelinterface->Find("JudgeNum")));
  g.FinishBuild();
  g.loop().Step();
  ASSERT_TRUE(g.Shown("bossmessage"));
  const engine::Rect stage = g.Find("bossmessage")->GetComponent<engine::RectTransform>()->ScreenRect();
  const std::vector<Shown> buttons = ShownButtons(g);
  // An empty list would make the loop below pass without comparing anything.
  ASSERT_FALSE(buttons.empty());
  for (const Shown& button : buttons) EXPECT_FALSE(Overlap(stage, button.box)) << button.name;
}
