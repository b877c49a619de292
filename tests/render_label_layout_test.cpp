// Labels on the largest shipped board, laid out as the renderer draws them at the default
// window: none covers another, none is smaller than the smallest readable size, and the
// forecast beside a drag arrow covers none of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "engine/ui.h"
#include "engine/visual.h"
#include "render/label_layout.h"

namespace {

// Builds real boards, lays their labels out with the renderer's own layout functions and compares
// the resulting boxes without drawing a pixel. LayOutBoard turns a board into Laid records, Shown
// keeps those the renderer would draw, and ShownForecasts gives the same kind of record for the
// captions in the arrow list, so one overlap check serves all of them. The screen size is set
// before any layout, because the camera's projection decides where a box lies and how big it is.
// The last tests feed the layout functions small hand-made cases with known answers.
constexpr int kDefaultWidth = 540, kDefaultHeight = 960;

// The shipped campaign map with the most cells.
int LargestShippedLevel(std::string* text) {
  // Stays 0 when no map is found or none has a cell; SetUp turns that into a failure.
  int best = 0;
  size_t bestCells = 0;
  // Maps are numbered from 1 without gaps: the search ends at the first number that has no file.
  for (int level = 1; std::filesystem::exists(std::string(XUEBA_ASSETS_DATA_DIR) + "/maps/map" + std::to_string(level) + ".csv"); ++level) {
    std::ifstream in(std::string(XUEBA_ASSETS_DATA_DIR) + "/maps/map" + std::to_string(level) + ".csv");
    std::stringstream all;
    all << in.rdbuf();
    size_t cells = 0;
    std::string line;
    for (int row = 0; std::getline(all, line); ++row) {
      std::stringstream fields(line);
      std::string field;
      // Rows 0 to 2 are skipped, and the loop's first getline drops each row's first column. A row
      // "7,0,3,1" therefore adds 2: the 7 is dropped and the 0 is an empty cell.
      if (row >= 3)
        for (std::getline(fields, field, ','); std::getline(fields, field, ',');) cells += field != "0";
    }
    // Strictly greater, so of two maps with equally many cells the lower level wins. The text is
    // replaced together with the level, which keeps the two in step.
    if (cells > bestCells) {
      bestCells = cells;
      best = level;
      *text = all.str();
    }
  }
  return best;
}

// A label with its box. The description serves the failure messages, and one test also searches it
// for the part's name, so that name has to stay in it.
struct Laid {
  std::string what;
  render::LaidOutLabel label;
  bool yields = false;
};

std::vector<Laid> LayOutBoard(Board& board, float textScale) {
  const engine::Camera& camera = *board.scene().mainCamera();
  const render::Projection projection(camera);
  std::vector<Laid> laid;
  for (engine::GameObject* fort : board.grounds().children())
    for (const char* part : {"NumText", "NameText", "SkillText"}) {
      // A fort may lack any of the three parts, and a part may have no text; both are passed over,
      // as an empty label covers nothing.
      engine::GameObject* object = fort->Find(part);
      auto* label = object ? object->GetComponent<engine::Label>() : nullptr;
      if (!label || label->text.empty()) continue;
      // The label's size is local to its object; times the object's world scale it is the world
      // size that the layout expects.
      laid.push_back({fort->name() + "/" + part + " '" + label->text + "'",
                      render::LayOutLabel(label->text, label->size * object->lossyScale().y,
                                          projection.Project(object->position()), projection.PixelsPerUnit(), textScale),
                      label->yields});
    }
  return laid;
}

// The labels the renderer draws of those laid out.
std::vector<Laid> Shown(const std::vector<Laid>& laid) {
  // Three lists with one index: entry i of the boxes, the yield flags and the answers belongs to
  // laid[i]. The order matters too, since a yielding label gives way to one chosen earlier.
  std::vector<render::LaidOutLabel> boxes;
  std::vector<bool> yields, shown;
  for (const Laid& l : laid) {
    boxes.push_back(l.label);
    yields.push_back(l.yields);
  }
  render::ChooseShownLabels(boxes, yields, shown);
  std::vector<Laid> out;
  for (size_t i = 0; i < laid.size(); ++i)
    if (shown[i]) out.push_back(laid[i]);
  return out;
}

// The largest board in the campaign and in a mode where every main fort carries its
// subject's skill and shows its skill label.
class LargestBoard : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    std::string text;
    level = LargestShippedLevel(&text);
    // A fatal failure here keeps the test body from running, so no test uses a null board.
    ASSERT_GT(level, 0);
    // Built as the first level, which a fresh player may open.
    board = std::make_unique<Board>(Board::Prepare(text, {.mode = GetParam()}));
    // Set between Prepare and FinishBuild, so that the build ends with the tested window size
    // already in place.
    board->scene().SetScreen({kDefaultWidth, kDefaultHeight});
    board->FinishBuild();
  }
  int level = 0;
  std::unique_ptr<Board> board;
};

TEST_P(LargestBoard, NoLabelCoversAnotherAndNoneIsSmallerThanTwelvePixels) {
  const std::vector<Laid> laid = Shown(LayOutBoard(*board, 1));
  // Guards the pair check below, which would pass without comparing anything on a board with no
  // labels.
  ASSERT_GT(laid.size(), 100u) << "level " << level;
  int longNames = 0;
  for (size_t i = 0; i < laid.size(); ++i) {
    EXPECT_GE(laid[i].label.pixelSize, render::kSmallestTextPixels) << laid[i].what;
    longNames += laid[i].label.lines.size() > 1;
    // Starting at i + 1 compares each pair once and no label with itself: 101 labels make 5050
    // pairs.
    for (size_t j = i + 1; j < laid.size(); ++j)
      EXPECT_FALSE(laid[i].label.box.Overlaps(laid[j].label.box)) << laid[i].what << " and " << laid[j].what;
  }
  EXPECT_GT(longNames, 0) << "the board has names that fold onto two lines";
}

// The forecasts shown now, as the interface draws them: the caption centred in its rect.
std::vector<Laid> ShownForecasts(Board& board) {
  std::vector<Laid> laid;
  const float scale = board.scene().ui().ScaleFactor();
  for (engine::GameObject* label : board.scene().Find("Canvas")->FindDeep("arrowlist")->children()) {
    const auto* text = label->GetComponent<engine::Text>();
    // Other children of the arrow list, and forecasts hidden at the moment, are left out.
    if (!text || label->name() != "Forecast" || !label->activeInHierarchy()) continue;
    const engine::Rect rect = label->GetComponent<engine::RectTransform>()->ScreenRect();
    const float x = rect.x + rect.w / 2, y = rect.y + rect.h / 2;
    // Font sizes are in canvas units; the scale makes them pixels, rounded to a whole number: 30
    // at a scale of 0.75 is 22.5 and becomes 23.
    const int pixels = int(std::lround(float(text->fontSize) * scale));
    const float half = render::TextWidth(text->text, float(pixels)) / 2;
    render::LaidOutLabel box;
    box.pixelSize = pixels;
    // The box follows the measured text and not the rect, which may be wider. With its middle at y
    // 100, a 24 pixel caption reaches from 88 to 112.
    box.box = {x - half, y - pixels / 2.0f, x + half, y + pixels / 2.0f};
    laid.push_back({"forecast '" + text->text + "'", box, false});
  }
  return laid;
}

TEST_P(LargestBoard, AForecastCoversNoLabelInNormalOrLargeText) {
  engine::GameObject& source = board->Fort("Our");
  std::vector<engine::GameObject*> targets;
  for (engine::GameObject* object : board->grounds().children())
    if (object != &source && object->name().find("Fort") != std::string::npos) targets.push_back(object);
  int checked = 0;
  for (bool large : {false, true}) {
    board->scene().textSize().large = large;
    // Laid out after the text size is switched, because the scale is read from that setting, and
    // once per size, as the same labels serve for every target.
    const std::vector<Laid> labels = Shown(LayOutBoard(*board, board->scene().textSize().scale()));
    board->Pointer(true, board->Screen(source), 2);
    for (size_t i = 0; i < targets.size(); ++i) {
      board->Pointer(true, board->Screen(*targets[i]), 2);
      for (const Laid& forecast : ShownForecasts(*board)) {
        ++checked;
        for (const Laid& label : labels)
          EXPECT_FALSE(forecast.label.box.Overlaps(label.label.box))
              << forecast.what << " aimed at " << targets[i]->name() << " covers " << label.what << (large ? " (large)" : "");
      }
    }
    board->Pointer(true, board->Screen(source), 2);  // back on the source: no order is given
  }
  EXPECT_GE(checked, int(targets.size())) << "every fort aimed at, in both sizes";
}

// The value reaches Prepare as the mode, and each test of the fixture runs once for each of the
// two.
INSTANTIATE_TEST_SUITE_P(CampaignAndSkilledForts, LargestBoard, ::testing::Values(1, 5));

TEST(LabelLayout, AYieldingLabelShowsOnlyWhereItCoversNoOther) {
  // A 10 by 10 box at the given left edge: lefts 0 and 5 overlap by half, 0 and 20 leave a gap of
  // 10.
  auto at = [](float left) {
    render::LaidOutLabel laid;
    laid.box = {left, 0, left + 10, 10};
    return laid;
  };
  struct Case {
    std::vector<float> lefts;
    std::vector<bool> yields, shown;
  };
  for (const Case& c : {Case{{0, 5}, {false, true}, {true, false}},         // over a count: hidden
                        Case{{0, 20}, {false, true}, {true, true}},         // room of its own: shown
                        Case{{0, 5}, {true, false}, {false, true}},         // the other comes later
                        Case{{0, 5, 30}, {true, true, true}, {true, false, true}},  // first come, first drawn
                        Case{{0, 5}, {false, false}, {true, true}}}) {      // others are always drawn
    std::vector<render::LaidOutLabel> laid;
    for (float left : c.lefts) laid.push_back(at(left));
    std::vector<bool> shown;
    render::ChooseShownLabels(laid, c.yields, shown);
    EXPECT_EQ(shown, c.shown);
  }
}

TEST(LabelLayout, ASkillLabelWithRoomAroundItShows) {
  Board board = Board::FromFixture("two_forts.csv", {.mode = 5});
  board.scene().SetScreen({kDefaultWidth, kDefaultHeight});
  int skillLabels = 0;
  // Shown returns copies, so the temporary list handed to it may be gone before the loop starts.
  for (const Laid& l : Shown(LayOutBoard(board, 1))) skillLabels += l.what.find("SkillText") != std::string::npos;
  EXPECT_GT(skillLabels, 0);
}

TEST(LabelLayout, LongTextFoldsOntoTwoLinesAndSmallTextGrowsToTheSmallestSize) {
  struct Case {
    const char* text;
    float worldSize, pixelsPerUnit;
    std::vector<std::string> lines;
    int pixelSize;
  };
  // The pixel size is world size times pixels per unit, rounded and then raised to at least 12:
  // 0.3 * 48 = 14.4 gives 14, while 0.16 * 48 = 7.68 gives 12. Five characters fold as three and
  // two, four as two and two.
  for (const Case& c : {Case{"集合", 0.3f, 48, {"集合"}, 14}, Case{"法国大革命", 0.16f, 48, {"法国大", "革命"}, 12},
                        Case{"条件语句", 0.2f, 48, {"条件", "语句"}, 12}, Case{"123", 0.3f, 20, {"123"}, 12},
                        Case{"音乐", 0.3f, 100, {"音乐"}, 30}}) {
    const render::LaidOutLabel laid = render::LayOutLabel(c.text, c.worldSize, {100, 100, 0}, c.pixelsPerUnit);
    EXPECT_EQ(laid.lines, c.lines) << c.text;
    EXPECT_EQ(laid.pixelSize, c.pixelSize) << c.text;
    // The box is as high as its lines together: two lines of 12 pixels make 24.
    EXPECT_FLOAT_EQ(laid.box.bottom - laid.box.top, float(c.pixelSize * c.lines.size())) << c.text;
  }
}

TEST(LabelLayout, LargeTextScalesEveryLabel) {
  const render::LaidOutLabel normal = render::LayOutLabel("集合", 0.3f, {0, 0, 0}, 48, 1);
  const render::LaidOutLabel large = render::LayOutLabel("集合", 0.3f, {0, 0, 0}, 48, 1.25f);
  // 0.3 * 48 * 1.25 = 18.
  EXPECT_EQ(large.pixelSize, 18);
  EXPECT_GT(large.box.right - large.box.left, normal.box.right - normal.box.left);
}

TEST(LabelLayout, LargeTextGrowsANameOnlyAsFarAsItsCell) {
  struct Case {
    const char* text;
    float worldSize, pixelsPerUnit;
  };
  for (const Case& c : {Case{"反证法", 0.267f, 85}, Case{"法国大革命", 0.16f, 48}, Case{"勾股定理", 0.2f, 72}}) {
    const render::LaidOutLabel normal = render::LayOutLabel(c.text, c.worldSize, {0, 0, 0}, c.pixelsPerUnit, 1);
    const render::LaidOutLabel large = render::LayOutLabel(c.text, c.worldSize, {0, 0, 0}, c.pixelsPerUnit, 1.25f);
    EXPECT_EQ(large.lines, normal.lines) << c.text;
    EXPECT_GE(large.pixelSize, normal.pixelSize) << c.text;
    // The wrap width is in world units, hence the factor; one pixel over it is tolerated. A name
    // that already fills its cell may keep its normal size, so the check above allows equality.
    EXPECT_LE(large.box.right - large.box.left, render::kLabelWrapWidth * c.pixelsPerUnit + 1) << c.text;
  }
}

}  // namespace
