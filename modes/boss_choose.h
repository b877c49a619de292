#pragma once
// The boss screen: the list of bosses, the line-up of subjects for the chosen boss, the
// daily attempts and the start of a fight.
#include <array>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/event_hub.h"
#include "engine/game_object.h"

class BossCosSub;
class ConItem;

class BossChoose : public engine::Component {
 public:
  // Set by the scene.
  engine::GameObject* bossinterface = nullptr;  // the boss panel
  engine::GameObject* bosslist = nullptr;
  engine::GameObject* levelinterface = nullptr;  // the line-up panel
  engine::GameObject* sublist = nullptr;
  engine::GameObject* getlist = nullptr;
  engine::GameObject* bossname = nullptr;
  engine::GameObject* damagemessage = nullptr;
  engine::GameObject* shownownum = nullptr;
  engine::GameObject* subskilmessage = nullptr;
  engine::GameObject* skilldir = nullptr;  // the boss-skill panel
  engine::GameObject* bossskillmessage = nullptr;
  std::string bossitem;  // entry templates
  std::string subitem;
  std::string getitem;
  // The three grids, filled row by row: entry m at start x + interval x * (m mod rows),
  // start y - interval y * (m div rows).
  float startXcoor = 0, startYcoor = 0, intervalXcoor = 350, intervalYcoor = 150;
  int rownum = 1;
  float startXcoor1 = -300, startYcoor1 = 150, intervalXcoor1 = 0, intervalYcoor1 = 150;
  int rownum1 = 5;
  float startXcoor2 = -300, startYcoor2 = 150, intervalXcoor2 = 50, intervalYcoor2 = 150;
  int rownum2 = 5;

  int nowbossnum = 0;     // boss shown on the line-up panel
  int bossnum = 2;        // bosses listed
  int canchoosenum = 2;   // line-up size of the shown boss
  std::vector<int> canchooselist;           // the line-up being built, 0 = empty
  std::vector<ConItem*> choosecontainer;    // the items of the line-up places
  std::array<int, 16> subnum{};             // the subject display order
  int nownum = 0;                           // subject being unlocked
  engine::GameObject* nowgo = nullptr;      // and its cover

  // Answers the mode menu, the battle controller and the settings.
  void Awake() override;

  void StartBoss();
  void Setboss();
  void ChooseBoss(int num);
  void Returnboss();
  void ChooseOne(int num);
  void DownChooseOne(int num);
  void AdUnlockSub(int num, engine::GameObject* go);
  void ShowSkill();
  void CloseSkill();
  void JudgeNum();
  void StartBossLevel();
  void AdAddnum();
  void CloseChoose();
  void WinCome();

 private:
  // Three attempts for every boss on the first opening of a new day.
  void ReshBossNum();
  struct Grid {
    float startX, startY, intervalX, intervalY;
    int rows;
  };
  // An entry made from a template under `list`, named with `number`, at grid index `m`.
  engine::GameObject* CreateItem(const std::string& item, engine::GameObject* list, int number, int m, const Grid& grid);
  void ShowAttempts();
  void ShowDamage();
  // The subject item of a subject id, nullptr when none is listed.
  BossCosSub* SubjectItem(int subject) const;
  std::vector<BossCosSub*> subitems_;
  bool opened_ = false;
  engine::Subscription screen_;
  engine::Subscription replay_;
};
