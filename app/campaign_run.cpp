#include "app/campaign_run.h"

#include <memory>
#include <string>

#include "app/bot.h"
#include "app/button_press.h"
#include "app/class_item_guide_follow.h"
#include "app/device_services.h"
#include "app/live_battle_recorder.h"
#include "app/save_file.h"
#include "board/map_scripts.h"
#include "data/game_data.h"
#include "data/player_data.h"
#include "data/sp_data.h"
#include "engine/frame_loop.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "flow/choose_level.h"
#include "flow/game_manage.h"
#include "items/cheat_data.h"
#include "scene/game_scene.h"
#include "scene/game_progress.h"
#include "scene/menus.h"
#include "units/enemy_ai.h"

namespace {

// Frames a screen may take to show what the player waits for (a board build, the
// closing camera): far more than any of them needs.
constexpr int kPatienceFrames = 60 * 60;

class CampaignPlayer {
 public:
  CampaignPlayer(const CampaignOptions& options, std::ostream& out) : options_(options), out_(out) {
    scene_ = std::make_unique<engine::Scene>();
    loop_ = std::make_unique<engine::FrameLoop>(*scene_);
    BuildGameScene(*scene_);
    active_ = std::make_unique<engine::SceneActivation>(*scene_);
    if (!options_.recordDir.empty()) {
      recorder_ = std::make_unique<LiveBattleRecorder>(*scene_, [this](const BattleRecord& record) { Keep(record); });
      loop_->SetAfterStep([this] { recorder_->AfterFrame(); });
    }
    StartGameScene(*scene_);
  }
  ~CampaignPlayer() {
    recorder_.reset();
    loop_.reset();
    active_.reset();
    scene_.reset();
  }

  // Why the campaign had to stop; empty while it goes on.
  const std::string& failure() const { return failure_; }

  bool Play() {
    // The start screen: wait for the board behind it, play, read the first level's
    // explanation if it opens, then choose the level in the menus.
    if (MapRefused()) return false;
    WaitUntilShown("playBtn");
    if (!Press("playBtn")) return false;
    engine::GameObject* guide = scene_->FindDeep("guideshow");
    if (guide && guide->activeInHierarchy() && !Press(guide->Find("Close"), "guideshow Close")) return false;
    if (!Press("modebtn") || !Press("campaignbtn") || !ChooseProgressLevel(false)) return false;
    for (int battle = 1; battle <= options_.battles; ++battle) {
      const int level = GameData::GetInstance().nowlevel;
      const std::string result = PlayBattle();
      if (!failure_.empty()) return false;
      out_ << "battle " << battle << " level=" << level << " result=" << result << std::endl;
      // Battles whose progress is lost are not worth playing on.
      const std::string unsaved = UnsavedProgress(*engine::Services::Get().store);
      if (!unsaved.empty()) return Fail(unsaved);
      if (result == "timeout") return Fail("battle " + std::to_string(battle) + " did not end");
      bool nextUnderWay = false;
      if (result == "victory" && !TakeRewards(nextUnderWay)) return false;
      if (battle < options_.battles && !nextUnderWay && !NextBattle(result == "victory")) return false;
    }
    PlayerData& player = PlayerData::GetInstance();
    CheatData& cheats = CheatData::GetInstance();
    out_ << "campaign levelInfo=" << player.getLevelInfo() << " coins=" << player.GetCoinGold()
         << " quizzes=" << quizzes_ << " gifts=" << gifts_
         << " cheat1=" << cheats.GetCheatNum(1) << " cheat2=" << cheats.GetCheatNum(2) << std::endl;
    return true;
  }

 private:
  bool Fail(std::string why) {
    if (failure_.empty()) failure_ = std::move(why);
    return false;
  }
  void Step() { loop_->Step(); }

  // A map the board refuses ends the run with the builder's reason; the game itself has
  // gone back to the level list.
  bool MapRefused() {
    MapScripts* map = SpData::GetInstance().GetMapScripts();
    if (!map || !map->mapRefused()) return false;
    Fail("map refused: " + map->lastMapError());
    return true;
  }

  bool Shown(const std::string& name) {
    engine::GameObject* object = scene_->FindDeep(name);
    return object && object->activeInHierarchy();
  }
  template <class Done>
  void WaitUntil(Done done) {
    for (int frame = 0; frame < kPatienceFrames && !done(); ++frame) Step();
  }
  void WaitUntilShown(const std::string& name) {
    WaitUntil([&] { return Shown(name); });
  }
  // The first of the screens that may follow that shows.
  void WaitUntilAnyShown(std::initializer_list<const char*> names) {
    WaitUntil([&] {
      for (const char* name : names)
        if (Shown(name)) return true;
      return false;
    });
  }

  // After a victory, as a player takes what is offered: the quiz answered with its first
  // answer and its reward tripled, then a gift whose panel opens by itself. A taken gift
  // prepares the next battle itself; `nextUnderWay` tells so.
  bool TakeRewards(bool& nextUnderWay) {
    WaitUntilAnyShown({"questioninterface", "nextBtn", "endBtn"});
    if (Shown("questioninterface")) {
      if (!Press("choose1")) return false;
      WaitUntilShown("yesshowadbtn");
      if (!Press("yesshowadbtn")) return false;
      ++quizzes_;
      WaitUntilAnyShown({"giftmeassge", "nextBtn", "endBtn"});
    }
    if (!Shown("giftmeassge")) return true;
    if (!Press("takegift")) return false;
    ++gifts_;
    EnemyAI* ai = SpData::GetInstance().GetEnemyAI();
    WaitUntil([ai] { return !ai || ai->endWay() == 0; });
    nextUnderWay = true;
    return true;
  }

  bool Press(const std::string& name) { return Press(scene_->FindDeep(name), name); }
  bool Press(engine::GameObject* object, const std::string& what) {
    const std::string why = PressButton(*scene_, *loop_, object, what);
    return why.empty() || Fail(why);
  }

  engine::GameObject* Entry(const std::string& list, int number) {
    engine::GameObject* holder = scene_->FindDeep(list);
    const std::string name = std::to_string(number);
    if (holder)
      for (engine::GameObject* entry : holder->children())
        if (!entry->destroying() && entry->name() == name) return entry;
    Fail("button '" + list + " entry " + name + "' is missing");
    return nullptr;
  }

  // From the chapter list to the level the progress stands at. A player who has won
  // the last level of a block first opens the next one through the reward cover on its
  // chapter (the cover already shows while that last level is still to be won).
  bool ChooseProgressLevel(bool openNextBlock) {
    engine::GameObject* list = scene_->FindDeep("chooselist");
    auto* levels = list ? list->GetComponent<ChooseLevel>() : nullptr;
    if (!levels) return Fail("the level select is missing");
    for (int c = 1; openNextBlock && c <= levels->chaptermaxnum; ++c) {
      engine::GameObject* entry = Entry("chapterlist", c);
      if (!entry) return false;
      engine::GameObject* cover = entry->Find("Ad");
      if (cover && cover->activeInHierarchy() && !Press(cover, "chapterlist entry " + std::to_string(c) + " cover"))
        return false;
    }
    const int progress = PlayerData::GetInstance().getLevelInfo();
    int chapter = 1;
    while (chapter < levels->chaptermaxnum && progress > levels->beforelevel[static_cast<size_t>(chapter)]) ++chapter;
    if (!Press(Entry("chapterlist", chapter), "chapterlist entry " + std::to_string(chapter))) return false;
    const int number = progress - levels->beforelevel[static_cast<size_t>(chapter - 1)];
    return Press(Entry("levellist", number), "levellist entry " + std::to_string(number));
  }

  std::string PlayBattle() {
    if (MapRefused()) return {};
    Bot bot(Bot::Kind::Greedy, *scene_);
    EnemyAI* ai = SpData::GetInstance().GetEnemyAI();
    if (!ai) {
      Fail("the scene has no enemy AI");
      return {};
    }
    const uint64_t limit = static_cast<uint64_t>(options_.maxSeconds * 60) + kPatienceFrames;
    ClassItemGuideFollower guide(*scene_, *loop_);
    for (uint64_t frame = 0; frame < limit && ai->endWay() == 0; ++frame) {
      if (!guide.BeforeFrame(failure_)) return {};
      bot.BeforeFrame();
      Step();
    }
    if (ai->endWay() == 0) return "timeout";
    const bool won = ai->endWay() == 2;
    // The closing camera, then the quiz or the result panel's buttons.
    if (won)
      WaitUntilAnyShown({"questioninterface", "nextBtn", "endBtn"});
    else
      WaitUntilShown("rePlayBtn");
    return won ? "victory" : "defeat";
  }

  bool NextBattle(bool won) {
    if (!won) return Press("rePlayBtn");
    engine::GameObject* next = scene_->FindDeep("nextBtn");
    if (next && next->activeInHierarchy()) return Press(next, "nextBtn");
    // The last level of a block: back to the chapters, where the next block opens.
    return Press("endBtn") && ChooseProgressLevel(true);
  }

  void Keep(const BattleRecord& record) {
    const std::string path = options_.recordDir + "/battle-" + std::to_string(++records_) + ".xrp";
    if (const std::string why = WriteRecordFile(record, path); !why.empty()) Fail("cannot write " + path + ": " + why);
  }

  CampaignOptions options_;
  std::ostream& out_;
  GameProgress progress_;
  ProgressScope progressActive_{progress_};
  std::unique_ptr<engine::Scene> scene_;
  std::unique_ptr<engine::SceneActivation> active_;  // the menus are pressed between frames
  std::unique_ptr<engine::FrameLoop> loop_;
  std::unique_ptr<LiveBattleRecorder> recorder_;
  int records_ = 0;
  std::string failure_;
  int quizzes_ = 0;  // quizzes answered
  int gifts_ = 0;    // gifts taken
};

}  // namespace

std::string RunCampaign(const CampaignOptions& options, engine::KvStore* store, std::ostream& out) {
  engine::FakeServices services(options.dataDir, options.seed);
  if (store) {
    engine::Services withStore = engine::Services::Get();
    withStore.store = store;
    engine::Services::Install(withStore);
  }
  DeviceServices device;
  std::string why;
  {
    CampaignPlayer player(options, out);
    player.Play();
    why = player.failure();
  }
  return why;
}
