/*
 * Runs the boss screen from the boss list through the line-up to the start of a fight. Events open
 * it, bring it back or ask for a replay, and the list entries call ChooseBoss, ChooseOne and
 * DownChooseOne. StartBoss must come before ChooseBoss, which lists subjects from the order
 * StartBoss reads. JudgeNum takes an attempt and StartBossLevel hands boss and line-up to the
 * shared data, giving the attempt back if the map is refused. nowbossnum and canchooselist outlast
 * a fight, so a replay uses the same choice.
 */
#include "modes/boss_choose.h"

#include "board/map_scripts.h"
#include "data/boss_data.h"
#include "data/game_data.h"
#include "data/player_data.h"
#include "data/skill_data.h"
#include "data/sp_data.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/ui.h"
#include "flow/boss_events.h"
#include "flow/game_manage.h"
#include "flow/ui_helpers.h"
#include "meta/canvas_ui.h"
#include "modes/boss_items.h"
#include "modes/boss_level_message.h"
#include "services/ad_function_script.h"

namespace {

constexpr int kDailyAttempts = 3;
// The refill covers bosses 1 to this number, whatever bossnum lists.
constexpr int kRefilledBosses = 5;
constexpr int kUnlockSubjectScene = 5;
constexpr int kExtraAttemptScene = 7;

}  // namespace

void BossChoose::Awake() {
  screen_ = scene().events().Subscribe<BossScreenWanted>([this](BossScreenWanted& e) {
    e.taken = true;
    switch (e.what) {
      case BossScreenWanted::What::Open:
        gameObject().SetActive(true);
        StartBoss();
        break;
      case BossScreenWanted::What::Return:
        // Only a screen never opened needs filling; otherwise the panel and line-up stay as the
        // player left them.
        if (!opened_) StartBoss();
        gameObject().SetActive(true);
        break;
      case BossScreenWanted::What::FightOver:
        WinCome();
        break;
    }
  });
  replay_ = scene().events().Subscribe<BossReplayWanted>([this](BossReplayWanted& e) {
    e.taken = true;
    JudgeNum();
  });
}

void BossChoose::StartBoss() {
  opened_ = true;
  // Taken afresh at each opening; ChooseBoss works from this copy.
  subnum = SkillData::GetInstance().GetNowSubOrder();
  SetShown(bossinterface, true);
  SetShown(levelinterface, false);
  ReshBossNum();
  Setboss();
}

void BossChoose::ReshBossNum() {
  // The whole date, yyyymmdd: the same day of another month is another day. An older
  // save kept the day of the month alone (1 to 31), which no date equals.
  BossData& boss = BossData::GetInstance();
  const int today = engine::Services::Get().date->Today().Yyyymmdd();
  if (boss.GetReshBossTime() == today) return;
  boss.SetReshBossTime(today);
  // The count is set, not added to: unused or extra attempts do not carry over to the new day.
  for (int b = 1; b <= kRefilledBosses; ++b) boss.SetReshBossNum(b, kDailyAttempts);
}

engine::GameObject* BossChoose::CreateItem(const std::string& item, engine::GameObject* list, int number, int m,
                                           const Grid& grid) {
  // This is the number of entries in one row, at least 1 so that the divisions below hold. With 5
  // and the subject grid's default numbers, m = 7 gives x = -300 + 50 * 2 = -200 and y = 150 - 150
  // * 1 = 0.
  const int rows = grid.rows > 0 ? grid.rows : 1;
  const float x = grid.startX + grid.intervalX * static_cast<float>(m % rows);
  const float y = grid.startY - grid.intervalY * static_cast<float>(m / rows);
  return list ? CreateListEntry(item, *list, number, x, y) : nullptr;
}

void BossChoose::Setboss() {
  ClearListEntries(bosslist);
  // The grid index starts at 1 like the boss number, so with the default grid boss 1 stands one
  // interval below the start, at y = -150, and boss 2 at -300.
  for (int b = 1; b <= bossnum; ++b)
    if (engine::GameObject* entry =
            CreateItem(bossitem, bosslist, b, b, {startXcoor, startYcoor, intervalXcoor, intervalYcoor, rownum}))
      SetChildText(*entry, "Text", BossData::GetBossName(b));
}

void BossChoose::ChooseBoss(int num) {
  SetShown(bossinterface, false);
  SetShown(levelinterface, true);
  canchoosenum = BossData::GetCanChoosenum(num);
  BossData::GetInstance().nowchosseboss = num;
  // Must be set before ShowDamage and ShowAttempts, which read the boss from it.
  nowbossnum = num;
  ShowDamage();
  SetText(bossname, "BOSS:" + BossData::GetBossName(num));

  // Each choice of a boss starts an empty line-up, even when the same boss is chosen again.
  canchooselist.assign(static_cast<size_t>(canchoosenum), 0);
  choosecontainer.clear();
  ClearListEntries(getlist);
  for (int i = 0; i < canchoosenum; ++i) {
    // Places are numbered from 0, so the entry's number is its index in canchooselist.
    engine::GameObject* entry =
        CreateItem(getitem, getlist, i, i, {startXcoor1, startYcoor1, intervalXcoor1, intervalYcoor1, rownum1});
    ConItem* place = entry ? entry->GetComponent<ConItem>() : nullptr;
    if (place) place->ChangeChooseName(0);
    // A missing item is stored as null too, to keep choosecontainer in step with canchooselist.
    choosecontainer.push_back(place);
  }

  // Emptied along with the list, so SubjectItem does not look at entries of the earlier list.
  subitems_.clear();
  ClearListEntries(sublist);
  PlayerData& player = PlayerData::GetInstance();
  // Position 1 of the order, the random choice, is no subject to line up.
  for (size_t p = 1; p < subnum.size(); ++p) {
    const int s = subnum[p];
    // The entry is named with the subject id but placed by its position in the order, less the
    // skipped one.
    engine::GameObject* entry = CreateItem(subitem, sublist, s, static_cast<int>(p) - 1,
                                           {startXcoor2, startYcoor2, intervalXcoor2, intervalYcoor2, rownum2});
    if (!entry) continue;
    SetShown(entry->Find("Ad"), player.GetSubjectUnlock(s) == 0);
    SetChildText(*entry, "Text2", SkillData::GetSubName(s));
    if (auto* item = entry->GetComponent<BossCosSub>()) {
      item->GetChoose(false);
      subitems_.push_back(item);
    }
  }
  ShowAttempts();
}

void BossChoose::Returnboss() {
  SetShown(levelinterface, false);
  SetShown(bossinterface, true);
}

BossCosSub* BossChoose::SubjectItem(int subject) const {
  for (BossCosSub* item : subitems_)
    if (EntryNumber(item->gameObject()) == subject) return item;
  return nullptr;
}

// Filled places stand in front of the empty ones, which DownChooseOne preserves by closing gaps.
// With two places, choosing 3, 5 and then 7 gives 3,0, then 3,5, then 3,7, and 5 loses its marker.
// Choosing a subject already in the line-up changes nothing there.
void BossChoose::ChooseOne(int num) {
  SetText(subskilmessage, SkillData::GetInstance().GetSkillMessage(num, 0));
  // A boss without places has none to fill: only the subject's skill shows.
  for (size_t i = 0; i < canchooselist.size(); ++i) {
    if (canchooselist[i] == num) return;
    if (canchooselist[i] != 0 && i + 1 != canchooselist.size()) continue;
    // The first empty place, or the last one of a full line-up, whose member gives way.
    if (canchooselist[i] != 0)
      if (BossCosSub* before = SubjectItem(canchooselist[i])) before->GetChoose(false);
    canchooselist[i] = num;
    if (i < choosecontainer.size() && choosecontainer[i]) choosecontainer[i]->ChangeChooseName(num);
    return;
  }
}

// Takes a place index, not a subject id, and moves the later members forward: removing place 0
// from 3,5,7 leaves 5,7,0.
void BossChoose::DownChooseOne(int num) {
  if (num < 0 || num >= static_cast<int>(canchooselist.size())) return;
  const size_t place = static_cast<size_t>(num);
  if (canchooselist[place] == 0) return;
  // The marker goes off first, because the shift below overwrites the id needed to find the item.
  if (BossCosSub* item = SubjectItem(canchooselist[place])) item->GetChoose(false);
  for (size_t i = place; i < canchooselist.size(); ++i) {
    canchooselist[i] = i + 1 < canchooselist.size() ? canchooselist[i + 1] : 0;
    if (i < choosecontainer.size() && choosecontainer[i]) choosecontainer[i]->ChangeChooseName(canchooselist[i]);
  }
}

void BossChoose::AdUnlockSub(int num, engine::GameObject* go) {
  // The reward callback reads the subject and its cover from these two members, and writes the
  // unlock only when the reward comes.
  nownum = num;
  nowgo = go;
  AdFunctionScript::GetInstance().ShowRewardAd(
      [this] {
        PlayerData::GetInstance().SetSubjectUnlock(nownum, 1);
        SetShown(nowgo, false);
      },
      kUnlockSubjectScene);
}

void BossChoose::ShowSkill() {
  SetShown(skilldir, true);
  SetText(bossskillmessage, BossData::GetBossSkill(nowbossnum, 0));
}

void BossChoose::CloseSkill() { SetShown(skilldir, false); }

// Also answers a replay, so it relies on the boss and line-up last chosen. With no attempts left
// nothing happens.
void BossChoose::JudgeNum() {
  BossData& boss = BossData::GetInstance();
  const int n = boss.GetReshBossNum(nowbossnum);
  if (n <= 0) return;
  boss.SetReshBossNum(nowbossnum, n - 1);
  StartBossLevel();
}

// Expects an attempt to have been taken already, as JudgeNum does, since a refused map adds one
// back: 3 falls to 2 and returns to 3.
void BossChoose::StartBossLevel() {
  GameData& data = GameData::GetInstance();
  data.nowlevel = nowbossnum;
  BossData::GetInstance().nowchoosenum = canchooselist;
  SpData& registry = SpData::GetInstance();
  // The level number and line-up are stored before this call, and mapRefused is asked only after
  // it, when it speaks of this board.
  if (GameManage* game = registry.GetGameManage()) game->initMap();
  // A map the builder refused took no fight: the attempt comes back, and the player, on
  // this screen again, sees the refusal notice.
  if (MapScripts* builder = registry.GetMapScripts(); builder && builder->mapRefused()) {
    BossData& boss = BossData::GetInstance();
    boss.SetReshBossNum(nowbossnum, boss.GetReshBossNum(nowbossnum) + 1);
    ShowAttempts();
    // A replay can be asked for while this screen is hidden, so it has to be shown again.
    gameObject().SetActive(true);
    return;
  }
  // Stage 0 with no text stands until BossSkill::Update announces the first stage.
  if (BossLevelMessage* stages = registry.GetBossLevelMessage()) stages->SetBossMessage(0, "");
  // Set only once the map is accepted; BossSkill's clock stands still until then.
  data.gameisstart = true;
  gameObject().SetActive(false);
}

void BossChoose::AdAddnum() {
  AdFunctionScript::GetInstance().ShowRewardAd(
      [this] {
        BossData& boss = BossData::GetInstance();
        boss.SetReshBossNum(nowbossnum, boss.GetReshBossNum(nowbossnum) + 1);
        ShowAttempts();
      },
      kExtraAttemptScene);
}

void BossChoose::CloseChoose() {
  if (CanvasUI* canvas = SpData::GetInstance().GetCanvasUI()) canvas->OpenModeSelect(2);
  gameObject().SetActive(false);
}

// The fight may have changed the stored damage, and the labels do not follow BossData by
// themselves.
void BossChoose::WinCome() {
  ShowDamage();
  ShowAttempts();
}

void BossChoose::ShowAttempts() {
  SetText(shownownum, "今日剩余次数：" + std::to_string(BossData::GetInstance().GetReshBossNum(nowbossnum)));
}

void BossChoose::ShowDamage() {
  SetText(damagemessage, "当前BOSS累计伤害：" + std::to_string(BossData::GetInstance().GetBossDamageHP(nowbossnum)));
}
