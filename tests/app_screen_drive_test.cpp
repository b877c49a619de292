// Pressing buttons by path and waiting for objects, as `xueba screenshot` does.
#include <gtest/gtest.h>

#include <string>

#include "app/screen_drive.h"
#include "engine/component.h"
#include "engine/ui.h"

namespace {

// Shows its object's hidden child after a number of frames, as a panel's entrance does.
class ShowLater : public engine::Component {
 public:
  int frames = 0;
  engine::GameObject* target = nullptr;
  void Update(float) override {
    // The count passes 0 once, so the target is activated a single time, in the update numbered by
    // the starting value of frames.
    if (--frames == 0) target->SetActive(true);
  }
};

// Members are initialised in the order declared: loop and drive refer to scene, and MakeCanvas
// creates the canvas in it, so scene must stay first. The lambdas hold this, so a Screen must stay
// where it was made.
struct Screen {
  engine::Scene scene;
  engine::FrameLoop loop{scene};
  ScreenDrive drive{scene, loop, [this] { loop.Step(); }};
  engine::GameObject& canvas = MakeCanvas();
  int clicks = 0;

  engine::GameObject& MakeCanvas() {
    engine::GameObject& o = scene.CreateObject("Canvas");
    o.AddComponent<engine::Canvas>();
    return o;
  }
  engine::GameObject& Holder(engine::GameObject& parent, const char* name) {
    engine::GameObject& o = parent.CreateChild(name);
    o.AddComponent<engine::RectTransform>().Stretch();
    return o;
  }
  // The button is 200 wide and 100 high with its centre moved by y, so two buttons with the same y
  // cover each other fully, while 0 and 200 leave a gap.
  engine::GameObject& MakeButton(engine::GameObject& parent, const std::string& name, float y) {
    engine::GameObject& o = parent.CreateChild(name);
    o.AddComponent<engine::RectTransform>().SetCentered({0, y}, {200, 100});
    o.AddComponent<engine::Image>();
    o.AddComponent<engine::Button>().AddListener([this] { ++clicks; });
    return o;
  }
};

TEST(ScreenDrive, APathNamesEachPartBelowTheOneBefore) {
  Screen s;
  engine::GameObject& exams = s.Holder(s.canvas, "exams");
  engine::GameObject& chapters = s.Holder(exams, "chapterlist");
  engine::GameObject& first = s.MakeButton(chapters, "1", 0);
  engine::GameObject& other = s.Holder(s.canvas, "levels");
  s.MakeButton(s.Holder(other, "chapterlist"), "1", 200);
  struct Case {
    std::string path;
    engine::GameObject* expected;
  };
  // A part may lie any depth below the one before: exams/1 skips chapterlist and still finds the
  // button. Where two objects share a name, as chapterlist does, the one under exams, created
  // first, is found. exams/levels finds nothing because the two are siblings.
  for (const Case& c : {Case{"exams/chapterlist/1", &first}, Case{"exams/1", &first}, Case{"chapterlist", &chapters},
                        Case{"levels/chapterlist/2", nullptr}, Case{"nosuch/1", nullptr}, Case{"exams/levels", nullptr}})
    EXPECT_EQ(FindByPath(s.scene, c.path), c.expected) << c.path;
}

TEST(ScreenDrive, APressWaitsForTheButtonToShow) {
  Screen s;
  engine::GameObject& button = s.MakeButton(s.canvas, "late", 0);
  button.SetActive(false);
  // The countdown sits on the canvas, so it does not depend on the hidden button being updated. An
  // empty string from PressWhenReady means the press was made.
  auto& later = s.canvas.AddComponent<ShowLater>();
  later.frames = 90;
  later.target = &button;
  EXPECT_EQ(PressWhenReady(s.drive, "late"), "");
  EXPECT_EQ(s.clicks, 1);
}

TEST(ScreenDrive, AButtonThatNeverOpensIsNamedAfterTheWait) {
  Screen s;
  s.MakeButton(s.canvas, "hidden", 0).SetActive(false);
  s.MakeButton(s.canvas, "under", 300);
  // Same place as "under" but created later, so this one lies on top and takes the press.
  s.MakeButton(s.canvas, "over", 300);
  struct Case {
    std::string path, why;
  };
  for (const Case& c : {Case{"nosuch", "button 'nosuch' is missing"}, Case{"hidden", "button 'hidden' is hidden"},
                        Case{"under", "button 'under' is covered by 'over'"}, Case{"Canvas", "'Canvas' is no button"}})
    EXPECT_EQ(PressWhenReady(s.drive, c.path), c.why) << c.path;
  // The refused presses, the covered button's among them, must not have reached any listener.
  EXPECT_EQ(s.clicks, 0);
}

TEST(ScreenDrive, WaitsUntilAnObjectShowsOrNamesIt) {
  Screen s;
  engine::GameObject& panel = s.Holder(s.canvas, "panel");
  panel.SetActive(false);
  auto& later = s.canvas.AddComponent<ShowLater>();
  // The panel shows one frame before the patience runs out, so a wait that gives up early fails
  // here.
  later.frames = kShowPatienceFrames - 1;
  later.target = &panel;
  EXPECT_EQ(WaitUntilShown(s.drive, "panel"), "");
  s.Holder(s.canvas, "never").SetActive(false);
  EXPECT_EQ(WaitUntilShown(s.drive, "never"), "'never' was not shown within 60 seconds");
}

// Grows its object from nothing to full size over a number of frames, as an entrance does.
class GrowIn : public engine::Component {
 public:
  int frames = 30;
  int grown = 0;
  // The count goes up before the division, so the first update gives 1/30 and the last 30/30,
  // exactly 1. After that the scale is left alone.
  void Update(float) override {
    if (grown == frames) return;
    const float share = static_cast<float>(++grown) / static_cast<float>(frames);
    gameObject().SetLocalScale({share, share, share});
  }
};

TEST(ScreenDrive, AnObjectThatGrowsInIsShownOnceItHasGrown) {
  Screen s;
  engine::GameObject& panel = s.Holder(s.canvas, "panel");
  panel.SetLocalScale({0, 0, 0});
  auto& grow = panel.AddComponent<GrowIn>();
  EXPECT_EQ(WaitUntilShown(s.drive, "panel"), "");
  // The panel is already visible at scale 1/30, so this fails if the wait ends at the first
  // visible frame and not at the last step.
  EXPECT_EQ(grow.grown, grow.frames);
  EXPECT_FLOAT_EQ(panel.localScale().x, 1);
}

// Grows and takes itself away before it has grown, as a score pop goes before it settles.
class GrowAndGo : public GrowIn {
 public:
  // The base class grows first, so with 30 frames the object is destroyed in update 15, at half
  // its size.
  void Update(float dt) override {
    GrowIn::Update(dt);
    if (grown == frames / 2) scene().Destroy(gameObject());
  }
};

TEST(ScreenDrive, AnObjectThatGoesBeforeItSettlesIsNamed) {
  Screen s;
  engine::GameObject& pop = s.Holder(s.canvas, "pop");
  pop.SetLocalScale({0, 0, 0});
  pop.AddComponent<GrowAndGo>();
  // The pop was visible for a while, so the answer must differ from the one for an object that was
  // never shown.
  EXPECT_EQ(WaitUntilShown(s.drive, "pop"), "'pop' went away before it settled");
}

}  // namespace
