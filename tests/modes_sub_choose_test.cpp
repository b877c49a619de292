// The exam screen: chapters of the exam subjects, their levels as the exam progress opens
// them, and the exam battle started with the chapter's subject.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/skill_data.h"
#include "engine/ui.h"
#include "flow/item_click.h"
#include "flow_fixture.h"
#include "modes/sub_choose.h"
#include "skills/subject_skill.h"

namespace {

std::string TextOf(engine::GameObject* object) {
  auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
  return text ? text->text : "<none>";
}

struct ExamScreen {
  // Starts the game and finishes the first build but does not open the exam screen, so a test can
  // still set subject progress before it calls Open. The data directory can be swapped for a
  // fixture.
  explicit ExamScreen(int campaignProgress = 20, std::string data = XUEBA_ASSETS_DATA_DIR) : g(std::move(data)) {
    g.store().Set("levelInfo", campaignProgress);
    g.StartUp();
    g.FinishBuild();
  }
  // From the start screen through the mode menu to the chapter list.
  void Open() {
    g.Play();
    EXPECT_TRUE(g.Press("modebtn"));
    EXPECT_TRUE(g.Press("subbtn"));
  }
  // Entries count from 1. The full path is needed to tell the chapter list from the level list, as
  // both belong to the same screen.
  engine::GameObject* Chapter(int n) { return g.Entry("subchooselist/chapterinterface/chapterlist", n); }
  engine::GameObject* Level(int n) { return g.Entry("subchooselist/levelinterface/levellist", n); }
  // The entry is dereferenced at once, so it must exist.
  bool Pressable(engine::GameObject* entry) { return entry->GetComponent<engine::Button>()->interactable; }
  SubChoose& exams() { return *g.Find("subchooselist")->GetComponent<SubChoose>(); }

  FlowGame g;
};

TEST(SubChoose, NewScreensLayTheirGridsOutFiveARow) {
  engine::Scene scene;
  // The component sits on a bare object in an empty scene, so the numbers checked are its own
  // defaults and not values from a laid-out screen.
  SubChoose& exams = scene.CreateObject("exams").AddComponent<SubChoose>();
  EXPECT_EQ(exams.rownum, 5);
  EXPECT_EQ(exams.startXcoor, -300);
  EXPECT_EQ(exams.startYcoor, 30);
  EXPECT_EQ(exams.intervalXcoor, 300);
  EXPECT_EQ(exams.intervalYcoor, 300);
  EXPECT_EQ(exams.rownum1, 5);
  EXPECT_EQ(exams.startXcoor1, -300);
  EXPECT_EQ(exams.startYcoor1, 30);
  EXPECT_EQ(exams.intervalXcoor1, 150);
  EXPECT_EQ(exams.intervalYcoor1, 200);
}

TEST(SubChoose, ChaptersAreTheFifteenExamSubjectsInDisplayOrder) {
  ExamScreen s;
  s.Open();
  ASSERT_TRUE(s.g.Shown("subchooselist"));
  EXPECT_TRUE(s.g.Shown("subchooselist/chapterinterface"));
  EXPECT_FALSE(s.g.Shown("subchooselist/levelinterface"));
  EXPECT_EQ(s.g.LiveEntries("subchooselist/chapterinterface/chapterlist"), 15u);
  const char* expected[] = {"音乐", "美术", "地质", "语文", "生物", "心理", "数学", "体育",
                            "医学", "历史", "逻辑", "化学", "舞蹈", "地理", "计算机"};
  // The names are gathered in a set so that the three subjects left out of the exams can be looked
  // up after the loop, wherever they might have appeared.
  std::set<std::string> names;
  for (int i = 1; i <= 15; ++i) {
    engine::GameObject* entry = s.Chapter(i);
    ASSERT_NE(entry, nullptr) << i;
    EXPECT_EQ(TextOf(entry->Find("Text")), expected[i - 1]) << i;
    names.insert(TextOf(entry->Find("Text")));
  }
  for (const char* never : {"随机", "物理", "天文"}) EXPECT_EQ(names.count(never), 0u) << never;
  // Item m of the grid: start + interval by column, down by row.
  SubChoose& exams = s.exams();
  // Chapter 5 has index 4. With five a row, 4 % 5 puts it in column 4 and the whole-number
  // division 4 / 5 in row 0, so y is still the start value.
  const engine::Vec3 fifth = s.Chapter(5)->localPosition();
  EXPECT_FLOAT_EQ(fifth.x, exams.startXcoor + exams.intervalXcoor * float(4 % exams.rownum));
  EXPECT_FLOAT_EQ(fifth.y, exams.startYcoor - exams.intervalYcoor * float(4 / exams.rownum));
}

TEST(SubChoose, AClosedChapterShowsItsCoverAndTheRewardOpensItsFirstLevel) {
  ExamScreen s;
  // Progress is stored by subject number, which is not the place in the list: chapters 1, 2 and 3
  // are subjects 8, 9 and 17. Mixing the two up would open the wrong cover.
  PlayerData::GetInstance().SetSubjectLevelNum(9, 3);   // 美术, chapter 2, is open
  PlayerData::GetInstance().SetSubjectLevelNum(17, 1);  // and 地质, chapter 3, just opened
  s.Open();
  engine::GameObject* music = s.Chapter(1);
  EXPECT_TRUE(music->Find("Ad")->activeSelf());
  EXPECT_EQ(TextOf(music->Find("Ad/Text")), "音乐解锁");
  EXPECT_FALSE(s.Chapter(2)->Find("Ad")->activeSelf());
  EXPECT_FALSE(s.Chapter(3)->Find("Ad")->activeSelf());

  // One press on the cover does two things: it stores progress 1 for subject 8 and goes straight
  // to the level list, with no second press on the chapter.
  ASSERT_TRUE(s.g.Press(music->Find("Ad")));
  EXPECT_EQ(PlayerData::GetInstance().GetSubjectLevelNum(8), 1);
  EXPECT_FALSE(music->Find("Ad")->activeSelf());
  // The chapter paid for opens: level 1 to play, 2 to 10 greyed.
  ASSERT_TRUE(s.g.Shown("subchooselist/levelinterface"));
  EXPECT_EQ(TextOf(s.g.Find("subchooselist/chaptername")), "音乐");
  EXPECT_EQ(TextOf(s.g.Find("subchooselist/chaptermessage1")), "本次会考科目：音乐");
  for (int n = 1; n <= 10; ++n) {
    EXPECT_EQ(s.Pressable(s.Level(n)), n == 1) << n;
    EXPECT_EQ(TextOf(s.Level(n)->Find("Text1")), std::to_string(n));
    EXPECT_EQ(TextOf(s.Level(n)->Find("Text2")), "第" + std::to_string(n) + "关");
  }
}

TEST(SubChoose, LevelsOpenAsFarAsTheExamProgress) {
  struct Case {
    int progress, open;
  };
  // Progress 12 lies beyond the list, which still has ten entries, so it opens the same ten levels
  // as progress 10.
  for (const Case& c : {Case{1, 1}, Case{4, 4}, Case{10, 10}, Case{12, 10}}) {
    ExamScreen s;
    PlayerData::GetInstance().SetSubjectLevelNum(17, c.progress);  // 地质, chapter 3
    s.Open();
    ASSERT_TRUE(s.g.Press(s.Chapter(3)));
    ASSERT_EQ(s.g.LiveEntries("subchooselist/levelinterface/levellist"), 10u);
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(s.Pressable(s.Level(n)), n <= c.open) << c.progress << " level " << n;
    // Back to the chapters, and the screen's close button to the mode menu.
    ASSERT_TRUE(s.g.Press("subchooselist/ReturnChapter"));
    EXPECT_TRUE(s.g.Shown("subchooselist/chapterinterface"));
  }
}

TEST(SubChoose, TheSkillTextFollowsTheSubjectsSkillLevel) {
  ExamScreen s;
  PlayerData::GetInstance().SetSubjectLevelNum(8, 1);
  s.Open();
  ASSERT_TRUE(s.g.Press(s.Chapter(1)));
  // The text is copied out, because the same label is filled anew when the chapter is opened
  // again.
  const std::string before = TextOf(s.g.Find("subchooselist/chaptermessage2"));
  EXPECT_EQ(before, "本次会考技能：" + SkillData::GetInstance().GetSkillMessage(8, 0));
  SkillData::GetInstance().SetSkillLevel(8, 3);
  // The chapter is left and entered again after the skill level changes, so that its text is built
  // from the new level.
  ASSERT_TRUE(s.g.Press("subchooselist/ReturnChapter"));
  ASSERT_TRUE(s.g.Press(s.Chapter(1)));
  const std::string after = TextOf(s.g.Find("subchooselist/chaptermessage2"));
  // Without this check the next one would also hold for a message that ignores the skill level.
  EXPECT_NE(after, before);
  EXPECT_EQ(after, "本次会考技能：" + SkillData::GetInstance().GetSkillMessage(8, 0));
}

TEST(SubChoose, ALevelStartsTheExamBattleOfItsSubjectAndAWinOpensTheNext) {
  // The exam fixture directory replaces the usual game data, so the battle is built from a map
  // made for the test.
  ExamScreen s(20, std::string(XUEBA_FIXTURES_DIR) + "/exam");
  // Progress 3 is the least that makes level 3 pressable, and the win below must raise it to
  // exactly 4.
  PlayerData::GetInstance().SetSubjectLevelNum(4, 3);  // 化学, chapter 12
  s.Open();
  ASSERT_TRUE(s.g.Press(s.Chapter(12)));
  ASSERT_TRUE(s.g.Press(s.Level(3)));
  EXPECT_EQ(s.g.data().mainsubnum, 4);
  EXPECT_EQ(s.g.data().nowlevel, 3);
  EXPECT_EQ(s.g.data().gamemode, 3);
  EXPECT_FALSE(s.g.Shown("subchooselist"));
  s.g.FinishBuild();
  EXPECT_EQ(s.g.map().lastMapError(), "");
  engine::GameObject* ours = nullptr;
  // Looks through the built board for a fort tagged as the player's. The pointer stays null if the
  // build produced none, and the assertion below then stops the test.
  for (engine::GameObject* fort : s.g.Find("Grounds")->children())
    if (fort->name() == "Fort" && fort->CompareTag("Our")) ours = fort;
  ASSERT_NE(ours, nullptr) << "sub4/map3.csv was not built";
  EXPECT_EQ(ours->GetComponent<NumChange>()->GetCityMessage()[0], "化学");
  ASSERT_NE(ours->GetComponent<SubjectSkill>(), nullptr);
  EXPECT_EQ(ours->GetComponent<SubjectSkill>()->subject(), 4);

  s.g.loop().RunSeconds(1);
  s.g.EndBattle(true);
  s.g.loop().RunSeconds(3);
  // The win moves two separate values: the stored progress of subject 4, and the current level
  // from which the next button goes on.
  EXPECT_EQ(PlayerData::GetInstance().GetSubjectLevelNum(4), 4);
  EXPECT_EQ(s.g.data().nowlevel, 4);
  EXPECT_TRUE(s.g.Shown("nextBtn"));
  // The end button goes back to the exam chapters, rebuilt.
  s.g.data().nowlevel = 10;
  s.g.game().initUI();
  s.g.game().showNextLevel();
  EXPECT_FALSE(s.g.Shown("nextBtn"));
  ASSERT_TRUE(s.g.Press("endBtn"));
  EXPECT_TRUE(s.g.Shown("subchooselist/chapterinterface"));
  // Still 15 and not 30: the list is built afresh, not added to the entries from the first visit.
  EXPECT_EQ(s.g.LiveEntries("subchooselist/chapterinterface/chapterlist"), 15u);
}

TEST(SubChoose, EntriesOfAnotherScreenAreNotItsOwn) {
  ExamScreen s;
  PlayerData::GetInstance().SetSubjectLevelNum(8, 1);
  s.Open();
  // A list entry three levels below some other screen, pressed.
  engine::GameObject& other = s.g.scene().CreateObject("otherscreen");
  // The strange entry copies the shape of a real one, with the name "1" and the same depth.
  // Chapter 1 is open, so if the exam screen heard this press, its level list would appear.
  engine::GameObject& entry = other.CreateChild("panel").CreateChild("list").CreateChild("1");
  auto& click = entry.AddComponent<ItemClick>();
  // Both signals an entry can send are tried, the plain choice and the unlock after a reward.
  click.CheckThis();
  click.AdUnlockMaxLevel();
  EXPECT_TRUE(s.g.Shown("subchooselist/chapterinterface"));
  EXPECT_FALSE(s.g.Shown("subchooselist/levelinterface"));
  // The exam screen's own entry is heard.
  ASSERT_TRUE(s.g.Press(s.Chapter(1)));
  EXPECT_TRUE(s.g.Shown("subchooselist/levelinterface"));
}

TEST(SubChoose, ClosingOpensTheModeMenuWithoutItsCloseButton) {
  ExamScreen s;
  s.Open();
  ASSERT_TRUE(s.g.Press("subchooselist/CloseChoose"));
  EXPECT_FALSE(s.g.Shown("subchooselist"));
  EXPECT_TRUE(s.g.Shown("gamemodeselect"));
  // Reached from the exam screen, the mode menu must appear with its close button hidden.
  EXPECT_FALSE(s.g.Shown("gamemodeselect/close"));
}

}  // namespace
