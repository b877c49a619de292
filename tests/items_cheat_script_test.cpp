/*
 * Plays the two item buttons on small boards. A tap with stock takes one item at once and starts
 * an effect, and 0.3 s later the effect acts: item 1 turns a neutral fort into the player's, item
 * 2 adds 100 troops to an own fort. A tap without stock asks for a reward instead. The tests
 * compare stock, forts and troops before and after that delay, since the board can change or the
 * battle end in between. The map's forts neither hold nor grow troops by themselves, so
 * differences come from the items or from the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_events.h"
#include "services/ad_function_script.h"
#include "units/enemy_ai.h"
#include "items_fixture.h"

namespace {

constexpr const char* kStill = "items/still_forts.csv";  // two own, two neutral, one enemy fort; none holds or grows troops
constexpr int kEffectFrames = 18;                       // 0.3 s

// Items are numbered from 1 here and in the store, but the script's arrays start at 0, so item n
// is found at index n - 1.
std::string Button(int n) { return "cheatbtn" + std::to_string(n); }

}  // namespace

TEST(CheatScript, TheButtonsShowTheStockOrTheRewardMark) {
  ItemBoard b(kStill, {.stock1 = 3, .stock2 = 0});
  EXPECT_TRUE(b.Shown(Button(1)));
  EXPECT_TRUE(b.Shown(Button(2)));
  // Count and reward mark exclude each other: item 1 with a stock of 3 shows its number, item 2
  // with none shows the mark.
  EXPECT_EQ(b.TextOf(b.script().cheatnum[0]->Find("Text")), "3");
  EXPECT_TRUE(b.script().cheatnum[0]->activeSelf());
  EXPECT_FALSE(b.script().cheatad[0]->activeSelf());
  EXPECT_FALSE(b.script().cheatnum[1]->activeSelf());
  EXPECT_TRUE(b.script().cheatad[1]->activeSelf());
  for (engine::GameObject* lock : b.script().lockimag) EXPECT_TRUE(lock->activeSelf());
}

TEST(CheatScript, ItemOneTakesANeutralFortAfterItsEffectKeepingItsTroops) {
  ItemBoard b(kStill, {.stock1 = 2});
  std::vector<engine::GameObject*> neutral = b.board().Forts("Fort");
  ASSERT_EQ(neutral.size(), 2u);
  // Two different counts let the test match the captured fort with the troops it had, since either
  // of the two may be the one taken.
  Board::Troops(*neutral[0]).nums = 12;
  Board::Troops(*neutral[1]).nums = 5;
  std::vector<std::string> captured;
  engine::Subscription heard = b.board().scene().events().Subscribe<FortCaptured>(
      [&](FortCaptured& e) { captured.push_back(e.campBefore + ">" + e.campAfter); });
  ASSERT_TRUE(b.Press(Button(1)));
  // The item is paid for at the tap, 2 - 1 = 1, before the effect has done anything.
  EXPECT_EQ(b.Stock(1), 1);
  EXPECT_EQ(b.TextOf(b.script().cheatnum[0]->Find("Text")), "1");
  EXPECT_TRUE(b.script().isusing[0]);
  // Runs to frame 17 of 18, the last one in which the fort is still neutral; the single frame
  // further down makes the effect act.
  b.board().RunFrames(kEffectFrames - 1);
  EXPECT_EQ(b.board().Forts("Fort").size(), 2u) << "the fort waits for the effect";
  EXPECT_NE(b.script().gameObject().Find("cheat1"), nullptr) << "the effect shows meanwhile";
  b.board().RunFrames(1);
  EXPECT_EQ(b.script().gameObject().Find("cheat1"), nullptr) << "and goes as it acts";
  ASSERT_EQ(b.board().Forts("Fort").size(), 1u);
  // Either neutral fort is a valid choice, so the test finds out which one changed camp and
  // expects that fort's own count.
  const bool first = neutral[0]->CompareTag("Our");
  engine::GameObject* taken = first ? neutral[0] : neutral[1];
  EXPECT_EQ(taken->tag(), "Our");
  EXPECT_EQ(Board::Troops(*taken).GetNum(), first ? 12 : 5);
  EXPECT_EQ(b.board().Forts("Our").size(), 3u);
  // The board hears of it as of any capture: the fort takes the player's controller.
  EXPECT_EQ(captured, std::vector<std::string>{"Fort>Our"});
  EXPECT_FALSE(b.script().isusing[0]);
  EXPECT_EQ(b.Stock(1), 1);
}

TEST(CheatScript, ItemTwoGivesAnOwnFortAHundredTroops) {
  ItemBoard b(kStill, {.stock2 = 1});
  Board::Troops(b.board().Fort("Our", 0)).nums = 20;
  Board::Troops(b.board().Fort("Our", 1)).nums = 40;
  const int own = b.CampTroops("Our");
  ASSERT_TRUE(b.Press(Button(2)));
  EXPECT_EQ(b.Stock(2), 0);
  b.board().RunFrames(kEffectFrames - 1);
  EXPECT_EQ(b.CampTroops("Our"), own);
  b.board().RunFrames(1);
  EXPECT_EQ(b.CampTroops("Our"), own + 100);
  const int a = Board::Troops(b.board().Fort("Our", 0)).GetNum(), c = Board::Troops(b.board().Fort("Our", 1)).GetNum();
  // The whole hundred goes to one fort: 20 and 40 become 120 and 40 or 20 and 140, never a split
  // such as 70 and 90.
  EXPECT_TRUE((a == 120 && c == 40) || (a == 20 && c == 140)) << a << " " << c;
  EXPECT_FALSE(b.script().isusing[1]);
  // The use took the last one, so the button goes from its count back to the reward mark.
  EXPECT_FALSE(b.script().cheatnum[1]->activeSelf());
  EXPECT_TRUE(b.script().cheatad[1]->activeSelf());
}

TEST(CheatScript, AnEmptyStockAsksTheRewardGateAndTheGrantShowsTheCount) {
  struct Case { int n, scene; };
  // The second number is what the gate has to record as its last request: 13 for item 1, 14 for
  // item 2.
  for (auto c : {Case{1, 13}, {2, 14}}) {
    ItemBoard b(kStill);
    const std::vector<int> troops = {b.CampTroops("Our"), b.CampTroops("Fort")};
    ASSERT_TRUE(b.Press(Button(c.n)));
    EXPECT_EQ(AdFunctionScript::GetInstance().lastadtypenum, c.scene) << c.n;
    // The grant arrives within the tap, with no frame run in between. It only fills the stock;
    // using the item takes another tap.
    EXPECT_EQ(b.Stock(c.n), 1) << c.n;
    const size_t i = static_cast<size_t>(c.n - 1);
    EXPECT_TRUE(b.script().cheatnum[i]->activeSelf()) << c.n;
    EXPECT_FALSE(b.script().cheatad[i]->activeSelf()) << c.n;
    EXPECT_EQ(b.TextOf(b.script().cheatnum[i]->Find("Text")), "1") << c.n;
    // Nothing is used now.
    EXPECT_FALSE(b.script().isusing[i]) << c.n;
    b.board().RunSeconds(0.5);
    EXPECT_EQ((std::vector<int>{b.CampTroops("Our"), b.CampTroops("Fort")}), troops) << c.n;
  }
}

TEST(CheatScript, ItemOneWithoutANeutralFortUsesNothing) {
  ItemBoard b("items/no_neutral.csv", {.stock1 = 2});
  const std::vector<int> troops = b.AllTroops();
  ASSERT_TRUE(b.Press(Button(1)));
  EXPECT_FALSE(b.script().isusing[0]);
  // With no fort to act on, the tap ends before the stock is charged and before the item counts as
  // in use.
  EXPECT_EQ(b.Stock(1), 2);
  EXPECT_EQ(b.script().maxrow, 3);
  EXPECT_EQ(b.script().maxcol, 5);
  b.board().RunSeconds(0.5);
  EXPECT_EQ(b.AllTroops(), troops);
  EXPECT_EQ(b.board().Forts("Our").size(), 2u);
}

TEST(CheatScript, TwoTapsWithinTheEffectUseTheItemOnce) {
  ItemBoard b(kStill, {.stock2 = 5});
  const int own = b.CampTroops("Our");
  ASSERT_TRUE(b.Press(Button(2)));
  // Two frames before the effect acts, so the second tap falls while the item is in use. It must
  // cost nothing: 5 goes to 4, not 3, and the forts gain 100, not 200.
  b.board().RunFrames(kEffectFrames - 2);
  ASSERT_TRUE(b.Press(Button(2)));
  b.board().RunSeconds(1);
  EXPECT_EQ(b.Stock(2), 4);
  EXPECT_EQ(b.CampTroops("Our"), own + 100);
  // Once the effect is over the item can be used again.
  ASSERT_TRUE(b.Press(Button(2)));
  b.board().RunSeconds(0.5);
  EXPECT_EQ(b.Stock(2), 3);
  EXPECT_EQ(b.CampTroops("Our"), own + 200);
}

TEST(CheatScript, AUseWhilePausedOrAfterTheEndIsIgnored) {
  for (bool ended : {false, true}) {
    // Item 1 has stock and item 2 has none, so the pair covers both ways a tap can go: using the
    // item and asking for a reward.
    ItemBoard b(kStill, {.stock1 = 1, .stock2 = 0});
    if (ended)
      b.data().gameisstart = false;
    else
      b.data().isstop = true;
    // The ad script is one shared instance, so a number left by an earlier test is cleared before
    // it is compared.
    AdFunctionScript::GetInstance().lastadtypenum = 0;
    // Called directly, because the buttons are hidden while the battle is held or over.
    b.script().UseCheat1();
    b.script().UseCheat2();
    EXPECT_FALSE(b.script().isusing[0]) << ended;
    EXPECT_EQ(b.Stock(1), 1) << ended;
    EXPECT_EQ(b.Stock(2), 0) << ended;
    EXPECT_EQ(AdFunctionScript::GetInstance().lastadtypenum, 0) << "no reward is asked for";
    b.board().RunSeconds(0.5);
    EXPECT_EQ(b.board().Forts("Fort").size(), 2u) << ended;
  }
}

TEST(CheatScript, TheButtonsShowDuringBattlesOnlyAndStepAsideWhenTheBattleIsHeld) {
  ItemBoard b(kStill);
  EXPECT_TRUE(b.Shown(Button(1)));
  b.data().isstop = true;
  // The buttons follow the battle's state once a frame, so a change of the flags shows only after
  // a step.
  b.board().RunFrames(1);
  EXPECT_FALSE(b.Shown(Button(1)));
  b.data().isstop = false;
  b.board().RunFrames(1);
  EXPECT_TRUE(b.Shown(Button(2)));
  b.data().gameisstart = false;
  b.board().RunFrames(1);
  EXPECT_FALSE(b.Shown(Button(2)));
}

// The effect acts 0.3 s after the tap, on what is there by then.
TEST(CheatScript, AnEffectThatCannotActChangesNoFortAndGivesItsItemBack) {
  enum class Meanwhile { BoardCleared, PlayerTookTheFort, BattleEnded };
  struct Case { int n; Meanwhile meanwhile; const char* what; };
  // Each case taps an item with a stock of 1 and then takes away what the effect needs before its
  // 0.3 s are over. Item 2 has no case for the taken forts, since it acts on the player's own.
  for (auto c : {Case{1, Meanwhile::BoardCleared, "item 1, board cleared"},
                 {2, Meanwhile::BoardCleared, "item 2, board cleared"},
                 {1, Meanwhile::PlayerTookTheFort, "item 1, fort taken by the player"},
                 {1, Meanwhile::BattleEnded, "item 1, battle ended"},
                 {2, Meanwhile::BattleEnded, "item 2, battle ended"}}) {
    ItemBoard b(kStill, {.stock1 = 1, .stock2 = 1});
    int captures = 0;
    engine::Subscription counted = b.board().scene().events().Subscribe<FortCaptured>([&](FortCaptured&) { ++captures; });
    std::vector<engine::GameObject*> neutral = b.board().Forts("Fort");
    ASSERT_TRUE(b.Press(Button(c.n))) << c.what;
    ASSERT_EQ(b.Stock(c.n), 0) << c.what;
    EnemyAI& ai = *SpData::GetInstance().GetEnemyAI();
    switch (c.meanwhile) {
      case Meanwhile::BoardCleared:
        b.board().map().DelayInt();
        break;
      case Meanwhile::PlayerTookTheFort:
        // Both neutral forts change camp, with 7 troops more than they had, so item 1 has no
        // target left when it acts.
        for (engine::GameObject* fort : neutral) Board::Troops(*fort).CheatCome("Our", Board::Troops(*fort).GetNum() + 7);
        break;
      case Meanwhile::BattleEnded:
        // The map has a single enemy fort, so taking it wins the battle, which endWay 2 confirms.
        Board::Troops(b.board().Fort("Enemy1")).CheatCome("Our", Board::Troops(b.board().Fort("Enemy1")).GetNum() + 1);
        ASSERT_EQ(ai.endWay(), 2) << c.what;
        break;
    }
    // Everything is noted after the interruption, which makes captures of its own; from here on a
    // difference could only come from the late effect.
    const int capturesBefore = captures;
    const std::vector<int> troops = b.AllTroops();
    const std::vector<size_t> camps = {b.board().Forts("Our").size(), b.board().Forts("Fort").size()};
    const int endWay = ai.endWay();
    // One frame past the moment the effect acts, so it has had its turn and found nothing to do.
    b.board().RunFrames(kEffectFrames + 1);
    EXPECT_EQ(captures, capturesBefore) << c.what;
    // A cleared board is being built anew meanwhile: only the old one's forts can be compared.
    if (c.meanwhile != Meanwhile::BoardCleared) {
      EXPECT_EQ(b.AllTroops(), troops) << c.what;
      EXPECT_EQ((std::vector<size_t>{b.board().Forts("Our").size(), b.board().Forts("Fort").size()}), camps) << c.what;
    }
    EXPECT_EQ(ai.endWay(), endWay) << c.what;
    // The tap had taken the stock from 1 to 0, so 1 means exactly one item was returned.
    EXPECT_EQ(b.Stock(c.n), 1) << c.what << ": the item comes back";
    EXPECT_FALSE(b.script().isusing[static_cast<size_t>(c.n - 1)]) << c.what;
  }
}

// Item 2's picture outlasts its action by far: the troops come after 0.3 s, the copy stays for
// kEffect2Seconds. The checks lie about 0.1 s to either side of that end.
TEST(CheatScript, TheCopyOfItemTwosEffectGoesAfterTwoSeconds) {
  ItemBoard b(kStill, {.stock2 = 1});
  engine::GameObject& holder = b.script().gameObject();
  ASSERT_TRUE(b.Press(Button(2)));
  b.board().RunFrames(1);
  ASSERT_NE(holder.Find("cheat2"), nullptr);
  b.board().RunSeconds(CheatScript::kEffect2Seconds - 0.1);
  EXPECT_NE(holder.Find("cheat2"), nullptr);
  b.board().RunSeconds(0.2);
  EXPECT_EQ(holder.Find("cheat2"), nullptr);
}

TEST(CheatScript, CandidatesAreTheCampsMainFortsRowByRow) {
  ItemBoard b(kStill);
  const NodeManager& grid = NodeManager::GetInstance();
  // The last two arguments are the numbers of rows and columns to search, hence Y before X.
  // Equality with Forts checks the order as well as the members.
  const auto neutral = CheatScript::Candidates(grid, "Fort", grid.GetMaxY(), grid.GetMaxX());
  EXPECT_EQ(neutral, b.board().Forts("Fort"));
  EXPECT_EQ(CheatScript::Candidates(grid, "Our", grid.GetMaxY(), grid.GetMaxX()), b.board().Forts("Our"));
  // A camp without forts on the map gives an empty list.
  EXPECT_TRUE(CheatScript::Candidates(grid, "Enemy2", grid.GetMaxY(), grid.GetMaxX()).empty());
  EXPECT_EQ(CheatScript::Candidates(grid, "Fort", 1, grid.GetMaxX()).size(), 1u) << "only the first row";
}

TEST(CheatScript, StockPaidElsewhereShowsOnTheNextBoard) {
  ItemBoard b(kStill);
  ASSERT_FALSE(b.script().cheatnum[1]->activeSelf());
  // This changes the stored stock only; the count on the button is brought up to date when the
  // next board is built, from the reward mark to 15.
  CheatData::GetInstance().AddCheatNum(2, 15);  // a gift paid outside the battle
  b.board().map().DelayInt();
  b.board().FinishBuild();
  EXPECT_TRUE(b.script().cheatnum[1]->activeSelf());
  EXPECT_EQ(b.TextOf(b.script().cheatnum[1]->Find("Text")), "15");
}
