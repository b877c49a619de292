#pragma once
// What the board tells the parts of the game above it, on its scene's event hub.
#include <string>

namespace engine {
class GameObject;
}

// The board `board` begins to build a map: nothing of it is drawn or dealt yet.
struct BoardBuildBegins {
  engine::GameObject* board;
};

// A main fort was placed on the board `board` while it is being built.
struct FortPlaced {
  engine::GameObject* board;
  engine::GameObject* fort;
};

// A main fort fell: it has its new camp's tag and colour, not yet its new controller.
struct FortCaptured {
  engine::GameObject* fort;
  std::string campBefore;
  std::string campAfter;
};

// The board's fort of `row`, `col` should carry subject `skillnum`'s behaviour; whoever
// attaches it says so in `attached`.
struct SubjectSkillWanted {
  engine::GameObject* fort;
  int skillnum;
  int row;
  int col;
  bool attached = false;
};

// The board was built and the battle is about to run, or the map was refused; `refusal`
// holds the reason (file:line: reason) and is empty for a built board.
struct BoardBuilt {
  engine::GameObject* board;
  std::string refusal;
};

// The opponents of the board `board` may start.
struct BattleStarted {
  engine::GameObject* board;
};

// The closing camera of a decided battle has played: the battle was won or lost.
struct BattleDecided {
  bool victory;
};
