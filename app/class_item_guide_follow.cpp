/*
 * Answers the unlock guide by pressing its buttons before battle frames. A call presses at most
 * one button: the panel's while the panel is up, otherwise the item button a visible hand points
 * at. The panel and hand anchors are looked up once, in the constructor.
 */
#include "app/class_item_guide_follow.h"

#include "app/button_press.h"
#include "engine/game_object.h"

ClassItemGuideFollower::ClassItemGuideFollower(engine::Scene& scene, engine::FrameLoop& loop)
    : scene_(scene), loop_(loop), panel_(scene.FindDeep("cheatmessageinter")) {
  for (int n = 1; n <= 2; ++n) anchors_[static_cast<size_t>(n - 1)] = scene.FindDeep("handvec" + std::to_string(n));
}

bool ClassItemGuideFollower::BeforeFrame(std::string& failure) {
  if (panel_ && panel_->activeInHierarchy()) {
    // True means nothing failed, so the caller steps on and asks again next frame.
    if (panel_->localScale().x < 1) return true;  // still growing
    return Press(panel_->Find("cheatok"), "cheatok", failure);
  }
  const int pointed = PointedItem();
  if (pointed == 0) return true;
  const std::string button = "cheatbtn" + std::to_string(pointed);
  return Press(scene_.FindDeep(button), button, failure);
}

int ClassItemGuideFollower::PointedItem() const {
  for (size_t i = 0; i < anchors_.size(); ++i) {
    if (!anchors_[i] || !anchors_[i]->activeInHierarchy()) continue;
    // An active anchor is not enough: it needs a live, visible child. The second anchor gives 2.
    for (engine::GameObject* hand : anchors_[i]->children())
      if (!hand->destroying() && hand->activeInHierarchy()) return static_cast<int>(i) + 1;
  }
  return 0;
}

bool ClassItemGuideFollower::Press(engine::GameObject* button, const std::string& what, std::string& failure) {
  const std::string why = PressButton(scene_, loop_, button, what);
  if (why.empty()) return true;
  if (failure.empty()) failure = why;
  return false;
}
