#pragma once
// A fort (main fort or ground tile): holds troops, grows them each running frame,
// takes in arriving soldiers and changes camp when its troops run out.
#include <array>
#include <string>

#include "board/city_list.h"
#include "engine/component.h"
#include "engine/event_hub.h"
#include "engine/game_object.h"
#include "engine/resources.h"

class NumChange final : public engine::Component {
 public:
  int nums = 0;           // troops
  float riseSpeed = 0;    // troops per second
  float numLimit = 0;     // growth stops here
  // Growth time is kept in double precision so that whole troops come out exactly
  // however the frame times fall.
  double riseTimer = 0;
  double lastriseTimer = 0;  // the banked time riseTimer - lastriseTimer is less than a troop's
  float baseSpeed = 0;     // from the battle's tables for this camp
  float baseLimit = 0;
  float roadaddSpeed = 0;  // summed changes made by skills
  float roadaddLimit = 0;
  std::array<int, 2> oneattribute{};  // [0] capture bonus percentage, [1] its cap
  int citytype = 2;                   // 1 main fort with its region's tiles, 2 otherwise
  CityList citylist;                  // the region's ground tiles (main forts)
  int fathercitynum = 0;              // region of a ground tile, 0 for none
  engine::Handle<engine::GameObject> fathercity;  // a ground tile's main fort
  int hascomsp = 1;        // 1 not looked up, 2 has a computer skill, 3 has none
  int smalluplimit = 10;   // limit per own ground tile of the region
  int smallupspeed = 10;   // growth per own ground tile, percent of baseSpeed
  int node = -1;           // grid node of the fort's cell, recorded when the board places it
  // The behaviours the fort carries plug in here (see fort_hooks.h).
  engine::EventHub hooks;

  void Awake() override;
  void Start() override;
  void Update(float dt) override;

  int GetNum() const { return nums; }
  void AddNum(int num, bool canoutlimit);
  void DelNum(int num);
  void setSquarText(int value);
  void ReshShowNum();
  // A soldier arrived: reinforces its own camp, attacks any other.
  void SoidCome(const std::string& cometag, engine::GameObject& cometr, int damagenum);
  // A class-item strike: like a soldier, without bonus, shake or tile handling.
  void CheatCome(const std::string& cometag, int damagenum);
  // Applies the current tag: colour, then tells the board the fort fell (its controller
  // changes and the battle may be decided there).
  void ChangeCamp();
  void setRise();
  void UpdataRiseMessage();
  void ChangeRoadAddSpeed(float num);
  void ChangeRoadAddLimit(float num);
  void ChangeStartNum(int num, int speed);
  void UpadateSmalpar();
  void AddOneAttribute(int attrnum, int num);
  void SetCityList(const CityList& list);
  const CityList& GetCityList() const { return citylist; }
  // The region's tiles of another camp; asked of a ground tile it logs and gives none.
  CityList GetOtherSmallCityList() const;
  void SetFatherNum(int num);
  void ReshFather();
  int GetCostNum(const std::string& costtag) const;
  void SetName(const std::string& name);
  float GetRiseSpeed() const { return riseSpeed; }
  // Name, growth cut to tenths, limit: the fort information panel's three lines.
  std::array<std::string, 3> GetCityMessage() const;
  void GroundChoose(bool on_off);
  void Lighting();
  void SetGroudBackCol(const engine::Material& material);
  // A ground tile was taken: its main fort recomputes, the tile reloads and pops.
  void ChangeGround();
  // A taken tile may pull one more tile of the region over to its new camp.
  void HasOtherGround();

  bool IsGround() const;
  // What the troop label shows: the count, or thousands with "K" above 10000.
  static std::string TroopText(int troops);
  // No fort holds more, so troops added to a count still fit in it.
  static constexpr int kMaxTroops = 1'000'000'000;
  // A figure (a limit, a share of one) as a troop count: truncated toward zero and held
  // within kMaxTroops either way; not a number is none.
  static int TroopsOf(double figure);

 private:
  // The fort is now of its new tag: new figures, looks and controller.
  void Capture();
  // Own soldiers add to the troops, others cost one each; what is left over after a capture
  // becomes the new owner's garrison. True when the fort falls to `cometag`.
  bool Clash(const std::string& cometag, int damagenum);
  float bankedAt_ = 0;  // the growth speed the banked time was counted at
  std::string camp_;    // the camp the fort's looks are of
  static constexpr float kNameSize = 0.3f;   // letter height of a name of two characters
  static constexpr float kNameWidth = 0.8f;  // longer names shrink to fit this width
};
