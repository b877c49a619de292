#pragma once
// The battle's effects layer: short looks that answer what happens on the board. A fort
// taken flashes and sweeps its new colour outward; a fort hit by hostile soldiers nudges;
// a troop count bumps when a wave leaves or lands; a player's fort that sends shows a
// thin dotted route to its target, and a stopped sending leaves a small stop mark.
// Everything it shows lives under its own holder and changes nothing the battle reads.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

class MapScripts;

class BattleEffects : public engine::Component {
 public:
  static constexpr float kFlashSeconds = 0.35f;
  static constexpr float kSweepSeconds = 0.5f;
  static constexpr float kNudgeSeconds = 0.15f;
  static constexpr float kBumpSeconds = 0.25f;
  static constexpr float kStopMarkSeconds = 0.7f;
  static constexpr float kBumpScale = 0.35f;   // a bumped count grows by this share at first
  static constexpr float kNudgeOffset = 0.07f;  // world units along x
  static constexpr const char* kStopText = "停";

  MapScripts* map = nullptr;
  engine::Handle<engine::GameObject> grounds;  // the forts and tiles it watches
  engine::GameObject* holder = nullptr;  // where sweeps, routes and stop marks are created

  // The looks, for whoever has something to show (the board's watch below, sound and shake).
  void Capture(engine::GameObject& fort);
  void Nudge(engine::GameObject& fort);
  void Bump(engine::GameObject& fort);
  void StopMark(engine::GameObject& fort);

  void Update(float dt) override;

 private:
  struct Watched {
    engine::Handle<engine::GameObject> fort;
    int nums = 0;
    std::string tag;
    bool sending = false;
    std::vector<int> route;  // the route drawn while it sends
    engine::Handle<engine::GameObject> routeDots;
    float flash = 0, nudge = 0, bump = 0;  // seconds left
    float nudgeApplied = 0;
    bool bumped = false;  // the count is drawn larger than its size
    engine::Color settled{};  // the colour a flash ends on
    engine::Color shown{};    // the colour the flash gave it last
  };
  struct Fading {
    engine::Handle<engine::GameObject> object;
    float left, total;
    bool sweep;
  };

  void Watch(engine::GameObject& fort, int nums, Watched& state, bool pressedBefore);
  void Animate(engine::GameObject& fort, Watched& state, float dt);
  void ShowRoute(engine::GameObject& fort, Watched& state, const std::vector<int>& route);
  void HideRoute(Watched& state);
  void Fade(float dt);
  // The watch list follows the board's children: looked at again only when they change.
  void FollowBoard(engine::GameObject& board);
  // The fort's watch, or a spare one (dropped at once) for a fort not watched yet.
  Watched& StateOf(engine::GameObject& fort);

  struct Entry {
    engine::GameObject* fort;  // a child of the board as of boardChanges_
    Watched state;
  };
  std::vector<Entry> watched_;  // in the board's child order
  uint64_t boardId_ = 0;
  uint32_t boardChanges_ = 0;
  Watched spare_;
  std::vector<Fading> fading_;
  bool pressedLastFrame_ = false;
};
