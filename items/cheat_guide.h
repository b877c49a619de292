#pragma once
// The unlock guide of the class items on the map root: on the campaign board of level 5
// (item 1) or 7 (item 2), the first time, an unlock panel grants 3 of the item, then a
// pointing hand over the paused battle leads the player to the item's button.
#include <array>
#include <string>

#include "engine/component.h"
#include "engine/event_hub.h"
#include "engine/game_object.h"
#include "engine/sequence.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class CheatGuide : public engine::Component {
 public:
  // Set by the scene.
  engine::GameObject* cheatmessageinter = nullptr;  // the unlock panel
  engine::Text* titletext = nullptr;
  engine::Text* messagetext = nullptr;
  engine::Image* icon = nullptr;
  std::string hand;                                // the pointing hand's template
  std::array<engine::GameObject*, 2> handvec{};    // where the hand stands, one per item button
  std::array<engine::GameObject*, 2> guidebg{};    // the backdrops, one per item
  int guidenum = 0;                                // 0 none, else the item being guided
  engine::Handle<engine::GameObject> hand1;        // the hand on screen

  // How long the player sees the unlock panel grow before the item is granted.
  static constexpr double kUnlockSeconds = 0.5;
  static constexpr int kUnlockStock = 3;

  void Awake() override;
  void ComeGuide();
  // The unlock panel's confirm: the hand points at the guided item's button.
  void ComeHand();
  void StopGuide();
  int GetGuideNum() const { return guidenum; }
  // The hand's backdrop is up: the battle waits for the pointed button.
  bool Pointing() const;

 private:
  engine::Sequence Unlock(int n);
  engine::Subscription wanted_;
};
