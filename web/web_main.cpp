// The page's program: reads the saved progress in from the browser's storage, then plays
// the window game on the page's animation frames. The page's script reaches the game
// through the functions below, given the game that `Module.xuebaGame` names.
#include <emscripten.h>

#include "web/browser_saves.h"
#include "web/web_game.h"

namespace {

EM_JS(void, ShowGame, (web::WebGame* game), {
  Module.xuebaGame = game;
  if (Module.xuebaStarted) Module.xuebaStarted();
});

EM_JS(void, ShowFailure, (const char* why), {
  const text = UTF8ToString(why);
  console.error('xueba: ' + text);
  if (Module.xuebaFailed) Module.xuebaFailed(text);
});

void RunFrame(void* game) { static_cast<web::WebGame*>(game)->Frame(); }

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* XuebaWebLook(web::WebGame* game) { return game->Look().c_str(); }

EMSCRIPTEN_KEEPALIVE bool XuebaWebSetProgress(web::WebGame* game, int level) { return game->SetProgress(level); }

}  // extern "C"

int main() {
  web::LoadSaves([] {
    // The game lives as long as the page.
    auto* game = new web::WebGame();
    if (!game->error().empty()) {
      ShowFailure(game->error().c_str());
      return;
    }
    emscripten_set_main_loop_arg(RunFrame, game, 0, 0);
    ShowGame(game);
  });
  return 0;
}
