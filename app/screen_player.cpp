/*
 * Runs the complete game scene and drives it by button presses, with frames stepped while
 * something is awaited. Failures gather in one text: Press and MapRefused report through Fail, and
 * a wait that runs out stays silent until the press after it reports. The services belong in place
 * before a ScreenPlayer is made, since its constructor already builds and starts the scene.
 */
#include "app/screen_player.h"

#include "app/button_press.h"
#include "board/map_scripts.h"
#include "data/sp_data.h"
#include "scene/game_scene.h"
#include "scene/menus.h"

HeadlessServices::HeadlessServices(const std::string& dataDir, uint64_t seed, engine::KvStore* store)
    : services_(dataDir, seed) {
  if (store) {
    // Copies the installed set and swaps only the store, so the other fakes stay in use.
    engine::Services withStore = engine::Services::Get();
    withStore.store = store;
    engine::Services::Install(withStore);
  }
  device_ = std::make_unique<DeviceServices>();
}

ScreenPlayer::ScreenPlayer() {
  scene_ = std::make_unique<engine::Scene>();
  loop_ = std::make_unique<engine::FrameLoop>(*scene_);
  BuildGameScene(*scene_);
  active_ = std::make_unique<engine::SceneActivation>(*scene_);
  StartGameScene(*scene_);
}

ScreenPlayer::~ScreenPlayer() {
  loop_.reset();
  // The activation was made over the scene, so it ends before the scene is freed.
  active_.reset();
  scene_.reset();
}

bool ScreenPlayer::Fail(std::string why) {
  if (failure_.empty()) failure_ = std::move(why);
  return false;
}

void ScreenPlayer::WaitUntilShown(const std::string& name) {
  for (int frame = 0; frame < kPatienceFrames; ++frame) {
    // Looked up afresh every frame, because the object may not exist yet when the wait begins.
    engine::GameObject* object = scene_->FindDeep(name);
    if (object && object->activeInHierarchy()) return;
    Step();
  }
}

bool ScreenPlayer::Press(engine::GameObject* object, const std::string& what) {
  const std::string why = PressButton(*scene_, *loop_, object, what);
  return why.empty() || Fail(why);
}

bool ScreenPlayer::PassStartScreen() {
  // Checked first, because Fail keeps the first reason: the builder's message must not lose to a
  // missing button.
  if (MapRefused()) return false;
  WaitUntilShown("playBtn");
  if (!Press("playBtn")) return false;
  engine::GameObject* guide = scene_->FindDeep("guideshow");
  return !guide || !guide->activeInHierarchy() || Press(guide->Find("Close"), "guideshow Close");
}

bool ScreenPlayer::MapRefused() {
  MapScripts* map = SpData::GetInstance().GetMapScripts();
  if (!map || !map->mapRefused()) return false;
  Fail("map refused: " + map->lastMapError());
  return true;
}
