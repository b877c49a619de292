#pragma once
// What the board tells the class items above it, on its scene's event hub.

class CheatGuide;

// A campaign board is ready: its unlock guide `guide` (the map builder's CheatGuidesp)
// may introduce a class item.
struct CheatGuideWanted {
  CheatGuide* guide;
};
