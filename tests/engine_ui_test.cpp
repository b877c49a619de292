/*
 * Checks layout, pointer hit-testing and widgets by building small canvases in a scene and feeding
 * them pointer events. Layout is worked out in a 1080x1920 reference space with y running
 * downwards, then scaled and centred on the real screen. Hit-testing takes screen pixels and gives
 * the topmost element that accepts the pointer. Pointer events go in through scene.input() and are
 * followed by a loop step, whereas rects and hit tests are read straight after a change. The input
 * field is tested on its own, without a scene.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/frame_loop.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/ui.h"

using engine::Button;
using engine::GameObject;
using engine::Image;
using engine::Rect;
using engine::RectTransform;
using engine::Scene;
using engine::Vec2;

namespace {

void ExpectRect(Rect r, Rect expected) {
  EXPECT_NEAR(r.x, expected.x, 1e-3f);
  EXPECT_NEAR(r.y, expected.y, 1e-3f);
  EXPECT_NEAR(r.w, expected.w, 1e-3f);
  EXPECT_NEAR(r.h, expected.h, 1e-3f);
}

// A scene with one canvas, ready for elements. The member order matters: loop and canvas are
// initialised from scene, and MakeCanvas runs during construction, so scene must be declared
// first.
struct Screen {
  Scene scene;
  engine::FrameLoop loop{scene};
  GameObject& canvas = MakeCanvas("Canvas", 0);

  GameObject& MakeCanvas(const char* name, int sortOrder) {
    GameObject& o = scene.CreateObject(name);
    o.AddComponent<engine::Canvas>().sortOrder = sortOrder;
    return o;
  }
  // A panel centred in its parent at `offset`, `size` big, with an image that takes the pointer.
  GameObject& Panel(GameObject& parent, const char* name, Vec2 offset, Vec2 size) {
    GameObject& o = parent.CreateChild(name);
    o.AddComponent<RectTransform>().SetCentered(offset, size);
    o.AddComponent<Image>();
    return o;
  }
  // The listener keeps the raw pointer, so the counter must stay alive for as long as the button
  // can still be clicked.
  Button& MakeButton(GameObject& parent, const char* name, Vec2 offset, Vec2 size, int* clicks) {
    GameObject& o = Panel(parent, name, offset, size);
    Button& b = o.AddComponent<Button>();
    b.AddListener([clicks] { ++*clicks; });
    return b;
  }
  // A whole press: down, frames held (moving to `to`), up, in screen pixels.
  void Tap(Vec2 from, Vec2 to) {
    // Each event gets a frame of its own, so widgets see the press, the move and the release as
    // separate states.
    scene.input().PointerDown(from);
    loop.Step();
    scene.input().PointerMove(to);
    loop.Step();
    scene.input().PointerUp(to);
    loop.Step();
  }
  void Tap(Vec2 at) { Tap(at, at); }
};

}  // namespace

TEST(EngineUi, RectsFollowAnchorsPivotsAndParents) {
  Screen s;
  GameObject& panel = s.canvas.CreateChild("panel");
  auto& panel_rt = panel.AddComponent<RectTransform>();
  // The middle of the screen is (540, 960), so the panel's centre is (640, 760). Taking off half
  // its size gives the corner (340, 560).
  panel_rt.SetCentered({100, -200}, {600, 400});  // y downwards: 200 above the middle
  struct Case {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, position, size;
    Rect expected;  // inside the panel at (340, 560, 600, 400)
  };
  for (const Case& c : {
           // sizeDelta is added to the span between the anchors, and the pivot is the point of the
           // rect placed at anchor plus position. Bottom-right: the anchor (940, 960) moved by
           // (-10, -10) is (930, 950), less the size gives (830, 900). Stretched: 600 - 40 = 560
           // wide and 400 - 40 = 360 high, centred on (640, 760).
           Case{"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {590, 735, 100, 50}},
           Case{"top-left corner, pivot top-left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {350, 580, 100, 50}},
           Case{"bottom-right, pivot bottom-right", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {830, 900, 100, 50}},
           Case{"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {360, 580, 560, 360}},
           Case{"top strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 80}, {340, 560, 600, 80}},
       }) {
    GameObject& child = panel.CreateChild(c.what);
    auto& rt = child.AddComponent<RectTransform>();
    rt.anchorMin = c.anchorMin;
    rt.anchorMax = c.anchorMax;
    rt.pivot = c.pivot;
    rt.anchoredPosition = c.position;
    rt.sizeDelta = c.size;
    // Read without a loop step, so the rect must reflect the fields just written.
    ExpectRect(rt.ReferenceRect(), c.expected);
  }
  ExpectRect(panel_rt.ReferenceRect(), {340, 560, 600, 400});
  // Stretch() fills the parent; a parent without a rect (or the canvas) is the whole screen.
  GameObject& holder = s.scene.CreateObject("holder");
  auto& loose = holder.CreateChild("loose").AddComponent<RectTransform>();
  // The margin comes off both sides: 1080 - 2 * 20 = 1040 and 1920 - 2 * 20 = 1880.
  loose.Stretch(20);
  ExpectRect(loose.ReferenceRect(), {20, 20, 1040, 1880});
  ExpectRect(s.canvas.AddComponent<RectTransform>().ReferenceRect(), {0, 0, 1080, 1920});
}

TEST(EngineUi, ScalesWorkAroundThePivotAndReachTheChildren) {
  Screen s;
  GameObject& panel = s.canvas.CreateChild("panel");
  panel.AddComponent<RectTransform>().SetCentered({0, 0}, {400, 200});  // (340, 860, 400, 200)
  GameObject& corner = panel.CreateChild("corner");
  auto& corner_rt = corner.AddComponent<RectTransform>();
  corner_rt.anchorMin = corner_rt.anchorMax = corner_rt.pivot = {0, 0};
  corner_rt.anchoredPosition = {10, 10};
  corner_rt.sizeDelta = {50, 50};
  ExpectRect(corner_rt.ReferenceRect(), {350, 870, 50, 50});
  panel.SetLocalScale({2, 0.5f, 1});  // grows around the screen's middle
  // The centre pivot stays at (540, 960): 400 * 2 = 800 wide starts at 140, and 200 * 0.5 = 100
  // high starts at 910.
  ExpectRect(panel.GetComponent<RectTransform>()->ReferenceRect(), {140, 910, 800, 100});
  // The parent's scale applies to the child's offset as well as its size: (10, 10) becomes (20,
  // 5), and 50x50 becomes 100x25.
  ExpectRect(corner_rt.ReferenceRect(), {160, 915, 100, 25});
  corner.SetLocalScale({0.5f, 2, 1});  // around its own top-left pivot
  ExpectRect(corner_rt.ReferenceRect(), {160, 915, 50, 50});
}

TEST(EngineUi, ReferenceScreenIsLetterboxedIntoTheRealOne) {
  struct Case {
    int width, height;
    float factor;
    Vec2 origin;  // where the reference top-left lands
  };
  for (const Case& c : {Case{1080, 1920, 1, {0, 0}}, Case{540, 960, 0.5f, {0, 0}},
                        Case{1000, 1000, 1000.0f / 1920, {(1000 - 1080 * (1000.0f / 1920)) / 2, 0}},
                        Case{1080, 2400, 1, {0, 240}}}) {
    Screen s;
    s.scene.SetScreen({c.width, c.height});
    engine::Ui& ui = s.scene.ui();
    EXPECT_FLOAT_EQ(ui.ScaleFactor(), c.factor) << c.width << "x" << c.height;
    Vec2 top_left = ui.ReferenceToScreen({0, 0});
    EXPECT_NEAR(top_left.x, c.origin.x, 1e-3f);
    EXPECT_NEAR(top_left.y, c.origin.y, 1e-3f);
    // Converting there and back must cancel both the factor and the bars, or pointer positions
    // would miss what is drawn.
    Vec2 back = ui.ScreenToReference(ui.ReferenceToScreen({300, 1700}));
    EXPECT_NEAR(back.x, 300, 1e-2f);
    EXPECT_NEAR(back.y, 1700, 1e-2f);
    GameObject& panel = s.Panel(s.canvas, "panel", {0, 0}, {1080, 1920});
    ExpectRect(panel.GetComponent<RectTransform>()->ScreenRect(),
               {c.origin.x, c.origin.y, 1080 * c.factor, 1920 * c.factor});
  }
}

TEST(EngineUi, ElementAtGivesTheOneDrawnLast) {
  Screen s;
  s.scene.SetScreen({540, 960});  // screen pixels are half the reference ones
  GameObject& back = s.Panel(s.canvas, "back", {0, 0}, {1080, 1920});
  GameObject& card = s.Panel(back, "card", {0, 0}, {600, 600});
  GameObject& label = card.CreateChild("label");
  label.AddComponent<RectTransform>().SetCentered({0, 0}, {200, 100});
  auto& text = label.AddComponent<engine::Text>();
  GameObject& badge = s.Panel(back, "badge", {250, 0}, {200, 200});  // later sibling over the card's edge
  GameObject& popup_canvas = s.MakeCanvas("Popup", 1);
  GameObject& popup = s.Panel(popup_canvas, "popup", {0, -600}, {400, 200});
  s.scene.CreateObject("stray").AddComponent<RectTransform>();  // no canvas above it
  engine::Ui& ui = s.scene.ui();
  // In reference pixels the badge spot is (820, 960), inside both the card (240..840 across) and
  // the badge (690..890), so drawing order has to decide. The popup spot is (540, 360), above the
  // card, so only the back panel lies under the popup there.
  Vec2 middle{270, 480}, badge_spot{270 + 140, 480}, popup_spot{270, 180};
  EXPECT_EQ(ui.ElementAt(middle), &card);  // the label's text does not take the pointer
  text.raycastTarget = true;
  EXPECT_EQ(ui.ElementAt(middle), &label);
  EXPECT_EQ(ui.ElementAt(badge_spot), &badge);
  EXPECT_EQ(ui.ElementAt(popup_spot), &popup);  // the higher canvas, though made later
  // Given a canvas, the search stays within it, so the popup on the higher canvas is passed over.
  EXPECT_EQ(ui.ElementAt(*s.canvas.GetComponent<engine::Canvas>(), popup_spot), &back);
  popup_canvas.GetComponent<engine::Canvas>()->sortOrder = -1;
  EXPECT_EQ(ui.ElementAt(popup_spot), &back);
  popup_canvas.GetComponent<engine::Canvas>()->sortOrder = 1;
  popup.SetActive(false);
  EXPECT_EQ(ui.ElementAt(popup_spot), &back);
  badge.GetComponent<Image>()->raycastTarget = false;
  EXPECT_EQ(ui.ElementAt(badge_spot), &card);
  // A disabled image lets the pointer through just as one with raycastTarget off does, so the hit
  // falls to the panel behind.
  card.GetComponent<Image>()->set_enabled(false);
  EXPECT_EQ(ui.ElementAt(badge_spot), &back);
  back.SetActive(false);
  // Switching off the back panel hides its whole subtree, including the label, whose text still
  // has raycastTarget on.
  EXPECT_EQ(ui.ElementAt(middle), nullptr);
  EXPECT_FALSE(ui.IsPointerOverUI(middle));
  back.SetActive(true);
  EXPECT_TRUE(ui.IsPointerOverUI(middle));
}

TEST(EngineUi, CanvasesOfEqualOrderStackInTreeOrder) {
  Screen s;
  GameObject& holder = s.scene.CreateObject("holder");  // comes before the canvases made below
  GameObject& a = s.MakeCanvas("A", 0);
  GameObject& late = holder.CreateChild("late");
  late.AddComponent<engine::Canvas>();
  GameObject& in_a = s.Panel(a, "in A", {0, 0}, {1080, 1920});
  GameObject& in_late = s.Panel(late, "in late", {0, 0}, {1080, 1920});
  GameObject& inner = a.CreateChild("inner");  // a canvas inside A draws as part of A
  // The order of -5 would put it behind everything if it counted. A nested canvas takes its place
  // from the outer one, so its panel is still on top at the centre.
  inner.AddComponent<engine::Canvas>().sortOrder = -5;
  GameObject& in_inner = s.Panel(inner, "in inner", {0, 0}, {100, 100});
  engine::Ui& ui = s.scene.ui();
  EXPECT_EQ(ui.ElementAt({540, 960}), &in_inner);
  // This point is outside the inner 100x100 panel, leaving the two full-screen ones to compete.
  // The holder comes before A in the tree, so what hangs below it is drawn first.
  EXPECT_EQ(ui.ElementAt({10, 10}), &in_a);  // made before "late" but later in the tree
  s.scene.Destroy(a);
  s.loop.Step();
  EXPECT_EQ(ui.ElementAt({540, 960}), &in_late);
}

TEST(EngineUi, ButtonClicksOnlyOnPressAndReleaseInside) {
  struct Case {
    const char* what;
    Vec2 from, to;
    int clicks;
  };
  // The button covers (440..640, 910..1010) on the 1080x1920 screen.
  for (const Case& c : {
           Case{"press and release inside", {540, 960}, {600, 1000}, 1},
           Case{"release outside", {540, 960}, {540, 1200}, 0},
           Case{"press outside, release inside", {540, 1200}, {540, 960}, 0},
           Case{"on the button's own picture", {450, 915}, {450, 915}, 1},
       }) {
    Screen s;
    int clicks = 0;
    Button& play = s.MakeButton(s.canvas, "play", {0, 0}, {200, 100}, &clicks);
    // The icon covers (445..475, 915..925), so a tap at (450, 915) hits this child rather than the
    // button's own image. The press has to be passed up to the button above it.
    s.Panel(play.gameObject(), "icon", {-80, -40}, {30, 10});
    s.Tap(c.from, c.to);
    EXPECT_EQ(clicks, c.clicks) << c.what;
    EXPECT_FALSE(play.pressed()) << c.what;
  }
}

TEST(EngineUi, NonInteractableOrCoveredButtonsAreNotClicked) {
  Screen s;
  int clicks = 0;
  Button& play = s.MakeButton(s.canvas, "play", {0, 0}, {200, 100}, &clicks);
  play.interactable = false;
  s.Tap({540, 960});
  EXPECT_EQ(clicks, 0);
  // Switched off between press and release.
  play.interactable = true;
  s.scene.input().PointerDown({540, 960});
  s.loop.Step();
  EXPECT_TRUE(play.pressed());
  // The button already counts as pressed here, so interactable has to be looked at again on
  // release, not just when the press begins.
  play.interactable = false;
  s.scene.input().PointerUp({540, 960});
  s.loop.Step();
  EXPECT_EQ(clicks, 0);
  // A panel drawn over it takes the press.
  play.interactable = true;
  // Made after the button under the same parent, so it is drawn over it. It has no button of its
  // own, yet it still blocks the one beneath.
  GameObject& cover = s.Panel(s.canvas, "cover", {0, 0}, {400, 400});
  s.Tap({540, 960});
  EXPECT_EQ(clicks, 0);
  cover.SetActive(false);
  s.Tap({540, 960});
  EXPECT_EQ(clicks, 1);
}

TEST(EngineUi, ButtonShowsPressedOnlyWhileHeldOverIt) {
  Screen s;
  int clicks = 0;
  Button& play = s.MakeButton(s.canvas, "play", {0, 0}, {200, 100}, &clicks);
  s.scene.input().PointerDown({540, 960});
  s.loop.Step();
  EXPECT_TRUE(play.pressed());
  // The press is not forgotten when the pointer leaves: coming back shows the button as pressed
  // again, and releasing there is one click.
  s.scene.input().PointerMove({540, 1500});
  s.loop.Step();
  EXPECT_FALSE(play.pressed());
  s.scene.input().PointerMove({560, 970});
  s.loop.Step();
  EXPECT_TRUE(play.pressed());
  s.scene.input().PointerUp({560, 970});
  s.loop.Step();
  EXPECT_FALSE(play.pressed());
  EXPECT_EQ(clicks, 1);
}

TEST(EngineUi, ListenerMayRemoveItsOwnButton) {
  // Covers both the queued and the immediate removal. With the immediate one the button goes away
  // while its own listeners are being called, so the call loop must not depend on the button still
  // existing.
  for (bool at_once : {false, true}) {
    Screen s;
    int clicks = 0;
    Button& close = s.MakeButton(s.canvas, "close", {0, 0}, {200, 100}, &clicks);
    GameObject& object = close.gameObject();
    close.AddListener([&s, &object, at_once] { at_once ? s.scene.DestroyImmediate(object) : s.scene.Destroy(object); });
    close.AddListener([&clicks] { clicks += 10; });  // later listeners still run
    s.Tap({540, 960});
    // One from the counter added by MakeButton plus ten from the last listener. The second tap
    // finds no button and adds nothing.
    EXPECT_EQ(clicks, 11) << at_once;
    EXPECT_EQ(s.scene.Find("Canvas/close"), nullptr) << at_once;
    s.Tap({540, 960});
    EXPECT_EQ(clicks, 11) << at_once;
  }
}

TEST(EngineUi, DraggingInsideAListScrollsItAndDoesNotClick) {
  Screen s;
  // A 600 high list in the middle of the screen (660..1260), ten 200 high rows 10 apart.
  GameObject& list_object = s.Panel(s.canvas, "list", {0, 0}, {800, 600});
  auto& list = list_object.AddComponent<engine::ScrollList>();
  list.itemHeight = 200;
  list.spacing = 10;
  GameObject& content = list_object.CreateChild("content");
  content.AddComponent<RectTransform>().Stretch();
  list.content = &content;
  int clicks = 0;
  std::vector<Button*> rows;
  // Rows are made with no height and all at the same spot; Relayout gives them itemHeight and
  // stacks them by index.
  for (int i = 0; i < 10; ++i) rows.push_back(&s.MakeButton(content, "row", {0, 0}, {700, 0}, &clicks));
  list.Relayout();
  EXPECT_FLOAT_EQ(list.ContentHeight(), 10 * 200 + 9 * 10);
  // Row 1 starts one row and one gap below the list's top: 660 + 200 + 10 = 870.
  ExpectRect(rows[1]->gameObject().GetComponent<RectTransform>()->ReferenceRect(), {190, 870, 700, 200});
  // Row 3 starts at 660 + 630 = 1290, below the list's bottom: hidden, so no pointer for it.
  EXPECT_EQ(s.scene.ui().ElementAt({540, 1300}), nullptr);

  s.Tap({540, 1200}, {540, 900});  // drag up by 300
  EXPECT_FLOAT_EQ(list.scroll, 300);
  EXPECT_EQ(clicks, 0);
  ExpectRect(rows[1]->gameObject().GetComponent<RectTransform>()->ReferenceRect(), {190, 570, 700, 200});
  // The pointer moves down by 550 with just 300 scrolled, so the result would be -250 without the
  // lower bound.
  s.Tap({540, 700}, {540, 1250});  // back down past the top: stops at 0
  EXPECT_FLOAT_EQ(list.scroll, 0);
  s.Tap({540, 1250}, {540, -5000});  // far up: stops at the last row
  // The furthest scroll is the content height less the visible height, 1490, which brings the last
  // row's bottom to the list's bottom.
  EXPECT_FLOAT_EQ(list.scroll, 2090 - 600);
  s.Tap({540, 700}, {545, 705});  // a wobble is still a click
  EXPECT_EQ(clicks, 1);
  // Rows on their way out take no room.
  for (int i = 0; i < 7; ++i) s.scene.Destroy(rows[i]->gameObject());
  list.Relayout();
  EXPECT_FLOAT_EQ(list.ContentHeight(), 3 * 200 + 2 * 10);
  // Three rows are 620 high, so at most 20 can be scrolled. The old offset has to be pulled back,
  // or the list would show empty space.
  EXPECT_FLOAT_EQ(list.scroll, 20);
  // A list whose content has gone lays out nothing.
  s.loop.Step();
  s.scene.DestroyImmediate(content);
  s.loop.Step();
  list.Relayout();
  EXPECT_EQ(list.ContentHeight(), 0);
  // The leftover offset of 20 is cleared as well, not just the height.
  EXPECT_EQ(list.scroll, 0);
}

TEST(EngineUi, InputFieldKeepsAWholeNumber) {
  struct Case {
    const char* typed;
    int limit;
    const char* kept;
    int number;
  };
  for (const Case& c : {
           Case{"123", 9, "123", 123},
           Case{"-45", 9, "-45", -45},
           Case{"4-5", 9, "45", 45},
           Case{"a1 b2", 9, "12", 12},
           Case{"--7", 9, "-7", -7},
           Case{"1234567890123", 9, "123456789", 123456789},
           Case{"-", 9, "-", 0},
           Case{"", 9, "", 0},
           Case{"99999999999999", 0, "99999999999999", INT_MAX},
           Case{"-99999999999999", 0, "-99999999999999", INT_MIN},
       }) {
    engine::InputField field;
    field.characterLimit = c.limit;
    std::vector<std::string> ended;
    field.onEndEdit = [&ended](const std::string& t) { ended.push_back(t); };
    field.SetText(c.typed);
    EXPECT_EQ(field.text, c.kept) << c.typed;
    EXPECT_EQ(field.Number(), c.number) << c.typed;
    // The callback fires once per SetText with the filtered text, even when that is empty.
    EXPECT_EQ(ended, std::vector<std::string>{c.kept}) << c.typed;
  }
}

TEST(EngineUi, ASlideInAClipAreaIsNoClickButATapIs) {
  struct Case {
    const char* what;
    bool inArea;
    Vec2 to;
    int clicks;
  };
  // The button covers (340..740, 860..1060) on the 1080x1920 screen.
  for (const Case& c : {Case{"a tap in the area", true, {545, 965}, 1}, Case{"a slide in the area", true, {640, 960}, 0},
                        Case{"a slide elsewhere", false, {640, 960}, 1}}) {
    Screen s;
    GameObject& holder = s.Panel(s.canvas, "holder", {0, 0}, {800, 400});
    if (c.inArea) holder.AddComponent<engine::ClipArea>();
    int clicks = 0;
    s.MakeButton(holder, "piece", {0, 0}, {400, 200}, &clicks);
    s.Tap({540, 960}, c.to);
    EXPECT_EQ(clicks, c.clicks) << c.what;
  }
}
