/*
 * Plays an endless run by pressing the game's own buttons through a ScreenPlayer. Play opens the
 * mode, plays the layers in order and settles the run if asked; a step that returns false ends it.
 * The reason stays in the ScreenPlayer and becomes the text RunEndless returns. Layer, energy and
 * study points are read from EndlessData, which the buttons and battles change along the way.
 */
#include "app/endless_run.h"

#include <string>

#include "app/bot.h"
#include "app/save_file.h"
#include "app/screen_player.h"
#include "app/short_decimal.h"
#include "data/endless_data.h"
#include "data/player_data.h"
#include "data/sp_data.h"
#include "engine/services.h"
#include "engine/ui.h"
#include "flow/game_mode.h"
#include "modes/endless_numbers.h"
#include "units/battle_rules.h"
#include "units/enemy_ai.h"

namespace {

class EndlessPlayer {
 public:
  EndlessPlayer(const EndlessOptions& options, std::ostream& out) : options_(options), out_(out) {}

  const std::string& failure() const { return screen_.failure(); }

  bool Play() {
    if (!screen_.PassStartScreen() || !screen_.Press("modebtn")) return false;
    GameMode* menu = SpData::GetInstance().gamemodesp;
    if (menu && !menu->endlessisopen)
      return screen_.Fail("endless mode is not open in this save (campaign progress " +
                          std::to_string(PlayerData::GetInstance().getLevelInfo()) + ", it opens at " +
                          std::to_string(GameMode::kEndlessOpensAt) + ")");
    if (!screen_.Press("endlessbtn")) return false;
    // A lost layer uses up a turn too: three turns with one defeat win at most two layers.
    for (int layer = 1; layer <= options_.layers; ++layer) {
      if (!PlayLayer()) return false;
      // Asked after each layer, so a run whose progress is not saved stops before the next one.
      const std::string unsaved = UnsavedProgress(*engine::Services::Get().store);
      if (!unsaved.empty()) return screen_.Fail(unsaved);
    }
    if (options_.settle && !Settle()) return false;
    EndlessData& run = EndlessData::GetInstance();
    out_ << "endless layer=" << run.GetEndlessmessage(1) << " best=" << run.GetEndlessmessage(3)
         << " energy=" << run.GetEndlessmessage(2) << " study_points=" << run.GetStudyPoint() << std::endl;
    return true;
  }

 private:
  // Troops, then speed, then troops ... while the energy pays a step.
  bool BuyUpgrades() {
    EndlessData& run = EndlessData::GetInstance();
    const char* buttons[] = {"soldbtn", "speedbtn"};
    // Energy and price are read again before each press, and the loop relies on the presses to
    // bring the energy below the price. Turns 0, 1 and 2 press soldbtn, speedbtn, soldbtn.
    for (int turn = 0; run.GetEndlessmessage(2) >= PurchasePrice(run.GetNowScienceLevel(4)); ++turn)
      if (!screen_.Press(buttons[turn % 2])) return false;
    return true;
  }

  // Buys upgrades, fights one battle and prints its line. False means the run must stop; a defeat
  // alone still returns true.
  bool PlayLayer() {
    screen_.WaitUntilShown("playbtn");
    if (screen_.MapRefused() || !BuyUpgrades()) return false;
    EndlessData& run = EndlessData::GetInstance();
    // Layer and map are read before the battle, so the printed line names the ones that were
    // played.
    const int layer = run.GetEndlessmessage(1);
    const int map = run.GetEndlessmessage(4);
    if (!screen_.Press("playbtn")) return false;
    // A bot name that is not known plays as greedy.
    Bot bot(Bot::Named(options_.bot).value_or(Bot::Kind::Greedy), screen_.scene());
    EnemyAI* ai = SpData::GetInstance().GetEnemyAI();
    if (!ai) return screen_.Fail("the scene has no enemy AI");
    // At 60 frames a second, 1200 seconds give 72000 frames.
    const uint64_t limit = static_cast<uint64_t>(options_.maxSeconds * 60);
    uint64_t battleFrames = 0;
    // A battle held paused still ends the layer: the frames count too.
    for (uint64_t frame = 0; ai->endWay() == 0 && battleFrames < limit && frame < limit + kPatienceFrames; ++frame) {
      bot.BeforeFrame();
      screen_.Step();
      // Only frames with the battle running count as battle time: 5400 of them are 90 seconds,
      // however long the pauses were.
      if (BattleRunning()) ++battleFrames;
    }
    // Still 0 here means that a frame limit ended the loop, which is reported as a timeout.
    const int way = ai->endWay();
    const char* result = way == 2 ? "victory" : way == 1 ? "defeat" : "timeout";
    // The closing camera, then the won layer's panel or the endless screen again.
    if (way == 2) screen_.WaitUntilShown("endBtn");
    if (way == 1) screen_.WaitUntilShown("startmessage");
    out_ << "layer " << layer << " map=" << map << " result=" << result
         << " battle_seconds=" << ShortDecimal(static_cast<double>(battleFrames) / 60) << " energy="
         << run.GetEndlessmessage(2) << " troops=" << run.GetEndlessmessage(5)
         << " speed=" << Hundredths(run.GetEndlessmessage(6)) << std::endl;
    if (way == 2) return screen_.Press("endBtn");
    // The wait above has already brought back the endless screen, where the next layer starts.
    if (way == 1) return true;
    // A layer that does not end is played again, as the settings' replay plays it.
    return screen_.Press("settingopen") && screen_.Press("RePlay") && CloseSettings();
  }

  // A close button that is absent or hidden counts as closed already, so it is not a failure.
  bool CloseSettings() {
    engine::GameObject* close = screen_.scene().FindDeep("CloseButton");
    return !close || !close->activeInHierarchy() || screen_.Press(close, "CloseButton");
  }

  bool Settle() {
    const int layer = EndlessData::GetInstance().GetEndlessmessage(1);
    if (!screen_.Press("settlebtn")) return false;
    // Taken before the confirming press, so that the line shows the gain: 40 points before and 65
    // after print 25.
    const int before = EndlessData::GetInstance().GetStudyPoint();
    if (!screen_.Press("surebtn")) return false;
    int pieces = 0;
    std::string named;
    for (const char* entry : {"equipinter0", "equipinter1"}) {
      engine::GameObject* shown = screen_.scene().FindDeep(entry);
      // Hidden entries are not counted. A shown one without a name text still counts as a piece
      // but adds no name.
      if (!shown || !shown->activeInHierarchy()) continue;
      ++pieces;
      const engine::GameObject* name = shown->Find("addequipnname");
      if (const auto* text = name ? name->GetComponent<engine::Text>() : nullptr) named += " piece=" + text->text;
    }
    out_ << "settlement layer=" << layer << " study_points=" << EndlessData::GetInstance().GetStudyPoint() - before
         << " pieces=" << pieces << named << std::endl;
    engine::GameObject* result = screen_.scene().FindDeep("endinterface");
    return screen_.Press(result ? result->Find("closebtn") : nullptr, "endinterface closebtn");
  }

  EndlessOptions options_;
  std::ostream& out_;
  ScreenPlayer screen_;
};

}  // namespace

std::string RunEndless(const EndlessOptions& options, engine::KvStore* store, std::ostream& out) {
  // Declared before the player, so the services are in place when it is built and outlast it.
  HeadlessServices services(options.dataDir, options.seed, store);
  // A run kept in memory is played by a player who has just opened the mode.
  if (!store) engine::Services::Get().store->Set("levelInfo", GameMode::kEndlessOpensAt);
  EndlessPlayer player(options, out);
  player.Play();
  return player.failure();
}
