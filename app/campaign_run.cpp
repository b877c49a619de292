#include "app/campaign_run.h"

#include <string>

#include "app/bot.h"
#include "app/save_file.h"
#include "app/screen_player.h"
#include "data/game_data.h"
#include "data/player_data.h"
#include "data/sp_data.h"
#include "engine/services.h"
#include "flow/choose_level.h"
#include "units/enemy_ai.h"

namespace {

class CampaignPlayer {
 public:
  CampaignPlayer(const CampaignOptions& options, std::ostream& out) : options_(options), out_(out) {}

  // Why the campaign had to stop; empty while it goes on.
  const std::string& failure() const { return screen_.failure(); }

  bool Play() {
    // The start screen: wait for the board behind it, play, read the first level's
    // explanation if it opens, then choose the level in the menus.
    if (!screen_.PassStartScreen()) return false;
    if (!Press("modebtn") || !Press("campaignbtn") || !ChooseProgressLevel(false)) return false;
    for (int battle = 1; battle <= options_.battles; ++battle) {
      const int level = GameData::GetInstance().nowlevel;
      const std::string result = PlayBattle();
      if (!failure().empty()) return false;
      out_ << "battle " << battle << " level=" << level << " result=" << result << std::endl;
      // Battles whose progress is lost are not worth playing on.
      const std::string unsaved = UnsavedProgress(*engine::Services::Get().store);
      if (!unsaved.empty()) return Fail(unsaved);
      if (result == "timeout") return Fail("battle " + std::to_string(battle) + " did not end");
      if (battle < options_.battles && !NextBattle(result == "victory")) return false;
    }
    PlayerData& player = PlayerData::GetInstance();
    out_ << "campaign levelInfo=" << player.getLevelInfo() << " coins=" << player.GetCoinGold() << std::endl;
    return true;
  }

 private:
  bool Fail(std::string why) { return screen_.Fail(std::move(why)); }
  void Step() { screen_.Step(); }
  bool MapRefused() { return screen_.MapRefused(); }
  void WaitUntilShown(const std::string& name) { screen_.WaitUntilShown(name); }
  bool Press(const std::string& name) { return screen_.Press(name); }
  bool Press(engine::GameObject* object, const std::string& what) { return screen_.Press(object, what); }

  engine::GameObject* Entry(const std::string& list, int number) {
    engine::GameObject* holder = screen_.scene().FindDeep(list);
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
    engine::GameObject* list = screen_.scene().FindDeep("chooselist");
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
    Bot bot(Bot::Kind::Greedy, screen_.scene());
    EnemyAI* ai = SpData::GetInstance().GetEnemyAI();
    if (!ai) {
      Fail("the scene has no enemy AI");
      return {};
    }
    const uint64_t limit = static_cast<uint64_t>(options_.maxSeconds * 60) + kPatienceFrames;
    for (uint64_t frame = 0; frame < limit && ai->endWay() == 0; ++frame) {
      bot.BeforeFrame();
      Step();
    }
    if (ai->endWay() == 0) return "timeout";
    const bool won = ai->endWay() == 2;
    // The closing camera, then the result panel's buttons.
    WaitUntilShown(won ? "endBtn" : "rePlayBtn");
    return won ? "victory" : "defeat";
  }

  bool NextBattle(bool won) {
    if (!won) return Press("rePlayBtn");
    engine::GameObject* next = screen_.scene().FindDeep("nextBtn");
    if (next && next->activeInHierarchy()) return Press(next, "nextBtn");
    // The last level of a block: back to the chapters, where the next block opens.
    return Press("endBtn") && ChooseProgressLevel(true);
  }

  CampaignOptions options_;
  std::ostream& out_;
  ScreenPlayer screen_;
};

}  // namespace

std::string RunCampaign(const CampaignOptions& options, engine::KvStore* store, std::ostream& out) {
  HeadlessServices services(options.dataDir, options.seed, store);
  std::string why;
  {
    CampaignPlayer player(options, out);
    player.Play();
    why = player.failure();
  }
  return why;
}
