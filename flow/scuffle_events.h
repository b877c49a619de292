#pragma once
// What the mode menu and the battle controller ask of the scuffle screen above them, on
// the scene's event hub.

// Scuffle mode is entered, or a scuffle battle is left: the scene list opens. The screen
// sets `taken`; without one the asker falls back to the mode menu.
struct ScuffleScreenWanted {
  bool taken = false;
};
