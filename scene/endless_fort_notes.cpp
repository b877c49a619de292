/*
 * Keeps the two endless messages of the fort panel in step with the layer labels. Every update
 * compares the first note's own active state with the labels' visibility, and acts only when they
 * differ. The texts are therefore written once, at the moment the notes appear.
 */
#include "scene/endless_fort_notes.h"

#include <string>

#include "data/endless_data.h"
#include "data/game_data.h"
#include "data/sp_data.h"
#include "engine/ui.h"
#include "modes/endless_mode.h"
#include "modes/endless_numbers.h"
#include "units/city_message.h"

namespace {

// Accepts a missing note or one without a Text, and leaves an unchanged text unassigned.
void Say(engine::GameObject* note, const std::string& text) {
  auto* label = note ? note->GetComponent<engine::Text>() : nullptr;
  if (label && label->text != text) label->text = text;
}

}  // namespace

void EndlessFortNotes::Update(float) {
  if (!panel || !panel->endmessage1 || GameData::GetInstance().gamemode != 2) return;
  const EndlessMode* endless = SpData::GetInstance().GetEndlessMode();
  const bool layer = endless && endless->nowlayershow && endless->nowlayershow->activeInHierarchy();
  // The first note's state stands for both, so switching one alone elsewhere would break the
  // pairing.
  if (panel->endmessage1->activeSelf() == layer) return;
  for (engine::GameObject* note : {panel->endmessage1, panel->endmessage2})
    if (note) note->SetActive(layer);
  if (!layer) return;
  // Bought between layers, so they hold for the whole layer.
  EndlessData& run = EndlessData::GetInstance();
  Say(panel->endmessage1, kTroopsCaption + std::to_string(run.GetEndlessmessage(5)));
  Say(panel->endmessage2, kGrowthCaption + Hundredths(run.GetEndlessmessage(6)) + "/秒");
}
