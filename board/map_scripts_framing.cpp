/*
 * Fits a tilted orthographic camera to a board and lets the player zoom from that framing. Both
 * functions project world points through the camera itself, so they need no knowledge of its
 * angle. `FrameBoard` sets the size first and the position second; `ZoomBoard` needs the size and
 * position that framing produced, handed back to it as `framedSize` and `framedAt`.
 */
#include "board/map_scripts_framing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/game_object.h"
#include "engine/scene.h"

namespace {

// What stands highest on a cell: a main fort's count over its cube.
constexpr float kStandingHeight = 1.0f;

struct ScreenBox {
  float left, top, right, bottom;
};

ScreenBox Bounds(const engine::Camera& camera, const BoardExtent& board) {
  // Cell centres lie on whole multiples of the spacing, so the edges are half a cell further out:
  // 10 cells of width 1 span -0.5 to 9.5.
  const float x0 = -0.5f * board.width, x1 = (board.cells - 0.5f) * board.width;
  const float z0 = 0.5f * board.depth, z1 = -(board.rows - 0.5f) * board.depth;
  ScreenBox box{1e9f, 1e9f, -1e9f, -1e9f};
  for (float x : {x0, x1})
    for (float z : {z0, z1})
      for (float y : {0.0f, kStandingHeight}) {
        const engine::Vec3 p = camera.WorldToScreenPoint({x, y, z});
        box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x), std::max(box.bottom, p.y)};
      }
  return box;
}

}  // namespace

void FrameBoard(engine::Camera& camera, const BoardExtent& board, const PlayArea& area) {
  const engine::ScreenSize screen = camera.scene().screen();
  const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
  const ScreenBox target{area.left * w, area.top * h, area.right * w, area.bottom * h};
  // The view is orthographic: sizes scale with the view size, and moving the camera
  // shifts the picture by the same amount everywhere.
  ScreenBox now = Bounds(camera, board);
  // The tighter direction decides. A board 1200 pixels wide in a 600 pixel area gives 0.5, which
  // doubles the view size and halves the picture.
  const float fit = std::min((target.right - target.left) / std::max(now.right - now.left, 1e-3f),
                             (target.bottom - target.top) / std::max(now.bottom - now.top, 1e-3f));
  camera.orthographicSize /= fit;
  // The new size has moved the board's edges on screen, so the centring needs fresh bounds.
  now = Bounds(camera, board);
  const engine::Vec3 origin = camera.WorldToScreenPoint({0, 0, 0});
  const float pixelsPerX = camera.WorldToScreenPoint({1, 0, 0}).x - origin.x;
  const float pixelsPerZ = camera.WorldToScreenPoint({0, 0, 1}).y - origin.y;
  // Moving the camera shifts the picture the opposite way, hence current centre minus target
  // centre.
  const float dx = (now.left + now.right - target.left - target.right) / 2;
  const float dy = (now.top + now.bottom - target.top - target.bottom) / 2;
  engine::GameObject& eye = camera.gameObject();
  eye.SetPosition(eye.position() + engine::Vec3{dx / pixelsPerX, 0, dy / pixelsPerZ});
}

void ZoomBoard(engine::Camera& camera, engine::Vec2 at, float steps, float framedSize, engine::Vec3 framedAt) {
  engine::GameObject& eye = camera.gameObject();
  // Nine steps in from the framing would give 0.387 of it, so the ninth stops at 0.4.
  const float size = std::clamp(camera.orthographicSize * std::pow(kZoomPerStep, steps), framedSize * kDeepestZoom,
                                framedSize);
  if (size >= framedSize) {
    camera.orthographicSize = framedSize;
    eye.SetPosition(framedAt);
    return;
  }
  // The camera only tilts: world x runs along the screen's x, world z along its y.
  auto ground = [&camera](engine::Vec2 screen) {
    const engine::Vec3 origin = camera.WorldToScreenPoint({0, 0, 0});
    const float pixelsPerX = camera.WorldToScreenPoint({1, 0, 0}).x - origin.x;
    const float pixelsPerZ = camera.WorldToScreenPoint({0, 0, 1}).y - origin.y;
    return engine::Vec3{(screen.x - origin.x) / pixelsPerX, 0, (screen.y - origin.y) / pixelsPerZ};
  };
  const engine::Vec3 spot = ground(at);
  camera.orthographicSize = size;
  // `ground(at)` is now measured at the new size; the difference brings `spot` back under the
  // pointer.
  eye.SetPosition(eye.position() + spot - ground(at));
}
