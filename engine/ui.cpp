#include "engine/ui.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/scene.h"

namespace engine {

namespace {

constexpr Rect kReferenceScreen{0, 0, kReferenceWidth, kReferenceHeight};

// A press that travels further than this (reference pixels) inside a list is a drag:
// it scrolls and no longer clicks the button it started on.
constexpr float kDragThreshold = 20;

// A rect transform's own rectangle before any scaling, and how its space maps to
// reference pixels (reference = origin + point * scale, per axis).
struct Frame {
  Rect rect;
  Vec2 origin{0, 0};
  Vec2 scale{1, 1};
};

Frame FrameOf(const RectTransform& rt) {
  const GameObject& object = rt.gameObject();
  if (object.GetComponent<Canvas>()) return {kReferenceScreen};
  Frame parent{kReferenceScreen};
  const GameObject* up = object.parent();
  if (up && !up->GetComponent<Canvas>())
    if (const auto* parent_rt = up->GetComponent<RectTransform>()) parent = FrameOf(*parent_rt);

  const Rect& p = parent.rect;
  float ax0 = p.x + rt.anchorMin.x * p.w, ax1 = p.x + rt.anchorMax.x * p.w;
  float ay0 = p.y + rt.anchorMin.y * p.h, ay1 = p.y + rt.anchorMax.y * p.h;
  float w = ax1 - ax0 + rt.sizeDelta.x, h = ay1 - ay0 + rt.sizeDelta.y;
  Vec2 pivot{ax0 + (ax1 - ax0) * rt.pivot.x + rt.anchoredPosition.x, ay0 + (ay1 - ay0) * rt.pivot.y + rt.anchoredPosition.y};
  Rect own{pivot.x - rt.pivot.x * w, pivot.y - rt.pivot.y * h, w, h};
  // The object's scale works around the pivot, inside whatever the parents do.
  Vec3 s = object.localScale();
  return {own,
          {parent.origin.x + pivot.x * (1 - s.x) * parent.scale.x, parent.origin.y + pivot.y * (1 - s.y) * parent.scale.y},
          {parent.scale.x * s.x, parent.scale.y * s.y}};
}

Rect ToReference(const Frame& f) {
  float x0 = f.origin.x + f.rect.x * f.scale.x, x1 = f.origin.x + (f.rect.x + f.rect.w) * f.scale.x;
  float y0 = f.origin.y + f.rect.y * f.scale.y, y1 = f.origin.y + (f.rect.y + f.rect.h) * f.scale.y;
  return {std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
}

bool Usable(const Component& c) { return c.enabled() && !c.removing(); }

bool Shown(const GameObject& o) { return o.activeSelf() && !o.destroying(); }

// Whether the object takes the pointer: a raycast-target image or text, a button,
// an input field or a scroll list, enabled.
bool TakesPointer(const GameObject& object) {
  for (const auto& owned : object.components()) {
    const Component& c = *owned;
    if (!Usable(c)) continue;
    if (const auto* image = dynamic_cast<const Image*>(&c); image && image->raycastTarget) return true;
    if (const auto* text = dynamic_cast<const Text*>(&c); text && text->raycastTarget) return true;
    if (dynamic_cast<const Button*>(&c) || dynamic_cast<const InputField*>(&c) || dynamic_cast<const ScrollList*>(&c))
      return true;
  }
  return false;
}

// The element drawn last at the point within this subtree: children are drawn after
// their parent and later siblings after earlier ones. An element needs a rectangle to
// be hit in, and a scroll list or a clip area hides whatever lies outside its own.
GameObject* TopmostIn(GameObject& object, Vec2 point) {
  if (!Shown(object)) return nullptr;
  const auto* frame = object.GetComponent<RectTransform>();
  auto inside = [&] { return frame && frame->ScreenRect().Contains(point); };
  if (frame && ClipsChildren(object) && !inside()) return nullptr;
  for (size_t i = object.childCount(); i-- > 0;)
    if (GameObject* hit = TopmostIn(*object.GetChild(i), point)) return hit;
  return frame && TakesPointer(object) && inside() ? &object : nullptr;
}

// Whether `a` comes before `b` in the tree (depth first, parents before children).
bool TreeBefore(const GameObject& a, const GameObject& b) {
  std::vector<const GameObject*> path_a, path_b;
  for (const GameObject* o = &a; o; o = o->parent()) path_a.push_back(o);
  for (const GameObject* o = &b; o; o = o->parent()) path_b.push_back(o);
  // Walk down from the root while the paths agree; then the first difference decides.
  auto ia = path_a.rbegin(), ib = path_b.rbegin();
  while (ia != path_a.rend() && ib != path_b.rend() && *ia == *ib) ++ia, ++ib;
  if (ia == path_a.rend() || ib == path_b.rend()) return ia == path_a.rend() && ib != path_b.rend();
  const GameObject& parent = *(*ia)->parent();
  for (size_t i = 0; i < parent.childCount(); ++i) {
    if (parent.GetChild(i) == *ia) return true;
    if (parent.GetChild(i) == *ib) return false;
  }
  return false;
}

// The nearest enabled T on the object or above it.
template <class T>
T* Nearest(GameObject* object) {
  for (GameObject* o = object; o; o = o->parent())
    if (T* t = o->GetComponent<T>(); t && t->isActiveAndEnabled()) return t;
  return nullptr;
}

// The button a press at this point goes to: the nearest one holding the topmost
// element, and only when it is interactable.
Button* ButtonAt(const Ui& ui, Vec2 point) {
  Button* button = Nearest<Button>(ui.ElementAt(point));
  return button && button->interactable ? button : nullptr;
}

bool Holds(const GameObject& ancestor, const GameObject* target) {
  if (&ancestor == target) return true;
  for (size_t i = 0; i < ancestor.childCount(); ++i)
    if (Holds(*ancestor.GetChild(i), target)) return true;
  return false;
}

}  // namespace

bool ClipsChildren(const GameObject& object) {
  const auto* list = object.GetComponent<ScrollList>();
  const auto* area = object.GetComponent<ClipArea>();
  return (list && Usable(*list)) || (area && Usable(*area));
}

void RectTransform::SetCentered(Vec2 offset, Vec2 size) {
  anchorMin = anchorMax = pivot = {0.5f, 0.5f};
  anchoredPosition = offset;
  sizeDelta = size;
}

void RectTransform::Stretch(float margin) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  anchoredPosition = {0, 0};
  sizeDelta = {-2 * margin, -2 * margin};
}

Rect RectTransform::ReferenceRect() const { return ToReference(FrameOf(*this)); }

Rect RectTransform::ScreenRect() const {
  Rect r = ReferenceRect();
  const Ui& ui = scene().ui();
  Vec2 top_left = ui.ReferenceToScreen({r.x, r.y});
  Vec2 bottom_right = ui.ReferenceToScreen({r.x + r.w, r.y + r.h});
  return {top_left.x, top_left.y, bottom_right.x - top_left.x, bottom_right.y - top_left.y};
}

void Button::Click() {
  // A copy: a listener may add or drop listeners, or remove the button itself.
  auto listeners = listeners_;
  for (auto& listener : listeners)
    if (listener) listener();
}

void InputField::SetText(const std::string& value) {
  std::string kept;
  for (char ch : value) {
    if (characterLimit > 0 && kept.size() >= size_t(characterLimit)) break;
    if (std::isdigit(static_cast<unsigned char>(ch)) || (allowMinus && ch == '-' && kept.empty())) kept.push_back(ch);
  }
  text = kept;
  if (auto done = onEndEdit) done(text);
}

int InputField::Number() const {
  long long value = 0;
  bool negative = !text.empty() && text[0] == '-';
  for (char ch : text) {
    if (!std::isdigit(static_cast<unsigned char>(ch))) continue;
    value = std::min<long long>(value * 10 + (ch - '0'), 1LL + INT_MAX);  // saturates
  }
  if (negative) return int(std::max(-value, (long long)INT_MIN));
  return int(std::min(value, (long long)INT_MAX));
}

float ScrollList::ContentHeight() const {
  if (!content || !Holds(gameObject(), content)) return 0;
  int shown = 0;
  for (size_t i = 0; i < content->childCount(); ++i) shown += Shown(*content->GetChild(i));
  return shown == 0 ? 0 : shown * itemHeight + (shown - 1) * spacing;
}

void ScrollList::Relayout() {
  // `content` is a plain pointer: only trust it while it is still below the list.
  if (!content || !Holds(gameObject(), content)) {
    content = nullptr;
    scroll = 0;
    return;
  }
  float y = 0;
  for (size_t i = 0; i < content->childCount(); ++i) {
    GameObject& item = *content->GetChild(i);
    if (!Shown(item)) continue;  // hidden items and those on their way out take no room
    if (auto* rt = item.GetComponent<RectTransform>()) {
      rt->anchorMin.y = rt->anchorMax.y = rt->pivot.y = 0;
      rt->anchoredPosition.y = y;
      rt->sizeDelta.y = itemHeight;
    }
    y += itemHeight + spacing;
  }
  float height = ContentHeight();
  const auto* own = gameObject().GetComponent<RectTransform>();
  float view = own ? FrameOf(*own).rect.h : 0;
  float furthest = std::max(0.0f, height - view);
  scroll = std::isfinite(scroll) ? std::clamp(scroll, 0.0f, furthest) : 0.0f;
  if (auto* rt = content->GetComponent<RectTransform>()) {
    rt->anchorMin.y = rt->anchorMax.y = rt->pivot.y = 0;
    rt->anchoredPosition.y = -scroll;
    rt->sizeDelta.y = height;
  }
}

void Canvas::Awake() { scene().ui().AddCanvas(*this); }

void Canvas::OnDestroy() { scene().ui().RemoveCanvas(*this); }

void Ui::RemoveCanvas(Canvas& canvas) { std::erase(canvases_, &canvas); }

void Ui::DrawingCanvases(std::vector<const Canvas*>& out) const {
  auto draws = [](const Canvas& c) { return Usable(c) && !c.gameObject().destroying() && c.gameObject().activeInHierarchy(); };
  for (const Canvas* canvas : canvases_) {
    if (!draws(*canvas)) continue;
    bool nested = false;
    for (const GameObject* up = canvas->gameObject().parent(); up && !nested; up = up->parent())
      if (const auto* outer = up->GetComponent<Canvas>(); outer && draws(*outer)) nested = true;
    if (!nested) out.push_back(canvas);
  }
  std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
    return TreeBefore(a->gameObject(), b->gameObject());
  });
}

GameObject* Ui::ElementAt(Vec2 screen) const {
  std::vector<const Canvas*> canvases;
  DrawingCanvases(canvases);
  for (size_t i = canvases.size(); i-- > 0;)
    if (GameObject* hit = TopmostIn(canvases[i]->gameObject(), screen)) return hit;
  return nullptr;
}

GameObject* Ui::ElementAt(const Canvas& canvas, Vec2 screen) const {
  GameObject& object = canvas.gameObject();
  if (!Usable(canvas) || !object.activeInHierarchy()) return nullptr;
  return TopmostIn(object, screen);
}

void Ui::Process() {
  std::vector<Handle<Component>> queued;
  queued.swap(queued_clicks_);
  for (const Handle<Component>& handle : queued)
    if (auto* queuedButton = static_cast<Button*>(handle.get())) queuedButton->Click();
  Input& input = scene_.input();
  Vec2 at = input.mousePosition();
  auto* button = static_cast<Button*>(pressed_button_.get());
  auto* list = static_cast<ScrollList*>(dragged_list_.get());

  if (input.GetMouseButtonDown()) {
    if (button) button->pressed_ = false;
    pressed_button_.reset();
    dragged_list_.reset();
    button = ButtonAt(*this, at);
    list = Nearest<ScrollList>(ElementAt(at));
    if (button) {
      button->pressed_ = true;
      pressed_button_ = button->handle<Component>();
    }
    if (list) dragged_list_ = list->handle<Component>();
    press_slides_ = list || Nearest<ClipArea>(ElementAt(at));
    press_position_ = last_pointer_ = at;
  } else if (input.GetMouseButton()) {
    if (list) {
      Vec2 from = ScreenToReference(last_pointer_), to = ScreenToReference(at);
      list->scroll -= to.y - from.y;
      list->Relayout();
    }
    Vec2 travel = ScreenToReference(at) - ScreenToReference(press_position_);
    if (press_slides_ && button && std::hypot(travel.x, travel.y) > kDragThreshold) {
      button->pressed_ = false;
      pressed_button_.reset();
      button = nullptr;
    }
    // Drawn pressed only while the pointer stays on it.
    if (button) button->pressed_ = ButtonAt(*this, at) == button;
    last_pointer_ = at;
  }

  if (input.GetMouseButtonUp()) {
    dragged_list_.reset();
    pressed_button_.reset();
    if (!button) return;
    button->pressed_ = false;
    if (button->isActiveAndEnabled() && ButtonAt(*this, at) == button) {
      if (click_sink_) click_sink_(*button);
      button->Click();
    }
  }
}

float Ui::ScaleFactor() const {
  ScreenSize s = scene_.screen();
  return std::max(0.0f, std::min(float(s.width) / kReferenceWidth, float(s.height) / kReferenceHeight));
}

Vec2 Ui::ReferenceToScreen(Vec2 reference) const {
  ScreenSize s = scene_.screen();
  float k = ScaleFactor();
  Vec2 margin{(float(s.width) - kReferenceWidth * k) / 2, (float(s.height) - kReferenceHeight * k) / 2};
  return margin + reference * k;
}

Vec2 Ui::ScreenToReference(Vec2 screen) const {
  float k = ScaleFactor();
  if (k <= 0) return {};
  Vec2 zero = ReferenceToScreen({0, 0});
  return (screen - zero) * (1 / k);
}

}  // namespace engine
