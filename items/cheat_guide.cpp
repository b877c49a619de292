#include "items/cheat_guide.h"

#include <algorithm>

#include "board/class_item_events.h"
#include "data/game_data.h"
#include "data/player_data.h"
#include "data/sp_data.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "flow/battle_pause.h"
#include "items/cheat_data.h"
#include "items/cheat_script.h"
#include "items/hand_swing.h"

namespace {

struct UnlockTexts {
  const char* title;
  const char* message;
};

constexpr std::array<UnlockTexts, CheatData::kCheats> kUnlockTexts = {{
    {"解锁抢课道具", "抢课道具：通过抢课的方式将一个中立据点据为己有。"},
    {"解锁拖堂道具", "拖堂道具：通过拖堂的方式为一个己方据点获得100兵力。"},
}};

// The hand stands right of and below the middle of the button it points at.
constexpr engine::Vec2 kHandOffset{50, 30};

void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void CheatGuide::Awake() {
  wanted_ = scene().events().Subscribe<CheatGuideWanted>([this](CheatGuideWanted& e) {
    if (e.guide == this) ComeGuide();
  });
}

void CheatGuide::ComeGuide() {
  // A new board while a guide runs: that guide ends, its pending unlock with it.
  if (guidenum > 0 || hand1) {
    StopGuide();
    StopAllSequences();
  }
  guidenum = 0;
  CheatData& cheats = CheatData::GetInstance();
  const int level = PlayerData::GetInstance().getLevelInfo();
  for (int n = 1; n <= CheatData::kCheats && guidenum == 0; ++n)
    if (cheats.GetCheatUnlock(n) == 0 && level == CheatData::GetUnlockLevel(n)) guidenum = n;
  if (guidenum == 0) {
    Show(cheatmessageinter, false);
    return;
  }
  const UnlockTexts& texts = kUnlockTexts[static_cast<size_t>(guidenum - 1)];
  if (titletext) titletext->text = texts.title;
  if (messagetext) messagetext->text = texts.message;
  if (icon) icon->picture = "Texture/UI/cheat/cheat" + std::to_string(guidenum);
  Show(cheatmessageinter, true);
  StartSequence(Unlock(guidenum));
}

engine::Sequence CheatGuide::Unlock(int n) {
  // The panel grows, and the item is granted, over 0.5 s that the player sees it: a board
  // built behind the start screen, or a panel opened over the battle, holds it. A tap on
  // an item button, which ends the guide, has seen it.
  double shown = 0;
  if (cheatmessageinter) cheatmessageinter->SetLocalScale({0, 0, 0});
  while (cheatmessageinter && shown + engine::kFrameTimeTolerance < kUnlockSeconds && guidenum == n) {
    const double before = scene().time();
    co_await engine::NextFrame();
    if (cheatmessageinter->activeInHierarchy()) shown += scene().time() - before;
    const float grown = static_cast<float>(std::min(1.0, shown / kUnlockSeconds));
    cheatmessageinter->SetLocalScale({grown, grown, grown});
  }
  CheatData& cheats = CheatData::GetInstance();
  cheats.SetCheatUnlock(n, 1);
  cheats.AddCheatNum(n, kUnlockStock);
  if (CheatScript* script = SpData::GetInstance().GetCheatScript()) {
    script->IsUnlock();
    script->ReshCheatNum();
  }
}

void CheatGuide::ComeHand() {
  // Nothing is guided (the guide ended while its panel was up): nothing to point at.
  if (guidenum < 1 || guidenum > CheatData::kCheats) return;
  const size_t i = static_cast<size_t>(guidenum - 1);
  Show(cheatmessageinter, false);
  GameData::GetInstance().isstop = true;
  Show(guidebg[i], true);
  if (hand1) scene().Destroy(*hand1);
  hand1.reset();
  if (engine::GameObject* made = handvec[i] ? scene().Instantiate(hand, handvec[i]) : nullptr) {
    if (auto* rect = made->GetComponent<engine::RectTransform>()) rect->anchoredPosition = kHandOffset;
    made->SetLocalRotation({});
    made->AddComponent<HandSwing>();
    hand1 = made->handle();
  }
}

void CheatGuide::StopGuide() {
  ResumeRunningBattle(scene());
  for (engine::GameObject* backdrop : guidebg) Show(backdrop, false);
  if (hand1) scene().Destroy(*hand1);
  hand1.reset();
  Show(cheatmessageinter, false);
  guidenum = 0;
}

bool CheatGuide::Pointing() const {
  if (guidenum <= 0) return false;
  for (const engine::GameObject* backdrop : guidebg)
    if (backdrop && backdrop->activeSelf()) return true;
  return false;
}
