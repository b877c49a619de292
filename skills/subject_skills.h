#pragma once
// Attaching subject behaviours to forts.
#include "engine/component.h"
#include "engine/event_hub.h"

namespace engine {
class GameObject;
}
class SubjectSkill;

// Attaches the behaviour of subject `skillnum` to a main fort standing at (row, col) and
// sets it up; subjects without a skill (3, 15, anything outside 1 to 17) get none.
SubjectSkill* AttachSubjectSkill(engine::GameObject& fort, int skillnum, int row, int col);

// On the board: attaches the behaviours the map builder asks for while it places forts.
class SubjectSkillAttacher : public engine::Component {
 public:
  void Awake() override;

 private:
  engine::Subscription wanted_;
};
