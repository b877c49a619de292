#pragma once
// How the board camera frames a board: the whole board, its standing forts included, as
// large as it fits in the play area between the top and bottom bars, centred there.
#include "engine/camera.h"

// The part of the screen the board may fill, as shares of the screen's width and height.
struct PlayArea {
  float left = 0.03f, right = 0.97f;
  float top = 0.15f, bottom = 0.9f;
};

// Cells from (0, 0) to (`cells` − 1, `rows` − 1), `width` and `depth` apart along x and −z.
struct BoardExtent {
  float cells = 0, rows = 0;
  float width = 1, depth = 1;
};

// Sets the camera's view size and moves it in x and z (its height and angle stay).
void FrameBoard(engine::Camera& camera, const BoardExtent& board, const PlayArea& area = {});

// The player's zoom on a framed board: `steps` in (positive) or out about screen point
// `at`, which keeps showing the same spot. The view never grows beyond the framing, where
// the camera goes back to `framedAt`, and never shrinks below `kDeepestZoom` of it.
inline constexpr float kDeepestZoom = 0.4f;
inline constexpr float kZoomPerStep = 0.9f;
void ZoomBoard(engine::Camera& camera, engine::Vec2 at, float steps, float framedSize, engine::Vec3 framedAt);
