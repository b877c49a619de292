#pragma once
// What the board and the opponents tell the boss mode above them, on the scene's event hub.

namespace engine {
class GameObject;
}

// The boss fort of `row`, `col` (a main fort of camp "Enemy1" on a boss map) should carry
// the stages of boss `boss`; whoever attaches them says so in `attached`.
struct BossSkillWanted {
  engine::GameObject* fort;
  int boss;
  int row;
  int col;
  bool attached = false;
};

// The boss fight is over or its board is cleared: the stage display goes.
struct BossStageEnded {};
