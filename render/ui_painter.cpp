/*
 * Paints canvases by walking their object trees depth first: an object's image, then its text or
 * field text, then its children over it. Draw and Covered share that walk; planning_ decides
 * whether it paints or only records the largest solid panel in covered_. Pictures come from a file
 * or, failing that, from a token shaped in code. A solid panel carrying only texts takes a
 * shortcut: its texts are laid out first, and the whole inside is then drawn under a key built
 * from everything that shows.
 */
#include "render/ui_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "render/art_style.h"
#include "render/color_convert.h"
#include "render/drawn_pictures.h"
#include "render/solid_panel.h"

namespace render {
namespace {

SDL_Rect ToPixels(engine::Rect r) {
  int x0 = int(std::lround(r.x)), y0 = int(std::lround(r.y));
  return {x0, y0, int(std::lround(r.x + r.w)) - x0, int(std::lround(r.y + r.h)) - y0};
}

// Turn about the screen normal, in degrees clockwise on the y-down screen (drag arrows).
double ScreenTurn(const engine::GameObject& object) {
  engine::Quat q = object.rotation();
  // The factor turns radians into degrees. A quarter turn has w = z = 0.7071 and x = y = 0, so
  // this is atan2(1, 0), or 90.
  return std::atan2(2 * (q.w * q.z + q.x * q.y), 1 - 2 * (q.y * q.y + q.z * q.z)) * 57.29577951308232;
}

// A disabled button looks grey even while it is pressed, and an image without a button keeps its
// colour.
engine::Color ButtonLook(const engine::GameObject& object, engine::Color color) {
  const auto* button = object.GetComponent<engine::Button>();
  if (!button) return color;
  if (!button->interactable) return Greyed(color);
  if (button->pressed()) return Shade(color, 0.78f);
  return color;
}

}  // namespace

void UiPainter::Draw(const std::vector<const engine::Canvas*>& canvases, engine::Ui& ui,
                     const engine::Resources& resources) {
  planning_ = false;
  Walk(canvases, ui, resources);
  // The walk may leave a clip set on the renderer, which would cut whatever is drawn next.
  SDL_RenderSetClipRect(renderer_, nullptr);
}

SDL_Rect UiPainter::Covered(const std::vector<const engine::Canvas*>& canvases, engine::Ui& ui,
                            const engine::Resources& resources) {
  planning_ = true;
  covered_ = {};
  Walk(canvases, ui, resources);
  planning_ = false;
  return covered_;
}

void UiPainter::Walk(const std::vector<const engine::Canvas*>& canvases, engine::Ui& ui,
                     const engine::Resources& resources) {
  resources_ = &resources;
  scale_ = ui.ScaleFactor();
  sorted_.assign(canvases.begin(), canvases.end());
  // The sort is stable so that canvases of equal sortOrder keep the order the caller gave them,
  // and overlapping ones do not swap.
  std::stable_sort(sorted_.begin(), sorted_.end(),
                   [](const engine::Canvas* a, const engine::Canvas* b) { return a->sortOrder < b->sortOrder; });
  for (const engine::Canvas* canvas : sorted_) DrawObject(canvas->gameObject(), nullptr);
}

void UiPainter::Cover(SDL_Rect inside, const SDL_Rect* clip) {
  if (clip && !SDL_IntersectRect(&inside, clip, &inside)) return;
  // One rectangle is kept, not a union: the box around two separate panels would also take in
  // pixels that neither of them covers.
  if (inside.w * inside.h > covered_.w * covered_.h) covered_ = inside;
}

void UiPainter::DrawObject(const engine::GameObject& object, const SDL_Rect* clip) {
  // An inactive object hides its whole subtree, because its children are reached only from here.
  if (!object.activeSelf()) return;
  const auto* transform = object.GetComponent<engine::RectTransform>();
  engine::Rect rect = transform ? transform->ScreenRect() : engine::Rect{};
  if (transform) {
    if (const auto* image = object.GetComponent<engine::Image>(); image && image->enabled())
      if (DrawImage(object, *image, rect, ButtonLook(object, image->color), ScreenTurn(object), transform->pivot, clip))
        return;
    // Texts are skipped while planning, since only solid panels count as cover.
    if (const auto* text = object.GetComponent<engine::Text>(); text && text->enabled() && !planning_)
      DrawText(*text, rect, object.lossyScale().y);
    if (const auto* field = object.GetComponent<engine::InputField>(); field && field->enabled() && !planning_)
      DrawFieldText(field->text, rect);
  }
  SDL_Rect inner;
  const SDL_Rect* childClip = clip;
  if (transform && engine::ClipsChildren(object)) {
    // Items scrolled out of the list's rectangle are cut off at its edge.
    inner = ToPixels(rect);
    // Nested clip areas narrow each other: a list inside a list never shows beyond the outer one.
    if (clip) SDL_IntersectRect(&inner, clip, &inner);
    childClip = &inner;
  }
  // The clip is state of the renderer, so it is touched only by an object that changes it, and put
  // back afterwards for the siblings that follow.
  const bool reclip = childClip != clip && !planning_;
  if (reclip) SDL_RenderSetClipRect(renderer_, childClip);
  for (size_t i = 0, n = object.childCount(); i < n; ++i) DrawObject(*object.GetChild(i), childClip);
  if (reclip) SDL_RenderSetClipRect(renderer_, clip);
}

// A false result is no failure: it tells DrawObject to go on with the object's texts and children,
// whether or not an image was painted.
bool UiPainter::DrawImage(const engine::GameObject& object, const engine::Image& image, engine::Rect rect,
                          engine::Color color, double turn, engine::Vec2 pivot, const SDL_Rect* clip) {
  SDL_Rect dst = ToPixels(rect);
  float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
  if (dst.w < 1 || dst.h < 1 || fill <= 0 || color.a <= 0) return false;
  const CachedTexture* texture = nullptr;
  if (!image.picture.empty()) {
    if (const engine::Picture* picture = resources_->LoadPicture(image.picture)) {
      color = Multiply(color, picture->tint);
      // With no file named, or none that loads, texture stays null and the shape drawn in code
      // below takes over.
      if (!picture->file.empty()) texture = pictures_.Get(picture->file);
    }
  }
  if (!texture) {
    // No picture file: a shape drawn in code in the image's colour, a rounded panel by default.
    Token drawn;
    const DrawnPicture picture = DrawnPictureOf(image.picture);
    drawn.shape = picture.shape;
    // The tint must be in before drawn.fill is set, because a token's colour is part of its
    // texture; unlike a file picture it gets no colour modulation later.
    color = Multiply(color, picture.tint);
    drawn.width = dst.w;
    drawn.height = dst.h;
    drawn.fill = color;
    // The corner is 18 scaled pixels but at most a quarter of either side: a 200 by 40 panel at
    // scale 1 gets min(18, 50, 10) = 10.
    drawn.radius = int(std::lround(std::min({18.0f * scale_, dst.w * 0.25f, dst.h * 0.25f})));
    texture = tokens_.Get(drawn);
    if (!texture) return false;
    SDL_Rect inside;
    // A partly filled or turned panel does not paint its whole upright rectangle, so it is neither
    // counted as cover nor drawn by the shortcuts.
    const bool solid = drawn.shape == TokenShape::Panel && fill >= 1 && std::fabs(turn) < 0.01 &&
                       SolidPanelInside(*texture, dst, drawn.radius, color, &inside);
    if (planning_) {
      if (solid) Cover(inside, clip);
      return false;
    }
    // The cheapest way is tried first: panel and texts together, then the panel alone, then the
    // plain texture copy at the end.
    if (solid && DrawPanelWithTexts(object, *texture, dst, inside, color)) return true;
    if (solid && DrawSolidPanel(renderer_, *texture, dst, drawn.radius, color)) return false;
  } else if (planning_) {
    return false;
  } else {
    SDL_Color c = ToSdl(color);
    // Modulation stays on the shared texture, so it is set before each use; otherwise the colour
    // of the last image would carry over.
    SDL_SetTextureColorMod(texture->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture->texture, c.a);
  }
  // Only the filled share of the picture shows, from the left or the right edge; the turn
  // is about the pivot of the whole rectangle either way.
  int srcShown = std::max(1, int(std::lround(texture->width * fill)));
  int dstShown = std::max(1, int(std::lround(dst.w * fill)));
  SDL_Rect src{image.fillFromRight ? texture->width - srcShown : 0, 0, srcShown, texture->height};
  SDL_Point centre{int(std::lround(pivot.x * dst.w)), int(std::lround(pivot.y * dst.h))};
  if (image.fillFromRight) {
    dst.x += dst.w - dstShown;
    // SDL measures the centre from the corner of dst, so it moves back as far as dst moved on. At
    // width 100, fill 0.25 and pivot 0.5, dst shifts by 75 and the centre goes from 50 to -25, the
    // same point on the screen.
    centre.x -= dst.w - dstShown;
  }
  dst.w = dstShown;
  if (std::fabs(turn) < 0.01)
    SDL_RenderCopy(renderer_, texture->texture, &src, &dst);
  else
    SDL_RenderCopyEx(renderer_, texture->texture, &src, &dst, turn, &centre, SDL_FLIP_NONE);
  return false;
}

bool UiPainter::DrawPanelWithTexts(const engine::GameObject& panel, const CachedTexture& picture, SDL_Rect dst,
                                   SDL_Rect inside, engine::Color fill) {
  placed_.clear();
  key_.clear();
  // PlaceTexts fills placed_ and key_ as it goes and may stop halfway; both are cleared at the
  // next panel, so leftovers do no harm.
  if (engine::ClipsChildren(panel) || !PlaceTexts(panel, inside, true) || placed_.empty()) return false;
  const SDL_Color c = ToSdl(fill);
  for (int v : {inside.w, inside.h, int(c.r), int(c.g), int(c.b)}) key_.append(std::to_string(v)).push_back(',');
  if (!insides_.Draw(key_, inside, fill, placed_)) return false;
  // The frame comes after the inside has succeeded, so a false result leaves nothing painted and
  // the caller can draw the panel another way.
  DrawSolidPanelFrame(renderer_, picture, dst, inside, fill);
  return true;
}

// Checks and collects in one pass. isPanel is true just for the root, whose own image is the panel
// itself; an enabled image further down makes the shortcut impossible.
bool UiPainter::PlaceTexts(const engine::GameObject& object, SDL_Rect inside, bool isPanel) {
  if (const auto* transform = object.GetComponent<engine::RectTransform>()) {
    if (!isPanel) {
      const auto* image = object.GetComponent<engine::Image>();
      if ((image && image->enabled()) || engine::ClipsChildren(object)) return false;
    }
    if (const auto* field = object.GetComponent<engine::InputField>(); field && field->enabled()) return false;
    if (const auto* text = object.GetComponent<engine::Text>(); text && text->enabled()) {
      const LaidText laid = LayOutText(*text, transform->ScreenRect(), object.lossyScale().y);
      if (laid.run) {
        // Placed as DrawTinted places it.
        const PlacedRun placed{laid.run, int(std::round(laid.x)), int(std::round(laid.y)), text->color.a};
        if (placed.x < inside.x || placed.y < inside.y || placed.x + laid.run->width > inside.x + inside.w ||
            placed.y + laid.run->height > inside.y + inside.h)
          return false;
        placed_.push_back(placed);
        const SDL_Color ink = ToSdl(text->color);
        // The length in front keeps a text's own digits and commas from being read as the numbers
        // after it, so different contents cannot build the same key.
        key_.append(std::to_string(text->text.size())).append(":").append(text->text);
        // Positions are taken relative to the inside, so a panel that moves with its texts keeps
        // its key.
        for (int v : {laid.size, laid.wrap, int(ink.r), int(ink.g), int(ink.b), int(ink.a), placed.x - inside.x,
                      placed.y - inside.y})
          key_.append(std::to_string(v)).push_back(',');
      }
    }
  }
  for (size_t i = 0, n = object.childCount(); i < n; ++i) {
    const engine::GameObject& child = *object.GetChild(i);
    if (child.activeSelf() && !PlaceTexts(child, inside, false)) return false;
  }
  return true;
}

// Sizes follow the field: at a height of 50 the letters are 30 and start 10 from the left edge,
// centred vertically.
void UiPainter::DrawFieldText(const std::string& text, engine::Rect rect) {
  // What is typed stands on the left of the field, in ink, most of its height tall.
  const TextRun* run = text.empty() ? nullptr : texts_.Get(text, int(rect.h * 0.6f));
  if (run) DrawTinted(renderer_, *run, rect.x + rect.h * 0.2f, rect.y + (rect.h - run->height) / 2, kInk);
}

UiPainter::LaidText UiPainter::LayOutText(const engine::Text& text, engine::Rect rect, float objectScale) {
  LaidText laid;
  if (text.text.empty() || text.color.a <= 0) return laid;
  // A panel that grows in scales its letters with it.
  const int size = int(std::lround(text.fontSize * scale_ * objectScale));
  // A panel growing from nothing starts with letters below one pixel; they are left out until they
  // reach a size.
  if (size < 1) return laid;
  // A text of several lines is laid out at the box's width, where its line feeds break it.
  const bool lines = text.text.find('\n') != std::string::npos && rect.w >= size;
  int wrap = lines ? int(rect.w) : 0;
  const TextRun* run = texts_.GetInked(text.text, size, wrap, text.color);
  // Too wide for its box: break into lines at the box's width.
  if (run && !lines && run->width > rect.w && rect.w >= size) {
    // The width is known only after a first layout on one line, so a long text is laid out a
    // second time. A box narrower than the letter size is left unwrapped.
    wrap = int(rect.w);
    run = texts_.GetInked(text.text, size, wrap, text.color);
  }
  if (!run) return laid;
  // Centred both ways unless the switch moves an axis. A run of 120 in a box of 100 starts 10 to
  // the left and sticks out equally on both sides.
  float x = rect.x + (rect.w - run->width) / 2, y = rect.y + (rect.h - run->height) / 2;
  switch (text.alignment) {
    case engine::TextAnchor::UpperLeft:
      x = rect.x;
      y = rect.y;
      break;
    case engine::TextAnchor::UpperCenter:
      y = rect.y;
      break;
    case engine::TextAnchor::MiddleLeft:
      x = rect.x;
      break;
    case engine::TextAnchor::MiddleRight:
      x = rect.x + rect.w - run->width;
      break;
    case engine::TextAnchor::LowerCenter:
      y = rect.y + rect.h - run->height;
      break;
    case engine::TextAnchor::MiddleCenter:
      break;
  }
  return {run, x, y, size, wrap};
}

void UiPainter::DrawText(const engine::Text& text, engine::Rect rect, float objectScale) {
  const LaidText laid = LayOutText(text, rect, objectScale);
  if (laid.run) DrawInked(renderer_, *laid.run, laid.x, laid.y, text.color.a);
}

}  // namespace render
