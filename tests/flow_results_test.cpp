// What the end of a battle and the level list tell the player: the victory's figures, a
// way back from a defeat, won and current levels, what opens a locked entry, and a
// restart that asks first.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/bot.h"
#include "data/difficulty_table.h"
#include "data/local_data.h"
#include "data/sp_data.h"
#include "engine/ui.h"
#include "flow/battle_stats.h"
#include "flow_fixture.h"
#include "shipped_data_copy.h"
#include "units/enemy_ai.h"

namespace {

// The object has to exist and carry a Text: both pointers are followed unchecked, so a wrong name
// crashes the test instead of failing an expectation.
std::string TextOf(engine::GameObject* object) { return object->GetComponent<engine::Text>()->text; }

// The progress has to be in the store before StartUp, and the start-up board is built to its end
// before Play and PickLevel move on to the wanted level. The two numbers are independent: progress
// 5 with level 2 replays a level already won.
void PlayLevel(FlowGame& g, int progress, int level) {
  g.store().Set("levelInfo", progress);
  g.StartUp();
  g.FinishBuild();
  g.Play();
  g.PickLevel(level);
}

// WCAG contrast of two opaque colours.
double Luminance(engine::Color c) {
  // Turns a gamma-coded channel, 0 to 1, into linear light, since the weights below hold for
  // linear values only. The three weights add up to 1, so white has luminance 1 and black 0.
  auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}
// The lighter colour goes on top, so the order of the arguments does not matter. White against
// black gives 1.05 / 0.05 = 21, equal colours give 1.
double Contrast(engine::Color a, engine::Color b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// Lays a translucent colour over one taken as opaque: the alpha of the lower colour is ignored and
// the result has alpha 1. A channel of 0 at alpha 0.5 over 1 becomes 0.5.
engine::Color Over(engine::Color top, engine::Color below) {
  auto mix = [&](float t, float b) { return t * top.a + b * (1 - top.a); };
  return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 1};
}
engine::Color ImageColor(engine::GameObject* object) { return object->GetComponent<engine::Image>()->color; }
engine::Color TextColor(engine::GameObject* object) { return object->GetComponent<engine::Text>()->color; }

}  // namespace

TEST(Results, TheVictoryPanelGivesTheRunningTimeAndThePlayersFigures) {
  FlowGame g;
  PlayLevel(g, 3, 2);
  g.loop().RunSeconds(10);
  ASSERT_TRUE(g.Press("settingopen"));
  g.loop().RunSeconds(30);  // paused time does not count
  ASSERT_TRUE(g.Press("CloseButton"));
  g.EndBattle(true);
  g.loop().RunSeconds(10);
  ASSERT_TRUE(g.Shown("battlestats"));
  // The loop has run 50 s by now: 10 in battle, 30 behind the settings and 10 after the end. Only
  // the first 10 may be in the tally; the tolerance is three frames of 1/60 s.
  EXPECT_NEAR(g.data().tally.seconds, 10, 0.05);
  EXPECT_EQ(TextOf(g.Find("battlestats")), BattleStatsText(g.data().tally));
}

TEST(Results, AVictoryPlayedByPointerCountsTheTroopsSentAndTheFortsTaken) {
  FlowGame g;
  g.store().Set("levelInfo", 2);
  g.StartUp();
  g.FinishBuild();
  g.Play();
  Bot player(Bot::Kind::Greedy, g.scene());
  // Gives the bot at most 180 s of game time at 60 frames a second, so a battle that never ends
  // fails the test instead of hanging it.
  for (int frame = 0; frame < 60 * 180 && !g.Shown("battlestats"); ++frame) {
    player.BeforeFrame();
    g.loop().Step();
  }
  // The loop also stops when its frames run out, so the outcome is settled before the figures are
  // looked at.
  ASSERT_EQ(SpData::GetInstance().GetEnemyAI()->endWay(), 2) << "a victory";
  EXPECT_GT(g.data().tally.sent, 0);
  EXPECT_GE(g.data().tally.taken, 1);
  EXPECT_GT(g.data().tally.seconds, 1);
  EXPECT_EQ(TextOf(g.Find("battlestats")), BattleStatsText(g.data().tally));
}

TEST(Results, ANewBoardStartsItsFiguresAfresh) {
  FlowGame g;
  PlayLevel(g, 3, 2);
  g.loop().RunSeconds(5);
  // A figure written by hand stands in for troops sent, so that anything carried over to the new
  // board would show.
  g.data().tally.sent = 9;
  ASSERT_TRUE(g.Press("reshbtn"));
  ASSERT_TRUE(g.Press("restartyes"));
  g.FinishBuild();
  EXPECT_EQ(g.data().tally.sent, 0);
  // The old board had run for 5 s. The bound is not exactly zero, which leaves room for a few
  // frames of the new battle.
  EXPECT_LT(g.data().tally.seconds, 0.1);
}

TEST(Results, TheDefeatPanelLeadsBackToTheLevelList) {
  FlowGame g;
  PlayLevel(g, 3, 2);
  g.EndBattle(false);
  g.loop().RunSeconds(10);
  ASSERT_TRUE(g.Shown("rePlayBtn"));
  ASSERT_TRUE(g.Press("levelbackBtn"));
  EXPECT_TRUE(g.Shown("chapterinterface"));
  EXPECT_FALSE(g.Shown("backgroundlose"));
  EXPECT_FALSE(g.Shown("levelbackBtn"));
}

TEST(Results, TheLevelGridMarksWonLevelsAndTheCurrentOne) {
  FlowGame g;
  PlayLevel(g, 5, 2);
  g.game().ReturnChoose();
  ASSERT_TRUE(g.Press(g.Entry("chapterlist", 1)));
  // With progress 5, levels 1 to 4 are won, 5 is the current one, 6 to 10 are open without a mark,
  // and 11 and 12 are locked. The level last played is 2, so the marks follow the progress and not
  // the board.
  for (int k = 1; k <= 12; ++k) {  // the first ten levels stand open from the start
    engine::GameObject* entry = g.Entry("levellist", k);
    EXPECT_EQ(entry->Find("Won")->activeSelf(), k < 5) << k;
    EXPECT_EQ(entry->Find("Now")->activeSelf(), k == 5) << k;
    EXPECT_EQ(entry->Find("Lock")->activeSelf(), k > 10) << k;
  }
}

// The bars shown on each entry are the level's marks in the shipped difficulty table.
TEST(Results, EachLevelEntryShowsItsDifficultyBars) {
  FlowGame g;
  PlayLevel(g, 5, 2);
  g.game().ReturnChoose();
  const DifficultyTable table = ReadDifficultyTable(
      LocalData::CutLines(LocalData::GetInstance().LoadFile(kDifficultyFile)));
  ASSERT_TRUE(table.faults.empty());
  ASSERT_TRUE(g.Press(g.Entry("chapterlist", 1)));
  for (int k = 1; k <= 30; ++k) {
    engine::GameObject* strip = g.Entry("levellist", k)->Find("Difficulty");
    ASSERT_TRUE(strip->activeSelf()) << k;
    int shown = 0;
    // Each active bar adds 1. The sum tells how many bars show, not which ones.
    for (int bar = 1; bar <= kMostMarks; ++bar) shown += strip->Find("Bar" + std::to_string(bar))->activeSelf();
    EXPECT_EQ(shown, table.marks.at(k)) << k;
  }
}

TEST(Results, WithoutADifficultyTableNoEntryShowsBars) {
  // Declared before the game, so the folder outlives the game that reads from it.
  ShippedDataCopy data;
  data.Remove("difficulty.csv");
  FlowGame g(data.path());
  PlayLevel(g, 5, 2);
  g.game().ReturnChoose();
  ASSERT_TRUE(g.Press(g.Entry("chapterlist", 1)));
  for (int k = 1; k <= 30; ++k) EXPECT_FALSE(g.Entry("levellist", k)->Find("Difficulty")->activeSelf()) << k;
}

TEST(Results, ALockedEntrySaysWhichVictoryOpensIt) {
  FlowGame g;
  PlayLevel(g, 5, 2);
  g.game().ReturnChoose();
  // The tap goes to the Lock child, not to the entry itself. Each note names the level just before
  // the locked part: 30 for the second chapter, 11 for level 12.
  ASSERT_TRUE(g.Press(g.Entry("chapterlist", 2)->Find("Lock")));
  EXPECT_TRUE(g.Shown("locknote"));
  EXPECT_EQ(TextOf(g.Find("locknote")), "通过第30关解锁");
  ASSERT_TRUE(g.Press(g.Entry("chapterlist", 1)));
  EXPECT_FALSE(g.Shown("locknote")) << "a new list starts without it";
  ASSERT_TRUE(g.Press(g.Entry("levellist", 12)->Find("Lock")));
  EXPECT_EQ(TextOf(g.Find("locknote")), "通过第11关解锁");
  EXPECT_TRUE(g.Shown("levelinterface")) << "a locked level starts nothing";
}

TEST(Results, LockNotesAndMarksReadAtFourAndAHalfToOne) {
  FlowGame g;
  PlayLevel(g, 5, 2);
  g.game().ReturnChoose();
  ASSERT_TRUE(g.Press(g.Entry("chapterlist", 1)));
  const engine::Color paper = ImageColor(g.Find("chooselist"));
  // Contrast takes no account of alpha, so the plate is first flattened: the list's paper over
  // white, then the plate over that.
  const engine::Color plate = Over(ImageColor(g.Find("lockplate")), Over(paper, {1, 1, 1, 1}));
  EXPECT_GE(Contrast(TextColor(g.Find("locknote")), plate), 4.5);
  for (const char* mark : {"Won", "Now"}) {
    engine::GameObject* badge = g.Entry("levellist", 1)->Find(mark);
    EXPECT_GE(Contrast(TextColor(badge->Find("Text")), ImageColor(badge)), 4.5) << mark;
  }
  // At progress 5 these modes need not be locked, so the progress is put back to 1 and judged
  // again before the lock captions are measured.
  g.store().Set("levelInfo", 1);
  g.menu().StartJudge();
  for (const char* mode : {"endlessbtn", "subbtn", "scufflebtn"}) {
    engine::GameObject* button = g.Find(mode);
    ASSERT_TRUE(button->Find("lock")->activeSelf()) << mode;
    EXPECT_GE(Contrast(TextColor(button->Find("lock")), ImageColor(button)), 4.5) << mode;
  }
}

TEST(Results, RestartAsksFirstAndKeepingOnLeavesTheBattleAsItWas) {
  FlowGame g;
  PlayLevel(g, 3, 2);
  g.loop().RunSeconds(3);
  ASSERT_TRUE(g.Press("reshbtn"));
  EXPECT_TRUE(g.Shown("restartask"));
  EXPECT_TRUE(g.data().isstop);
  EXPECT_FALSE(g.map().startup) << "nothing thrown away yet";
  ASSERT_TRUE(g.Press("restartno"));
  EXPECT_FALSE(g.map().startup);
  EXPECT_FALSE(g.data().isstop);
  // The first question was answered with no, and the battle went on. Asking again shows that the
  // question can come up more than once in a battle.
  ASSERT_TRUE(g.Press("reshbtn"));
  ASSERT_TRUE(g.Press("restartyes"));
  EXPECT_FALSE(g.Shown("restartask"));
  EXPECT_TRUE(g.map().startup) << "the level is built anew";
}
