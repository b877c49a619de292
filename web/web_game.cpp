/*
 * Runs the game inside a page that calls in once per animation frame. The constructor hands over
 * to Open, which builds everything in order of need: store, services, font, display, renderer,
 * session, scene and loop. Frame then advances the scene by the time that has passed, draws it and
 * passes new commits to the flusher. Look and SetProgress serve the page's script between frames.
 * All three need an Open that succeeded, because after a failure the display, session and loop are
 * still null.
 */
#include "web/web_game.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "app/bot.h"
#include "data/player_data.h"
#include "engine/json_text.h"
#include "engine/ui.h"
#include "render/front_end.h"
#include "scene/escape_action.h"
#include "scene/game_scene.h"
#include "scene/menus.h"
#include "web/canvas_size.h"
#include "web/web_paths.h"

namespace web {
namespace {

// The name of what draws the page's WebGL ("" without WebGL), from a canvas of its own
// that is let go at once.
EM_JS(char*, PageGlRenderer, (), {
  let name = "";
  const canvas = document.createElement("canvas");
  const gl = canvas.getContext("webgl");
  if (gl) {
    const named = gl.getExtension("WEBGL_debug_renderer_info");
    // Without the extension the plain RENDERER name has to do, which may say less about the
    // hardware.
    name = String(gl.getParameter(named ? named.UNMASKED_RENDERER_WEBGL : gl.RENDERER) || "");
    const lose = gl.getExtension("WEBGL_lose_context");
    if (lose) lose.loseContext();
  }
  return stringToNewUTF8(name);
});
// A double holds every whole number below 2^32 exactly, where a signed 32-bit int would turn the
// upper half negative.
EM_JS(double, SeedFromClock, (), { return Date.now() % 4294967296; });
// The page's own tests open it as xueba.html?test.
EM_JS(bool, OpenedForTests, (), { return new URLSearchParams(location.search).has("test"); });

// The pixels the canvas draws for the size the page gives it now.
engine::ScreenSize WantedCanvas(bool drawnOnProcessor) {
  // Should the size call fail, these stay 0 and CanvasPixels counts each side as one point.
  double width = 0, height = 0;
  emscripten_get_element_css_size("#canvas", &width, &height);
  return CanvasPixels(width, height, emscripten_get_device_pixel_ratio(), drawnOnProcessor);
}

// Every button a finger could press now: shown, interactive and not covered.
void CollectButtons(engine::Scene& scene, engine::GameObject& object, std::string& out) {
  for (engine::GameObject* child : object.children()) {
    // An inactive object is skipped with everything below it.
    if (!child->activeInHierarchy()) continue;
    auto* button = child->GetComponent<engine::Button>();
    auto* rect = child->GetComponent<engine::RectTransform>();
    if (button && rect && button->interactable) {
      const engine::Rect r = rect->ScreenRect();
      const engine::Vec2 middle{r.x + r.w / 2, r.y + r.h / 2};
      // The middle of the button stands for the whole: whatever the UI finds there must belong to
      // this button, or something else covers it.
      engine::GameObject* top = scene.ui().ElementAt(middle);
      if (top && top->IsChildOf(*child)) {
        // The list has just been opened if the text ends in '[', so the caller must pass text
        // ending that way; an empty string would make back() undefined.
        if (out.back() != '[') out += ',';
        out += "{\"name\":" + engine::JsonString(child->name()) + ",\"x\":" + std::to_string(middle.x) +
               ",\"y\":" + std::to_string(middle.y) + "}";
      }
    }
    CollectButtons(scene, *child, out);
  }
}

}  // namespace

WebGame::WebGame()
    : data_(kDataDir), random_(uint64_t(SeedFromClock())), audio_(kAssetsDir), clock_(engine::kFrameStep) {
  if (!Open()) return;
  // Read after Open, so the time spent loading is not handed to the first frame as steps to catch
  // up on.
  last_seconds_ = emscripten_get_now() / 1000;
}

// Takes things down in the reverse of the order Open made them, as the session uses the renderer
// and the renderer uses the display. The earlier services go back while the members now installed
// still exist. They were replaced only if the store opened, hence the test.
WebGame::~WebGame() {
  loop_.reset();
  session_.reset();
  renderer_.reset();
  display_.reset();
  progress_scope_.reset();
  if (store_) engine::Services::Install(previous_);
}

bool WebGame::Open() {
  engine::SqliteKvStore::Refusal refusal = engine::SqliteKvStore::Refusal::kNone;
  store_ = engine::SqliteKvStore::Open(kSavePath, log_, &refusal);
  if (!store_) {
    error_ = refusal == engine::SqliteKvStore::Refusal::kInUse ? "进度正被另一个页面使用" : "无法打开进度存档";
    return false;
  }
  flusher_.emplace(*store_);
  // Installed before the scene is built, so that code run while building it already finds this
  // game's store, data and audio.
  previous_ = engine::Services::Install(
      {store_.get(), &data_, &random_, &log_, &date_, &vibration_, &audio_, &analytics_, &ads_});
  progress_scope_.emplace(progress_);
  font_ = render::FindChineseFont();
  if (!font_) {
    error_ = "缺少中文字体";
    return false;
  }
  // Without a graphics card SDL's own drawing into the canvas beats WebGL on the processor.
  char* glRenderer = PageGlRenderer();
  drawn_on_processor_ = *glRenderer == 0 || render::IsSoftwareRasteriser(glRenderer);
  // stringToNewUTF8 allocates the name with malloc, so it is freed here, after its last use.
  free(glRenderer);
  canvas_ = WantedCanvas(drawn_on_processor_);
  std::string why;
  render::DisplayOptions options{canvas_.width, canvas_.height, false, "学霸争夺战",
                                 drawn_on_processor_ ? render::RendererChoice::kSoftware : render::RendererChoice::kAccelerated};
  options.pageCanvas = true;
  display_ = render::Display::Open(options, &why);
  if (!display_) {
    error_ = "无法绘制: " + why;
    return false;
  }
  renderer_ = std::make_unique<render::SceneRenderer>(display_->renderer(), *font_, kAssetsDir);
  session_ = std::make_unique<render::WindowSession>(*display_, scene_, *renderer_);
  session_->SetEscapeHandler([](engine::Scene& scene) {
    engine::SceneActivation battle(scene);
    PressEscapeInMenus(scene);
  });
  session_->SyncScreen();
  scene_.playSpeed().offered = true;
  audio_.UseResources(&scene_.resources());
  BuildGameScene(scene_);
  {
    // The scene is made the active one just for this block; the other entry points from the page
    // set up their own activation.
    engine::SceneActivation battle(scene_);
    StartGameScene(scene_);
  }
  loop_ = std::make_unique<engine::FrameLoop>(scene_);
  return true;
}

void WebGame::Frame() {
  const double start = emscripten_get_now();
  const double now = start / 1000;
  session_->HandleEvents();
  // Comes before SyncScreen so that a resized page reaches the scene in this same frame, ahead of
  // the steps and the picture.
  FollowPageSize();
  session_->SyncScreen();
  const int due = clock_.Due(now - last_seconds_);
  render::RunDueFrames(*loop_, scene_.playSpeed(), due, {});
  const double stepped = emscripten_get_now();
  session_->DrawFrame();
  // After the steps, so a commit made in this frame starts its write-back now and not a frame
  // later.
  flusher_->AfterFrame();
  // The interval still needs the old last_seconds_, so it is recorded before that moves on.
  // Drawing time includes the start of the write-back.
  times_.Add({stepped - start, emscripten_get_now() - stepped, (now - last_seconds_) * 1000, due});
  last_seconds_ = now;
  ++frames_;
}

void WebGame::FollowPageSize() {
  const engine::ScreenSize wanted = WantedCanvas(drawn_on_processor_);
  // Compares pixels, not points: a page change that ends in the same pixel size leaves the display
  // alone.
  if (wanted.width == canvas_.width && wanted.height == canvas_.height) return;
  canvas_ = wanted;
  display_->SetPixelSize(wanted.width, wanted.height);
}

// The text lives in look_, so the reference, and a pointer taken from it, holds only until the
// next call.
const std::string& WebGame::Look() {
  engine::SceneActivation battle(scene_);
  const engine::ScreenSize screen = scene_.screen();
  const FrameTimes::Frame average = times_.Average();
  look_ = "{\"frames\":" + std::to_string(frames_) + ",\"screen\":[" + std::to_string(screen.width) + "," +
          std::to_string(screen.height) + "],\"levelInfo\":" + std::to_string(PlayerData::GetInstance().getLevelInfo()) +
          ",\"flushes\":" + std::to_string(flusher_->flushes()) + ",\"renderer\":" +
          engine::JsonString(display_->rendererName()) + ",\"stepsMs\":" + std::to_string(average.stepsMs) +
          ",\"drawMs\":" + std::to_string(average.drawMs) + ",\"stepsPerFrame\":" + std::to_string(average.steps) +
          ",\"worstWorkMs\":" + std::to_string(times_.worstWorkMs()) +
          ",\"intervalMs\":" + std::to_string(average.intervalMs) + ",\"forts\":[";
  Bot viewer(Bot::Kind::Idle, scene_);
  bool first = true;
  for (const Bot::SeenFort& fort : viewer.Look()) {
    if (fort.ground) continue;
    look_ += std::string(first ? "" : ",") + "{\"camp\":" + engine::JsonString(fort.camp) +
             ",\"troops\":" + std::to_string(fort.troops) + ",\"x\":" + std::to_string(fort.screen.x) +
             ",\"y\":" + std::to_string(fort.screen.y) + "}";
    first = false;
  }
  look_ += "],\"buttons\":[";
  // look_ ends in '[' here, which is how CollectButtons knows to leave out the first comma.
  CollectButtons(scene_, scene_.root(), look_);
  look_ += "]}";
  return look_;
}

bool WebGame::SetProgress(int level) {
  if (!OpenedForTests()) return false;
  engine::SceneActivation battle(scene_);
  PlayerData::GetInstance().setLevelInfo(level);
  // Starts the write-back at once if the change was committed, without waiting for the next
  // animation frame.
  flusher_->AfterFrame();
  return true;
}

}  // namespace web
