#include "scene/city_panel.h"

#include "data/sp_data.h"
#include "engine/scene.h"
#include "scene/endless_fort_notes.h"
#include "scene/ui_build.h"
#include "units/city_message.h"

void BuildCityPanel(engine::Scene& scene) {
  engine::GameObject* canvas = scene.Find("Canvas");
  if (!canvas) return;
  // Low on the screen, clear of the forts the player taps and of the bottom buttons.
  engine::GameObject& panel = MakePanel(*canvas, "messageui", {0, 640}, {640, 260}, menu_colors::kPaper, false);
  auto& message = canvas->AddComponent<CityMessage>();
  message.messageui = &panel;
  message.cityname = &MakeText(panel, "cityname", "", {0, -80}, {600, 70}, 52);
  MakeText(panel, "speedcaption", "增长", {-150, 0}, {260, 50}, 32);
  MakeText(panel, "limitcaption", "上限", {150, 0}, {260, 50}, 32);
  message.speed = &MakeText(panel, "speed", "", {-150, 60}, {260, 60}, 44);
  message.limit = &MakeText(panel, "limit", "", {150, 60}, {260, 60}, 44);
  // One line under the endless layer labels, above the board.
  message.endmessage1 = &MakeText(*canvas, "endmessage1", "", {-300, -660}, {400, 50}, 36);
  message.endmessage2 = &MakeText(*canvas, "endmessage2", "", {120, -660}, {400, 50}, 36);
  message.endmessage1->SetActive(false);
  message.endmessage2->SetActive(false);
  canvas->AddComponent<EndlessFortNotes>().panel = &message;
  SpData::GetInstance().citysp = &message;
}
