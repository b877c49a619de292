// The main canvas's rewards: the quiz panels, the level gift's icon and panel, and the
// tutorial's hand with its guide on the board's root.
#include <string>

#include "engine/scene.h"
#include "engine/ui.h"
#include "meta/canvas_ui.h"
#include "meta/guide.h"
#include "meta/level_gift.h"
#include "scene/menus.h"
#include "scene/ui_build.h"
#include "data/sp_data.h"

namespace {

constexpr engine::Color kGold{0.96f, 0.78f, 0.2f, 1};
// Landing points for the gift's coins: two rows of three, as the index arithmetic in
// BuildLevelGift lays them out.
constexpr int kEffectCopies = 6;

// A panel that shows a picture and lets presses through to what lies under it. The image settings
// rely on MakePanel having put an Image on the object.
engine::GameObject& MakePicture(engine::GameObject& parent, std::string name, const char* picture, engine::Vec2 offset,
                                engine::Vec2 size, engine::Color color, bool shown) {
  engine::GameObject& object = MakePanel(parent, std::move(name), offset, size, color, shown);
  auto& image = *object.GetComponent<engine::Image>();
  image.picture = picture;
  image.raycastTarget = false;
  return object;
}

void BuildQuestionPanel(engine::GameObject& canvas, CanvasUI& canvasui) {
  engine::GameObject& panel = MakePanel(canvas, "questioninterface", {0, 0}, {960, 1300}, menu_colors::kPaper, false);
  MakeText(panel, "title", "答题赢金币", {0, -560}, {800, 100}, 60, menu_colors::kChalk);
  MakeText(panel, "Text", "", {0, -360}, {860, 300}, 52);
  // Answers count from 1, the chooseitem slots from 0. For i = 2 the button is "choose3" at y -110
  // + 340 = 230, kept in slot 2, and it calls AnswerQuestion(3). The number is captured by value
  // because the loop variable is gone by the time of a press.
  for (int i = 0; i < 4; ++i) {
    const int answer = i + 1;
    canvasui.chooseitem[static_cast<size_t>(i)] =
        &MakeButton(panel, "choose" + std::to_string(answer), "", {0, -110.0f + 170.0f * static_cast<float>(i)},
                    {820, 140}, [&canvasui, answer] { canvasui.AnswerQuestion(answer); });
  }
  canvasui.questioninterface = &panel;
}

void BuildResultPanel(engine::GameObject& canvas, CanvasUI& canvasui) {
  engine::GameObject& panel = MakePanel(canvas, "adinterface", {0, 0}, {900, 1050}, menu_colors::kPaper, false);
  canvasui.isrighttext = &MakeText(panel, "isrighttext", "", {0, -380}, {800, 120}, 80, menu_colors::kChalk);
  MakeText(panel, "Text", "", {0, -200}, {820, 200}, 48);
  canvasui.goldicon = &MakePicture(panel, "goldicon", "Texture/UI/coin", {-90, 10}, {110, 110}, kGold, true);
  canvasui.goldnum = &MakeText(panel, "goldnum", "x100", {70, 10}, {220, 110}, 64);
  // The argument tells the two ways out apart: 1 from the video button, 0 from the plain one,
  // which starts hidden.
  canvasui.yesshowadbtn =
      &MakeButton(panel, "yesshowadbtn", "看视频三倍领取", {0, 220}, {560, 140}, [&canvasui] { canvasui.CloseAdinterface(1); });
  canvasui.noshowadbtn = &MakeButton(panel, "noshowadbtn", "直接领取", {0, 400}, {400, 120},
                                     [&canvasui] { canvasui.CloseAdinterface(0); }, false);
  canvasui.adinterface = &panel;
}

void BuildLevelGift(engine::GameObject& canvas, CanvasUI& canvasui) {
  // The holder stays active, so the icon, the panel and the effect can each be hidden without
  // switching off the LevelGift component.
  engine::GameObject& holder = MakeGroup(canvas, "LevelGift", true);
  auto& gift = holder.AddComponent<LevelGift>();
  gift.icon = &MakeButton(holder, "gifticon", "礼包", {-420, -760}, {180, 100}, [&gift] { gift.ShowMessage(1); }, false);
  engine::GameObject& panel = MakePanel(holder, "giftmeassge", {0, 0}, {900, 1150}, menu_colors::kPaper, false);
  gift.giftmeassge = &panel;
  MakeText(panel, "title", "升级礼包", {0, -470}, {800, 110}, 72, menu_colors::kChalk);
  gift.giftbg = &MakePicture(panel, "giftbg", "Texture/UI/gift/gift1", {0, -150}, {440, 440}, {1, 1, 1, 1}, true);
  MakeText(panel, "Text", "", {0, 170}, {820, 180}, 44);
  MakeButton(panel, "takegift", "看视频领取", {0, 340}, {520, 140}, [&gift] { gift.ADGetGift(); });
  MakeButton(panel, "closegift", "关闭", {0, 490}, {320, 110}, [&gift] { gift.Close(); });
  gift.effect = &MakePicture(holder, "effect", "Texture/UI/effect", {0, 0}, {90, 90}, kGold, false);
  gift.effectstart = gift.giftbg;
  // The coins land in a small spread around the coin total.
  const engine::Vec2 total = canvasui.allgold ? canvasui.allgold->GetComponent<engine::RectTransform>()->anchoredPosition
                                              : engine::Vec2{330, -880};
  // The remainder picks the column and the quotient the row, so i / 3 must stay integer division.
  // i = 0 gives the shift (-40, -20), i = 5 gives (40, 20); around the fallback total (330, -880)
  // the last point is (370, -860).
  for (int i = 0; i < kEffectCopies; ++i) {
    const float dx = static_cast<float>((i % 3) - 1) * 40.0f, dy = static_cast<float>(i / 3) * 40.0f - 20.0f;
    // The points are hidden and fully transparent: they serve as positions.
    gift.effectend.push_back(
        &MakePanel(holder, "effectend" + std::to_string(i + 1), {total.x + dx, total.y + dy}, {10, 10}, {0, 0, 0, 0}, false));
  }
  SpData::GetInstance().giftsp = &gift;
}

}  // namespace

void BuildGuideHand(engine::Scene& scene, engine::GameObject& canvas) {
  engine::GameObject* board = scene.Find("Map");
  // Without a board there is nothing to carry the guide, so neither the guide nor the hand is
  // made; the board has to be built first.
  if (!board) return;
  auto& guide = board->AddComponent<Guide>();
  engine::GameObject& hand = MakePicture(canvas, "hand", "Texture/UI/hand", {0, 0}, {140, 180}, {1, 0.93f, 0.82f, 1}, false);
  // The fingertip is the point the hand shows.
  hand.GetComponent<engine::RectTransform>()->pivot = {0.32f, 0.04f};
  guide.hand = &hand;
}

// Set canvasui.allgold before this call if the coins are to land on it: its position is read once
// while the gift is built, and later moves of the total do not shift the landing points.
void BuildRewardPanels(engine::GameObject& canvas, CanvasUI& canvasui) {
  BuildLevelGift(canvas, canvasui);
  BuildQuestionPanel(canvas, canvasui);
  BuildResultPanel(canvas, canvasui);
}
