#pragma once
// One open window playing one scene: events in (mouse and touch feed the scene's pointer,
// the keyboard types into a pressed number field, F11 toggles fullscreen, Esc goes to the
// escape handler, space and 1, 2, 4 pause and speed a battle), frames out.
#include <SDL.h>

#include "engine/handle.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "render/display.h"
#include "render/escape_key.h"
#include "render/scene_renderer.h"

namespace render {

class WindowSession {
 public:
  WindowSession(Display& display, engine::Scene& scene, SceneRenderer& renderer)
      : display_(display), scene_(scene), renderer_(&renderer) {}
  // Draws with another renderer from now on (the display's renderer was made again).
  void UseRenderer(SceneRenderer& renderer) { renderer_ = &renderer; }
  void SetEscapeHandler(EscapeHandler handler) { escape_ = std::move(handler); }
  // Handles every waiting event; false once the window has been closed.
  bool HandleEvents();
  void HandleEvent(const SDL_Event& event);
  // Tells the scene the size it is drawn at (the window may have been resized).
  void SyncScreen();
  // Draws the scene and shows it.
  void DrawFrame(bool present = true);

 private:
  engine::Vec2 FromWindow(int x, int y) const;
  engine::Vec2 FromTouch(float x, float y) const;
  // A press lands: on a number field it starts typing there, elsewhere it ends the typing.
  void PressAt(engine::Vec2 at);
  void Type(const char* text);
  void EndTyping();
  // Space pauses or resumes, 1, 2 and 4 set the speed, while a battle offers them.
  void PaceKey(SDL_Keycode key);

  Display& display_;
  engine::Scene& scene_;
  SceneRenderer* renderer_;
  bool closed_ = false;
  bool finger_down_ = false;
  SDL_FingerID finger_ = 0;  // only the first finger steers, like the mouse
  engine::Handle<engine::InputField> typing_;
  EscapeHandler escape_;
};

}  // namespace render
