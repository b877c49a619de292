#pragma once
// The tutorial's pointing hand on the first campaign levels: it presses on the player's
// fort and slides to a fort to take, pass after pass, until the player first sends
// soldiers. It lives on the board's root; the hand is an interface element.
#include <optional>
#include <utility>

#include "engine/component.h"
#include "engine/event_hub.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/sequence.h"

class Guide : public engine::Component {
 public:
  engine::GameObject* hand = nullptr;  // set by the scene
  bool stopguide = false;
  engine::Vec3 startvec{};  // world point the hand presses
  engine::Vec3 endvec{};    // world point the slide ends at

  // Where the hand presses and where it slides to on a campaign level, for levels 1 to 5.
  static std::optional<std::pair<engine::Vec3, engine::Vec3>> GuidePoints(int level);

  void Awake() override;
  // On: clears stopguide and starts the guide of the current level.
  void SetGuide(bool on_off);
  // The guide of the battle's level: the hand's passes on levels 1 to 5, else no hand.
  void SetGuide();
  // On: the passes stop and the hand hides at once.
  void SetStopguide(bool on_off);
  // Starts the passes between startvec and endvec.
  void StartPasses();

 private:
  engine::Sequence Passes();
  // A world point as a screen offset from the screen's centre, in whole pixels.
  engine::Vec2 ScreenOffset(engine::Vec3 world) const;
  void PlaceHand(engine::Vec2 offset);
  engine::Subscription built_;
  engine::Subscription sending_;
  engine::Subscription decided_;
};
