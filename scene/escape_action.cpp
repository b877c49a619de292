/*
 * Finds the button that fits the menu's state and clicks it, but only if it is active and
 * interactable. With the settings open and no "CloseButton" in them, nothing happens.
 */
#include "scene/escape_action.h"

#include "engine/game_object.h"
#include "engine/ui.h"

void PressEscapeInMenus(engine::Scene& scene) {
  engine::GameObject* settings = scene.FindDeep("SettingUI");
  engine::GameObject* target = settings && settings->activeInHierarchy() ? settings->FindDeep("CloseButton")
                                                                         : scene.FindDeep("settingopen");
  if (!target || !target->activeInHierarchy()) return;
  if (auto* button = target->GetComponent<engine::Button>(); button && button->interactable) button->Click();
}
