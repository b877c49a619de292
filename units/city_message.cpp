/*
 * While the battle runs, a released pointer picks the object under it, and the NumChange of a
 * picked fort supplies the three texts for the panel. Update tests the battle first, so a battle
 * that does not run closes the panel and ignores the tap. Labels and panels that are missing are
 * skipped.
 */
#include "units/city_message.h"

#include "board/num_change.h"
#include "board/pointer_pick.h"
#include "data/game_data.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "units/battle_rules.h"

namespace {

void SetLabel(engine::GameObject* object, const std::string& text) {
  if (auto* label = object ? object->GetComponent<engine::Text>() : nullptr) label->text = text;
}

void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void CityMessage::Update(float) {
  if (!BattleRunning()) {
    CloseMessage();
    return;
  }
  if (!scene().input().GetMouseButtonUp()) return;
  engine::GameObject* picked = PickUnderPointer(scene());
  if (!picked || !NameHas(*picked, "Fort")) return;
  // An object named like a fort that is none (no troops of its own) shows nothing.
  if (const NumChange* fort = picked->GetComponent<NumChange>()) ShowMessage(fort->GetCityMessage());
}

void CityMessage::ShowMessage(const std::array<std::string, 3>& message) {
  Show(messageui, true);
  SetLabel(cityname, message[0]);
  // The fort gives the bare number and the unit is added here: "1.5" reads "1.5/秒".
  SetLabel(speed, message[1] + "/秒");
  SetLabel(limit, message[2]);
}

void CityMessage::CloseMessage() {
  Show(messageui, false);
  if (GameData::GetInstance().gamemode != 2) {
    Show(endmessage1, false);
    Show(endmessage2, false);
  }
}
