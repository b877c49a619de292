// Opening the subject screens on a save kept in SQLite: each opening rebuilds its list
// from the store (locks, the chosen entry, knowledge flags) and the start-subject screen
// reads the knowledge table again.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/game_data.h"
#include "data/sp_data.h"
#include "engine/frame_loop.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "meta/canvas_ui.h"
#include "scene/game_progress.h"
#include "scene/game_scene.h"
#include "scene/menus.h"
#include "skills/get_skin.h"
#include "skills/get_start_sub.h"
#include "skills/sub_skill_message.h"
#include "tests/temp_folder.h"

namespace {

enum class Screen { StartSubject, Upgrade, Skins };

void BM_OpenSubjectScreen(benchmark::State& state) {
  const Screen screen = static_cast<Screen>(state.range(0));
  TempFolder temp;
  engine::StreamLog log;
  std::unique_ptr<engine::SqliteKvStore> store = engine::SqliteKvStore::Open(temp / "progress.db", log);
  engine::FakeServices services(XUEBA_ASSETS_DATA_DIR, 1);
  engine::Services withStore = engine::Services::Get();
  withStore.store = store.get();
  engine::Services::Install(withStore);
  // A player some way in: a few subjects, skins and knowledge points open.
  for (const char* key : {"subjectunlock0", "subjectunlock3", "skinunlock1", "skillknowledgeunlock0", "skillknowledgeunlock4"})
    store->Set(key, 1);
  store->Set("levelInfo", 2);
  GameProgress progress;
  ProgressScope progressActive(progress);
  {
    engine::Scene scene;
    engine::FrameLoop loop(scene);
    BuildGameScene(scene);
    engine::SceneActivation battle(scene);
    StartGameScene(scene);
    for (int i = 0; i < 2000 && GameData::GetInstance().isloading; ++i) loop.Step();
    loop.RunFrames(60);
    CanvasUI& canvas = *SpData::GetInstance().GetCanvasUI();
    auto& start = *canvas.subinterface->GetComponent<GetStartSub>();
    auto& upgrade = *start.levelupinterface->GetComponent<SubSkillMessage>();
    for (auto _ : state) {
      switch (screen) {
        case Screen::StartSubject: canvas.OpenSubInterface(); break;
        case Screen::Upgrade: upgrade.StartChange(1); break;
        case Screen::Skins: canvas.OpenSkinInterface(); break;
      }
      // The old entries leave at the end of a frame: one frame, not measured.
      state.PauseTiming();
      loop.Step();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_OpenSubjectScreen)->ArgName("screen")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
