/*
 * Runs small scenes frame by frame and checks which trigger contacts begin and end, then casts
 * rays at the same kind of volumes. A test places objects, often through Board, moves or changes
 * them, and calls Step, which runs one frame and returns what the Recorder components wrote to the
 * shared journal. An entry reads listener, sign, other object: plus for an enter, minus for an
 * exit. A contact joins one moving and one standing volume, and the moving side hears of it first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/frame_loop.h"
#include "engine/scene.h"
#include "engine/triggers.h"
#include "tests/contact_journal.h"

using engine::Collider;
using engine::GameObject;
using engine::Ray;
using engine::Scene;
using engine::Vec3;

namespace {

// Runs an action on its first enter, before any component attached after it hears of it.
struct OnEnter : engine::Component {
  explicit OnEnter(std::function<void(GameObject&)> action) : action(std::move(action)) {}
  void OnTriggerEnter(GameObject& other) override {
    // The exchange empties the member before the call, so a later enter finds nothing to run. It
    // also moves the action into a local, which stays valid if the action destroys this component.
    if (auto a = std::exchange(action, {})) a(other);
  }
  std::function<void(GameObject&)> action;
};

// A scene with its frame loop and one journal that the recorders share. The scene is declared
// before the loop because members are built in that order and the loop takes the scene.
struct Board {
  Scene scene;
  engine::FrameLoop loop{scene};
  Journal journal;

  // Makes a standing box: its collider is not set to moving, so it can meet soldiers but not other
  // forts.
  GameObject& Fort(const std::string& name, Vec3 at, Vec3 size = {1, 1, 1}) {
    GameObject& o = scene.CreateObject(name);
    o.SetPosition(at);
    o.AddComponent<Collider>().set_size(size);
    o.AddComponent<Recorder>(&journal);
    return o;
  }
  // Makes a moving sphere, the side that a fort can be in contact with. The reference it returns
  // lets a test reposition it between steps.
  GameObject& Soldier(const std::string& name, Vec3 at, float radius = 0.2f) {
    GameObject& o = scene.CreateObject(name);
    o.SetPosition(at);
    auto& c = o.AddComponent<Collider>();
    c.set_shape(Collider::Shape::Sphere);
    c.set_radius(radius);
    c.set_moving(true);
    o.AddComponent<Recorder>(&journal);
    return o;
  }
  // The journal of one frame.
  Journal Step() {
    // Drops the entries of the previous frame, so an empty result means that nobody heard an enter
    // or exit in this one.
    journal.clear();
    loop.Step();
    return journal;
  }
};

}  // namespace

TEST(EngineTriggers, MovingVolumeEntersStaysAndExitsAStandingOne) {
  Board b;
  b.Fort("fort", {0, 0, 0});
  GameObject& soldier = b.Soldier("soldier", {5, 0, 0});
  EXPECT_EQ(b.Step(), Journal{});
  // The sphere's near side is at 0.6 - 0.2 = 0.4, inside the box face at 0.5.
  soldier.SetPosition({0.6f, 0, 0});  // the sphere reaches over the box's face
  EXPECT_EQ(b.Step(), (Journal{"soldier+fort", "fort+soldier"}));
  EXPECT_EQ(b.scene.triggers().contactCount(), 1u);
  EXPECT_EQ(b.scene.triggers().beginCount(), 1u);
  soldier.SetPosition({0.2f, 0.1f, -0.3f});
  EXPECT_EQ(b.Step(), Journal{});
  EXPECT_EQ(b.scene.triggers().beginCount(), 0u);  // still touching: nothing began
  soldier.SetPosition({0, 0, 3});
  EXPECT_EQ(b.Step(), (Journal{"soldier-fort", "fort-soldier"}));
  EXPECT_EQ(b.scene.triggers().contactCount(), 0u);
}

TEST(EngineTriggers, DisabledComponentsStillHearContacts) {
  Board b;
  // Only the recorder is disabled here, not the collider, so the volume still takes part and the
  // callback still arrives.
  b.Fort("fort", {0, 0, 0}).GetComponent<Recorder>()->set_enabled(false);
  b.Soldier("soldier", {0, 0, 0});
  EXPECT_EQ(b.Step(), (Journal{"soldier+fort", "fort+soldier"}));
}

TEST(EngineTriggers, CreatedOrTeleportedInsideEntersOnTheNextPass) {
  Board b;
  b.Fort("fort", {3, 0, -2});
  b.Soldier("born", {3, 0, -2});
  GameObject& jumper = b.Soldier("jumper", {-40, 0, 40});
  EXPECT_EQ(b.Step(), (Journal{"born+fort", "fort+born"}));
  // The jump from (-40, 40) lands 0.4 off the fort's centre in x and in z, within the half size of
  // 0.5. The born soldier is touching already, so it adds nothing to this frame.
  jumper.SetPosition({3.4f, 0, -2.4f});
  EXPECT_EQ(b.Step(), (Journal{"jumper+fort", "fort+jumper"}));
}

TEST(EngineTriggers, AStandingVolumeThatMovesOrChangesShapeIsMetWhereItIsNow) {
  Board b;
  GameObject& board = b.scene.CreateObject("board");
  GameObject& fort = b.Fort("fort", {0, 0, 0});
  fort.SetParent(&board);
  b.Soldier("soldier", {5, 0, 0});
  EXPECT_EQ(b.Step(), Journal{});
  // The box now spans 4.3 to 5.3 in x and covers the soldier at 5, although the fort's own local
  // position did not change.
  board.SetLocalPosition({4.8f, 0, 0});  // its parent moves it under the soldier
  EXPECT_EQ(b.Step(), (Journal{"soldier+fort", "fort+soldier"}));
  // In the world the fort is now at 4.8 - 1 = 3.8 and ends at 4.3, short of the soldier's near
  // side at 4.8.
  fort.SetLocalPosition({-1, 0, 0});  // and it moves away by itself
  EXPECT_EQ(b.Step(), (Journal{"soldier-fort", "fort-soldier"}));
  // Half the new width is 1.5, so the box reaches from 2.3 to 5.3.
  fort.GetComponent<Collider>()->set_size({3, 1, 1});  // grows back over the soldier
  EXPECT_EQ(b.Step(), (Journal{"soldier+fort", "fort+soldier"}));
  // The offset moves the box centre to 1.8, so it ends at 3.3 and lets go of the soldier without
  // the object moving.
  fort.GetComponent<Collider>()->set_center({-2, 0, 0});
  EXPECT_EQ(b.Step(), (Journal{"soldier-fort", "fort-soldier"}));
}

TEST(EngineTriggers, MovingVolumesIgnoreEachOtherAndSoDoStandingOnes) {
  Board b;
  b.Soldier("s1", {0, 0, 0});
  b.Soldier("s2", {0, 0, 0});
  b.Fort("f1", {10, 0, 0});
  // The two boxes overlap from 10 to 10.5, so the empty journal comes from the pairing rule and
  // not from distance.
  b.Fort("f2", {10.5f, 0, 0});
  EXPECT_EQ(b.Step(), Journal{});
  EXPECT_EQ(b.scene.triggers().contactCount(), 0u);
}

TEST(EngineTriggers, EntersComeInCreationOrderAndExitsBeforeEnters) {
  Board b;
  // Forts far apart in x but made in an order the grid would not give on its own.
  b.Fort("c", {8, 0, 0}, {20, 1, 1});
  b.Fort("a", {-6, 0, 0});
  b.Fort("b", {0, 0, 0}, {3, 1, 1});
  // s2 is made before s1, so its contacts are reported first. It starts out of reach at 50 and is
  // moved in before the first step.
  GameObject& s2 = b.Soldier("s2", {50, 0, 0});
  GameObject& s1 = b.Soldier("s1", {-6, 0, 0}, 0.3f);
  s2.SetPosition({0, 0, 0});
  EXPECT_EQ(b.Step(), (Journal{"s2+c", "c+s2", "s2+b", "b+s2", "s1+a", "a+s1"}));
  // At 0.5 it lies inside c, which spans -2 to 18, and b, which spans -1.5 to 1.5. The exit from a
  // at -6 has to be reported before these two enters.
  s1.SetPosition({0.5f, 0, 0});  // leaves a, enters c and b
  EXPECT_EQ(b.Step(), (Journal{"s1-a", "a-s1", "s1+c", "c+s1", "s1+b", "b+s1"}));
}

TEST(EngineTriggers, ASoldierOverSeveralCellsMeetsTheirFortsInCreationOrder) {
  Board b;
  // One fort per grid cell round the soldier, made in an order that no walk over the
  // cells (row by row or column by column) would give.
  b.Fort("north", {0, 0, 1});
  b.Fort("east", {1, 0, 0});
  b.Fort("south", {0, 0, -1});
  b.Fort("west", {-1, 0, 0});
  // The four boxes have their nearest faces 0.5 from the origin, so a radius of 0.6 touches them
  // all in one pass.
  GameObject& soldier = b.Soldier("soldier", {0, 0, 0}, 0.6f);
  EXPECT_EQ(b.Step(), (Journal{"soldier+north", "north+soldier", "soldier+east", "east+soldier", "soldier+south",
                               "south+soldier", "soldier+west", "west+soldier"}));
  soldier.SetPosition({0, 0, 5});
  EXPECT_EQ(b.Step(), (Journal{"soldier-north", "north-soldier", "soldier-east", "east-soldier", "soldier-south",
                               "south-soldier", "soldier-west", "west-soldier"}));
}

TEST(EngineTriggers, RemovalInsideACallbackIsSafeOnEitherSide) {
  struct Case {
    const char* what;
    // Picks which side's callback does the removing; `removeSoldier` picks the victim, so an
    // object may remove itself or the other one.
    bool soldierActs;  // the soldier's first component acts, else the fort's
    bool removeSoldier;
    bool immediately;
    Journal expected;
  };
  // The moving side is told first, which decides what is written before a removal. An object that
  // destroys itself silences its own recorder, while the surviving side is still told after a
  // deferred Destroy. After DestroyImmediate the fort hears nothing of the soldier.
  for (const Case& c : {
           // The soldier hands itself over and goes: the fort still hears of it.
           Case{"soldier destroys itself", true, true, false, {"fort+soldier"}},
           Case{"soldier destroys the fort", true, false, false, {"soldier+fort"}},
           Case{"fort destroys the soldier", false, true, false, {"soldier+fort", "fort+soldier"}},
           Case{"fort destroys itself", false, false, false, {"soldier+fort"}},
           // Gone at once: nobody hears about an object that no longer exists.
           Case{"soldier removes itself at once", true, true, true, {}},
           Case{"fort removes the soldier at once", false, true, true, {"soldier+fort"}},
       }) {
    Board b;
    GameObject& fort = b.scene.CreateObject("fort");
    GameObject& soldier = b.scene.CreateObject("soldier");
    GameObject& victim = c.removeSoldier ? soldier : fort;
    auto remove = [&b, &victim, immediately = c.immediately](GameObject&) {
      immediately ? b.scene.DestroyImmediate(victim) : b.scene.Destroy(victim);
    };
    fort.AddComponent<Collider>();
    soldier.AddComponent<Collider>().set_moving(true);
    (c.soldierActs ? soldier : fort).AddComponent<OnEnter>(remove);
    fort.AddComponent<Recorder>(&b.journal);
    soldier.AddComponent<Recorder>(&b.journal);
    // A second fort in reach: its pair comes later and must not reach a removed side.
    b.Fort("second", {0.5f, 0, 0});
    Journal first = b.Step();
    Journal expected = c.expected;
    // When the fort is the victim, the soldier lives on and goes on to meet the second fort. When
    // the soldier is the victim, that pair must not appear.
    if (!c.removeSoldier) expected.insert(expected.end(), {"soldier+second", "second+soldier"});
    EXPECT_EQ(first, expected) << c.what;
    // What went leaves silently; the survivors hear no exit.
    EXPECT_EQ(b.Step(), Journal{}) << c.what;
    // The one contact left is the surviving soldier with the second fort.
    EXPECT_EQ(b.scene.triggers().contactCount(), c.removeSoldier ? 0u : 1u) << c.what;
  }
}

TEST(EngineTriggers, OneSoldierGoneOnItsFirstFortReachesNoOther) {
  Board b;
  b.Fort("near", {0, 0, 0});
  b.Fort("far", {0.5f, 0, 0});
  GameObject& soldier = b.scene.CreateObject("soldier");
  soldier.AddComponent<Collider>().set_moving(true);
  // The soldier has no recorder, so the journal can hold only what the forts hear. The near fort
  // was made first and is told of the contact, while the pair with the far one is dropped.
  soldier.AddComponent<OnEnter>([&](GameObject&) { b.scene.Destroy(soldier); });
  EXPECT_EQ(b.Step(), Journal{"near+soldier"});
  EXPECT_EQ(b.Step(), Journal{});
  EXPECT_EQ(b.scene.triggers().contactCount(), 0u);
}

TEST(EngineTriggers, SwitchedOffVolumesLeaveSilentlyAndEnterAgainWhenBack) {
  struct Case {
    const char* what;
    // Switches the soldier's volume off or on in one of three ways, which must lead to the same
    // result.
    std::function<void(GameObject& soldier, bool on)> toggle;
  };
  for (const Case& c : {
           Case{"object inactive", [](GameObject& s, bool on) { s.SetActive(on); }},
           Case{"parent inactive", [](GameObject& s, bool on) { s.parent()->SetActive(on); }},
           Case{"collider disabled", [](GameObject& s, bool on) { s.GetComponent<Collider>()->set_enabled(on); }},
       }) {
    Board b;
    b.Fort("fort", {0, 0, 0});
    GameObject& squad = b.scene.CreateObject("squad");
    GameObject& soldier = b.Soldier("soldier", {0, 0, 0});
    // The parent gives the second case something to switch. The squad has no collider and adds no
    // contacts itself.
    soldier.SetParent(&squad);
    EXPECT_EQ(b.Step().size(), 2u) << c.what;
    c.toggle(soldier, false);
    EXPECT_EQ(b.Step(), Journal{}) << c.what;
    EXPECT_EQ(b.scene.triggers().contactCount(), 0u) << c.what;
    c.toggle(soldier, true);
    // The silent removal also forgot the pair, so coming back counts as a fresh enter and not as a
    // contact that went on.
    EXPECT_EQ(b.Step(), (Journal{"soldier+fort", "fort+soldier"})) << c.what;
  }
}

TEST(EngineTriggers, ShapesFollowScaleAndOffset) {
  Scene scene;
  GameObject& parent = scene.CreateObject("parent");
  parent.SetLocalScale({2, 2, -2});
  parent.SetPosition({1, 0, 0});
  GameObject& child = parent.CreateChild("child");
  child.SetLocalPosition({1, 0, 0});
  auto& box = child.AddComponent<Collider>();
  box.set_center({0, 1, 0});
  box.set_size({1, 2, 3});
  // The child's local x of 1 is doubled by the parent's scale and added to its position: 1 + 2 =
  // 3. The box offset of 1 in y becomes 2 in the same way.
  EXPECT_EQ(box.WorldCenter(), (Vec3{3, 2, 0}));
  // Half of (1, 2, 3) times a scale of 2 gives the size back. The parent's negative z scale must
  // still yield a positive extent.
  EXPECT_EQ(box.WorldHalfExtents(), (Vec3{1, 2, 3}));
  child.SetLocalScale({1, 3, 0.5f});
  box.set_shape(Collider::Shape::Sphere);
  box.set_radius(0.5f);
  // A sphere stays round under uneven scale, so its radius is 0.5 * 6 = 3 on the three axes.
  EXPECT_EQ(box.WorldHalfExtents(), (Vec3{3, 3, 3}));  // largest axis of (2, 6, 1)
}

TEST(EngineTriggers, OverlapTestsForEveryPairOfShapes) {
  // The near misses tell exact tests from bounding boxes. A sphere at (1.4, 1.4) is about 0.57
  // from the box corner at (1, 1), more than its radius of 0.5, though their bounds overlap. A
  // unit box at (1.3, 1.3) has its nearest corner at (0.8, 0.8), about 1.13 from the centre of a
  // sphere of radius 1.
  struct Case {
    const char* what;
    bool movingSphere, standingSphere;
    Vec3 at;
    bool touching;
  };
  // Moving volume: sphere r 0.5 or unit box; standing one at the origin: sphere r 1 or box 2x2x2.
  for (const Case& c : {
           Case{"spheres apart", true, true, {1.6f, 0, 0}, false},
           Case{"spheres overlap", true, true, {1.4f, 0, 0}, true},
           Case{"boxes overlap on one corner", false, false, {1.4f, 1.4f, -1.4f}, true},
           Case{"boxes apart in height only", false, false, {0, 1.6f, 0}, false},
           Case{"sphere near box corner", true, false, {1.4f, 1.4f, 0}, false},
           Case{"sphere on box face", true, false, {1.4f, 0, 0}, true},
           Case{"box near sphere", false, true, {1.3f, 1.3f, 0}, false},
           Case{"box on sphere", false, true, {1.2f, 0.2f, 0}, true},
       }) {
    Board b;
    GameObject& fort = b.Fort("fort", {0, 0, 0}, {2, 2, 2});
    auto* standing = fort.GetComponent<Collider>();
    standing->set_shape(c.standingSphere ? Collider::Shape::Sphere : Collider::Shape::Box);
    standing->set_radius(1);
    GameObject& soldier = b.Soldier("soldier", c.at, 0.5f);
    // Soldier makes a sphere, so the box cases change the shape afterwards and use the collider's
    // default size.
    if (!c.movingSphere) soldier.GetComponent<Collider>()->set_shape(Collider::Shape::Box);
    EXPECT_EQ(b.Step().size(), c.touching ? 2u : 0u) << c.what;
  }
}

TEST(EngineTriggers, FarFlungAndBrokenPositionsStayWellBehaved) {
  Board b;
  b.Fort("here", {0, 0, 0});
  // Neighbouring floats are 1 apart at this distance, so the visitor gets exactly the same
  // coordinates and the overlap does not hang on rounding.
  b.Fort("far", {1e7f, 0, -1e7f});
  // Comparisons with NaN are false, so a position like this could slip through range checks. It
  // must touch nothing, leave the other pair intact, and work again once the soldier has a real
  // position.
  GameObject& lost = b.Soldier("lost", {NAN, 0, 0});
  b.Soldier("visitor", {1e7f, 0, -1e7f});
  EXPECT_EQ(b.Step(), (Journal{"visitor+far", "far+visitor"}));
  lost.SetPosition({0, 0, 0});
  EXPECT_EQ(b.Step(), (Journal{"lost+here", "here+lost"}));
}

TEST(EngineTriggers, RaycastFindsTheNearestVolumeOnTheLayerWithinReach) {
  Scene scene;
  // Places a default collider on a layer. Boxes and spheres both have their near surface 0.5
  // before the centre, which is where the expected distances come from: 3 - 0.5 = 2.5 and 6 - 0.5
  // = 5.5.
  auto make = [&](const char* name, Vec3 at, int layer, bool sphere) -> GameObject& {
    GameObject& o = scene.CreateObject(name);
    o.SetPosition(at);
    o.set_layer(layer);
    auto& c = o.AddComponent<Collider>();
    if (sphere) c.set_shape(Collider::Shape::Sphere);
    return o;
  };
  make("far", {0, 0, 10}, 8, false);
  GameObject& ball = make("ball", {0, 0, 6}, 8, true);
  make("ui", {0, 0, 3}, 5, false);
  // Sits exactly where "far" does and on the same layer, to force a tie once the ball is out of
  // the way.
  make("twin", {0, 0, 10}, 8, false);
  Ray ray{{0, 0, 0}, {0, 0, 1}};
  struct Case {
    const char* what;
    int layer;
    float reach;
    const char* expected;  // nullptr: no hit
    float distance;
  };
  for (const Case& c : {
           Case{"any layer, the nearest", -1, 100, "ui", 2.5f},
           Case{"on layer 8 the sphere comes first", 8, 100, "ball", 5.5f},
           Case{"out of reach", 8, 5, nullptr, 0},
           Case{"reach ends right on the surface", 8, 5.5f, "ball", 5.5f},
           Case{"an empty layer", 3, 100, nullptr, 0},
       }) {
    // A layer of -1 matches any layer, and the reach is inclusive: 5.5 still hits the ball, 5 does
    // not.
    auto hit = scene.triggers().Raycast(ray, c.reach, c.layer);
    if (!c.expected) {
      EXPECT_FALSE(hit) << c.what;
      continue;
    }
    ASSERT_TRUE(hit) << c.what;
    EXPECT_EQ(hit->object->name(), c.expected) << c.what;
    EXPECT_NEAR(hit->distance, c.distance, 1e-5f) << c.what;
    EXPECT_NEAR(hit->point.z, c.distance, 1e-5f) << c.what;
  }
  // With the sphere switched off, two boxes tie: the one made first wins.
  ball.SetActive(false);
  EXPECT_EQ(scene.triggers().Raycast(ray, 100, 8)->object->name(), "far");
  // Slanted, unnormalised, and from inside a volume.
  EXPECT_EQ(scene.triggers().Raycast({{0, 5, 10}, {0, -2, 0}}, 100, -1)->object->name(), "far");
  // The origin lies inside a box, which counts as a hit at distance 0 and not at the face where
  // the ray leaves.
  EXPECT_EQ(scene.triggers().Raycast({{0, 0, 10}, {1, 0, 0}}, 100, -1)->distance, 0);
  // The boxes lie on this ray's line but behind its start, so they must not be hit at a negative
  // distance.
  EXPECT_FALSE(scene.triggers().Raycast({{0, 0, 20}, {0, 0, 1}}, 100, -1));
  // A ray of zero length has no direction to normalise, and the answer is no hit.
  EXPECT_FALSE(scene.triggers().Raycast({{0, 0, 0}, {0, 0, 0}}, 100, -1));
}

TEST(EngineTriggers, RaycastSeesVolumesThroughTheirParents) {
  Scene scene;
  GameObject& board = scene.CreateObject("board");
  board.SetPosition({0, 0, 20});
  board.SetLocalScale({1, 1, 4});
  GameObject& hidden = scene.CreateObject("hidden");
  hidden.SetActive(false);
  // The inactive parent's fort would be hit first, at 0.5, if the cast ignored the parent's state.
  // It is made between the two board forts, which coincide.
  for (GameObject* parent : {&board, &hidden, &board}) {
    GameObject& fort = parent->CreateChild("fort");
    fort.SetLocalPosition({0, 0, 1});  // 24 in the world under the board, its box 4 deep
    fort.AddComponent<Collider>();
  }
  auto hit = scene.triggers().Raycast({{0, 0, 0}, {0, 0, 1}}, 100, -1);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->parent(), &board);
  // The box's near face is at 24 - 4 / 2 = 22.
  EXPECT_NEAR(hit->distance, 22, 1e-4f);
  board.SetActive(false);
  EXPECT_FALSE(scene.triggers().Raycast({{0, 0, 0}, {0, 0, 1}}, 100, -1));
}

TEST(EngineTriggers, RemovedCollidersLeaveRaycastsAndContacts) {
  Board b;
  GameObject& fort = b.Fort("fort", {0, 0, 0});
  b.Soldier("soldier", {0, 0, 0});
  EXPECT_EQ(b.Step().size(), 2u);
  // The object and its recorder stay in the scene, yet losing the collider ends the contact
  // without an exit on either side.
  fort.RemoveComponent<Collider>();
  EXPECT_EQ(b.Step(), Journal{});
  EXPECT_EQ(b.scene.triggers().contactCount(), 0u);
  auto hit = b.scene.triggers().Raycast({{0, 0, -5}, {0, 0, 1}}, 100, -1);
  ASSERT_TRUE(hit);
  // The ray passes through the place of the removed box and finds the soldier, so moving volumes
  // can be hit as well as standing ones.
  EXPECT_EQ(hit->object->name(), "soldier");
}

// Standing volumes are binned once and kept while nothing standing changes: each change
// below must reach the next pass all the same.
TEST(EngineTriggers, StandingVolumesThatComeGoOrSwitchAreMetAsTheyAreNow) {
  struct Case {
    const char* what;
    // Applied after two steps, when the contact is known and an unchanged pass has been run. The
    // fort passed in is the one under the soldier; some cases leave it alone and act on another.
    std::function<void(Board&, GameObject& fort)> change;
    Journal heard;  // in the pass after the change
    size_t contacts;
  };
  for (const Case& c : {
           Case{"switched off", [](Board&, GameObject& f) { f.SetActive(false); }, {}, 0},
           Case{"collider disabled", [](Board&, GameObject& f) { f.GetComponent<Collider>()->set_enabled(false); }, {}, 0},
           Case{"removed", [](Board& b, GameObject& f) { b.scene.Destroy(f); }, {}, 0},
           Case{"walks off: two moving volumes are apart",
                [](Board&, GameObject& f) { f.GetComponent<Collider>()->set_moving(true); },
                {"soldier-fort", "fort-soldier"},
                0},
           Case{"another one built on the soldier",
                [](Board& b, GameObject&) { b.Fort("new", {6, 0, 0}); },
                {"soldier+new", "new+soldier"},
                2},
           Case{"one beside it grown over the soldier",
                [](Board& b, GameObject&) { b.scene.Find("side")->GetComponent<Collider>()->set_size({9, 1, 1}); },
                {"soldier+side", "side+soldier"},
                2},
       }) {
    Board b;
    b.Fort("far", {-30, 0, 0});
    // Spans 8.5 to 9.5 and misses the soldier at 6. Grown to a width of 9 it spans 4.5 to 13.5,
    // which adds a second contact beside the first fort's.
    b.Fort("side", {9, 0, 0});
    GameObject& fort = b.Fort("fort", {6, 0, 0});
    b.Soldier("soldier", {6, 0, 0});
    ASSERT_EQ(b.Step(), (Journal{"soldier+fort", "fort+soldier"})) << c.what;
    // The quiet second pass matters: it gives the stored standing volumes a chance to be reused
    // before the change.
    ASSERT_EQ(b.Step(), Journal{}) << c.what;
    c.change(b, fort);
    EXPECT_EQ(b.Step(), c.heard) << c.what;
    EXPECT_EQ(b.scene.triggers().contactCount(), c.contacts) << c.what;
  }
}

TEST(EngineTriggers, AStandingVolumeBackOnTheBoardIsMetAgain) {
  Board b;
  b.Fort("fort", {0, 0, 0});
  GameObject& post = b.Fort("post", {2, 0, 0});
  GameObject& soldier = b.Soldier("soldier", {2, 0, 0});
  EXPECT_EQ(b.Step(), (Journal{"soldier+post", "post+soldier"}));
  post.SetActive(false);
  EXPECT_EQ(b.Step(), Journal{});
  post.SetActive(true);
  EXPECT_EQ(b.Step(), (Journal{"soldier+post", "post+soldier"}));
  post.GetComponent<Collider>()->set_moving(true);
  // Both volumes still overlap, but a pair is told apart by which side moves. The old contact
  // therefore exits and a new one enters in the same pass, with the post now heard first.
  soldier.GetComponent<Collider>()->set_moving(false);  // the two change places: a pair of its own
  EXPECT_EQ(b.Step(), (Journal{"soldier-post", "post-soldier", "post+soldier", "soldier+post"}));
  soldier.SetPosition({0, 0, 0});
  EXPECT_EQ(b.Step(), (Journal{"post-soldier", "soldier-post"})) << "the soldier stands on the fort now";
  EXPECT_EQ(b.scene.triggers().contactCount(), 0u) << "two standing volumes never touch";
}

TEST(EngineTriggers, LargeAndSmallStandingVolumesOnOneBoard) {
  Board b;
  for (int x = 0; x < 20; ++x) b.Fort("tile", {float(x), 0, 0}, {0.9f, 1, 0.9f});
  // Spans -10 to 30 in x and -40 to -20 in z, clear of the tiles around z = 0. The soldier starts
  // 0.5 inside its corner.
  b.Fort("field", {10, 0, -30}, {40, 1, 20});  // covers many cells of the tiles' size
  GameObject& soldier = b.Soldier("soldier", {-9.5f, 0, -39.5f}, 0.02f);
  EXPECT_EQ(b.Step(), (Journal{"soldier+field", "field+soldier"})) << "a far corner of the field";
  // Tiles 13 and 14 end and begin at 13.45 and 13.55. With a radius of 0.02 the soldier spans
  // 13.48 to 13.52 and fits the gap.
  soldier.SetPosition({13.5f, 0, 0});
  EXPECT_EQ(b.Step(), (Journal{"soldier-field", "field-soldier"})) << "between two tiles";
  // The centre is now on the edge of tile 13, while tile 14 is still 0.1 away, so one pair begins
  // and not two.
  soldier.SetPosition({13.45f, 0, 0});
  EXPECT_EQ(b.Step(), (Journal{"soldier+tile", "tile+soldier"})) << "on the edge of one";
}
