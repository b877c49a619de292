#pragma once
// The map builder of a campaign battle asks whether a skill trial comes first. Whoever
// takes the request sets `taken` and has the board built (MapScripts.initGrounds) itself
// once the player has answered; a request nobody takes builds the board at once.
struct SkillTrialWanted {
  bool taken = false;
};
