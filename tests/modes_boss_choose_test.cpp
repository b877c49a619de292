// The boss screen through the real scene and the shipped data: opened from the mode menu,
// pressed as a player presses it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/boss_data.h"
#include "engine/ui.h"
#include "flow_fixture.h"
#include "meta/canvas_ui.h"
#include "modes/boss_choose.h"
#include "modes/boss_items.h"
#include "modes/boss_skill.h"
#include "shipped_data_copy.h"

namespace {

// Follows the boss screen from the mode menu to the end of a fight. The boss list leads to the
// line-up panel, where subjects fill the places; the JudgeNum button then spends an attempt and
// hands the line-up to the board. The store holds what outlasts a fight: the attempts left, the
// date of the last refill and the total damage of each boss. Tests set these values before
// OpenBossScreen when the opening itself should act on them, and afterwards when its daily refill
// would overwrite them. The date is fixed, so results do not depend on the day of the run.
constexpr engine::CalendarDate kToday{2026, 3, 5};

class BossGame : public FlowGame {
 public:
  explicit BossGame(std::string dataRoot = XUEBA_ASSETS_DATA_DIR) : FlowGame(std::move(dataRoot)) {
    services().date.date = kToday;
  }
  BossChoose& boss() { return *SpData::GetInstance().GetBossChoose(); }
  BossData& bossData() { return BossData::GetInstance(); }
  // From the start screen through the mode menu to the boss list.
  void OpenBossScreen() {
    StartUp();
    FinishBuild();
    Play();
    EXPECT_TRUE(Press("modebtn"));
    EXPECT_TRUE(Press("bossbtn"));
  }
  void OpenLineUp(int b) {
    OpenBossScreen();
    EXPECT_TRUE(Press(Entry("bosslist", b)));
  }
  // Starts the fight and runs frames until its board stands.
  void StartFight() {
    // JudgeNum is the start button. It needs an attempt left and a map that loads, so tests for
    // the other cases press it themselves and do not wait for a board.
    EXPECT_TRUE(Press(boss().levelinterface->Find("JudgeNum")));
    FinishBuild();
  }
  // An entry of one of the boss screen's lists, by its number.
  static engine::GameObject* EntryOf(engine::GameObject* list, int number) {
    // Entries being destroyed can still be among the children, so an old entry may share its
    // number with its replacement. Skipping them finds the live one.
    for (engine::GameObject* entry : list->children())
      if (!entry->destroying() && entry->name() == std::to_string(number)) return entry;
    return nullptr;
  }
  engine::GameObject* SubjectEntry(int subject) { return EntryOf(boss().sublist, subject); }
  static size_t Live(engine::GameObject* list) {
    size_t count = 0;
    for (engine::GameObject* entry : list->children()) count += entry->destroying() ? 0 : 1;
    return count;
  }
  std::string TextOf(engine::GameObject* object) { return object->GetComponent<engine::Text>()->text; }
  std::string PlaceName(int place) { return TextOf(Entry("getlist", place)->Find("Text")); }
  bool Marked(int subject) { return SubjectEntry(subject)->Find("ischoosed")->activeSelf(); }
  int Attempts(int b) { return bossData().GetReshBossNum(b); }
  engine::GameObject& BossFort() {
    for (engine::GameObject* fort : Find("Grounds")->children())
      if (!fort->destroying() && fort->name() == "Fort" && fort->tag() == "Enemy1") return *fort;
    // A reference cannot stand for "not found", so a missing fort ends the test with a message.
    throw std::runtime_error("no boss fort");
  }
};

TEST(BossChoose, TheFirstOpeningEverGivesEveryBossThreeAttempts) {
  BossGame g;
  g.OpenBossScreen();
  EXPECT_TRUE(g.boss().gameObject().activeInHierarchy());
  EXPECT_TRUE(g.boss().bossinterface->activeInHierarchy());
  EXPECT_FALSE(g.boss().levelinterface->activeSelf());
  for (int b = 1; b <= 5; ++b) EXPECT_EQ(g.Attempts(b), 3) << b;
  // The date is kept as one number, year, month and day in turn: 2026, 3 and 5 give 20260305.
  EXPECT_EQ(g.store().Get("ReshBossTime"), 20260305);
  EXPECT_EQ(g.LiveEntries("bosslist"), 2u);
  EXPECT_EQ(g.TextOf(g.Entry("bosslist", 1)->Find("Text")), "电子游戏");
  EXPECT_EQ(g.TextOf(g.Entry("bosslist", 2)->Find("Text")), "恋爱");
}

TEST(BossChoose, AttemptsComeBackOnEveryNewDateAndOnlyThen) {
  struct Case {
    int stored;
    engine::CalendarDate today;
    bool refilled;
  };
  // The whole date counts: 20260305 is refilled on 5 April although both days are the 5th. A bare
  // 5 never equals a full date, so it refills on the 5th as well.
  for (const Case& c : {Case{20260304, {2026, 3, 5}, true}, Case{20260131, {2026, 2, 1}, true},
                        Case{20261231, {2027, 1, 1}, true}, Case{20260305, {2026, 4, 5}, true},
                        Case{20260305, {2026, 3, 5}, false}, Case{5, {2026, 3, 5}, true},
                        Case{5, {2026, 4, 5}, true}}) {
    BossGame g;
    g.services().date.date = c.today;
    g.store().Set("ReshBossTime", c.stored);
    // Two different counts, so a kept value of 0 or 1 cannot be mistaken for a refill to 3.
    g.store().Set("ReshBossNum1", 0);
    g.store().Set("ReshBossNum2", 1);
    g.OpenBossScreen();
    EXPECT_EQ(g.Attempts(1), c.refilled ? 3 : 0) << c.stored << " " << c.today.Yyyymmdd();
    EXPECT_EQ(g.Attempts(2), c.refilled ? 3 : 1) << c.stored << " " << c.today.Yyyymmdd();
    EXPECT_EQ(g.store().Get("ReshBossTime"), c.today.Yyyymmdd());
  }
}

TEST(BossChoose, AnOlderSavesDayOfTheMonthRefillsOnceOnThatDay) {
  BossGame g;
  g.store().Set("ReshBossTime", 5);
  g.OpenLineUp(1);
  EXPECT_EQ(g.Attempts(1), 3);
  // The first opening has replaced the stored 5 with the full date, so the next one on the same
  // day must leave this 1 alone.
  g.bossData().SetReshBossNum(1, 1);
  EXPECT_TRUE(g.Press(g.boss().levelinterface->Find("Returnboss")));
  g.boss().StartBoss();  // opened again the same day
  EXPECT_EQ(g.Attempts(1), 1);
}

TEST(BossChoose, TheLineUpPanelShowsTheBossItsTotalAndItsAttempts) {
  BossGame g;
  g.store().Set("damagebossmaxhp2", 1234);
  g.OpenLineUp(2);
  EXPECT_FALSE(g.boss().bossinterface->activeSelf());
  EXPECT_EQ(g.TextOf(g.boss().bossname), "BOSS:恋爱");
  EXPECT_EQ(g.TextOf(g.boss().damagemessage), "当前BOSS累计伤害：1234");
  EXPECT_EQ(g.TextOf(g.boss().shownownum), "今日剩余次数：3");
  EXPECT_EQ(g.bossData().nowchosseboss, 2);
  // One number for each place, with 0 for an empty place that reads as the random choice. The
  // length depends on the boss: three places for boss 2, two for boss 1 and none for boss 3.
  EXPECT_EQ(g.boss().canchooselist, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(g.LiveEntries("getlist"), 3u);
  EXPECT_EQ(g.PlaceName(0), "随机");
  // Every subject of the display order but the random choice.
  EXPECT_EQ(g.Live(g.boss().sublist), 15u);
  EXPECT_EQ(g.SubjectEntry(0), nullptr);
  EXPECT_EQ(g.TextOf(g.SubjectEntry(8)->Find("Text2")), "音乐");
}

TEST(BossChoose, AFullLineUpHasItsLastMemberReplaced) {
  BossGame g;
  // These subjects are pressed below, and a locked one would have its cover in the way.
  for (int s : {2, 4, 8, 9}) PlayerData::GetInstance().SetSubjectUnlock(s, 1);
  g.OpenLineUp(2);
  EXPECT_TRUE(g.Press(g.SubjectEntry(2)));
  EXPECT_TRUE(g.Press(g.SubjectEntry(4)));
  ASSERT_EQ(g.boss().canchooselist, (std::vector<int>{2, 4, 0}));
  EXPECT_TRUE(g.Press(g.SubjectEntry(8)));
  EXPECT_EQ(g.boss().canchooselist, (std::vector<int>{2, 4, 8}));
  EXPECT_EQ(g.PlaceName(2), "音乐");
  EXPECT_TRUE(g.Marked(8));
  // The line-up is full with 2, 4 and 8, so 9 takes the last place and 8 loses its mark.
  EXPECT_TRUE(g.Press(g.SubjectEntry(9)));
  EXPECT_EQ(g.boss().canchooselist, (std::vector<int>{2, 4, 9}));
  EXPECT_EQ(g.PlaceName(2), "美术");
  EXPECT_FALSE(g.Marked(8));
  EXPECT_TRUE(g.Marked(9));
  // Pressing a member again neither removes nor moves it; it only brings up its skill text.
  EXPECT_TRUE(g.Press(g.SubjectEntry(2)));
  EXPECT_EQ(g.boss().canchooselist, (std::vector<int>{2, 4, 9}));
  EXPECT_TRUE(g.Marked(2));
  EXPECT_TRUE(g.Marked(9));
  EXPECT_EQ(g.TextOf(g.boss().subskilmessage), SkillData::GetInstance().GetSkillMessage(2, 0));
}

TEST(BossChoose, EmptyingAPlaceMovesTheLaterMembersForward) {
  BossGame g;
  for (int s : {2, 3, 4}) PlayerData::GetInstance().SetSubjectUnlock(s, 1);
  g.OpenLineUp(2);
  for (int s : {2, 4, 13}) g.boss().ChooseOne(s);
  ASSERT_EQ(g.boss().canchooselist, (std::vector<int>{2, 4, 13}));
  // The list keeps its length: 2 goes from the front, 4 and 13 move up and a 0 fills the end. The
  // members thus stay ahead of the empty places.
  EXPECT_TRUE(g.Press(g.Entry("getlist", 0)));
  EXPECT_EQ(g.boss().canchooselist, (std::vector<int>{4, 13, 0}));
  EXPECT_EQ(g.PlaceName(0), "化学");
  EXPECT_EQ(g.PlaceName(1), "医学");
  EXPECT_EQ(g.PlaceName(2), "随机");
  EXPECT_TRUE(g.Press(g.Entry("getlist", 2)));  // an empty place: nothing happens
  EXPECT_EQ(g.boss().canchooselist, (std::vector<int>{4, 13, 0}));
}

TEST(BossChoose, ABossWithoutPlacesOnlyShowsTheSubjectsSkill) {
  BossGame g;
  g.OpenBossScreen();
  // Called directly, because the boss list has entries for bosses 1 and 2 only.
  g.boss().ChooseBoss(3);
  EXPECT_TRUE(g.boss().canchooselist.empty());
  EXPECT_EQ(g.LiveEntries("getlist"), 0u);
  g.boss().ChooseOne(2);
  EXPECT_TRUE(g.boss().canchooselist.empty());
  EXPECT_EQ(g.TextOf(g.boss().subskilmessage), SkillData::GetInstance().GetSkillMessage(2, 0));
}

TEST(BossChoose, ALockedSubjectsCoverOpensItThroughTheRewardGate) {
  BossGame g;
  PlayerData::GetInstance().SetSubjectUnlock(8, 0);
  g.OpenLineUp(1);
  engine::GameObject* cover = g.SubjectEntry(8)->Find("Ad");
  ASSERT_TRUE(cover->activeSelf());
  // The subject's name still reads beside the cover.
  const engine::Rect name = g.SubjectEntry(8)->Find("Text2")->GetComponent<engine::RectTransform>()->ScreenRect();
  const engine::Rect covered = cover->GetComponent<engine::RectTransform>()->ScreenRect();
  EXPECT_LE(name.y + name.h / 2, covered.y) << "the name's middle lies above the cover";
  EXPECT_TRUE(g.Press(cover));
  EXPECT_EQ(PlayerData::GetInstance().GetSubjectUnlock(8), 1);
  EXPECT_FALSE(cover->activeSelf());
  // The press on the cover unlocks the subject but does not also choose it.
  EXPECT_TRUE(g.boss().canchooselist == (std::vector<int>{0, 0}));
}

TEST(BossChoose, TheBossSkillsPanelShowsTheWholeList) {
  BossGame g;
  g.OpenLineUp(1);
  EXPECT_TRUE(g.Press(g.boss().levelinterface->Find("ShowSkill")));
  EXPECT_TRUE(g.boss().skilldir->activeInHierarchy());
  EXPECT_EQ(g.TextOf(g.boss().bossskillmessage), BossData::GetBossSkill(1, 0));
  EXPECT_TRUE(g.Press(g.boss().skilldir->Find("CloseSkill")));
  EXPECT_FALSE(g.boss().skilldir->activeSelf());
}

TEST(BossChoose, StartingSpendsAnAttemptAndTheLineUpGoesToTheBoard) {
  BossGame g;
  for (int s : {2, 4}) PlayerData::GetInstance().SetSubjectUnlock(s, 1);
  g.OpenLineUp(1);
  EXPECT_TRUE(g.Press(g.SubjectEntry(4)));
  g.StartFight();
  EXPECT_EQ(g.Attempts(1), 2);
  EXPECT_EQ(g.data().nowlevel, 1);
  // The line-up goes over as chosen, with the unfilled second place still 0.
  EXPECT_EQ(g.bossData().nowchoosenum, (std::vector<int>{4, 0}));
  EXPECT_FALSE(g.boss().gameObject().activeSelf());
  EXPECT_TRUE(g.data().gameisstart);
  EXPECT_FALSE(g.data().isstop);
  EXPECT_EQ(g.BossFort().GetComponent<NumChange>()->GetNum(), 100000);
  EXPECT_NE(g.BossFort().GetComponent<BossSkill1>(), nullptr);
}

TEST(BossChoose, WithoutAttemptsTheStartButtonDoesNothing) {
  BossGame g;
  g.OpenLineUp(1);
  // Set after the opening, which would otherwise have refilled it to 3.
  g.bossData().SetReshBossNum(1, 0);
  const size_t forts = g.LiveEntries("Grounds");
  EXPECT_TRUE(g.Press(g.boss().levelinterface->Find("JudgeNum")));
  g.loop().RunSeconds(1);
  EXPECT_EQ(g.Attempts(1), 0);
  EXPECT_EQ(g.data().nowlevel, 1);
  // An unchanged number of forts, together with startup staying false, shows that the old board
  // was not touched.
  EXPECT_EQ(g.LiveEntries("Grounds"), forts);
  EXPECT_FALSE(g.map().startup);
  EXPECT_TRUE(g.boss().gameObject().activeInHierarchy());
}

TEST(BossChoose, AnExtraAttemptThroughTheRewardGate) {
  BossGame g;
  g.OpenLineUp(2);
  g.bossData().SetReshBossNum(2, 0);
  EXPECT_TRUE(g.Press(g.boss().levelinterface->Find("AdAddnum")));
  EXPECT_EQ(g.Attempts(2), 1);
  EXPECT_EQ(g.TextOf(g.boss().shownownum), "今日剩余次数：1");
}

TEST(BossChoose, TheDamageCarriesOverFromFightToFight) {
  BossGame g;
  g.store().Set("damagebossmaxhp1", 250000);
  g.OpenLineUp(1);
  g.StartFight();
  NumChange& boss = *g.BossFort().GetComponent<NumChange>();
  // Without earlier damage the fort of boss 1 starts at 100000; the stored 250000 brings its start
  // down to 50000.
  EXPECT_EQ(boss.GetNum(), 50000);
  // Stands in for the hits of a battle. The fight's damage is the drop from the starting number,
  // 50000 - 20000 = 30000, which raises the total from 250000 to 280000.
  boss.nums = 20000;
  g.EndBattle(false);
  g.loop().RunSeconds(1.5);
  EXPECT_EQ(g.bossData().nowleveldamage, 30000);
  EXPECT_EQ(g.store().Get("damagebossmaxhp1"), 280000);
  EXPECT_TRUE(g.Shown("damagedir"));
  EXPECT_EQ(g.TextOf(g.Find("bossdamagenum")), "30000");
  EXPECT_TRUE(g.Press(g.Find("damagedir")->Find("back")));
  EXPECT_TRUE(g.boss().gameObject().activeInHierarchy());
  EXPECT_EQ(g.TextOf(g.boss().damagemessage), "当前BOSS累计伤害：280000");
  // The start took one of the day's three attempts, and the panel shows the new count on return.
  EXPECT_EQ(g.TextOf(g.boss().shownownum), "今日剩余次数：2");
  EXPECT_TRUE(g.boss().levelinterface->activeSelf());
}

TEST(BossChoose, TheStageDisplayShowsStageZeroFromTheStartAndGoesAtTheEnd) {
  BossGame g;
  g.OpenLineUp(1);
  EXPECT_FALSE(g.Shown("bossmessage"));
  g.StartFight();
  EXPECT_TRUE(g.Shown("bossmessage"));
  EXPECT_EQ(g.TextOf(g.Find("bossmessage")), "当前BOSS：阶段0\n");
  g.EndBattle(false);
  EXPECT_FALSE(g.Shown("bossmessage"));
}

TEST(BossChoose, ReplayFromTheSettingsSpendsAnAttempt) {
  BossGame g;
  g.OpenLineUp(1);
  g.StartFight();
  ASSERT_EQ(g.Attempts(1), 2);
  // The start has used one of three attempts, so two replays bring the count to 0.
  for (int left : {1, 0}) {
    g.loop().RunSeconds(5);
    EXPECT_TRUE(g.Press("settingopen"));
    EXPECT_TRUE(g.Press("RePlay"));
    EXPECT_EQ(g.Attempts(1), left);
    EXPECT_TRUE(g.map().startup);  // a new board is being built
    g.FinishBuild();
    EXPECT_TRUE(g.data().gameisstart);
    EXPECT_FALSE(g.data().isstop);
  }
  // None left: the fight under the settings goes on as it was.
  g.loop().RunSeconds(5);
  const size_t forts = g.LiveEntries("Grounds");
  // Read again at the end: a value that has grown past this one, with as many forts as before,
  // shows that the same fight went on.
  const float running = g.BossFort().GetComponent<BossSkill1>()->addtime;
  EXPECT_TRUE(g.Press("settingopen"));
  EXPECT_TRUE(g.Press("RePlay"));
  EXPECT_EQ(g.Attempts(1), 0);
  EXPECT_FALSE(g.map().startup);
  EXPECT_FALSE(g.Shown("SettingUI"));
  EXPECT_FALSE(g.data().isstop);
  g.loop().RunSeconds(1);
  EXPECT_EQ(g.LiveEntries("Grounds"), forts);
  EXPECT_GT(g.BossFort().GetComponent<BossSkill1>()->addtime, running);
}

TEST(BossChoose, ReturningFromABossBattleOpensTheBossScreen) {
  BossGame g;
  g.OpenLineUp(2);
  g.StartFight();
  g.game().ReturnChoose();
  EXPECT_TRUE(g.boss().gameObject().activeInHierarchy());
  // The way back leads to the line-up panel, not to the boss list or the mode menu, and the board
  // is emptied.
  EXPECT_TRUE(g.boss().levelinterface->activeSelf());
  EXPECT_FALSE(g.Shown("gamemodeselect"));
  EXPECT_EQ(g.LiveEntries("Grounds"), 0u);
}

TEST(BossChoose, ARefusedBossMapGivesTheAttemptBack) {
  ShippedDataCopy data;
  // Replaces the map of boss 2 with one the game refuses. It is written before the game is made on
  // this folder.
  data.Write("bosslevel/map2.csv", "map,a,b\nrise,1,0,1\nlimit,30,20,30\nr0,2:01,3:12\nr1,0\n");
  BossGame g(data.path());
  g.OpenLineUp(2);
  EXPECT_TRUE(g.Press(g.boss().levelinterface->Find("JudgeNum")));
  g.loop().Step();
  EXPECT_TRUE(g.map().mapRefused());
  // The start takes the count from 3 to 2 and the refusal puts it back. The label has to follow,
  // and the player stays on the boss screen with a notice.
  EXPECT_EQ(g.Attempts(2), 3);
  EXPECT_EQ(g.TextOf(g.boss().shownownum), "今日剩余次数：3");
  EXPECT_FALSE(g.data().gameisstart);
  EXPECT_TRUE(g.boss().gameObject().activeInHierarchy());
  EXPECT_TRUE(g.Shown("notice"));
  EXPECT_FALSE(g.Shown("bossmessage"));
}

TEST(BossChoose, CloseGoesBackToTheModeMenu) {
  BossGame g;
  g.OpenBossScreen();
  EXPECT_TRUE(g.Press(g.boss().bossinterface->Find("CloseChoose")));
  EXPECT_FALSE(g.boss().gameObject().activeSelf());
  EXPECT_TRUE(g.Shown("gamemodeselect"));
  EXPECT_FALSE(SpData::GetInstance().GetCanvasUI()->gamemodeselectclosebtn->activeSelf());
}

}  // namespace
