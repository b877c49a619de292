#pragma once
// The endless screen opened from the mode menu as a player opens it, over a store that an
// earlier session left as given, its layer's map built.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui.h"
#include "flow_fixture.h"

using StoredValues = std::vector<std::pair<std::string, int32_t>>;

inline void OpenEndless(FlowGame& g, const StoredValues& stored = {}) {
  g.store().Set("levelInfo", 10);
  for (const auto& [key, value] : stored) g.store().Set(key, value);
  g.StartUp();
  g.FinishBuild();
  g.Play();
  ASSERT_TRUE(g.Press("modebtn"));
  ASSERT_TRUE(g.Press("endlessbtn"));
  g.FinishBuild();
}

// The text a label shows, or a note that there is no such label.
inline std::string TextOf(FlowGame& g, const std::string& name) {
  engine::GameObject* object = g.Find(name);
  auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
  return text ? text->text : "<no text " + name + ">";
}
