/*
 * Builds interface objects as children of a given parent and returns each by reference, so that
 * callers can nest more inside it. Panels, texts and buttons share one helper that sets the layer
 * and a centred rectangle, while a group stretches over its parent instead. A button combines that
 * rectangle with an image, a listener and a nested text.
 */
#include "scene/ui_build.h"

#include "engine/ui.h"

namespace {

engine::GameObject& MakeRect(engine::GameObject& parent, std::string name, engine::Vec2 offset, engine::Vec2 size) {
  engine::GameObject& object = parent.CreateChild(std::move(name));
  object.set_layer(5);  // "UI"
  object.AddComponent<engine::RectTransform>().SetCentered(offset, size);
  return object;
}

}  // namespace

engine::GameObject& MakePanel(engine::GameObject& parent, std::string name, engine::Vec2 offset, engine::Vec2 size,
                              engine::Color color, bool shown) {
  engine::GameObject& panel = MakeRect(parent, std::move(name), offset, size);
  panel.AddComponent<engine::Image>().color = color;
  // The switch comes after the image is attached, so a hidden panel is already complete when it is
  // shown later.
  panel.SetActive(shown);
  return panel;
}

engine::GameObject& MakeGroup(engine::GameObject& parent, std::string name, bool shown) {
  engine::GameObject& group = parent.CreateChild(std::move(name));
  group.set_layer(5);
  group.AddComponent<engine::RectTransform>().Stretch();
  group.SetActive(shown);
  return group;
}

engine::GameObject& MakeText(engine::GameObject& parent, std::string name, const std::string& text, engine::Vec2 offset,
                             engine::Vec2 size, int fontSize, engine::Color color) {
  engine::GameObject& object = MakeRect(parent, std::move(name), offset, size);
  auto& label = object.AddComponent<engine::Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  return object;
}

engine::GameObject& MakeButton(engine::GameObject& parent, std::string name, const std::string& caption,
                               engine::Vec2 offset, engine::Vec2 size, std::function<void()> onClick, bool shown) {
  engine::GameObject& object = MakeRect(parent, std::move(name), offset, size);
  object.AddComponent<engine::Image>().color = menu_colors::kChalk;
  auto& button = object.AddComponent<engine::Button>();
  // An empty function is not registered, which leaves the button without a listener until its
  // owner adds one.
  if (onClick) button.AddListener(std::move(onClick));
  // Offset zero and the button's own size keep the caption centred over the whole plate.
  MakeText(object, "Text", caption, {0, 0}, size, 44, menu_colors::kWhiteInk);
  object.SetActive(shown);
  return object;
}
