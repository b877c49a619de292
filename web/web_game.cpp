#include "web/web_game.h"

#include <emscripten.h>

#include <cstdio>
#include <functional>

#include "app/bot.h"
#include "data/player_data.h"
#include "engine/json_text.h"
#include "engine/ui.h"
#include "render/front_end.h"
#include "scene/escape_action.h"
#include "scene/game_scene.h"
#include "scene/menus.h"
#include "web/web_paths.h"

namespace web {
namespace {

EM_JS(int, PageWidth, (), { return Math.max(1, Math.floor(window.innerWidth)); });
EM_JS(int, PageHeight, (), { return Math.max(1, Math.floor(window.innerHeight)); });
EM_JS(double, SeedFromClock, (), { return Date.now() % 4294967296; });

// Every button a finger could press now: shown, interactive and not covered.
void CollectButtons(engine::Scene& scene, engine::GameObject& object, std::string& out) {
  for (engine::GameObject* child : object.children()) {
    if (!child->activeInHierarchy()) continue;
    auto* button = child->GetComponent<engine::Button>();
    auto* rect = child->GetComponent<engine::RectTransform>();
    if (button && rect && button->interactable) {
      const engine::Rect r = rect->ScreenRect();
      const engine::Vec2 middle{r.x + r.w / 2, r.y + r.h / 2};
      engine::GameObject* top = scene.ui().ElementAt(middle);
      if (top && top->IsChildOf(*child)) {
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
  last_seconds_ = emscripten_get_now() / 1000;
}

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
  previous_ = engine::Services::Install(
      {store_.get(), &data_, &random_, &log_, &date_, &vibration_, &audio_, &analytics_, &ads_});
  progress_scope_.emplace(progress_);
  font_ = render::FindChineseFont();
  if (!font_) {
    error_ = "缺少中文字体";
    return false;
  }
  std::string why;
  display_ = render::Display::Open({PageWidth(), PageHeight(), false, "学霸争夺战", render::RendererChoice::kAccelerated}, &why);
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
  session_->SyncScreen();
  const int due = clock_.Due(now - last_seconds_);
  render::RunDueFrames(*loop_, scene_.playSpeed(), due, {});
  const double stepped = emscripten_get_now();
  session_->DrawFrame();
  flusher_->AfterFrame();
  times_.Add({stepped - start, emscripten_get_now() - stepped, (now - last_seconds_) * 1000, due});
  last_seconds_ = now;
  ++frames_;
}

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
  CollectButtons(scene_, scene_.root(), look_);
  look_ += "]}";
  return look_;
}

void WebGame::SetProgress(int level) {
  engine::SceneActivation battle(scene_);
  PlayerData::GetInstance().setLevelInfo(level);
  flusher_->AfterFrame();
}

}  // namespace web
