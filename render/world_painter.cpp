/*
 * Sorts the scene's visuals each frame into plates, shadows and standing shapes, then paints them
 * in that order with the labels on top. Draw has to run Place over every visual first, because the
 * ground signature, the merging of discs and the sorting all read the lists it fills. Plates and
 * shadows go into a texture that is redrawn only when its signature changes, while standing shapes
 * are copied anew each frame. The sort keys are scratch space shared by all three lists, so one
 * list must be drawn to its end before the next is sorted.
 */
#include "render/world_painter.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/game_object.h"
#include "render/art_style.h"
#include "render/color_convert.h"
#include "render/drawn_pictures.h"
#include "render/label_layout.h"
#include "render/opaque_layer.h"

namespace render {
namespace {

using engine::Visual;

// Negative lengths become 0, and the rest go to the nearest pixel: 0.4 gives 0, which callers
// treat as nothing to draw, while 0.5 gives 1.
int WholePixels(float v) { return int(std::lround(std::max(v, 0.0f))); }

}  // namespace

// Far to near; the draw order breaks ties, then the tree order.
bool WorldPainter::DrawsBefore(const SortKey& a, const SortKey& b) {
  // The index is unique within a list, so no two keys tie and the unstable std::sort still gives
  // the same order every frame.
  if (a.depth != b.depth) return a.depth > b.depth;
  if (a.order != b.order) return a.order < b.order;
  return a.index < b.index;
}

WorldPainter::~WorldPainter() {
  // Only the ground layer is owned here; item textures come from the caches. The painter must go
  // before the renderer, since SDL_DestroyRenderer frees the renderer's textures too.
  if (ground_layer_) SDL_DestroyTexture(ground_layer_);
}

// Turns one visual into a pixel rectangle centred on its projected position and appends it to one
// of the three lists. Mirrored (negative) scales are allowed, as every extent goes through fabs.
void WorldPainter::Place(const Visual& visual, const engine::WorldTransform& world, const Projection& projection,
                         const engine::Resources& resources) {
  const engine::GameObject& object = visual.gameObject();
  engine::Vec3 size = engine::Vec3::Scale(visual.size, world.scale);
  ScreenPoint at = projection.Project(world.position);
  Item item;
  item.depth = at.depth;
  item.order = visual.order;
  item.token.fill = visual.color;
  item.token.mark = visual.mark;
  float ppu = projection.PixelsPerUnit();
  switch (visual.kind) {
    case Visual::Kind::Plate:
    case Visual::Kind::Disc:
    case Visual::Kind::Shadow:
      item.token.shape = visual.kind == Visual::Kind::Plate  ? DrawnPlateShape(visual.picture)
                         : visual.kind == Visual::Kind::Disc ? DrawnSpriteShape(visual.picture)
                                                             : TokenShape::Shadow;
      // These kinds lie flat, so their depth on screen comes from the z extent, not from y.
      item.token.width = WholePixels(std::fabs(size.x) * projection.LengthX());
      item.token.height = WholePixels(std::fabs(size.z) * projection.LengthZ());
      break;
    case Visual::Kind::Box: {
      // The picture of a box stacks its top face on its front face: a top of 30 pixels and a front
      // of 20 make a token 50 high with a frontHeight of 20.
      int top = WholePixels(std::fabs(size.z) * projection.LengthZ());
      item.token.shape = TokenShape::Block;
      item.token.frontHeight = WholePixels(std::fabs(size.y) * projection.LengthY());
      item.token.width = WholePixels(std::fabs(size.x) * projection.LengthX());
      item.token.height = top + item.token.frontHeight;
      break;
    }
    case Visual::Kind::Badge:
    case Visual::Kind::Sprite:
      item.token.shape = visual.kind == Visual::Kind::Badge ? TokenShape::Badge : DrawnSpriteShape(visual.picture);
      // Badges and sprites face the viewer, so both sides use the plain pixels per unit without
      // the per-axis lengths.
      item.token.width = WholePixels(std::fabs(size.x) * ppu);
      item.token.height = WholePixels(std::fabs(size.y) * ppu);
      // The token shape is already set, so a sprite whose picture is missing or does not load is
      // still drawn as a token.
      if (visual.kind == Visual::Kind::Sprite && !visual.picture.empty()) {
        if (const engine::Picture* picture = resources.LoadPicture(visual.picture); picture && !picture->file.empty()) {
          item.picture = pictures_.Get(picture->file);
          item.tint = Multiply(visual.color, picture->tint);
        }
      }
      break;
  }
  // Leaves before the shadow is cast, so a shape too small to see leaves no shadow behind.
  if (item.token.width < 1 || item.token.height < 1) return;
  if (visual.kind == Visual::Kind::Box || visual.kind == Visual::Kind::Badge) CastShadow(visual, world.position, size, projection);
  // The projected point is the centre and SDL wants the top left corner: a centre at 100 with a
  // width of 40 starts at 80.
  item.x = int(std::lround(at.x - item.token.width / 2.0f));
  item.y = int(std::lround(at.y - item.token.height / 2.0f));
  item.holder = object.parent();
  auto& list = visual.kind == Visual::Kind::Plate ? ground_ : visual.kind == Visual::Kind::Shadow ? shadows_ : standing_;
  // Has to come before the sequence is given out: a disc that joins takes no place in the list.
  if (&list == &standing_ && JoinsThePreviousDisc(item)) return;
  // DrawItems uses this number as a subscript into the same list, so it must equal the position
  // the item is pushed to.
  item.sequence = uint32_t(list.size());
  list.push_back(item);
}

// Looks only at the last standing item, so the result depends on visuals being placed in tree
// order. On success the caller must drop the item, because the base token now carries it.
bool WorldPainter::JoinsThePreviousDisc(const Item& item) {
  if (standing_.empty() || item.picture || item.token.shape != TokenShape::Disc) return false;
  Item& below = standing_.back();
  Token& base = below.token;
  // A base holds one inner disc, so a base with innerWidth already set refuses another. Depths
  // must match exactly and the base must have the lower order, which keeps the inner disc on top.
  if (below.picture || base.shape != TokenShape::Disc || base.innerWidth > 0 || below.holder != item.holder ||
      below.depth != item.depth || below.order >= item.order)
    return false;
  const int dx = item.x - below.x, dy = item.y - below.y;
  // The joined picture is only as big as the base, so the inner rectangle must fit inside. With a
  // base 40 wide, an inner disc 30 wide at dx 5 ends at 35 and joins; at dx 12 it ends at 42 and
  // stays separate.
  if (dx < 0 || dy < 0 || dx + item.token.width > base.width || dy + item.token.height > base.height) return false;
  base.innerWidth = item.token.width;
  base.innerHeight = item.token.height;
  base.innerX = dx;
  base.innerY = dy;
  base.innerFill = item.token.fill;
  base.innerMark = item.token.mark;
  return true;
}

// Adds a flat shadow item for an upright visual; its size and place come from the world size, not
// from the token's pixels.
void WorldPainter::CastShadow(const Visual& visual, engine::Vec3 position, engine::Vec3 size,
                              const Projection& projection) {
  // A soft shadow on the paper, a little to the right of and in front of the foot.
  float depth = visual.kind == Visual::Kind::Box ? std::fabs(size.z) : std::fabs(size.x);
  // The position is the middle of the shape, so half the height leads down to the foot. A box of
  // size 1 on each side gets the offset 0.14, -0.5, -0.12.
  engine::Vec3 foot{0.14f * std::fabs(size.x), -std::fabs(size.y) / 2, -0.12f * depth};
  ScreenPoint at = projection.Project(position + foot);
  Item shadow;
  shadow.depth = at.depth;
  shadow.order = visual.order - 1;
  shadow.token = {TokenShape::Shadow, WholePixels(std::fabs(size.x) * kShadowSpread * projection.LengthX()),
                  WholePixels(depth * kShadowSpread * projection.LengthZ()), 0, kShadowColor};
  // The shadow is rounded separately from its visual, so it can vanish although the visual is
  // drawn.
  if (shadow.token.width < 1 || shadow.token.height < 1) return;
  shadow.x = int(std::lround(at.x - shadow.token.width / 2.0f));
  shadow.y = int(std::lround(at.y - shadow.token.height / 2.0f));
  shadow.sequence = uint32_t(shadows_.size());
  shadows_.push_back(shadow);
}

// Overwrites keys_, which the caller must use up before sorting another list.
void WorldPainter::SortKeys(const std::vector<Item>& items) {
  keys_.clear();
  for (const Item& item : items) keys_.push_back({item.depth, item.order, item.sequence});
  std::sort(keys_.begin(), keys_.end(), DrawsBefore);
}

// Needs standing_keys_ filled for this frame. Leaves the sorted keys in keys_ and remembers their
// indices for the next frame.
void WorldPainter::SortStanding() {
  const uint32_t count = uint32_t(standing_.size());
  // Last frame's order without the items that are gone, then the new ones.
  size_t kept = 0;
  listed_.assign(count, 0);
  for (uint32_t index : standing_order_)
    if (index < count) {
      // Compacts in place, as kept never passes the reading position. An old order of 2, 0, 3, 1
      // with three items left becomes 2, 0, 1.
      standing_order_[kept++] = index;
      listed_[index] = 1;
    }
  standing_order_.resize(kept);
  for (uint32_t index = 0; index < count; ++index)
    if (!listed_[index]) standing_order_.push_back(index);
  keys_.clear();
  // The order is last frame's but the keys are this frame's, so items that moved are out of place
  // only where their depth changed.
  for (uint32_t index : standing_order_) keys_.push_back(standing_keys_[index]);
  // Insertion sort while the list is almost in order; past a few moves per item a full sort.
  size_t moves = 0;
  // With 100 items this allows 464 moves, so a reshuffled board does not run into the quadratic
  // cost of insertion sort.
  const size_t budget = 4 * keys_.size() + 64;
  for (size_t i = 1; i < keys_.size() && moves <= budget; ++i) {
    const SortKey key = keys_[i];
    size_t j = i;
    for (; j > 0 && DrawsBefore(key, keys_[j - 1]); --j) keys_[j] = keys_[j - 1];
    // The key is put back before the budget is checked again, so keys_ is a complete list whenever
    // the loop stops and the full sort can start from it.
    keys_[j] = key;
    moves += i - j;
  }
  if (moves > budget) std::sort(keys_.begin(), keys_.end(), DrawsBefore);
  for (size_t k = 0; k < keys_.size(); ++k) standing_order_[k] = keys_[k].index;
}

// A picture wins over the token. If the token cache gives nothing, the texture stays null and Copy
// skips the item.
WorldPainter::Copying WorldPainter::Prepare(const Item& item, TokenCache& tokens) {
  Copying copying;
  copying.dst = {item.x, item.y, item.token.width, item.token.height};
  if (item.picture) {
    copying.texture = item.picture->texture;
    copying.tint = ToSdl(item.tint);
    copying.tinted = true;
  } else if (const CachedTexture* texture = tokens.Get(item.token)) {
    copying.texture = texture->texture;
  }
  return copying;
}

void WorldPainter::Copy(const Copying& copying) {
  if (!copying.texture) return;
  // SDL keeps colour and alpha modulation on the texture, so they are set before each tinted copy;
  // items sharing a picture may have different tints.
  if (copying.tinted) {
    SDL_SetTextureColorMod(copying.texture, copying.tint.r, copying.tint.g, copying.tint.b);
    SDL_SetTextureAlphaMod(copying.texture, copying.tint.a);
  }
  SDL_RenderCopy(renderer_, copying.texture, nullptr, &copying.dst);
}

void WorldPainter::DrawItems(const std::vector<Item>& items) {
  // Small keys are sorted, not the items themselves: thousands are drawn every frame.
  if (&items != &standing_) {
    // Tells the lists apart by address, so callers must pass the member itself and not a copy of
    // it.
    SortKeys(items);
    for (const SortKey& key : keys_) Copy(Prepare(items[key.index], tokens_));
    return;
  }
  // Prepared in tree order, copied in depth order.
  standing_copies_.clear();
  standing_keys_.clear();
  for (const Item& item : standing_) {
    // Copies and keys are pushed together, so a key's index finds the copy made from the same
    // item.
    standing_copies_.push_back(Prepare(item, tokens_));
    standing_keys_.push_back({item.depth, item.order, item.sequence});
  }
  SortStanding();
  for (const SortKey& key : keys_) Copy(standing_copies_[key.index]);
}

void WorldPainter::DrawPaper(engine::Color background, int width, int height) {
  SDL_Color paper = ToSdl(background);
  SDL_SetRenderDrawColor(renderer_, paper.r, paper.g, paper.b, 255);
  SDL_RenderClear(renderer_);
  // Ruled exercise-book lines and a margin: the school look, drawn once with the ground.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // The lower bound also keeps the step above zero on a tiny target; with a step of 0 the loop
  // below would never end.
  int spacing = std::max(12, height / kRuledLinesPerScreen);
  SDL_Color rule = ToSdl(kRuleColor), margin = ToSdl(kMarginColor);
  SDL_SetRenderDrawColor(renderer_, rule.r, rule.g, rule.b, rule.a);
  for (int y = spacing; y < height; y += spacing) SDL_RenderDrawLine(renderer_, 0, y, width, y);
  SDL_SetRenderDrawColor(renderer_, margin.r, margin.g, margin.b, margin.a);
  // A target 1200 wide gets its double margin at 100 and 103.
  int mx = width / 12;
  SDL_RenderDrawLine(renderer_, mx, 0, mx, height);
  SDL_RenderDrawLine(renderer_, mx + 3, 0, mx + 3, height);
}

// Hashes what the ground layer shows, so Draw can tell whether it is stale. Inner discs are left
// out because only standing items are ever joined.
size_t WorldPainter::GroundSignature(const Projection& projection, engine::Color background, int width,
                                     int height) const {
  size_t h = projection.Signature();
  // Multiplying before each value is mixed in makes the result depend on their order, so swapped
  // values normally give another hash.
  auto mix = [&h](int v) { h = h * 1000003u ^ std::hash<int>()(v); };
  SDL_Color paper = ToSdl(background);
  for (int v : {width, height, int(paper.r), int(paper.g), int(paper.b)}) mix(v);
  for (const auto* list : {&ground_, &shadows_})
    for (const Item& item : *list) {
      // Colours are compared as SDL's 8-bit channels, so a change too small to alter a byte causes
      // no redraw.
      SDL_Color c = ToSdl(item.token.fill);
      for (int v : {int(item.token.shape), item.x, item.y, item.token.width, item.token.height, item.token.mark,
                    int(c.r), int(c.g), int(c.b), int(c.a), item.order})
        mix(v);
    }
  return h;
}

// Paints on whatever render target is set: the layer, or the caller's own target when there is no
// layer.
void WorldPainter::DrawGround(engine::Color background, int width, int height) {
  DrawPaper(background, width, height);
  DrawItems(ground_);
  DrawItems(shadows_);  // over the plates they fall on
}

void WorldPainter::EnsureGroundLayer(int width, int height) {
  // After a failed creation the pointer is null, so the next frame tries again.
  if (ground_layer_ && layer_width_ == width && layer_height_ == height) return;
  if (ground_layer_) SDL_DestroyTexture(ground_layer_);
  ground_layer_ = SDL_CreateTexture(renderer_, OpaqueLayerFormat(renderer_), SDL_TEXTUREACCESS_TARGET, width, height);
  layer_width_ = width;
  layer_height_ = height;
  // The new texture holds no picture yet, so the signature of the old one must not count as a
  // match.
  ground_signature_ = 0;
  // The layer covers everything beneath it, so its copies overwrite instead of blending.
  if (ground_layer_) SDL_SetTextureBlendMode(ground_layer_, SDL_BLENDMODE_NONE);
}

void WorldPainter::DrawLabels(const SceneContents& contents, const Projection& projection) {
  // The laid, yields and shown lists run parallel to contents.labels; a hidden label keeps its
  // entry so the indices still match.
  laid_.clear();
  yields_.clear();
  for (size_t i = 0; i < contents.labels.size(); ++i) {
    const engine::Label* label = contents.labels[i];
    const engine::WorldTransform& world = contents.labelWorlds[i];
    laid_.push_back(LayOutLabel(label->text, label->size * std::fabs(world.scale.y),
                                projection.Project(world.position), projection.PixelsPerUnit(), textScale_));
    yields_.push_back(label->yields);
  }
  ChooseShownLabels(laid_, yields_, shown_);
  for (size_t i = 0; i < laid_.size(); ++i) {
    if (!shown_[i]) continue;
    const engine::Label* label = contents.labels[i];
    const LaidOutLabel& laid = laid_[i];
    const int halo = std::max(1, laid.pixelSize / kLabelHaloDivisor);
    engine::Color ink = label->color;
    // The run is requested with full alpha, so every step of a fade asks for the same text; the
    // label's own alpha is applied when it is drawn.
    ink.a = 1;
    // Middle of the first line: a box top of 100 and a pixel size of 20 put the lines at 110, 130
    // and so on.
    float middle = laid.box.top + laid.pixelSize / 2.0f;
    for (const std::string& line : laid.lines) {
      if (const TextRun* run = texts_.GetHaloed(line, laid.pixelSize, halo, ink, kPaperHalo)) {
        const float centre = (laid.box.left + laid.box.right) / 2;
        // A fading label fades as a whole, halo and all.
        DrawTinted(renderer_, *run, centre - run->width / 2.0f, middle - run->height / 2.0f, {1, 1, 1, label->color.a});
      }
      // Advances even when a line gave no run, so the lines after it keep their places.
      middle += laid.pixelSize;
    }
  }
}

void WorldPainter::CopyGroundAround(SDL_Rect covered, int width, int height) {
  const SDL_Rect screen{0, 0, width, height};
  SDL_Rect hole;
  // Clips the covered area to the screen. An empty area, which is the default, does not intersect,
  // so the whole layer is copied.
  if (!SDL_IntersectRect(&covered, &screen, &hole)) {
    SDL_RenderCopy(renderer_, ground_layer_, nullptr, nullptr);
    return;
  }
  // Above the hole, below it, and on its two sides.
  const SDL_Rect around[] = {{0, 0, width, hole.y},
                             {0, hole.y + hole.h, width, height - hole.y - hole.h},
                             {0, hole.y, hole.x, hole.h},
                             {hole.x + hole.w, hole.y, width - hole.x - hole.w, hole.h}};
  // A hole touching an edge leaves an empty strip, which is skipped. Source and target rectangles
  // are the same because the layer has the target's size.
  for (const SDL_Rect& part : around)
    if (part.w > 0 && part.h > 0) SDL_RenderCopy(renderer_, ground_layer_, &part, &part);
}

void WorldPainter::Draw(const SceneContents& contents, const engine::Camera* camera,
                        const engine::Resources& resources, engine::Color background, int width, int height,
                        SDL_Rect covered) {
  ground_.clear();
  shadows_.clear();
  standing_.clear();
  if (!camera) {
    DrawPaper(background, width, height);
    return;
  }
  Projection projection(*camera);
  // The order of contents.visuals decides the sequence numbers and which disc counts as the
  // previous one.
  for (size_t i = 0; i < contents.visuals.size(); ++i)
    Place(*contents.visuals[i], contents.visualWorlds[i], projection, resources);
  EnsureGroundLayer(width, height);
  // Comes after EnsureGroundLayer, which may reset the remembered signature, and after Place,
  // which fills the lists hashed here.
  size_t signature = GroundSignature(projection, background, width, height);
  if (!ground_layer_) {
    DrawGround(background, width, height);
  } else {
    if (signature != ground_signature_) {
      // The caller may be drawing into a texture of its own, so its target is put back before
      // anything else is painted.
      SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
      SDL_SetRenderTarget(renderer_, ground_layer_);
      DrawGround(background, width, height);
      SDL_SetRenderTarget(renderer_, previous);
      ground_signature_ = signature;
      ++ground_redraws_;
    }
    CopyGroundAround(covered, width, height);
  }
  DrawItems(standing_);
  DrawLabels(contents, projection);
}

}  // namespace render
