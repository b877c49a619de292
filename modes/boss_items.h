#pragma once
// The entries of the boss screen: a boss of the list, a subject to put into the line-up,
// a place of the line-up. Each is named with its number; the screen sits three levels up.
#include "engine/component.h"
#include "engine/game_object.h"

class BossChoose;

class BossItem : public engine::Component {
 public:
  void CheckThis();
};

class BossCosSub : public engine::Component {
 public:
  engine::GameObject* ischoosed = nullptr;  // the chosen marker, set by the template

  // Marks the subject and puts it into the line-up.
  void CheckThis();
  // The lock cover "Ad" pressed: the subject opens through the reward gate.
  void AdUnlockSub();
  void GetChoose(bool on_off);
};

class ConItem : public engine::Component {
 public:
  engine::GameObject* choosename = nullptr;  // the text naming the place's subject, set by the template

  // Empties the place.
  void CheckThis();
  // The place shows subject `num` ("随机" for 0, an empty place).
  void ChangeChooseName(int num);
};

// The screen three levels above an entry (entry, list, panel, screen); nullptr when none.
BossChoose* BossScreenOf(const engine::GameObject& entry);
// The entry's number (its name), 0 when it is not a number.
int EntryNumber(const engine::GameObject& entry);
