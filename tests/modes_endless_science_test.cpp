/*
 * Drives the endless mode's science screen through its buttons and checks the texts, the points,
 * the coins and the levels. OpenScience fills the store, reaches the screen from the endless panel
 * and leaves a running game in which the tests press entries and buttons. The data singletons hold
 * the results, so a test reads them after the press and compares them with what the screen shows.
 * Some tests also call LevelUp or write the input field directly, to show that the limits hold
 * without the button or the field's own filter.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "data/endless_data.h"
#include "engine/ui.h"
#include "endless_fixture.h"
#include "modes/endless_science.h"

namespace {

// The science screen opened from the endless screen, with the store as given.
void OpenScience(FlowGame& g, const StoredValues& stored) {
  StoredValues values = {{"endlesslevel", 2}, {"nowendlessmapnum", 12}};
  values.insert(values.end(), stored.begin(), stored.end());
  OpenEndless(g, values);
  // A failed ASSERT_TRUE returns from this helper alone, which is why it must be void; the calling
  // test still goes on.
  ASSERT_TRUE(g.Press("sciencebtn"));
  ASSERT_TRUE(g.Shown("sciencepanel"));
}

// Visibility is tested first, so a hidden button counts as not pressable and its component is not
// looked up.
bool Pressable(FlowGame& g, const std::string& name) {
  return g.Shown(name) && g.Find(name)->GetComponent<engine::Button>()->interactable;
}

int Points() { return EndlessData::GetInstance().GetStudyPoint(); }

}  // namespace

TEST(EndlessScience, OpeningListsTheItemsWithItemOneDescribedButNotOffered) {
  FlowGame g;
  OpenScience(g, {{"ScienceLevel3", 7}, {"StudyPoint", 40}});
  EXPECT_EQ(g.LiveEntries("sciencelist"), 4u);
  EXPECT_EQ(TextOf(g, "allpointinterface"), "40");
  EXPECT_EQ(g.Entry("sciencelist", 3)->Find("Text2")->GetComponent<engine::Text>()->text, "LV 7");
  EXPECT_EQ(g.Entry("sciencelist", 1)->Find("Text1")->GetComponent<engine::Text>()->text, "1");
  EXPECT_EQ(TextOf(g, "namemessage"), "科技1-过关资源奖励增加：");
  EXPECT_TRUE(g.Entry("sciencelist", 1)->Find("isselect")->activeSelf());
  EXPECT_FALSE(g.Shown("upbtn"));
  EXPECT_FALSE(g.Shown("upnuminterface"));
  EXPECT_FALSE(g.Shown("exchangeinter"));
}

TEST(EndlessScience, ChoosingAnItemShowsItsValuesAndPrice) {
  struct Case { int item, level; const char* now; const char* next; const char* price; bool upShown; };
  // The lower prices in these tests fit 5 times a running sum, so level 3 costs 5 * (1 + 2 + 3 +
  // 4) = 50. The two high ones fit 8 times it: at level 29 the sum is 465, and 8 * 465 = 3720.
  for (auto c : {Case{4, 0, "100%", "90.9%", "5", true}, {2, 50, "1000%", "--", "max", false},
                 {1, 3, "30%", "40%", "50", true}, {3, 29, "580%", "600%", "3720", true}}) {
    FlowGame g;
    // 10000 points cover the dearest case, 3720, so a hidden button can only come from the level
    // limit.
    OpenScience(g, {{"ScienceLevel" + std::to_string(c.item), c.level}, {"StudyPoint", 10000}});
    ASSERT_TRUE(g.Press(g.Entry("sciencelist", c.item)));
    EXPECT_EQ(TextOf(g, "nowlevel"), c.now) << c.item;
    EXPECT_EQ(TextOf(g, "nextlevel"), c.next) << c.item;
    EXPECT_EQ(TextOf(g, "upnuminterface"), c.price) << c.item;
    EXPECT_EQ(g.Shown("upbtn"), c.upShown) << c.item;
    EXPECT_EQ(TextOf(g, "namemessage"), EndlessData::GetScienceName(c.item));
    for (int m = 1; m <= 4; ++m)
      EXPECT_EQ(g.Entry("sciencelist", m)->Find("isselect")->activeSelf(), m == c.item) << m;
  }
}

TEST(EndlessScience, AnUpgradeIsBoughtOnlyWithTheWholePrice) {
  struct Case { int points; bool bought; };
  // Level 1 to 2 costs 15, so the two cases lie one point short of the price and exactly on it.
  for (auto c : {Case{14, false}, {15, true}}) {
    FlowGame g;
    OpenScience(g, {{"ScienceLevel2", 1}, {"StudyPoint", c.points}});
    ASSERT_TRUE(g.Press(g.Entry("sciencelist", 2)));
    EXPECT_EQ(Pressable(g, "upbtn"), c.bought) << c.points;
    // Called directly rather than through the button, so the refusal at 14 points has to come from
    // LevelUp itself.
    g.Find("sciencepanel")->GetComponent<EndlessScience>()->LevelUp();
    EXPECT_EQ(EndlessData::GetInstance().GetNowScienceLevel(2), c.bought ? 2 : 1) << c.points;
    EXPECT_EQ(Points(), c.bought ? 0 : 14);
    if (!c.bought) continue;
    EXPECT_EQ(TextOf(g, "allpointinterface"), "0");
    EXPECT_EQ(g.Entry("sciencelist", 2)->Find("Text2")->GetComponent<engine::Text>()->text, "LV 2");
    EXPECT_EQ(TextOf(g, "upnuminterface"), "30");
    EXPECT_FALSE(Pressable(g, "upbtn"));
  }
}

TEST(EndlessScience, TheLastLevelIsFiftyAndClosingRefreshesTheEndlessPanel) {
  FlowGame g;
  // 10200 is exactly the price of the fiftieth level, so the purchase leaves 0 points.
  OpenScience(g, {{"ScienceLevel4", 49}, {"StudyPoint", 10200}});
  ASSERT_TRUE(g.Press(g.Entry("sciencelist", 4)));
  ASSERT_TRUE(g.Press("upbtn"));
  EXPECT_EQ(EndlessData::GetInstance().GetNowScienceLevel(4), 50);
  EXPECT_EQ(TextOf(g, "upnuminterface"), "max");
  EXPECT_FALSE(g.Shown("upbtn"));
  // The button is hidden by now, so the method is called directly: the level must stay at 50 and
  // the points must not drop below 0.
  g.Find("sciencepanel")->GetComponent<EndlessScience>()->LevelUp();
  EXPECT_EQ(EndlessData::GetInstance().GetNowScienceLevel(4), 50);
  EXPECT_EQ(Points(), 0);
  ASSERT_TRUE(g.Press(g.Find("sciencepanel")->Find("closebtn")));
  EXPECT_FALSE(g.Shown("sciencepanel"));
  // At level 50 the purchase price is 100 / 6 cut to 16; seeing it here proves the panel was
  // refreshed on closing.
  EXPECT_EQ(TextOf(g, "soldcost1"), "16");
}

TEST(EndlessScience, CoinsExchangeAtAHundredAPoint) {
  struct Case { int coins; bool done; };
  // Three points cost 300 coins, so 250 is refused whole rather than exchanged for two points.
  for (auto c : {Case{250, false}, {300, true}}) {
    FlowGame g;
    OpenScience(g, {{"CoinGold", c.coins}, {"StudyPoint", 4}});
    ASSERT_TRUE(g.Press("exchangebtn"));
    EXPECT_EQ(TextOf(g, "moneytext"), std::to_string(c.coins));
    EXPECT_EQ(TextOf(g, "studytext"), "4");
    g.Find("changenum")->GetComponent<engine::InputField>()->SetText("3");
    ASSERT_TRUE(g.Press("exchangesure"));
    EXPECT_EQ(PlayerData::GetInstance().GetCoinGold(), c.done ? 0 : c.coins) << c.coins;
    EXPECT_EQ(Points(), c.done ? 7 : 4) << c.coins;
    EXPECT_EQ(TextOf(g, "studytext"), c.done ? "7" : "4");
    EXPECT_EQ(TextOf(g, "allpointinterface"), c.done ? "7" : "4");
    EXPECT_EQ(TextOf(g, "coinnum"), c.done ? "0" : std::to_string(c.coins)) << "the coin counter on screen";
  }
}

TEST(EndlessScience, AnAmountThatIsNoWholePositiveNumberWithinTheCoinsChangesNothing) {
  struct Case { const char* typed; int coins, points; bool throughField; };
  // The amounts probe the integer limits: 21474837 * 100 is 2147483700, just above INT_MAX, so a
  // 32-bit product would overflow. With INT_MAX - 1 points, adding 2 would overflow the total
  // although the coins suffice. "3x" and " 3" would pass a lenient parser as an affordable 3, so
  // the whole text has to be digits.
  for (auto c : {Case{"-5", 0, 0, false}, {"-5", 0, 0, true}, {"0", 1000, 0, true}, {"", 1000, 0, true},
                 {"21474837", INT_MAX, 0, true}, {"999999999", INT_MAX, 0, true}, {"11", 1000, 0, true},
                 {"1", 1000, INT_MAX, true}, {"2", 1000, INT_MAX - 1, true}, {"3x", 1000, 0, false},
                 {" 3", 1000, 0, false}}) {
    FlowGame g;
    OpenScience(g, {{"CoinGold", c.coins}, {"StudyPoint", c.points}});
    ASSERT_TRUE(g.Press("exchangebtn"));
    auto* field = g.Find("changenum")->GetComponent<engine::InputField>();
    // SetText applies the digit filter, which turns "-5" into "5"; writing the text member goes
    // round it, so the exchange has to judge the raw string.
    if (c.throughField)
      field->SetText(c.typed);
    else
      field->text = c.typed;  // whatever reaches the field
    // The snapshot is taken after the screen has opened, so just the effect of the press is
    // compared, over the whole store.
    const auto before = g.store().All();
    ASSERT_TRUE(g.Press("exchangesure"));
    EXPECT_EQ(g.store().All(), before) << "'" << c.typed << "' with " << c.coins << " coins";
  }
}

TEST(EndlessScience, TheAmountFieldTakesDigitsOnly) {
  FlowGame g;
  OpenScience(g, {});
  auto* field = g.Find("changenum")->GetComponent<engine::InputField>();
  field->SetText("-5");
  EXPECT_EQ(field->text, "5");
  field->SetText("12a3");
  EXPECT_EQ(field->text, "123");
}
