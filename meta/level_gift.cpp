/*
 * Finds which gift is due, offers it in a panel and pays it out through a reward ad. ComeLevelGift
 * sets giftnum and isreshlevel, then ShowGift and ShowMessage bring up the icon and panel. Both
 * ways out of the panel, Close and a payment followed by RewardEffect, end in
 * PrepareBoardIfCleared, which calls initMap if isreshlevel is still set.
 */
#include "meta/level_gift.h"

#include "data/player_data.h"
#include "data/skill_data.h"
#include "data/skin_data.h"
#include "data/sp_data.h"
#include "flow/game_manage.h"
#include "flow/ui_helpers.h"
#include "meta/coin_resh.h"
#include "meta/gift_data.h"
#include "meta/ui_flight.h"
#include "engine/ui.h"
#include "services/ad_function_script.h"

namespace {

constexpr int kGiftAdScene = 15;
constexpr double kEffectSeconds = 1;

}  // namespace

std::string LevelGift::GiftPicture(int giftnum) { return "Texture/UI/gift/gift" + std::to_string(giftnum); }

int LevelGift::ComeLevelGift(int cometype) {
  isreshlevel = cometype != 0;
  giftnum = GiftData::DueGift(PlayerData::GetInstance().getLevelInfo(), GiftData::GetInstance().GetLevleGiftNum());
  // ShowMessage leaves an open panel as it is, so one still up must be hidden first or it would
  // keep the earlier gift's text.
  SetShown(giftmeassge, false);
  return ShowGift();
}

int LevelGift::ShowGift() {
  if (giftnum == 0) {
    SetShown(icon, false);
    return 0;
  }
  SetShown(icon, true);
  GiftData& gifts = GiftData::GetInstance();
  if (gifts.GetFirstGiftOut(giftnum) == 1) return 0;
  gifts.SetFirstGiftOut(giftnum, 1);
  ShowMessage(0);
  return 1;
}

void LevelGift::ShowMessage(int isicon) {
  // The panel that opened by itself is up: its board is still to be prepared.
  if (giftmeassge && giftmeassge->activeSelf()) return;
  // ComeLevelGift may have set the flag without opening the panel; dropping it here keeps Close
  // from calling initMap for a panel opened by hand.
  if (isicon != 0) isreshlevel = false;
  SetShown(giftmeassge, true);
  if (giftmeassge) giftmeassge->SetAsLastSibling();
  if (auto* picture = giftbg ? giftbg->GetComponent<engine::Image>() : nullptr) picture->picture = GiftPicture(giftnum);
  const std::array<int, 3> gift = GiftData::GetGiftMessage(giftnum);
  if (giftmeassge)
    SetChildText(*giftmeassge, "Text",
                 "金币×" + std::to_string(gift[0]) + "\n解锁学科：" + SkillData::GetSubName(gift[1]) +
                     "\n解锁皮肤：" + SkinData::GetSkinName(gift[2]));
}

void LevelGift::ADGetGift() {
  // Each gift pays once.
  if (giftnum == 0 || GiftData::GetInstance().GetLevleGiftNum() >= giftnum) return;
  AdFunctionScript::GetInstance().ShowRewardAd(
      [this] {
        const std::array<int, 3> gift = GiftData::GetGiftMessage(giftnum);
        PlayerData& player = PlayerData::GetInstance();
        player.AddCoinGold(gift[0]);
        player.SetSubjectUnlock(gift[1], 1);
        SkinData::GetInstance().SetSkinUnlock(gift[2], 1);
        GiftData::GetInstance().SetLevleGiftNum(giftnum);
        // The panel is hidden directly, not through Close, so the board waits until RewardEffect
        // has finished.
        StartSequence(RewardEffect());
        SetShown(icon, false);
        SetShown(giftmeassge, false);
      },
      kGiftAdScene);
}

engine::Sequence LevelGift::RewardEffect() {
  if (effect && effectstart)
    for (engine::GameObject* end : effectend)
      if (end) LaunchCopy(*effect, gameObject(), ReferenceCentre(*effectstart), ReferenceCentre(*end), kEffectSeconds);
  // The copies fly for this same time, so the coin total refreshes as they land.
  co_await engine::Wait(kEffectSeconds);
  if (CoinResh* coins = SpData::GetInstance().GetCoinResh()) coins->ReshCoin();
  PrepareBoardIfCleared();
}

void LevelGift::Close() {
  SetShown(giftmeassge, false);
  PrepareBoardIfCleared();
}

void LevelGift::PrepareBoardIfCleared() {
  if (!isreshlevel) return;
  // Cleared before the call, so one request prepares the board once.
  isreshlevel = false;
  if (gamesp) gamesp->initMap();
}
