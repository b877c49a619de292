#include "engine/ui.h"

#include "engine/scene.h"

namespace engine {

void RectTransform::SetCentered(Vec2 offset, Vec2 size) {
  anchoredPosition = offset;
  sizeDelta = size;
}
void RectTransform::Stretch(float) {}
Rect RectTransform::ReferenceRect() const { return {anchoredPosition.x, anchoredPosition.y, sizeDelta.x, sizeDelta.y}; }
Rect RectTransform::ScreenRect() const { return ReferenceRect(); }

void Button::Click() {
  for (auto& listener : listeners_) listener();
}

void InputField::SetText(const std::string& value) { text = value; }
int InputField::Number() const { return 0; }

void ScrollList::Relayout() {}
float ScrollList::ContentHeight() const { return 0; }

void Ui::Process() { (void)scene_; }
GameObject* Ui::ElementAt(Vec2) const { return nullptr; }
float Ui::ScaleFactor() const { return 1; }
Vec2 Ui::ReferenceToScreen(Vec2 reference) const { return reference; }
Vec2 Ui::ScreenToReference(Vec2 screen) const { return screen; }

}  // namespace engine
