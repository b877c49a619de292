/*
 * Drives the upgrade screen of one subject, where unlocked knowledge points open the way to higher
 * skill levels. StartChange sets the subject and must run first, as the other methods read
 * nowsubnum and nowskilllevel. A click on a point opens its unlock panel; meeting the condition or
 * watching a reward ad leads to UnlockKnowledge, which stores the point and refreshes the counter.
 * Close passes the result back to the subject list.
 */
#include "skills/sub_skill_message.h"

#include "data/knowledge_table.h"
#include "data/skill_data.h"
#include "engine/ui.h"
#include "engine/ui_shortcuts.h"
#include "services/ad_function_script.h"
#include "skills/get_start_sub.h"
#include "skills/knowledge_progress.h"

namespace {

constexpr int kUnlockScene = 8;
constexpr int kPointsPerLevel = 5;

bool IsPoint(int point) { return point >= 1 && point <= kKnowledgePoints; }

}  // namespace

void SubSkillMessage::StartChange(int num) {
  // An invalid subject leaves the screen on the one it showed before.
  if (num < 1 || num > SkillData::kSubjects) return;
  nowsubnum = num;
  nowskilllevel = SkillData::GetInstance().GetSkillLevel(num);
  // No point is selected at the start, and UnlockKnowledge ignores 0.
  nowchooseunlock = 0;
  SetShown(knowledgeinterface, false);
  SetList();
  ReshCounter();
  ReshSkillTexts();
}

void SubSkillMessage::SetList() {
  ClearListEntries(knowledgelist);
  SkillData& skills = SkillData::GetInstance();
  const KnowledgeList names = skills.GetOneKnowledgeList(nowsubnum);
  for (int k = 1; k <= kKnowledgePoints; ++k) {
    engine::GameObject* entry = CreateEntry(knowledgeitem, knowledgelist, k, Place(k - 1));
    if (!entry) continue;
    if (auto* item = entry->GetComponent<KnowledgeItem>()) item->SetLock(skills.GetSkillknowledgeunlock(nowsubnum, k) <= 0);
    SetChildText(*entry, "Text1", std::to_string(k));
    // Points count from 1 and names from 0. A list with fewer names than points leaves the
    // remaining entries with an empty label.
    SetChildText(*entry, "Text2", static_cast<size_t>(k) <= names.size() ? names[static_cast<size_t>(k - 1)] : "");
  }
}

bool SubSkillMessage::CanLevelUp() const {
  // Points are a threshold and are not spent: level 1 needs 5 unlocked points, level 2 needs 10 in
  // total. At the top level the first test fails however many points there are.
  return nowskilllevel <= SkillData::maxskilllevel - 1 && nowunlocknum >= kPointsPerLevel * nowskilllevel;
}

void SubSkillMessage::ReshCounter() {
  // Recounted before the button is set, because CanLevelUp reads nowunlocknum.
  nowunlocknum = SkillData::GetInstance().CountUnlockedKnowledge(nowsubnum);
  SetText(knowledgenummessage,
          "知识点：" + std::to_string(nowunlocknum) + "/" + std::to_string(kPointsPerLevel * nowskilllevel));
  if (levelupbtn) SetInteractable(*levelupbtn, CanLevelUp());
  const bool top = nowskilllevel >= SkillData::maxskilllevel;
  const std::string name = SkillData::GetSubName(nowsubnum);
  SetText(titlename, top ? name + " LV MAX" : name + " LV " + std::to_string(nowskilllevel));
  // At the top level there is no next threshold, so the counter is hidden.
  SetShown(knowledgenummessage, !top);
}

void SubSkillMessage::ReshSkillTexts() {
  SkillData& skills = SkillData::GetInstance();
  SetText(nowskillmessage, skills.GetSkillMessage(nowsubnum, 0));
  // The second argument is the number of levels ahead: 0 for the present skill, 1 for the next.
  // There is no next one at the top, hence the dashes.
  SetText(nextskillmessage, nowskilllevel >= SkillData::maxskilllevel ? "--" : skills.GetSkillMessage(nowsubnum, 1));
}

void SubSkillMessage::SkillLevelUp() {
  if (!CanLevelUp()) return;
  // Both refreshes below depend on the new level: the first uses this member for the threshold,
  // the second reads its texts from SkillData, so both copies are updated before them.
  nowskilllevel += 1;
  SkillData::GetInstance().SetSkillLevel(nowsubnum, nowskilllevel);
  ReshCounter();
  ReshSkillTexts();
}

void SubSkillMessage::OpenUnlock(int chooseunlock, const std::string& name) {
  // Also turns away the -1 that an entry without a numeric name passes in.
  if (!IsPoint(chooseunlock) || nowsubnum < 1 || nowsubnum > SkillData::kSubjects) return;
  SkillData& skills = SkillData::GetInstance();
  nowchooseunlock = chooseunlock;
  SetShown(knowledgeinterface, true);
  SetShown(unlockbtn, true);
  SetShown(adunlockbtn, true);
  SetText(knowledgename, name);
  SetText(knowledgecondition, skills.GetKnowledgeUnlockText(nowsubnum, chooseunlock));
  // Field 0 of a condition is its type, 1 the amount required and 2 the parameter given to
  // KnowledgeProgress.
  unlocktype = skills.GetKnowledgeCondition(nowsubnum, chooseunlock, 0);
  unlocknum1 = skills.GetKnowledgeCondition(nowsubnum, chooseunlock, 1);
  unlocknum2 = skills.GetKnowledgeCondition(nowsubnum, chooseunlock, 2);
  nowunlockprogress = KnowledgeProgress(unlocktype, nowsubnum, unlocknum2);
  SetText(knowledgeprogress, nowunlockprogress < 0 ? "--" : std::to_string(nowunlockprogress));
  // Progress 3 against a required 5 leaves the button disabled. A type without progress gives -1,
  // which also fails any requirement of 0 or more, so only the ad button can open such a point.
  if (unlockbtn) SetInteractable(*unlockbtn, nowunlockprogress >= unlocknum1);
}

void SubSkillMessage::UnlockKnowledge() {
  // The reward callback lands here as well, and a new StartChange would have reset the selection
  // to 0 in the meantime.
  if (!IsPoint(nowchooseunlock)) return;
  SkillData::GetInstance().SetSkillknowledgeunlock(nowsubnum, nowchooseunlock, 1);
  SetShown(unlockbtn, false);
  SetShown(adunlockbtn, false);
  // Only the entry concerned is changed, so the list need not be rebuilt.
  if (engine::GameObject* entry = FindListEntry(knowledgelist, nowchooseunlock))
    if (auto* item = entry->GetComponent<KnowledgeItem>()) item->SetLock(false);
  // Comes after the point is stored, since the recount reads the stored unlocks and may enable the
  // level-up button.
  ReshCounter();
  SetShown(knowledgeinterface, false);
}

void SubSkillMessage::ADUnlock() {
  AdFunctionScript::GetInstance().ShowRewardAd([this] { UnlockKnowledge(); }, kUnlockScene);
}

void SubSkillMessage::CloseUnlock() { SetShown(knowledgeinterface, false); }

void SubSkillMessage::Close() {
  // The start-subject screen may be any number of levels up, so the parents are searched until one
  // carries it. Its text is refreshed because the level may have risen here.
  for (engine::GameObject* up = gameObject().parent(); up; up = up->parent())
    if (auto* screen = up->GetComponent<GetStartSub>()) {
      screen->ReshSkillMessage(nowsubnum);
      break;
    }
  gameObject().SetActive(false);
}

void KnowledgeItem::SetLock(bool on_off) { SetShown(lockdis, on_off); }

void KnowledgeItem::OpenUnlckMessage() {
  auto* screen = Screen<SubSkillMessage>();
  if (!screen) return;
  const engine::GameObject* name = gameObject().Find("Text2");
  const auto* text = name ? name->GetComponent<engine::Text>() : nullptr;
  // The label is passed along so that the panel shows the same name as the entry; without a text
  // component it is empty.
  screen->OpenUnlock(Number(), text ? text->text : std::string());
}
