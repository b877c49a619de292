/*
 * Feeds window events into the scene and draws it. HandleEvents drains the queue through
 * HandleEvent, which turns mouse and touch positions into drawable pixels for the scene's input
 * and lets a press choose the number field being typed into. The handle typing_ decides where keys
 * go: to that field while it is set, otherwise to battle speed and send share. SyncScreen passes
 * size changes to the scene, and DrawFrame renders it.
 */
#include "render/window_session.h"

#include "engine/input.h"

namespace render {
namespace {

constexpr float kPinchSteps = 20;  // zoom steps for fingers moving a whole diagonal apart

}  // namespace

// Mouse events count in window points, the scene in drawable pixels: at 2 pixels per point, (100,
// 50) becomes (200, 100).
engine::Vec2 WindowSession::FromWindow(int x, int y) const {
  float k = display_.PixelsPerPoint();
  return {float(x) * k, float(y) * k};
}

// SDL gives touches as shares of the window from 0 to 1, so 0.5 across 1080 pixels is 540.
engine::Vec2 WindowSession::FromTouch(float x, float y) const {
  engine::ScreenSize size = display_.DrawableSize();
  return {x * float(size.width), y * float(size.height)};
}

void WindowSession::PressAt(engine::Vec2 at) {
  engine::GameObject* hit = scene_.ui().ElementAt(at);
  engine::InputField* field = hit ? hit->GetComponent<engine::InputField>() : nullptr;
  if (!field && hit && hit->parent()) field = hit->parent()->GetComponent<engine::InputField>();  // its caption
  // Pressing the field already being typed into changes nothing, and neither does a press
  // elsewhere while no field is active.
  if (typing_.get() == field) return;
  // The old field is finished before typing_ moves on, so its text still goes through SetText.
  EndTyping();
  if (!field) return;
  typing_ = field->handle<engine::InputField>();
  SDL_StartTextInput();  // phones show their keyboard
}

// Appends directly to the field's text and drops other characters: "a-1b2" adds "-12".
void WindowSession::Type(const char* text) {
  engine::InputField* field = typing_.get();
  if (!field) return;
  // Keys that can never be part of a number are not shown; the field's own rules apply
  // in full when the typing ends.
  for (const char* c = text; *c; ++c)
    if ((*c >= '0' && *c <= '9') || *c == '-') field->text.push_back(*c);
}

void WindowSession::EndTyping() {
  engine::InputField* field = typing_.get();
  typing_.reset();
  SDL_StopTextInput();
  if (field) field->SetText(field->text);
}

void WindowSession::PaceKey(SDL_Keycode key) {
  engine::PlaySpeed& pace = scene_.playSpeed();
  // The send share keys further down stand behind this test too, so they work only in a battle
  // that offers speeds.
  if (!pace.offered || !pace.inBattle) return;
  if (key == SDLK_SPACE) pace.TogglePause();
  if (key == SDLK_1 || key == SDLK_KP_1) pace.Set(1);
  if (key == SDLK_2 || key == SDLK_KP_2) pace.Set(2);
  if (key == SDLK_4 || key == SDLK_KP_4) pace.Set(4);
  if (key == SDLK_BACKSPACE) pace.AskRewind();
  engine::SendShare& share = scene_.sendShare();
  if (key == SDLK_q) share.Set(100);
  if (key == SDLK_w) share.Set(50);
  if (key == SDLK_e) share.Set(25);
}

bool WindowSession::HandleEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
  return !closed_;
}

void WindowSession::HandleEvent(const SDL_Event& event) {
  engine::Input& input = scene_.input();
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      // A press must not stay held when its release goes to another window.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        finger_down_ = false;
        input.PointerUp(input.mousePosition());
      }
      break;
    case SDL_KEYDOWN:
      // Holding a key counts once: F11 does not flip back and forth, and a held backspace deletes
      // one character.
      if (event.key.repeat) break;
      if (event.key.keysym.sym == SDLK_F11) display_.ToggleFullscreen();
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) if (escape_) escape_(scene_);
      if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) EndTyping();
      // While a field is active its digits must not change the speed. Backspace likewise has two
      // uses: it asks for a rewind here, or deletes the last character below.
      if (!typing_) PaceKey(event.key.keysym.sym);
      if (event.key.keysym.sym == SDLK_BACKSPACE)
        if (engine::InputField* field = typing_.get(); field && !field->text.empty()) field->text.pop_back();
      break;
    case SDL_TEXTINPUT:
      Type(event.text.text);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive as touch events; their mouse copies would press twice.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      input.SetPointer(event.type == SDL_MOUSEBUTTONDOWN, FromWindow(event.button.x, event.button.y));
      if (event.type == SDL_MOUSEBUTTONDOWN) PressAt(FromWindow(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      input.PointerMove(FromWindow(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      // A flipped wheel reports the opposite sign, so it is turned back and the same motion zooms
      // the same way.
      input.Zoom(float(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y));
      break;
    case SDL_MULTIGESTURE:
      // Two fingers apart zoom in; a pinch's distance is a share of the screen's diagonal.
      input.Zoom(event.mgesture.dDist * kPinchSteps);
      break;
    case SDL_FINGERDOWN:
      // Further fingers are ignored until the first one lifts; otherwise the pointer would jump
      // between them.
      if (finger_down_) break;
      finger_down_ = true;
      finger_ = event.tfinger.fingerId;
      input.PointerDown(FromTouch(event.tfinger.x, event.tfinger.y));
      PressAt(FromTouch(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      if (finger_down_ && event.tfinger.fingerId == finger_) input.PointerMove(FromTouch(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (!finger_down_ || event.tfinger.fingerId != finger_) break;
      finger_down_ = false;
      input.PointerUp(FromTouch(event.tfinger.x, event.tfinger.y));
      break;
    default:
      break;
  }
}

void WindowSession::SyncScreen() {
  engine::ScreenSize size = display_.DrawableSize();
  engine::ScreenSize now = scene_.screen();
  // An empty size is passed over and the scene keeps its last one; an unchanged size causes no new
  // SetScreen.
  if (size.width > 0 && size.height > 0 && (size.width != now.width || size.height != now.height))
    scene_.SetScreen(size);
}

void WindowSession::DrawFrame(bool present) {
  renderer_->Draw(scene_);
  // Without present the frame is drawn but not yet shown in the window.
  if (present) SDL_RenderPresent(display_.renderer());
}

}  // namespace render
