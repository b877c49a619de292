#include "scene/loading_indicator.h"

#include "board/map_scripts.h"
#include "engine/component.h"
#include "engine/ui.h"

namespace {

// Follows the build: the share of grid rows done so far.
class LoadingBar : public engine::Component {
 public:
  LoadingBar(MapScripts& map, engine::Image& bar) : map_(map.handle<MapScripts>()), bar_(bar) {}
  void Update(float) override {
    if (MapScripts* map = map_.get()) bar_.fillAmount = map->column > 0 ? float(map->stepnum) / map->column : 0;
  }

 private:
  engine::Handle<MapScripts> map_;
  engine::Image& bar_;
};

engine::GameObject& Panel(engine::GameObject& parent, const char* name, engine::Vec2 offset, engine::Vec2 size,
                          engine::Color color) {
  engine::GameObject& panel = parent.CreateChild(name);
  panel.AddComponent<engine::RectTransform>().SetCentered(offset, size);
  auto& image = panel.AddComponent<engine::Image>();
  image.color = color;
  image.raycastTarget = false;
  return panel;
}

}  // namespace

void AddLoadingIndicator(engine::GameObject& holder, MapScripts& map) {
  engine::GameObject& canvas = holder.CreateChild("LoadingCanvas");
  // Over the board, under the screens and panels: a mode's screen shown while its board is
  // built behind it (the endless screen, the start screen) stays whole.
  canvas.AddComponent<engine::Canvas>().sortOrder = -1;
  engine::GameObject& card = Panel(canvas, "Card", {0, 0}, {720, 300}, {1, 0.99f, 0.95f, 0.96f});
  engine::GameObject& caption = card.CreateChild("Text");
  auto& rect = caption.AddComponent<engine::RectTransform>();
  rect.SetCentered({0, -50}, {680, 100});
  auto& text = caption.AddComponent<engine::Text>();
  text.text = "正在布置考场…";
  text.fontSize = 56;
  text.color = {0.2f, 0.22f, 0.3f, 1};
  Panel(card, "Track", {0, 70}, {560, 36}, {0.86f, 0.84f, 0.78f, 1});
  engine::GameObject& bar = Panel(card, "Bar", {0, 70}, {560, 36}, {0.3f, 0.6f, 0.4f, 1});
  auto& fill = *bar.GetComponent<engine::Image>();
  fill.fillAmount = 0;
  bar.AddComponent<LoadingBar>(map, fill);
}
