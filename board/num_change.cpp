#include "board/num_change.h"

void NumChange::Start() {}
void NumChange::Update(float) {}
void NumChange::AddNum(int, bool) {}
void NumChange::DelNum(int) {}
void NumChange::setSquarText(int value) { nums = value; }
void NumChange::ReshShowNum() {}
void NumChange::SoidCome(const std::string&, engine::GameObject&, int) {}
void NumChange::CheatCome(const std::string&, int) {}
void NumChange::ChangeCamp() {}
void NumChange::setRise() {}
void NumChange::UpdataRiseMessage() {}
void NumChange::ChangeRoadAddSpeed(float) {}
void NumChange::ChangeRoadAddLimit(float) {}
void NumChange::ChangeStartNum(int, int) {}
void NumChange::UpadateSmalpar() {}
void NumChange::AddOneAttribute(int, int) {}
int NumChange::GetOneAttribute(int) const { return 0; }
void NumChange::SetCityList(const CityList& list) { citylist = list; citytype = 1; }
CityList NumChange::GetOtherSmallCityList() const { return {}; }
void NumChange::SetFatherNum(int num) { fathercitynum = num; }
void NumChange::ReshFather() {}
int NumChange::GetCostNum(const std::string& costtag) const { return costtag == gameObject().tag() ? 0 : nums; }
void NumChange::SetName(const std::string&) {}
std::array<std::string, 3> NumChange::GetCityMessage() const { return {}; }
void NumChange::GroundChoose(bool) {}
void NumChange::Lighting() {}
void NumChange::SetGroudBackCol(const engine::Material&) {}
void NumChange::ChangeGround() {}
void NumChange::HasOtherGround() {}
bool NumChange::IsGround() const { return gameObject().name().find("Ground") != std::string::npos; }
std::string NumChange::TroopText(int troops) { return std::to_string(troops); }
void NumChange::Capture(const std::string&) {}
