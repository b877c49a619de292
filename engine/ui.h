#pragma once
// The interface model: rectangles laid out on a 1080x1920 portrait reference, and the
// elements drawn in them (Text, Image, Button, InputField, ScrollList).
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

constexpr float kReferenceWidth = 1080;
constexpr float kReferenceHeight = 1920;

// Placement inside the parent's rectangle, in reference pixels, y downwards:
// anchors 0..1 of the parent rect, pivot 0..1 of this rect, offset of the pivot from
// the anchor point, and size added to the anchors' span.
class RectTransform final : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100, 100};
  // Helpers for the common cases.
  void SetCentered(Vec2 offset, Vec2 size);     // anchors and pivot at the centre
  void Stretch(float margin = 0);               // fill the parent
  // The rectangle in reference pixels (top-left x, y, width, height), parents and
  // object scales included; the canvas is the whole reference screen.
  Rect ReferenceRect() const;
  // The same rectangle in screen pixels (see Ui::ReferenceToScreen).
  Rect ScreenRect() const;
};

// Root of an interface tree. The reference screen is fitted into the real screen
// whole (letterboxed), centred.
class Canvas final : public Component {
 public:
  int sortOrder = 0;  // higher canvases draw later and are hit first
  void Awake() override;  // the interface keeps a list of its canvases
  void OnDestroy() override;
};

enum class TextAnchor { UpperLeft, UpperCenter, MiddleLeft, MiddleCenter, MiddleRight, LowerCenter };

class Text final : public Component {
 public:
  std::string text;
  int fontSize = 40;  // reference pixels
  Color color{0.1f, 0.1f, 0.1f, 1};
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool raycastTarget = false;
};

class Image final : public Component {
 public:
  Color color{1, 1, 1, 1};
  std::string picture;   // "Texture/..." resource path; empty: a plain rectangle
  float fillAmount = 1;  // 0..1, filled horizontally from the left
  bool fillFromRight = false;  // the fill grows from the right edge instead (drag arrows)
  bool raycastTarget = true;
};

class Button final : public Component {
 public:
  bool interactable = true;
  void AddListener(std::function<void()> onClick) { listeners_.push_back(std::move(onClick)); }
  // What a press and release inside the button does: every listener, in order.
  void Click();
  bool pressed() const { return pressed_; }  // held down right now (drawn darker)

 private:
  friend class Ui;
  std::vector<std::function<void()>> listeners_;
  bool pressed_ = false;
};

// A one-line field that accepts a whole number.
class InputField final : public Component {
 public:
  std::string text;
  int characterLimit = 9;
  bool allowMinus = true;  // false: a field of amounts, digits only
  std::function<void(const std::string&)> onEndEdit;
  // Keeps only digits (and one leading minus where allowed) up to the limit; calls onEndEdit.
  void SetText(const std::string& value);
  int Number() const;  // 0 when empty
};

// A vertical list: children of its content object are stacked top to bottom and the
// content scrolls by dragging inside the list's rectangle. Items outside the list's
// rectangle are hidden and take no pointer.
class ScrollList final : public Component {
 public:
  GameObject* content = nullptr;  // an object below the list; ignored once it is not
  float spacing = 10;
  float itemHeight = 200;
  float scroll = 0;  // reference pixels scrolled down
  void Relayout();   // places the content's children; clamps scroll
  float ContentHeight() const;
};

// Cuts the objects below it to its own rectangle, drawn and touched alike: a row of items
// that slides inside a panel shows only within it.
class ClipArea final : public Component {};

// Whether the object cuts its children to its rectangle (a scroll list or a clip area, enabled).
bool ClipsChildren(const GameObject& object);

class Scene;

class Ui {
 public:
  explicit Ui(Scene& scene) : scene_(scene) {}
  // Told of every button the pointer clicks, just before its listeners run.
  void SetClickSink(std::function<void(Button&)> sink) { click_sink_ = std::move(sink); }
  // Clicks `button` in the next Process, where the pointer's clicks happen (a recorded
  // click played again lands in the same part of its frame as the player's did).
  void QueueClick(Button& button) { queued_clicks_.push_back(button.handle<Component>()); }
  // Handles this frame's pointer: a press on an interactable button followed by a
  // release on it clicks it; drags inside a scroll list scroll it (and a drag there or in a
  // clip area that goes further than a finger's wobble no longer clicks).
  void Process();
  // The topmost interface element that takes the pointer (raycastTarget images and
  // texts, buttons, input fields, scroll lists; each on an object with a RectTransform,
  // active, enabled, below a Canvas) at that screen point, or nullptr. Higher canvas
  // sortOrder first, then tree order: later siblings and children are above.
  GameObject* ElementAt(Vec2 screen) const;
  // The same within one canvas only (nullptr when it is switched off).
  GameObject* ElementAt(const Canvas& canvas, Vec2 screen) const;
  bool IsPointerOverUI(Vec2 screen) const { return ElementAt(screen) != nullptr; }
  // Reference pixels <-> screen pixels for the current screen size.
  float ScaleFactor() const;
  Vec2 ReferenceToScreen(Vec2 reference) const;
  Vec2 ScreenToReference(Vec2 screen) const;

  // Called by Canvas.
  void AddCanvas(Canvas& canvas) { canvases_.push_back(&canvas); }
  void RemoveCanvas(Canvas& canvas);

 private:
  std::function<void(Button&)> click_sink_;
  // The canvases that draw now, in drawing order; one inside another draws as part of it.
  void DrawingCanvases(std::vector<const Canvas*>& out) const;

  Scene& scene_;
  std::vector<Canvas*> canvases_;
  Handle<Component> pressed_button_;
  Handle<Component> dragged_list_;
  bool press_slides_ = false;  // the press began in a scroll list or a clip area
  std::vector<Handle<Component>> queued_clicks_;
  Vec2 last_pointer_{};
  Vec2 press_position_{};
};

}  // namespace engine
