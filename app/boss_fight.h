#pragma once
// A boss fight begun as a player begins one: the mode menu's boss button, the boss in the
// list, the subjects of the line-up, the start button, each pressed through the pointer.
#include <optional>
#include <string>
#include <vector>

#include "engine/frame_loop.h"
#include "engine/scene.h"

struct BossFightChoice {
  int boss = 0;
  std::vector<int> lineup;  // subject ids, in the order they are pressed
};

struct BossFightStart {
  std::string refusal;  // empty when the fight's board is being built
  bool noAttempt = false;
};

// "2,4,5" as subject ids; nothing when an entry is not a number.
std::optional<std::vector<int>> ParseLineUp(const std::string& text);
// The other way: "2,4,5".
std::string LineUpText(const std::vector<int>& lineup);

// The subjects of a line-up: every one must be a subject of the display order (the
// random choice and the subjects without a skill are not), and no more than the boss has
// places. The fault in words, empty when it is sound.
std::string WhyLineUpRefused(int boss, const std::vector<int>& lineup);

// `unlock`: the line-up's subjects are taken as unlocked (a run kept in memory); otherwise
// a locked one is opened through its cover, as a player opens it, before it is chosen.
BossFightStart StartBossFight(engine::Scene& scene, engine::FrameLoop& loop, const BossFightChoice& choice, bool unlock);

// "boss=B damage=D total=T attempts_left=A", after the fight.
std::string BossResultLine(int boss);
