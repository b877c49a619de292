#pragma once
// Draws the board through the main camera: the flat, rarely changing ground (tile and back
// plates, shadows) from a layer that is redrawn only when it changes, then forts, soldiers
// and other shapes far to near, then the world labels.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/resources.h"
#include "render/label_layout.h"
#include "render/picture_cache.h"
#include "render/projection.h"
#include "render/scene_contents.h"
#include "render/text_cache.h"
#include "render/token_cache.h"

namespace render {

class WorldPainter {
 public:
  WorldPainter(SDL_Renderer* renderer, TokenCache& tokens, TextCache& texts, PictureCache& pictures)
      : renderer_(renderer), tokens_(tokens), texts_(texts), pictures_(pictures) {}
  ~WorldPainter();
  WorldPainter(const WorldPainter&) = delete;
  WorldPainter& operator=(const WorldPainter&) = delete;

  // Fills the whole target: the paper background, then the board when there is a camera.
  // The ground layer is not copied into `covered`, which the caller paints over (w 0: none).
  void Draw(const SceneContents& contents, const engine::Camera* camera, const engine::Resources& resources,
            engine::Color background, int width, int height, SDL_Rect covered = {});
  // The player's text size for world labels: 1 normal, more for large text.
  void SetTextScale(float scale) { textScale_ = scale; }
  const std::vector<LaidOutLabel>& laidLabels() const { return laid_; }
  // Times the ground layer was drawn (it is drawn again only when it changes).
  uint64_t groundRedraws() const { return ground_redraws_; }
  // Copies of standing shapes (forts, soldiers) in the latest frame.
  size_t standingCopies() const { return standing_copies_.size(); }

 private:
  float textScale_ = 1;
  struct Item {
    float depth = 0;
    int order = 0;
    uint32_t sequence = 0;  // its index in its list: keeps tree order among equals
    Token token;
    int x = 0, y = 0;
    const CachedTexture* picture = nullptr;  // a Sprite's picture instead of the token
    int pictureWidth = 0, pictureHeight = 0;
    engine::Color tint{1, 1, 1, 1};
    const engine::GameObject* holder = nullptr;  // the parent of the visual's object
  };
  void Place(const engine::Visual& visual, const engine::WorldTransform& world, const Projection& projection,
             const engine::Resources& resources);
  // Standing shapes (blocks, badges) cast a shadow onto the ground layer.
  void CastShadow(const engine::Visual& visual, engine::Vec3 at, engine::Vec3 size, const Projection& projection);
  // A disc drawn right over the disc placed just before it (a soldier's coat over its
  // body: sibling objects at one spot) joins it as one picture: one copy instead of two.
  bool JoinsThePreviousDisc(const Item& item);
  void DrawItems(const std::vector<Item>& items);
  // Far to near; the draw order breaks ties, then the tree order.
  void SortKeys(const std::vector<Item>& items);
  // The standing items in drawing order, starting from last frame's: sorting an almost
  // sorted list is a pass, not a full sort.
  void SortStanding();
  // What copying an item takes, small enough that thousands stay in the cache while
  // they are copied in depth order.
  struct Copying {
    SDL_Texture* texture = nullptr;
    SDL_Rect dst{};
    SDL_Color tint{255, 255, 255, 255};
    bool tinted = false;
  };
  static Copying Prepare(const Item& item, TokenCache& tokens);
  void Copy(const Copying& copying);
  void DrawPaper(engine::Color background, int width, int height);
  void DrawGround(engine::Color background, int width, int height);
  void DrawLabels(const SceneContents& contents, const Projection& projection);
  size_t GroundSignature(const Projection& projection, engine::Color background, int width, int height) const;
  void EnsureGroundLayer(int width, int height);
  void CopyGroundAround(SDL_Rect covered, int width, int height);

  SDL_Renderer* renderer_;
  TokenCache& tokens_;
  TextCache& texts_;
  PictureCache& pictures_;
  std::vector<Item> ground_, shadows_, standing_;  // plates, shadows, the rest
  struct SortKey {
    float depth;
    int order;
    uint32_t index;
  };
  static bool DrawsBefore(const SortKey& a, const SortKey& b);
  std::vector<SortKey> keys_;
  std::vector<uint32_t> standing_order_;  // last frame's drawing order of standing_
  std::vector<char> listed_;              // per standing item: in last frame's order
  std::vector<Copying> standing_copies_;  // per standing item
  std::vector<SortKey> standing_keys_;    // per standing item
  std::vector<LaidOutLabel> laid_;        // per label of the latest frame
  std::vector<bool> yields_, shown_;      // per label of the latest frame
  SDL_Texture* ground_layer_ = nullptr;
  int layer_width_ = 0, layer_height_ = 0;
  size_t ground_signature_ = 0;
  uint64_t ground_redraws_ = 0;
};

}  // namespace render
