/*
 * Turns a subject number and a level into skill numbers and display text, and keeps skill levels
 * and knowledge unlocks in the store. GetSkillParameter is the centre: it picks a level by camp,
 * applies the subject's growth row, and GetSkillMessage puts the result into words. Unlock
 * conditions live in memory and come from a file through SetKnowledgeCondition, which must run
 * before their texts mean anything. The camp attributes are a separate in-memory table, reset
 * between battles.
 */
#include "data/skill_data.h"

#include <algorithm>
#include <cstdlib>

#include "data/boss_data.h"
#include "data/knowledge_table.h"
#include "data/local_data.h"
#include "data/progress_store.h"
#include "data/scuffle_data.h"
#include "engine/log.h"
#include "engine/services.h"

namespace {

// Indexed by subject id, so the order here must match kSkillGrowth and the cases in SkillText.
constexpr std::array<std::string_view, SkillData::kSubjects + 1> kSubjectNames = {
    "随机", "语文", "数学", "物理",   "化学", "生物", "历史", "地理", "音乐",
    "美术", "体育", "舞蹈", "计算机", "医学", "心理", "天文", "逻辑", "地质"};

// A skill's numbers at level 1 and the one element that changes with each level.
struct SkillGrowth {
  // The values at level 1; elements other than the growing one stay the same at each level.
  SkillTriple base;
  int growing;  // index of the element that grows
  int step;     // change per level
};

// With a step of 0 the numbers stay zero at whatever level they are read.
constexpr SkillGrowth kNoSkill{{0, 0, 0}, 0, 0};

constexpr std::array<SkillGrowth, SkillData::kSubjects + 1> kSkillGrowth = {{
    kNoSkill,              // 0: no subject
    {{3, 0, 0}, 0, 2},     // 1 语文
    {{1, 3, 0}, 1, 2},     // 2 数学
    kNoSkill,              // 3 物理
    {{4, 0, 0}, 0, 3},     // 4 化学
    {{1, 20, 0}, 1, 13},   // 5 生物
    {{10, 3, 3}, 2, 2},    // 6 历史
    {{15, 0, 0}, 0, 10},   // 7 地理
    {{1, 3, 2}, 1, 2},     // 8 音乐
    {{3, 20, 0}, 1, 13},   // 9 美术
    {{20, 0, 0}, 0, 13},   // 10 体育
    {{-10, 0, 0}, 0, 5},   // 11 舞蹈: the growth penalty shrinks with the level
    {{50, 0, 0}, 0, -10},  // 12 计算机: the refresh interval shortens with the level
    {{10, 20, 0}, 0, 5},   // 13 医学
    {{45, 0, 0}, 0, 10},   // 14 心理
    kNoSkill,              // 15 天文
    {{20, 1, 0}, 0, 13},   // 16 逻辑
    {{80, 20, 0}, 0, 60},  // 17 地质
}};

// One starting value per attribute, given to all camps alike.
constexpr std::array<int, SkillData::kAttributes> kInitialAttributes = {0, 10, 30, 0, 10, 10, 0, 0};

bool IsSubject(int num) { return num >= 1 && num <= SkillData::kSubjects; }

bool InCampTable(int attribute, int camp) {
  return attribute >= 0 && attribute < SkillData::kAttributes && camp >= 0 && camp < SkillData::kCamps;
}

bool IsKnowledgePoint(int subject, int point) {
  return IsSubject(subject) && point >= 1 && point <= kKnowledgePoints;
}

// Gives each subject a block of 100 indexes: subject 2, point 3 becomes (2 - 1) * 100 + 2, the key
// "skillknowledgeunlock102". Saved progress depends on this numbering.
std::string KnowledgeKey(int subject, int point) {
  return IndexedKey("skillknowledgeunlock", (subject - 1) * 100 + (point - 1));
}

// Keys count from 0 while subjects count from 1: subject 1 is stored under "skilllevel0".
std::string SkillLevelKey(int num) { return IndexedKey("skilllevel", num - 1); }

// A number of tenths in its shortest decimal form (20 -> "2", 7 -> "0.7", -5 -> "-0.5"),
// written from the integer so no float rounding can creep in.
std::string Tenths(int value) {
  // Widened first because the magnitude of the lowest int does not fit in an int.
  const long long v = value;
  const long long whole = std::llabs(v) / 10;
  const long long tenth = std::llabs(v) % 10;
  // The sign is written separately, since -5 / 10 is 0 and would lose it.
  std::string text = (v < 0 ? "-" : "") + std::to_string(whole);
  if (tenth != 0) text += "." + std::to_string(tenth);
  return text;
}

// The template for each skill decides which numbers are whole and which are tenths: for subject 12
// a value of 50 reads as "5" seconds, while for subject 10 a value of 20 reads as "20%". Subjects
// without a skill fall to the default and give an empty text.
std::string SkillText(int num, const SkillTriple& p) {
  const auto n = [](int v) { return std::to_string(v); };
  switch (num) {
    case 1: return "通过语言说服周围小据点，开局直接获得" + n(p[0]) + "个麾下小据点";
    case 2:
      return "算得越多，涨得越快，数学据点额外增加+" + Tenths(p[0]) + "*主据点数量的平方的增长速度，最高增加" +
             n(p[1]) + "点";
    case 4: return "研究生化药剂，所有己方主据点+" + Tenths(p[0]) + "的增长速度";
    case 5: return "通过生物学研究士兵的战斗力，士兵对抗据点时伤害" + n(p[1]) + "%概率伤害+" + n(p[0]);
    case 6:
      return "历史给予力量总是如此深邃，随着时间增长据点的增长速度提升，每过" + n(p[0]) + "秒，增加" + Tenths(p[1]) +
             "，最高增加" + n(p[2]) + "点";
    case 7:
      return "通过发达的地下通道进行兵力运输，由地理据点支援其他主据点时，会瞬间支援，出兵速度提升" + n(p[0]) + "%";
    case 8: return "用音乐感化敌人，持续对周围" + n(p[2]) + "格范围内敌人造成" + n(p[1]) + "点伤害";
    case 9: return "欣赏画作时自我陶醉，连续" + n(p[0]) + "秒不操作时上涨速度+" + Tenths(p[1]) + "点";
    case 10: return "就是跑到快，所有士兵移速+" + n(p[0]) + "%，所有据点出兵速度+" + n(p[0]) + "%";
    case 11: return "我会舞蹈，我可以飞起来，无视地形出兵，但据点增长速度" + Tenths(p[0]) + "点";
    case 12:
      return "利用计算机共享原理，主据点的增长速度和场上最高据点增长速度一致，每" + Tenths(p[0]) + "秒刷新一次。";
    case 13:
      return "拥有高超的医术，医学据点出来的士兵占领据点后直接回复" + n(p[0]) + "%兵力，至多回复" + n(p[1]) + "点";
    case 14: return "敌人进攻你的心理主据点时，士兵有" + n(p[0]) + "%概率出师未捷";
    case 16: return "当援兵进入逻辑据点时，有" + n(p[0]) + "%概率使支援士兵支援效果+" + n(p[1]);
    case 17: return "通过地质研究优化地面，主据点上限+" + n(p[0]) + "，分据点上限+" + n(p[1]);
    default: return {};
  }
}

}  // namespace

// The search starts at 1, so the name of entry 0 is not found and gives 0 just like an unknown
// name.
int SkillData::GetSubId(std::string_view str) {
  for (int id = 1; id <= kSubjects; ++id)
    if (kSubjectNames[id] == str) return id;
  return 0;
}

std::string SkillData::GetSubName(int num) {
  if (num < 0 || num > kSubjects) return {};
  return std::string(kSubjectNames[num]);
}

void SkillData::SetSubMessage(const NameList& name, KnowledgeLists randname) {
  subname = name;
  subrandname = std::move(randname);
}

// The list is indexed by the subject id itself, without subtracting 1; a slot that holds no list
// gives an empty one.
KnowledgeList SkillData::GetOneKnowledgeList(int num) const {
  if (num < 0 || num >= static_cast<int>(subrandname.size()) || !subrandname[num]) return {};
  return *subrandname[num];
}

// The clamp raises a stored 0 to 1, so this result cannot tell whether a level was ever stored;
// HasSkillLevel reads the raw value for that.
int SkillData::GetSkillLevel(int num) const {
  if (!IsSubject(num)) return 1;
  return std::clamp(ProgressStore().Get(SkillLevelKey(num)), 1, maxskilllevel);
}

// Only the upper end is limited on writing. A value below 1 is stored as given, reads back as
// level 1, and makes HasSkillLevel false.
void SkillData::SetSkillLevel(int num, int value) {
  if (!IsSubject(num)) return;
  ProgressStore().Set(SkillLevelKey(num), std::min(value, maxskilllevel));
}

bool SkillData::HasSkillLevel(int num) const { return IsSubject(num) && ProgressStore().Get(SkillLevelKey(num)) >= 1; }

// Adds the step once for each level above the first. Subject 5 for the player at level 3 with
// showtype 1 gives 20 + 13 * (3 + 1 - 1) = 59 in element 1; for an opponent with showtype 0 it
// gives 20 + 13 * 2 = 46. The other elements keep their base values.
SkillTriple SkillData::GetSkillParameter(int num, int showtype, int nowtagnum) const {
  const SkillGrowth& growth = IsSubject(num) ? kSkillGrowth[num] : kNoSkill;
  const int level = GetCampSkillLevel(num, nowtagnum);
  SkillTriple triple = growth.base;
  // Offsets are small in play; a wild one saturates rather than wrapping.
  const int64_t levels = int64_t{level} + showtype - 1;
  triple[growth.growing] = ClampToInt(triple[growth.growing] + growth.step * levels);
  return triple;
}

// Camp 0 is neutral and camp 1 the player; any other number counts as an opponent.
int SkillData::GetCampSkillLevel(int num, int nowtagnum) const {
  return nowtagnum == 0 ? 1 : nowtagnum == 1 ? GetSkillLevel(num) : 3;
}

// Camp 1 is passed so that the text follows the player's stored level.
std::string SkillData::GetSkillMessage(int num, int showtype) const {
  return SkillText(num, GetSkillParameter(num, showtype, 1));
}

// Loads the unlock conditions from the knowledge file. Faulty rows are logged when a log exists
// and otherwise dropped silently. Points without a row keep what they held before, as nothing is
// cleared first.
void SkillData::SetKnowledgeCondition() {
  const KnowledgeTable table = ReadKnowledgeTable(LocalData::CutLines(LocalData::GetInstance().LoadFile(kKnowledgeFile)));
  engine::Log* log = engine::Services::Get().log;
  if (log)
    for (const KnowledgeFault& fault : table.faults)
      log->Write(std::string(kKnowledgeFile) + ":" + std::to_string(fault.line) + ": " + fault.reason + " (row skipped)");
  // The order type, amount, param fixes what elements 0, 1 and 2 mean to GetKnowledgeCondition.
  // Subject and point count from 1 and must already be in range here.
  for (const KnowledgeRow& row : table.rows)
    knowledgeunlockcondition[static_cast<size_t>(row.subject - 1)][static_cast<size_t>(row.point - 1)] = {row.type, row.amount,
                                                                                                          row.param};
}

int SkillData::GetKnowledgeCondition(int subject, int point, int element) const {
  if (!IsKnowledgePoint(subject, point) || element < 0 || element > 2) return 0;
  return knowledgeunlockcondition[static_cast<size_t>(subject - 1)][static_cast<size_t>(point - 1)][static_cast<size_t>(element)];
}

// The type picks the sentence, and param matters only for types 4 and 8, where it is a boss or
// scene number. Type 8, amount 5, param 2 gives "乱斗模式闪电战达到5关". A point outside the table reads as
// type 0 and gets the text for having no condition.
std::string SkillData::GetKnowledgeUnlockText(int subject, int point) const {
  const std::string amount = std::to_string(GetKnowledgeCondition(subject, point, 1));
  const int param = GetKnowledgeCondition(subject, point, 2);
  switch (GetKnowledgeCondition(subject, point, 0)) {
    case 0: return "暂时没有对应成就作为解锁条件。";
    case 1: return "对应会考关卡通过" + amount + "关";
    case 2: return "无限模式最大层数达到" + amount + "层";
    case 3: return "普通模式关卡达到" + amount + "关";
    case 4: return "对Boss<" + BossData::GetBossName(param) + ">累计伤害达到" + amount + "点";
    case 5: return "解锁学科数量达到" + amount + "个";
    case 6: return "解锁皮肤数量达到" + amount + "个";
    case 7: return "回答问题正确数量达到" + amount + "个";
    case 8: return "乱斗模式" + ScuffleData::GetScuffleName(param) + "达到" + amount + "关";
    default: return {};
  }
}

int SkillData::GetSkillknowledgeunlock(int subject, int point) const {
  return IsKnowledgePoint(subject, point) ? ProgressStore().Get(KnowledgeKey(subject, point)) : 0;
}

void SkillData::SetSkillknowledgeunlock(int subject, int point, int value) {
  if (IsKnowledgePoint(subject, point)) ProgressStore().Set(KnowledgeKey(subject, point), value);
}

// Each comparison adds 0 or 1, so a stored value above 1 still counts once. An invalid subject
// gives 0 because its points all read 0.
int SkillData::CountUnlockedKnowledge(int subject) const {
  int unlocked = 0;
  for (int point = 1; point <= kKnowledgePoints; ++point) unlocked += GetSkillknowledgeunlock(subject, point) > 0;
  return unlocked;
}

int SkillData::GetSkillTrialNum() const { return ProgressStore().Get("SkillTrialNum"); }

void SkillData::SetSkillTrialNum(int value) { ProgressStore().Set("SkillTrialNum", value); }

int SkillData::GetCampAttribute(int attribute, int camp) const {
  if (!InCampTable(attribute, camp)) return 0;
  return campattribute[attribute][camp];
}

void SkillData::SetCampAttribute(int attribute, int camp, int value) {
  if (!InCampTable(attribute, camp)) return;
  campattribute[attribute][camp] = value;
}

// Outside the table the get yields 0 and the set discards the sum, so no check is needed here.
void SkillData::AddCampAttribute(int attribute, int camp, int amount) {
  SetCampAttribute(attribute, camp, SaturatingAdd(GetCampAttribute(attribute, camp), amount));
}

// Serves both as the starting value of campattribute and as the reset in RetCampAttribute, so the
// two cannot drift apart.
std::array<std::array<int, SkillData::kCamps>, SkillData::kAttributes> SkillData::InitialCampAttributes() {
  std::array<std::array<int, kCamps>, kAttributes> table{};
  for (int a = 0; a < kAttributes; ++a) table[a].fill(kInitialAttributes[a]);
  return table;
}
