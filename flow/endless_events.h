#pragma once
// What the mode menu and the battle controller ask of the endless screen above them, on
// the scene's event hub.

struct EndlessWanted {
  enum class What {
    Come,  // the mode menu opens the endless screen
    Win,   // the player has left a won layer's panel: the next layer is prepared
    Lose,  // a layer was lost, or the player replays it: the same layer again
  };
  What what;
};
