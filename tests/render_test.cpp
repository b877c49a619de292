// Drawing and input of the window front end, offscreen with the software renderer.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>

#include "engine/camera.h"
#include "engine/frame_loop.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/ui.h"
#include "engine/visual.h"
#include "render/chinese_font.h"
#include "render/display.h"
#include "render/frame_clock.h"
#include "render/offscreen_capture.h"
#include "render/scene_renderer.h"
#include "render/sdl_audio.h"
#include "render/token_art.h"
#include "render/window_session.h"
#include "tests/offscreen_display.h"
#include "tests/sdl_mouse.h"
#include "tests/temp_folder.h"

namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
using engine::Visual;

// Draws small scenes offscreen and reads the pixels back, and sends SDL events through a
// WindowSession to see what the scene makes of them. RenderTest places a shape, projects its
// position to the screen and samples the colour there; RenderUiTest adds a canvas with one
// captioned button. Pointer tests go in a fixed order: the session takes the event, a FrameLoop
// step lets the scene act on it, and only then is the result checked. Other tests need no scene
// and check the camp marks, the sounds and the frame clock directly.
constexpr int kWidth = 540, kHeight = 960;

// Reads what has been drawn so far and draws nothing itself. The buffer starts at zero, so a point
// outside the picture comes back as black and not as stray memory.
SDL_Color Pixel(SDL_Renderer* renderer, int x, int y) {
  SDL_Rect one{x, y, 1, 1};
  Uint8 rgba[4] = {};
  SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, rgba, 4);
  return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

// Compares each channel in steps of 0 to 255 and ignores alpha. A wanted 0.2 is 51, so with the
// default tolerance 45 to 57 pass.
bool Near(SDL_Color got, Color want, int tolerance = 6) {
  auto close = [tolerance](Uint8 g, float w) { return std::abs(int(g) - int(std::lround(w * 255))) <= tolerance; };
  return close(got.r, want.r) && close(got.g, want.g) && close(got.b, want.b);
}

std::string Show(SDL_Color c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

class RenderTest : public OffscreenBoardTest {
 protected:
  engine::GameObject& Thing(const char* name, Vec3 at, Visual::Kind kind, Color color, Vec3 size = {1, 1, 1}) {
    auto& o = scene.CreateObject(name);
    o.SetLocalPosition(at);
    auto& v = o.AddComponent<Visual>();
    v.kind = kind;
    v.color = color;
    v.size = size;
    return o;
  }

  Vec2 OnScreen(const engine::GameObject& o) const {
    Vec3 s = camera->WorldToScreenPoint(o.position());
    return {s.x, s.y};
  }

  // Draws a whole frame before it samples, so a change made to the scene just before is in the
  // picture. Each call is one more frame, which matters to tests that count redraws.
  SDL_Color DrawnAt(Vec2 p) {
    renderer->Draw(scene);
    return Pixel(display->renderer(), int(p.x), int(p.y));
  }

};

TEST_F(RenderTest, EachShapeShowsItsColourAtItsCentre) {
  struct Case {
    const char* name;
    Vec3 at;
    Visual::Kind kind;
    Color color;
  };
  const Case cases[] = {
      {"Plate", {-1.8f, 0, 2}, Visual::Kind::Plate, {0.9f, 0.2f, 0.2f, 1}},
      {"Box", {0, 0.25f, 2}, Visual::Kind::Box, {0.2f, 0.7f, 0.3f, 1}},
      {"Disc", {1.8f, 0, 2}, Visual::Kind::Disc, {0.2f, 0.3f, 0.9f, 1}},
      {"Badge", {-1.2f, 0.5f, -2}, Visual::Kind::Badge, {0.95f, 0.75f, 0.1f, 1}},
      {"Sprite", {1.2f, 0.5f, -2}, Visual::Kind::Sprite, {0.6f, 0.2f, 0.7f, 1}},
  };
  // All five shapes go into one frame, so none may cover another's centre.
  for (const Case& c : cases) Thing(c.name, c.at, c.kind, c.color, {1.5f, 0.5f, 1.5f});
  renderer->Draw(scene);
  for (const Case& c : cases) {
    Vec2 p = OnScreen(*scene.Find(c.name));
    // Sampling a point off the screen would say nothing about the shape, so the test stops here if
    // its layout no longer fits the view.
    ASSERT_TRUE(p.x > 0 && p.x < kWidth && p.y > 0 && p.y < kHeight) << c.name;
    SDL_Color got = Pixel(display->renderer(), int(p.x), int(p.y));
    EXPECT_TRUE(Near(got, c.color)) << c.name << " shows " << Show(got);
  }
}

TEST_F(RenderTest, NearerShapesCoverFartherOnesAndOrderBreaksTies) {
  // Same spot on screen: the one nearer the camera wins; at equal depth the higher order.
  auto& far = Thing("Far", {0, 0.5f, 1}, Visual::Kind::Badge, {1, 0, 0, 1}, {2, 2, 2});
  // Takes the far badge's screen point at a depth of 5, so both centres fall on the same pixel and
  // the depth alone decides which colour shows there.
  Thing("Near", camera->ScreenToWorldPoint({OnScreen(far).x, OnScreen(far).y, 5}), Visual::Kind::Badge, {0, 0, 1, 1});
  EXPECT_TRUE(Near(DrawnAt(OnScreen(far)), {0, 0, 1, 1}));

  // Both discs have the same position and so the same depth; the order is what is left to separate
  // them.
  auto& low = Thing("Low", {1, 0, -3}, Visual::Kind::Disc, {1, 0, 0, 1});
  auto& high = Thing("High", {1, 0, -3}, Visual::Kind::Disc, {0, 1, 0, 1});
  high.GetComponent<Visual>()->order = 1;
  low.GetComponent<Visual>()->order = 0;
  EXPECT_TRUE(Near(DrawnAt(OnScreen(low)), {0, 1, 0, 1}));
}

TEST_F(RenderTest, ACoatOverItsBodyIsOneCopyThatShowsBoth) {
  // As a soldier: a white body and, over it on a sibling object, a smaller coat of its camp.
  auto& soldier = scene.CreateObject("Soldier");
  soldier.SetLocalPosition({0, 0.2f, 0});
  auto add = [&](const char* name, Color color, float size, int order) {
    auto& v = soldier.CreateChild(name).AddComponent<Visual>();
    v.kind = Visual::Kind::Disc;
    v.color = color;
    v.size = {size, size, size};
    v.order = order;
  };
  add("rot", {1, 1, 1, 1}, 2.6f, 0);
  add("skin1", {0.2f, 0.3f, 0.9f, 1}, 1.6f, 1);
  const Vec2 centre = OnScreen(soldier);
  EXPECT_TRUE(Near(DrawnAt(centre), {0.2f, 0.3f, 0.9f, 1})) << Show(DrawnAt(centre));
  // Two visuals, one copy: the body and its coat are put together before they are drawn to the
  // screen.
  EXPECT_EQ(renderer->standingCopies(), 1u);
  // Between the coat's edge and the body's: the body.
  const float ppu = float(kHeight) / (2 * camera->orthographicSize);
  // Sizes are diameters, so the body's radius is 1.3 and the coat's 0.8; 1.05 units from the
  // centre lies midway between the two edges. The factor turns units into pixels, as the
  // orthographic size is half the height of the view.
  const SDL_Color ring = Pixel(display->renderer(), int(centre.x + 1.05f * ppu), int(centre.y));
  EXPECT_TRUE(Near(ring, {1, 1, 1, 1}, 30)) << Show(ring);
}

TEST_F(RenderTest, ShapesThatChangePlacesBetweenFramesAreDrawnInTheirNewOrder) {
  auto& a = Thing("A", {0, 0.5f, 1}, Visual::Kind::Badge, {1, 0, 0, 1}, {2, 2, 2});
  auto& b = Thing("B", {0, 0.5f, 1}, Visual::Kind::Badge, {0, 0, 1, 1}, {2, 2, 2});
  const Vec2 spot = OnScreen(a);
  const Vec3 nearer = camera->ScreenToWorldPoint({spot.x, spot.y, 5});
  const Vec3 farther = camera->ScreenToWorldPoint({spot.x, spot.y, 15});
  // The badges trade depths in every frame while their screen position stays the same. A draw
  // order kept from the frame before would show the wrong colour from the second frame on.
  for (int frame = 0; frame < 4; ++frame) {
    const bool aNear = frame % 2 == 0;
    a.SetLocalPosition(aNear ? nearer : farther);
    b.SetLocalPosition(aNear ? farther : nearer);
    EXPECT_TRUE(Near(DrawnAt(spot), aNear ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1})) << frame;
  }
}

TEST_F(RenderTest, HiddenAndInactiveObjectsAreNotDrawn) {
  auto& hidden = Thing("Hidden", {0, 0, 0}, Visual::Kind::Disc, {1, 0, 0, 1}, {2, 2, 2});
  hidden.GetComponent<Visual>()->visible = false;
  auto& parent = scene.CreateObject("Off");
  auto& child = Thing("Child", {1.5f, 0, 0}, Visual::Kind::Disc, {0, 1, 0, 1}, {2, 2, 2});
  // The child itself stays active; it must vanish because its parent is switched off.
  child.SetParent(&parent);
  parent.SetActive(false);
  EXPECT_TRUE(Near(DrawnAt(OnScreen(hidden)), camera->background, 30));
  EXPECT_TRUE(Near(DrawnAt(OnScreen(child)), camera->background, 30));
}

TEST(RenderMarks, EveryCampMarkHasItsOwnShape) {
  // Colour-blind players tell camps apart by the mark: no two marks cover the same cells.
  std::set<std::string> shapes;
  // Each mark is sampled on a 16 by 16 grid over -0.94 to 0.94 and written as a string of 256
  // characters. Two marks that cover the same cells give equal strings, which the set folds into
  // one, so fewer than four entries means a clash.
  for (int mark = 1; mark <= 4; ++mark) {
    std::string cells;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) cells += render::InsideMark(mark, (x - 7.5f) / 8, (y - 7.5f) / 8) ? '#' : '.';
    EXPECT_NE(cells.find('#'), std::string::npos) << mark;
    shapes.insert(cells);
  }
  EXPECT_EQ(shapes.size(), 4u);
  // Mark 0 stands for no mark: not even the centre is inside.
  EXPECT_FALSE(render::InsideMark(0, 0, 0));
}

TEST(RenderMarks, EveryCampWearsItsOwnPatternOverItsBody) {
  // Labels cover the middle of a fort, so the whole body carries the camp as a pattern.
  std::set<std::string> patterns;
  for (int mark = 0; mark <= 4; ++mark) {
    std::string cells;
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 24; ++x) cells += render::InsidePattern(mark, x, y, 6) ? '#' : '.';
    // Mark 0 must leave the body plain and every other mark must cover something. The blank counts
    // as a pattern too, hence five different ones below.
    EXPECT_EQ(cells.find('#') != std::string::npos, mark != 0) << mark;
    patterns.insert(cells);
  }
  EXPECT_EQ(patterns.size(), 5u);
  // Drawn: two equal blocks of one colour differ away from their centres when their camps do.
  auto block = [](int mark) {
    return render::RasteriseToken({render::TokenShape::Block, 60, 60, 20, {0.8f, 0.3f, 0.3f, 1}, mark});
  };
  render::Pixels dots = block(1), stripes = block(2);
  int differ = 0;
  // Compares the red channel of 50 by 10 = 500 pixels near the top edge; the 60 in the index is
  // the block's width, which is the row stride.
  for (int y = 5; y < 15; ++y)
    for (int x = 5; x < 55; ++x) differ += dots.rgba[(size_t(y) * 60 + x) * 4] != stripes.rgba[(size_t(y) * 60 + x) * 4];
  EXPECT_GT(differ, 100);
}

TEST_F(RenderTest, AMarkedFortDiffersFromAnUnmarkedOneOfTheSameColour) {
  auto& plain = Thing("Plain", {-1.2f, 0.5f, 0}, Visual::Kind::Badge, {0.3f, 0.5f, 0.9f, 1}, {2, 2, 2});
  auto& marked = Thing("Marked", {1.2f, 0.5f, 0}, Visual::Kind::Badge, {0.3f, 0.5f, 0.9f, 1}, {2, 2, 2});
  marked.GetComponent<Visual>()->mark = 3;
  EXPECT_TRUE(Near(DrawnAt(OnScreen(plain)), {0.3f, 0.5f, 0.9f, 1}));
  SDL_Color centre = DrawnAt(OnScreen(marked));
  // White sums to 765 over its three channels and the fort's own blue to about 434, so a sum over
  // 690 can only come from the mark.
  EXPECT_GT(centre.r + centre.g + centre.b, 3 * 230) << "the diamond is white: " << Show(centre);
}

TEST_F(RenderTest, ALabelDrawsInkInsideItsBox) {
  auto& fort = scene.CreateObject("Fort");
  fort.SetLocalPosition({0, 0.5f, 0});
  auto& label = fort.AddComponent<engine::Label>();
  label.text = "语文 25";
  label.size = 0.6f;
  label.color = {0.1f, 0.1f, 0.1f, 1};
  renderer->Draw(scene);
  Vec2 at = OnScreen(fort);
  int ink = 0;
  for (int y = int(at.y) - 20; y <= int(at.y) + 20; ++y)
    for (int x = int(at.x) - 60; x <= int(at.x) + 60; x += 2) {
      // Counts dark samples, those averaging below 80 per channel, in a window around the
      // projected position. It takes every second column, which is enough to find strokes.
      SDL_Color c = Pixel(display->renderer(), x, y);
      ink += c.r + c.g + c.b < 3 * 80;
    }
  EXPECT_GT(ink, 40);
  // An unchanged label is not rendered again in the next frames.
  uint64_t rendered = renderer->texts().rendered();
  // Two more frames with the same text must leave the counter where it was; the change of a single
  // digit further down must raise it.
  renderer->Draw(scene);
  renderer->Draw(scene);
  EXPECT_EQ(renderer->texts().rendered(), rendered);
  label.text = "语文 26";
  renderer->Draw(scene);
  EXPECT_GT(renderer->texts().rendered(), rendered);
}

TEST_F(RenderTest, ALabelShowsItsOwnColourAndFadesWithItsHalo) {
  Thing("Board", {0, 0, 0}, Visual::Kind::Plate, {0.1f, 0.1f, 0.3f, 1}, {4, 0.02f, 4});  // dark, so the halo shows
  auto& fort = scene.CreateObject("Fort");
  fort.SetLocalPosition({0, 0.5f, 0});
  auto& label = fort.AddComponent<engine::Label>();
  label.text = "数学";
  label.size = 0.6f;
  // Draws a new frame on each call, so a colour set between two calls shows in the count. The test
  // to apply to each pixel is passed in, and the same window around the label serves ink and halo.
  auto marks = [&](auto counts) {
    renderer->Draw(scene);
    Vec2 at = OnScreen(fort);
    int n = 0;
    for (int y = int(at.y) - 20; y <= int(at.y) + 20; ++y)
      for (int x = int(at.x) - 40; x <= int(at.x) + 40; ++x) n += counts(Pixel(display->renderer(), x, y));
    return n;
  };
  // Neither test accepts the dark board, so what they count comes from the label.
  auto red = [](SDL_Color c) { return c.r > 150 && c.g < 90 && c.b < 90; };
  auto haloWhite = [](SDL_Color c) { return c.r > 200 && c.g > 200 && c.b > 190; };
  label.color = {0.9f, 0.1f, 0.1f, 1};
  EXPECT_GT(marks(red), 40) << "red ink";
  EXPECT_GT(marks(haloWhite), 40) << "a light halo around it";
  // Only alpha changes and the red stays set. The halo has a colour of its own, so it has to take
  // over the label's alpha to disappear with it.
  label.color.a = 0;
  EXPECT_EQ(marks(red), 0) << "a faded label leaves no ink";
  EXPECT_EQ(marks(haloWhite), 0) << "nor its halo";
}

TEST_F(RenderTest, TheGroundLayerIsRedrawnOnlyWhenItChanges) {
  auto& plate = Thing("Plate", {0, 0, 0}, Visual::Kind::Plate, {0.2f, 0.6f, 0.9f, 1}, {2, 0.1f, 2});
  auto& walker = Thing("Soldier", {1.5f, 0.3f, 0}, Visual::Kind::Sprite, {1, 0, 0, 1}, {0.3f, 0.3f, 0.3f});
  // The first frame draws the ground layer and the second reuses it: two frames, one redraw.
  renderer->Draw(scene);
  renderer->Draw(scene);
  EXPECT_EQ(renderer->groundRedraws(), 1u);
  walker.SetLocalPosition({1.5f, 0.3f, 1});  // moving things do not touch the ground layer
  renderer->Draw(scene);
  EXPECT_EQ(renderer->groundRedraws(), 1u);
  plate.GetComponent<Visual>()->color = {0.9f, 0.6f, 0.2f, 1};  // a tile changes camp
  // This call draws the frame that repaints the layer, so it has to come before the count is
  // checked.
  EXPECT_TRUE(Near(DrawnAt(OnScreen(plate)), {0.9f, 0.6f, 0.2f, 1}));
  EXPECT_EQ(renderer->groundRedraws(), 2u);
  // Every tile lands on other pixels in the wider view, so the layer is drawn again although no
  // tile changed.
  camera->orthographicSize = 6;  // the camera widens the view
  renderer->Draw(scene);
  EXPECT_EQ(renderer->groundRedraws(), 3u);
}

class RenderUiTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    auto& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    auto& play = canvasObject.CreateChild("Play");
    auto& rect = play.AddComponent<engine::RectTransform>();
    rect.SetCentered({0, 300}, {400, 160});
    image = &play.AddComponent<engine::Image>();
    image->color = {0.3f, 0.7f, 0.4f, 1};
    button = &play.AddComponent<engine::Button>();
    button->AddListener([this] { ++clicks; });
    auto& caption = play.CreateChild("Text");
    caption.AddComponent<engine::RectTransform>().Stretch();
    auto& text = caption.AddComponent<engine::Text>();
    text.text = "开始";
    text.fontSize = 60;
    text.color = {1, 1, 1, 1};
    // Measured once, at full scale. Tests that shrink the button later still use it as the fixed
    // area to search.
    buttonRect = rect.ScreenRect();
  }
  // Centred across, but only 15 percent of the height below the top edge: inside the button for a
  // click, yet clear of the caption's letters for a colour sample.
  Vec2 ButtonCentre() const { return {buttonRect.x + buttonRect.w / 2, buttonRect.y + buttonRect.h * 0.15f}; }

  engine::Image* image = nullptr;
  engine::Button* button = nullptr;
  engine::Rect buttonRect;
  int clicks = 0;
};

TEST_F(RenderUiTest, AClickOnTheButtonsRectangleReachesItsHandler) {
  render::WindowSession session(*display, scene, *renderer);
  engine::FrameLoop loop(scene);
  // SDL keeps one event queue for the whole process, so whatever is still waiting in it would be
  // handled before the click.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  // The press only enters the queue here. HandleEvents passes it on to the scene's input and Step
  // lets the interface act on it; the release goes the same way in a later frame.
  PushMouse(SDL_MOUSEBUTTONDOWN, ButtonCentre());
  ASSERT_TRUE(session.HandleEvents());
  loop.Step();
  PushMouse(SDL_MOUSEBUTTONUP, ButtonCentre());
  session.HandleEvents();
  loop.Step();
  EXPECT_EQ(clicks, 1);
  // Pressed outside and released outside: no click.
  PushMouse(SDL_MOUSEBUTTONDOWN, {5, 5});
  session.HandleEvents();
  loop.Step();
  PushMouse(SDL_MOUSEBUTTONUP, {5, 5});
  session.HandleEvents();
  loop.Step();
  EXPECT_EQ(clicks, 1);
}

TEST_F(RenderUiTest, TouchesSteerThePointerLikeTheMouse) {
  render::WindowSession session(*display, scene, *renderer);
  engine::FrameLoop loop(scene);
  SDL_Event e{};
  e.type = SDL_FINGERDOWN;
  e.tfinger.fingerId = 7;
  // SDL gives a finger's place as a fraction of the window, so pixels are divided by the window's
  // size; the check below expects pixels again.
  e.tfinger.x = ButtonCentre().x / kWidth;
  e.tfinger.y = ButtonCentre().y / kHeight;
  session.HandleEvent(e);
  SDL_Event second = e;
  second.tfinger.fingerId = 8;  // a second finger does not steer
  // 0.01 of 540 is 5.4 pixels, far from the button, so the pointer would visibly jump if this
  // finger steered.
  second.tfinger.x = 0.01f;
  session.HandleEvent(second);
  loop.Step();
  EXPECT_TRUE(scene.input().GetMouseButton());
  EXPECT_NEAR(scene.input().mousePosition().x, ButtonCentre().x, 1);
  // Reuses the first finger's event, id and place included: lifting the finger that steers is what
  // completes the click.
  e.type = SDL_FINGERUP;
  session.HandleEvent(e);
  loop.Step();
  EXPECT_EQ(clicks, 1);
}

TEST_F(RenderUiTest, LosingTheWindowFocusReleasesThePointer) {
  render::WindowSession session(*display, scene, *renderer);
  engine::FrameLoop loop(scene);
  SDL_Event e{};
  e.type = SDL_FINGERDOWN;
  e.tfinger.fingerId = 3;
  e.tfinger.x = 0.5f;
  e.tfinger.y = 0.5f;
  session.HandleEvent(e);
  loop.Step();
  ASSERT_TRUE(scene.input().GetMouseButton());
  // No finger-up event is sent at all; the loss of focus alone has to end the press.
  SDL_Event away{};
  away.type = SDL_WINDOWEVENT;
  away.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  session.HandleEvent(away);
  loop.Step();
  EXPECT_FALSE(scene.input().GetMouseButton());
  // The same finger id goes down again. It is accepted only if the loss of focus also made the
  // session forget the finger that was steering.
  session.HandleEvent(e);  // the next touch steers again
  loop.Step();
  EXPECT_TRUE(scene.input().GetMouseButton());
}

TEST_F(RenderUiTest, EscapeGoesToTheHandlerTheGameSets) {
  render::WindowSession session(*display, scene, *renderer);
  SDL_Event esc{};
  esc.type = SDL_KEYDOWN;
  esc.key.keysym.sym = SDLK_ESCAPE;
  session.HandleEvent(esc);  // no handler yet: nothing happens
  int backs = 0;
  session.SetEscapeHandler([&backs](engine::Scene&) { ++backs; });
  session.HandleEvent(esc);
  // The flag stays set in the event, which is sent a third time; the count of one comes from the
  // second.
  esc.key.repeat = 1;  // a held key does not go back again and again
  session.HandleEvent(esc);
  EXPECT_EQ(backs, 1);
}

TEST_F(RenderUiTest, ThePressedNumberFieldTakesTheKeyboardUntilEnterOrAPressElsewhere) {
  auto& fieldObject = scene.Find("Canvas")->CreateChild("Answer");
  fieldObject.AddComponent<engine::RectTransform>().SetCentered({0, -300}, {400, 120});
  // A white ground, so that the typed digits stand out as dark ink in the pixel count below.
  fieldObject.AddComponent<engine::Image>().color = {1, 1, 1, 1};
  auto& field = fieldObject.AddComponent<engine::InputField>();
  std::vector<std::string> ended;
  field.onEndEdit = [&ended](const std::string& text) { ended.push_back(text); };
  engine::Rect box = fieldObject.GetComponent<engine::RectTransform>()->ScreenRect();
  Vec2 inside{box.x + box.w / 2, box.y + box.h / 2};
  render::WindowSession session(*display, scene, *renderer);
  // SDL_Event is a union, so only the member that belongs to the type is filled; writing another
  // would overwrite it. The field reacts while the event is handled, without a FrameLoop step.
  auto event = [&session](Uint32 type, SDL_Keycode key, const char* text, Vec2 at) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_TEXTINPUT) std::snprintf(e.text.text, sizeof e.text.text, "%s", text);
    if (type == SDL_KEYDOWN) e.key.keysym.sym = key;
    if (type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP) {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = int(at.x);
      e.button.y = int(at.y);
    }
    session.HandleEvent(e);
  };
  event(SDL_TEXTINPUT, 0, "9", {});  // nothing pressed yet: typing goes nowhere
  EXPECT_EQ(field.text, "");
  event(SDL_MOUSEBUTTONDOWN, 0, nullptr, inside);
  // Gives 427: the letter in "2x" is dropped and its digit kept. The backspace then takes the 7
  // away.
  for (const char* typed : {"4", "2x", "7"}) event(SDL_TEXTINPUT, 0, typed, {});
  event(SDL_KEYDOWN, SDLK_BACKSPACE, nullptr, {});
  EXPECT_EQ(field.text, "42");
  EXPECT_TRUE(ended.empty()) << "the answer counts only when the typing ends";
  renderer->Draw(scene);
  int ink = 0;
  // Follows one row of pixels through the left half of the field and counts the dark ones.
  for (int x = int(box.x); x < int(box.x + box.w / 2); ++x) {
    SDL_Color c = Pixel(display->renderer(), x, int(inside.y));
    ink += c.r + c.g + c.b < 3 * 100;
  }
  EXPECT_GT(ink, 3) << "the typed number shows";
  event(SDL_KEYDOWN, SDLK_RETURN, nullptr, {});
  EXPECT_EQ(ended, std::vector<std::string>{"42"});
  // Enter has given the keyboard back, so this digit must not arrive.
  event(SDL_TEXTINPUT, 0, "5", {});
  EXPECT_EQ(field.text, "42");
  // A second press takes the field up again with its text kept, so the next digit makes 425 and
  // does not start a new number.
  event(SDL_MOUSEBUTTONDOWN, 0, nullptr, inside);
  event(SDL_TEXTINPUT, 0, "5", {});
  event(SDL_MOUSEBUTTONDOWN, 0, nullptr, {5, 5});  // a press elsewhere ends the typing too
  EXPECT_EQ(ended, (std::vector<std::string>{"42", "425"}));
}

TEST_F(RenderUiTest, ButtonsLookPressedAndDisabled) {
  Vec2 at = ButtonCentre();
  SDL_Color normal = DrawnAt(at);
  EXPECT_TRUE(Near(normal, image->color)) << Show(normal);
  // Goes straight to the scene's input, without SDL; the step after it is what makes the button
  // notice the press.
  scene.input().PointerDown(at);
  engine::FrameLoop(scene).Step();
  ASSERT_TRUE(button->pressed());
  SDL_Color pressed = DrawnAt(at);
  EXPECT_LT(pressed.g, normal.g - 20) << "pressed is darker: " << Show(pressed);
  // Released away from the button, so the press ends without a click before the disabled look is
  // checked.
  scene.input().PointerUp({5, 5});
  engine::FrameLoop(scene).Step();
  button->interactable = false;
  SDL_Color disabled = DrawnAt(at);
  // The button's normal red and green lie 0.4 * 255 = 102 apart; when they nearly meet, the colour
  // is gone.
  EXPECT_LT(std::abs(int(disabled.r) - int(disabled.g)), 8) << "disabled is grey: " << Show(disabled);
}

TEST_F(RenderUiTest, ATextBreaksAtItsLineFeeds) {
  // The rows of the button that show the caption's white ink.
  auto inkRows = [this](const std::string& caption) {
    scene.FindDeep("Text")->GetComponent<engine::Text>()->text = caption;
    renderer->Draw(scene);
    int rows = 0;
    for (int y = int(buttonRect.y); y < int(buttonRect.y + buttonRect.h); ++y) {
      bool ink = false;
      // Stops at the first white pixel, since a row counts once however much ink it has.
      for (int x = int(buttonRect.x); x < int(buttonRect.x + buttonRect.w) && !ink; x += 2) {
        const SDL_Color c = Pixel(display->renderer(), x, y);
        ink = c.r > 200 && c.g > 200 && c.b > 200;
      }
      rows += ink;
    }
    return rows;
  };
  const int one = inkRows("开始");
  ASSERT_GT(one, 0);
  // Two lines should cover about twice the rows of one. Half as many again is asked for, so 40
  // rows need more than 60, which leaves room for glyphs of different heights.
  EXPECT_GT(inkRows("开\n始"), one * 3 / 2);
}

TEST_F(RenderUiTest, ImagesFillFromTheLeftAndScrollListsClipTheirItems) {
  image->fillAmount = 0.5f;
  // One sample on each side of the half that is filled, both near the top edge and so clear of the
  // caption.
  Vec2 left{buttonRect.x + buttonRect.w * 0.25f, buttonRect.y + buttonRect.h * 0.15f};
  Vec2 right{buttonRect.x + buttonRect.w * 0.75f, buttonRect.y + buttonRect.h * 0.15f};
  EXPECT_TRUE(Near(DrawnAt(left), image->color));
  EXPECT_FALSE(Near(DrawnAt(right), image->color, 30));

  auto& listObject = scene.Find("Canvas")->CreateChild("List");
  listObject.AddComponent<engine::RectTransform>().SetCentered({0, -400}, {600, 300});
  auto& list = listObject.AddComponent<engine::ScrollList>();
  auto& content = listObject.CreateChild("Content");
  content.AddComponent<engine::RectTransform>().Stretch();
  list.content = &content;
  auto& item = content.CreateChild("1");
  auto& itemRect = item.AddComponent<engine::RectTransform>();
  itemRect.SetCentered({0, -400}, {500, 900});  // taller than the list
  item.AddComponent<engine::Image>().color = {0.9f, 0.3f, 0.3f, 1};
  engine::Rect listRect = listObject.GetComponent<engine::RectTransform>()->ScreenRect();
  Vec2 inside{listRect.x + listRect.w / 2, listRect.y + listRect.h / 2};
  Vec2 below{inside.x, listRect.y + listRect.h + 20};
  renderer->Draw(scene);
  EXPECT_TRUE(Near(Pixel(display->renderer(), int(inside.x), int(inside.y)), {0.9f, 0.3f, 0.3f, 1}));
  EXPECT_FALSE(Near(Pixel(display->renderer(), int(below.x), int(below.y)), {0.9f, 0.3f, 0.3f, 1}, 30));
}

TEST_F(RenderUiTest, AClipAreaCutsARowThatSlidesPastItsEdgeDrawnAndTouchedAlike) {
  auto& area = scene.Find("Canvas")->CreateChild("Window");
  area.AddComponent<engine::RectTransform>().SetCentered({0, -400}, {400, 200});
  area.AddComponent<engine::ClipArea>();
  auto& row = area.CreateChild("Row");
  // Reaches from 150 - 350 = -200 to 500 in the area's own units, while the area ends at 200. The
  // row would therefore lie under the second sample point if it were not cut.
  row.AddComponent<engine::RectTransform>().SetCentered({150, 0}, {700, 150});  // past the right edge
  const Color red{0.9f, 0.3f, 0.3f, 1};
  row.AddComponent<engine::Image>().color = red;
  row.AddComponent<engine::Button>();
  const engine::Rect window = area.GetComponent<engine::RectTransform>()->ScreenRect();
  const Vec2 inside{window.x + window.w * 0.75f, window.y + window.h / 2};
  const Vec2 beyond{window.x + window.w + 20, inside.y};
  renderer->Draw(scene);
  EXPECT_TRUE(Near(Pixel(display->renderer(), int(inside.x), int(inside.y)), red));
  EXPECT_FALSE(Near(Pixel(display->renderer(), int(beyond.x), int(beyond.y)), red, 30));
  EXPECT_EQ(scene.ui().ElementAt(inside), &row);
  // The part that is cut off must not take a touch either, although the row's own rectangle still
  // reaches there.
  EXPECT_EQ(scene.ui().ElementAt(beyond), nullptr);
}

TEST_F(RenderUiTest, AGrowingPanelsLettersGrowWithIt) {
  // The white caption's pixels inside the button's full-size rectangle, drawn at a scale.
  auto inkAt = [&](float scale) {
    // Scales the whole button while the area read below stays the full-size one, so counts at
    // different scales can be compared.
    scene.Find("Canvas/Play")->SetLocalScale({scale, scale, scale});
    renderer->Draw(scene);
    const SDL_Rect area{int(buttonRect.x), int(buttonRect.y), int(buttonRect.w), int(buttonRect.h)};
    std::vector<Uint8> rgba(size_t(area.w) * size_t(area.h) * 4);
    SDL_RenderReadPixels(display->renderer(), &area, SDL_PIXELFORMAT_RGBA32, rgba.data(), area.w * 4);
    int ink = 0;
    // All three channels have to be above 230, which the button's green face never reaches, so
    // only the white letters count.
    for (size_t i = 0; i < rgba.size(); i += 4) ink += rgba[i] > 230 && rgba[i + 1] > 230 && rgba[i + 2] > 230;
    return ink;
  };
  const int full = inkAt(1);
  ASSERT_GT(full, 100);
  const int half = inkAt(0.5f);
  EXPECT_GT(half, 0);
  // Half the scale means a quarter of the area. Letters rendered at full size and not shrunk would
  // not fall below half.
  EXPECT_LT(half, full / 2) << "a quarter of the letters' area, about";
  EXPECT_EQ(inkAt(0), 0) << "nothing of a panel not yet grown";
}

TEST_F(RenderTest, ACaptureWritesAPngOfTheScreenSize) {
  Thing("Disc", {0, 0, 0}, Visual::Kind::Disc, {0.2f, 0.3f, 0.9f, 1});
  const TempFolder folder;
  const std::string path = folder / "capture.png";
  std::string error;
  ASSERT_TRUE(render::CaptureScene(scene, XUEBA_SOURCE_DIR "/assets", path, &error)) << error;
  // Loads the file again, which shows that it is a readable picture and not merely that something
  // was written.
  SDL_Surface* png = IMG_Load(path.c_str());
  ASSERT_TRUE(png);
  EXPECT_EQ(png->w, kWidth);
  EXPECT_EQ(png->h, kHeight);
  SDL_FreeSurface(png);
  // The folder does not exist, so the write has to fail, and the message has to name the file that
  // could not be written.
  EXPECT_FALSE(render::CaptureScene(scene, XUEBA_SOURCE_DIR "/assets", "/nonexistent-folder/x.png", &error));
  EXPECT_NE(error.find("x.png"), std::string::npos);
}

}  // namespace

namespace {

TEST(RenderAudio, SoundsPlayUnlessMutedEvenWithoutRecordings) {
  // Has to be set before the audio is opened, as SDL reads it then; the dummy driver plays without
  // a sound card.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  render::SdlAudio audio(XUEBA_SOURCE_DIR "/assets");
  engine::Resources resources;  // no sound files registered: every sound is a chime made in code
  audio.UseResources(&resources);
  ASSERT_TRUE(audio.open());
  audio.PlaySound("Music/touch");
  // With -1 the mixer counts all channels that are playing.
  EXPECT_EQ(Mix_Playing(-1), 1);
  audio.SetMuted(true);
  EXPECT_EQ(Mix_Playing(-1), 0) << "muting stops what plays";
  audio.PlaySound("Music/victory");
  // A sound asked for while muted does not start at all, so none is waiting when the mute is
  // lifted.
  EXPECT_EQ(Mix_Playing(-1), 0);
  audio.SetMuted(false);
  audio.PlayMusic("Music/s_conon_1", true);  // no recording: silence, and no crash
  EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST(RenderAudio, ChimesAreShortWavFilesThatDifferByName) {
  std::vector<Uint8> touch = render::MakeChime("Music/touch"), death = render::MakeChime("Music/death");
  // 44 bytes is the size of a plain WAV header, so anything longer holds samples.
  ASSERT_GT(touch.size(), 44u);
  EXPECT_EQ(std::string(touch.begin(), touch.begin() + 4), "RIFF");
  // Bytes 4 to 7, skipped here, hold the length, which varies with the chime.
  EXPECT_EQ(std::string(touch.begin() + 8, touch.begin() + 12), "WAVE");
  // The same name must give the same bytes each time, so a sound is recognisable.
  EXPECT_EQ(touch, render::MakeChime("Music/touch"));
  EXPECT_NE(touch, death);
}

}  // namespace

namespace {

TEST(RenderFrameClock, WallTimeBecomesWholeFixedSteps) {
  struct Case {
    std::vector<double> elapsed;
    std::vector<int> steps;
  };
  const double f = 1.0 / 60;
  // Time short of a full step is carried over: the first half step gives 0, the second completes
  // 1, the third waits again. A stall of 2 seconds is 120 steps but gives 5, and the rest is
  // dropped, as the next frame gives 1. Negative time is not owed either: the frame after it gives
  // its full step.
  for (const Case& c : {Case{{f, f, f}, {1, 1, 1}},             // one step per frame at 60 Hz
                        Case{{f / 2, f / 2, f / 2}, {0, 1, 0}},  // 120 Hz: every other frame
                        Case{{2.0, f}, {5, 1}},                  // a stall catches up only a little
                        Case{{-1.0, f}, {0, 1}}}) {              // a clock going back steps nothing
    // A new clock for each case, because it carries time from one call to the next.
    render::FrameClock clock(f);
    std::vector<int> got;
    for (double e : c.elapsed) got.push_back(clock.Due(e));
    EXPECT_EQ(got, c.steps);
  }
}

}  // namespace

namespace {

TEST(RenderAudio, AMissingOrBrokenSoundFilePlaysTheChimeAndIsNamedOnceInTheLog) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Made before the audio and kept alive throughout, since the log lines checked at the end are
  // collected in it.
  engine::FakeServices fakes;
  TempFolder assets;
  // Opens like a wave file but holds no sound: the file is found, yet cannot be decoded. The other
  // name, missing.wav, is never written.
  WriteBytes(assets / "broken.wav", "RIFF not a wave");
  render::SdlAudio audio(assets.path());
  engine::Resources resources;
  resources.RegisterSound("Music/touch", {"missing.wav"});
  resources.RegisterSound("Music/s_conon_1", {"broken.wav"});
  audio.UseResources(&resources);
  ASSERT_TRUE(audio.open());
  // Each is asked for twice, yet only two lines are expected in the log: a file that has failed
  // once is not reported again. The sound comes first, which fixes the order of the lines.
  for (int time = 0; time < 2; ++time) {
    audio.PlaySound("Music/touch");
    audio.PlayMusic("Music/s_conon_1", false);
  }
  EXPECT_GE(Mix_Playing(-1), 1) << "the chimes play";
  // The broken recording must not count as music that is playing.
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  ASSERT_EQ(fakes.log.lines.size(), 2u);
  EXPECT_NE(fakes.log.lines[0].find("missing.wav"), std::string::npos);
  EXPECT_NE(fakes.log.lines[1].find("broken.wav"), std::string::npos);
}

}  // namespace
