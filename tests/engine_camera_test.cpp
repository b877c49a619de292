/*
 * Checks the camera's mapping between world points and screen pixels, the rays and picking built
 * on that mapping, and which camera a scene takes as its main one. Tests place a camera in a fresh
 * scene, straight or tilted, and compare projected points with hand-worked values or send them
 * there and back. Screen points have x running right and y running down from the top left corner,
 * with z as the depth in front of the camera. Picking tests first project a box's centre to find
 * the pixel to aim at.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera.h"
#include "engine/frame_loop.h"
#include "engine/scene.h"

using engine::Camera;
using engine::Collider;
using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using engine::Vec3;

namespace {

void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// The board camera: above and behind the board, tilted down towards +z.
Camera& BoardCamera(Scene& scene, float pitch = 55) {
  GameObject& o = scene.CreateObject("Main Camera");
  // The camera's x of 4 matters to callers: with no turn sideways, world points at x 4 land on the
  // middle column of the screen.
  o.SetPosition({4, 12, -14});
  o.SetLocalEulerAngles({pitch, 0, 0});
  Camera& camera = o.AddComponent<Camera>();
  camera.orthographicSize = 6;
  return camera;
}

// The layer is what Pick filters on, and the collider is what its ray can hit; a box needs both to
// be told apart in the tests.
GameObject& Box(Scene& scene, const char* name, Vec3 at, int layer) {
  GameObject& o = scene.CreateObject(name);
  o.SetPosition(at);
  o.set_layer(layer);
  o.AddComponent<Collider>();
  return o;
}

}  // namespace

TEST(EngineCamera, StraightCameraMapsTheViewOntoThePortraitScreen) {
  Scene scene;
  GameObject& o = scene.CreateObject("cam");
  o.SetPosition({0, 0, -10});
  Camera& camera = o.AddComponent<Camera>();
  camera.orthographicSize = 5;
  // orthographicSize is half the view's height, so half its width is 5 * 1080 / 1920 = 2.8125
  // world units.
  float half_width = 5 * 1080.0f / 1920.0f;
  EXPECT_FLOAT_EQ(camera.aspect(), 1080.0f / 1920.0f);
  ExpectNear(camera.WorldToScreenPoint({0, 0, 0}), {540, 960, 10});
  ExpectNear(camera.WorldToScreenPoint({half_width, 5, 3}), {1080, 0, 13});    // top right
  // World z -10 is the camera's own plane, hence depth 0.
  ExpectNear(camera.WorldToScreenPoint({-half_width, -5, -10}), {0, 1920, 0});  // bottom left
  // Pixel 270 is halfway from the left edge to the middle, and 480 halfway from the top to the
  // middle. Depth 4 from a camera at z -10 gives world z -6.
  ExpectNear(camera.ScreenToWorldPoint({270, 480, 4}), {-half_width / 2, 2.5f, -6});
}

TEST(EngineCamera, TiltedCameraRoundTripsBetweenScreenAndWorld) {
  Scene scene;
  scene.SetScreen({720, 1280});
  Camera& camera = BoardCamera(scene);
  // Depth has to survive the trip as well as the pixel, so the points mix corners, the centre and
  // differing depths.
  for (Vec3 screen : {Vec3{0, 0, 1}, Vec3{360, 640, 20}, Vec3{719, 1279, 7.5f}, Vec3{100, 1000, 0.3f}}) {
    Vec3 world = camera.ScreenToWorldPoint(screen);
    ExpectNear(camera.WorldToScreenPoint(world), screen);
  }
  for (Vec3 world : {Vec3{0, 0, 0}, Vec3{7, 0, -9}, Vec3{-3, 2, 5}}) {
    ExpectNear(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(world)), world);
  }
}

TEST(EngineCamera, TiltedCameraShowsFartherRowsHigherAndColumnsLeftToRight) {
  Scene scene;
  Camera& camera = BoardCamera(scene);
  Vec3 near_row = camera.WorldToScreenPoint({4, 0, -6});
  Vec3 far_row = camera.WorldToScreenPoint({4, 0, 0});
  Vec3 right = camera.WorldToScreenPoint({6, 0, -6});
  // Screen y grows downwards, so higher on the screen means a smaller y.
  EXPECT_LT(far_row.y, near_row.y);
  EXPECT_GT(far_row.z, near_row.z);  // deeper in front of the camera
  EXPECT_NEAR(near_row.x, 540, 1e-3f);
  EXPECT_GT(right.x, near_row.x);
  EXPECT_NEAR(right.y, near_row.y, 1e-3f);
}

TEST(EngineCamera, RayStartsOnTheNearPlaneAndRunsAlongTheView) {
  Scene scene;
  Camera& camera = BoardCamera(scene, 50);
  engine::Ray ray = camera.ScreenPointToRay({200, 300});
  ExpectNear(camera.WorldToScreenPoint(ray.origin), {200, 300, camera.nearClip});
  // A pitch of 50 degrees tips the forward direction +z down towards -y, giving (0, -sin, cos)
  // with no sideways part.
  float pitch = 50 * 3.14159265f / 180;
  ExpectNear(ray.direction, {0, -std::sin(pitch), std::cos(pitch)});
  // Every point along it lands on the same pixel.
  Vec3 further = camera.WorldToScreenPoint(ray.origin + ray.direction * 30);
  // The tolerance is ten times the usual one, because 30 units along the ray magnify rounding in
  // its direction.
  EXPECT_NEAR(further.x, 200, 1e-2f);
  EXPECT_NEAR(further.y, 300, 1e-2f);
}

TEST(EngineCamera, PickFindsTheBoxUnderAScreenPoint) {
  Scene scene;
  Camera& camera = BoardCamera(scene);
  const int board = 8;
  Box(scene, "fort", {2, 0, -3}, board);
  GameObject& tile = Box(scene, "tile", {6, 0, -6}, board);
  Box(scene, "label", {2, 0, -3}, 5);
  Vec2 over_fort{camera.WorldToScreenPoint({2, 0, -3}).x, camera.WorldToScreenPoint({2, 0, -3}).y};
  Vec2 over_tile{camera.WorldToScreenPoint({6, 0, -6}).x, camera.WorldToScreenPoint({6, 0, -6}).y};
  EXPECT_EQ(camera.Pick(over_fort, board, 1000)->name(), "fort");
  // Layer -1 matches boxes of any layer, so fort and label both qualify at the same distance.
  EXPECT_EQ(camera.Pick(over_fort, -1, 1000)->name(), "fort");  // made before the label in the same spot
  EXPECT_EQ(camera.Pick(over_fort, 5, 1000)->name(), "label");
  EXPECT_EQ(camera.Pick(over_tile, board, 1000), &tile);
  // The tile's centre lies about 14.4 units deep (12 * sin 55 + 8 * cos 55), well beyond a reach
  // of 3.
  EXPECT_EQ(camera.Pick(over_tile, board, 3), nullptr);  // the board lies further away
  EXPECT_EQ(camera.Pick({5, 5}, board, 1000), nullptr);
  // Something standing in front of the tile on the same ray is hit first.
  engine::Ray ray = camera.ScreenPointToRay(over_tile);
  // Eight units from the near plane puts the tower well short of the tile, although it was made
  // last; distance outranks the order of making.
  Box(scene, "tower", ray.origin + ray.direction * 8, board);
  EXPECT_EQ(camera.Pick(over_tile, board, 1000)->name(), "tower");
}

TEST(EngineCamera, FirstCameraIsMainUntilItGoes) {
  Scene scene;
  engine::FrameLoop loop(scene);
  EXPECT_EQ(scene.mainCamera(), nullptr);
  Camera& first = BoardCamera(scene);
  Camera& second = BoardCamera(scene);
  EXPECT_EQ(scene.mainCamera(), &first);
  scene.Destroy(second.gameObject());
  // Destroy only asks for the removal; the step carries it out, so the main camera is looked at
  // after it.
  loop.Step();
  EXPECT_EQ(scene.mainCamera(), &first);
  scene.Destroy(first.gameObject());
  loop.Step();
  EXPECT_EQ(scene.mainCamera(), nullptr);
  Camera& third = BoardCamera(scene);
  EXPECT_EQ(scene.mainCamera(), &third);
}

TEST(EngineCamera, DegenerateScreenOrViewStaysFinite) {
  Scene scene;
  scene.SetScreen({0, 0});
  Camera& camera = BoardCamera(scene);
  // A screen of 0 by 0 has no ratio of its own (0 / 0), so the aspect falls back to 1.
  EXPECT_EQ(camera.aspect(), 1);
  // With a view of no height, scaling world units to pixels would divide by zero; both directions
  // must still give finite numbers.
  camera.orthographicSize = 0;
  Vec3 s = camera.WorldToScreenPoint({1, 2, 3});
  Vec3 w = camera.ScreenToWorldPoint({10, 10, 1});
  for (float v : {s.x, s.y, s.z, w.x, w.y, w.z}) EXPECT_TRUE(std::isfinite(v));
}
