#include "meta/screen_notice.h"

#include "flow/ui_helpers.h"

void ScreenNotice::Show(const std::string& message) {
  SetText(text, message);
  shown_ = 0;
  gameObject().SetActive(true);
  // Over every screen, also one raised after the notice was made.
  gameObject().SetAsLastSibling();
}

void ScreenNotice::Update(float dt) {
  shown_ += dt;
  if (shown_ + 1e-9 >= showSeconds) gameObject().SetActive(false);
}
