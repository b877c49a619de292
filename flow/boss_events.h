#pragma once
// What the mode menu, the battle controller and the settings ask of the boss screen above
// them, on the scene's event hub. Whoever answers says so in `taken`.

struct BossScreenWanted {
  enum class What {
    Open,       // from the mode menu: the boss list, attempts refilled for a new day
    Return,     // back from a battle that did not run: the screen as the player left it
    FightOver,  // the damage panel was left: the total and the attempts shown afresh
  };
  What what;
  bool taken = false;
};

// The settings' replay in a boss fight: a new fight costs an attempt like any other.
struct BossReplayWanted {
  bool taken = false;
};
