/*
 * Exercises the scene: the object tree and its lookups, kept world transforms, components with
 * their hooks, and removal. AddComponent normally runs Awake at once, and a FrameLoop step then
 * runs Start and Update and ends with the removals. Destroy marks an object and leaves it readable
 * until that end or a call of FinishRemovals; DestroyImmediate takes it out at once but keeps its
 * memory until then. Many tests let Probe components write into a shared journal and compare the
 * order of its entries, so the journal has to outlive the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/frame_loop.h"
#include "engine/scene.h"

using engine::GameObject;
using engine::Handle;
using engine::Scene;
using engine::Vec3;

namespace {

// Compares within 0.0001 per axis, since turning by 90 degrees leaves small rounding errors.
void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// Writes what happens to it into a shared journal.
struct Probe : engine::Component {
  // Entries read label plus hook, such as "before.Start". The journal is borrowed, not owned.
  explicit Probe(std::vector<std::string>* journal, std::string label = "p") : journal(journal), label(std::move(label)) {}
  void Awake() override { journal->push_back(label + ".Awake"); }
  void Start() override { journal->push_back(label + ".Start"); }
  void Update(float) override { journal->push_back(label + ".Update"); }
  void OnDestroy() override { journal->push_back(label + ".OnDestroy"); }
  std::vector<std::string>* journal;
  std::string label;
};

// Has no hooks, so it can be attached and found but takes no place in the update pass.
struct Other : engine::Component {};

size_t Count(const std::vector<std::string>& journal, const std::string& entry) {
  return static_cast<size_t>(std::count(journal.begin(), journal.end(), entry));
}

}  // namespace

TEST(EngineScene, TreeNamesPathsAndParents) {
  Scene scene;
  GameObject& canvas = scene.CreateObject("Canvas");
  GameObject& panel = canvas.CreateChild("StartPanel");
  GameObject& play = panel.CreateChild("Play");
  GameObject& text = play.CreateChild("Text");
  GameObject& twin = canvas.CreateChild("StartPanel");  // same name, no Play below
  EXPECT_EQ(scene.Find("Canvas/StartPanel/Play"), &play);
  // An object's Find starts below that object, so its own name is not part of the path.
  EXPECT_EQ(canvas.Find("StartPanel/Play/Text"), &text);
  EXPECT_EQ(canvas.Find("StartPanel"), &panel);
  EXPECT_EQ(scene.FindDeep("Text"), &text);
  EXPECT_EQ(scene.Find("Canvas/Missing"), nullptr);
  // An empty path, or an empty step between two slashes as below, finds nothing; it is not skipped
  // over.
  EXPECT_EQ(scene.Find(""), nullptr);
  EXPECT_EQ(scene.Find("Canvas//Play"), nullptr);
  EXPECT_EQ(scene.FindDeep("Nobody"), nullptr);
  EXPECT_EQ(play.parent(), &panel);
  // Top-level objects have the root as their parent, though paths do not name it.
  EXPECT_EQ(canvas.parent(), &scene.root());
  EXPECT_TRUE(text.IsChildOf(canvas));
  EXPECT_FALSE(twin.IsChildOf(panel));
  EXPECT_EQ(canvas.childCount(), 2u);
  EXPECT_EQ(canvas.GetChild(1), &twin);
  EXPECT_EQ(canvas.GetChild(2), nullptr);
  EXPECT_NE(canvas.id(), panel.id());
  EXPECT_NE(twin.id(), panel.id());
  EXPECT_EQ(text.tag(), "Untagged");

  // Moving a subtree keeps paths consistent; a move under its own descendant is refused.
  play.SetParent(&twin);
  // The first StartPanel matches but has lost its Play, so the search has to back up and try the
  // next sibling of the same name.
  EXPECT_EQ(scene.Find("Canvas/StartPanel/Play"), &play);  // found through the second panel
  EXPECT_EQ(panel.childCount(), 0u);
  // text sits below canvas, through twin and play. The move would close a ring with no way up to
  // the root, so the old parent stays.
  canvas.SetParent(&text);
  EXPECT_EQ(canvas.parent(), &scene.root());
}

TEST(EngineScene, ActiveInHierarchyFollowsParents) {
  Scene scene;
  GameObject& a = scene.CreateObject("A");
  GameObject& b = a.CreateChild("B");
  EXPECT_TRUE(b.activeInHierarchy());
  a.SetActive(false);
  // activeSelf is the object's own switch, which the parent's switch does not touch.
  EXPECT_TRUE(b.activeSelf());
  EXPECT_FALSE(b.activeInHierarchy());
  // Answers asked before a change follow it: switching back, moving under another
  // parent, and a child born under an inactive parent.
  a.SetActive(true);
  EXPECT_TRUE(b.activeInHierarchy());
  GameObject& off = scene.CreateObject("Off");
  off.SetActive(false);
  b.SetParent(&off);
  EXPECT_FALSE(b.activeInHierarchy());
  EXPECT_FALSE(off.CreateChild("C").activeInHierarchy());
  b.SetParent(&a);
  EXPECT_TRUE(b.activeInHierarchy());
}

TEST(EngineScene, WorldTransformsCompose) {
  Scene scene;
  GameObject& board = scene.CreateObject("Board");
  board.SetLocalPosition({10, 0, 0});
  board.SetLocalScale({2, 2, 2});
  board.SetLocalEulerAngles({0, 90, 0});  // +x turns to -z
  GameObject& fort = board.CreateChild("Fort");
  fort.SetLocalPosition({1, 0, 0});
  fort.SetLocalScale({0.5f, 1, 1});
  // Local 1 is doubled by the board's scale, turned from +x to -z and moved by 10, which gives
  // (10, 0, -2). The scales multiply per axis: 0.5 * 2, 1 * 2 and 1 * 2.
  ExpectNear(fort.position(), {10, 0, -2});
  ExpectNear(fort.lossyScale(), {1, 2, 2});
  // 2 times the fort's scale 0.5 is 1, plus its local 1 is 2, doubled by the board is 4, and the
  // turn puts that on -z.
  ExpectNear(fort.TransformPoint({2, 0, 0}), {10, 0, -4});
  ExpectNear(fort.InverseTransformPoint({10, 0, -4}), {2, 0, 0});

  // SetPosition works in world space whatever the parent.
  fort.SetPosition({10, 0, 6});
  // The way back: 6 along world z from the board is -6 along its own x, and its scale halves that
  // to -3.
  ExpectNear(fort.localPosition(), {-3, 0, 0});
  ExpectNear(fort.position(), {10, 0, 6});

  // Reparenting keeps the world position unless told otherwise.
  GameObject& other = scene.CreateObject("Other");
  other.SetLocalPosition({0, 5, 0});
  fort.SetParent(&other);
  ExpectNear(fort.position(), {10, 0, 6});
  // The kept world position minus the new parent's (0, 5, 0).
  ExpectNear(fort.localPosition(), {10, -5, 6});
  fort.SetParent(&board, false);
  // With false the local numbers stay and the world position changes instead.
  ExpectNear(fort.localPosition(), {10, -5, 6});
}

TEST(EngineScene, KeptWorldValuesFollowEveryMoveAboveThem) {
  Scene scene;
  GameObject& board = scene.CreateObject("Board");
  GameObject& fort = board.CreateChild("Fort");
  GameObject& soldier = fort.CreateChild("Soldier");
  soldier.SetLocalPosition({1, 0, 0});
  ExpectNear(soldier.position(), {1, 0, 0});  // known from here on, with its parents'
  board.SetLocalPosition({0, 0, 3});
  ExpectNear(soldier.position(), {1, 0, 3});
  fort.SetLocalScale({2, 2, 2});
  ExpectNear(soldier.position(), {2, 0, 3});
  board.SetLocalEulerAngles({0, 90, 0});
  // The offset of 2 turns from +x to -z, and from the board's z of 3 that leaves 1.
  ExpectNear(soldier.position(), {0, 0, 1});
  ExpectNear(soldier.lossyScale(), {2, 2, 2});
  // The middle one asked for again, then the top one moved: the bottom one follows too.
  ExpectNear(fort.position(), {0, 0, 3});
  board.SetLocalEulerAngles({0, 0, 0});
  ExpectNear(soldier.position(), {2, 0, 3});
  GameObject& other = scene.CreateObject("Other");
  other.SetLocalPosition({0, 5, 0});
  fort.SetParent(&other, false);
  ExpectNear(soldier.position(), {2, 5, 0});
}

// Moving with the world worked out at once gives, number for number, what moving and then
// asking gives, and what lies below still follows.
TEST(EngineScene, AMoveWithItsWorldWorkedOutAtOnceMatchesTheLazyOne) {
  // eager and lazy share parent, rotation and scale, so the way they are moved is what differs.
  // Their results are compared exactly, not within a tolerance.
  Scene scene;
  GameObject& fort = scene.CreateObject("Fort");
  fort.SetLocalPosition({3.3f, 0.1f, -7.7f});
  fort.SetLocalEulerAngles({0, 37, 0});
  fort.SetLocalScale({1.5f, 0.5f, 2.5f});
  GameObject& eager = fort.CreateChild("Eager");
  GameObject& lazy = fort.CreateChild("Lazy");
  GameObject& rot = eager.CreateChild("rot");
  rot.SetLocalPosition({0, 1, 0});
  for (GameObject* o : {&eager, &lazy}) {
    o->SetLocalEulerAngles({0, 11, 0});
    o->SetLocalScale({0.5f, 2, 0.5f});
  }
  const uint32_t before = eager.worldChanges();
  for (float step : {0.0f, 0.37f, 1.91f}) {
    const Vec3 p{0.1f + step, 0.2f, -0.3f * step};
    // Asking first makes rot's world value known. If the move left that value in place, the check
    // after it would read the old one.
    if (step > 0) ExpectNear(rot.position(), eager.TransformPoint({0, 1, 0}));  // known before the move
    eager.SetLocalPositionAndWorld(p);
    lazy.SetLocalPosition(p);
    const engine::WorldTransform e = eager.worldTransform(), l = lazy.worldTransform();
    EXPECT_EQ(e.position, l.position);
    EXPECT_EQ(e.scale, l.scale);
    EXPECT_EQ(e.rotation.w, l.rotation.w);
    EXPECT_EQ(e.rotation.y, l.rotation.y);
    ExpectNear(rot.position(), eager.TransformPoint({0, 1, 0}));
  }
  // Three moves but two counts: at step 0 eager had no world values worked out yet, so there was
  // nothing to go stale.
  EXPECT_EQ(eager.worldChanges(), before + 2) << "known world values went stale twice";
  // The move at once must not build on the fort's earlier world values, which this line has made
  // stale.
  fort.SetLocalPosition({0, 0, 0});
  eager.SetLocalPositionAndWorld({1, 0, 0});
  EXPECT_EQ(eager.position(), fort.TransformPoint({1, 0, 0})) << "worked out from the fort's new values";
}

// Whoever keeps pointers to an object's children looks again when this count moves.
TEST(EngineScene, ChildrenChangesCountEveryAddRemovalAndReorder) {
  Scene scene;
  engine::FrameLoop loop(scene);
  GameObject& board = scene.CreateObject("Board");
  GameObject& other = scene.CreateObject("Other");
  uint32_t seen = board.childrenChanges();
  // Compares with the count at the previous call and remembers the new one, so a check covers just
  // what happened since the last.
  auto changed = [&] {
    bool moved = board.childrenChanges() != seen;
    seen = board.childrenChanges();
    return moved;
  };
  GameObject& a = board.CreateChild("A");
  EXPECT_TRUE(changed()) << "added";
  GameObject& b = board.CreateChild("B");
  EXPECT_TRUE(changed());
  a.SetLocalPosition({1, 0, 0});
  a.CreateChild("Below");
  a.SetActive(false);
  EXPECT_FALSE(changed()) << "moves, grandchildren and switches leave the list as it is";
  b.SetAsLastSibling();
  EXPECT_FALSE(changed()) << "already last";
  a.SetAsLastSibling();
  EXPECT_TRUE(changed()) << "reordered";
  b.SetParent(&other);
  EXPECT_TRUE(changed()) << "moved away";
  b.SetParent(&board);
  EXPECT_TRUE(changed()) << "moved here";
  scene.Destroy(a);
  // Destroy merely marked A; the board's list shrinks when this step ends.
  loop.Step();
  EXPECT_TRUE(changed()) << "removed at the frame's end";
  EXPECT_EQ(board.childCount(), 1u);
}

TEST(EngineScene, ComponentsAddedFoundAndRemovedByType) {
  std::vector<std::string> journal;  // outlives the scene: OnDestroy writes to it
  Scene scene;
  engine::FrameLoop loop(scene);
  GameObject& fort = scene.CreateObject("Fort");
  Probe& probe = fort.AddComponent<Probe>(&journal);
  EXPECT_EQ(journal, std::vector<std::string>{"p.Awake"});
  EXPECT_EQ(fort.GetComponent<Probe>(), &probe);
  EXPECT_EQ(fort.GetComponent<Other>(), nullptr);
  GameObject& child = fort.CreateChild("Child");
  Other& other = child.AddComponent<Other>();
  EXPECT_EQ(fort.GetComponentInChildren<Other>(), &other);

  loop.Step();
  loop.Step();
  // Start comes once, right before the first Update.
  EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.Start", "p.Update", "p.Update"}));

  Handle<Probe> handle = probe.handle<Probe>();
  EXPECT_TRUE(fort.RemoveComponent<Probe>());
  EXPECT_FALSE(fort.RemoveComponent<Probe>());  // already going
  EXPECT_EQ(fort.GetComponent<Probe>(), nullptr);
  // probe is still a valid reference here: removal marks and disables the component, and the step
  // that follows takes it away.
  EXPECT_FALSE(probe.enabled());
  EXPECT_TRUE(handle);  // still there until the frame's removals
  journal.clear();
  loop.Step();
  EXPECT_EQ(journal, std::vector<std::string>{"p.OnDestroy"});  // no update once removing
  EXPECT_FALSE(handle);
  EXPECT_EQ(fort.components().size(), 0u);
  EXPECT_TRUE(scene.componentsInOrder().empty()) << "Other, without hooks of its own, never joined the pass";
}

struct StartOnly : engine::Component {
  explicit StartOnly(int* starts) : starts(starts) {}
  void Start() override { ++*starts; }
  int* starts;
};

TEST(EngineScene, AComponentWithoutUpdateStartsOnceWhenActiveAndLeavesThePass) {
  Scene scene;
  engine::FrameLoop loop(scene);
  GameObject& sleeping = scene.CreateObject("Sleeping");
  sleeping.SetActive(false);
  int starts = 0;
  sleeping.AddComponent<StartOnly>(&starts);
  scene.CreateObject("Plain").AddComponent<Other>();
  EXPECT_EQ(scene.componentsInOrder().size(), 1u) << "only the one with a Start waits in the pass";
  loop.RunFrames(3);
  EXPECT_EQ(starts, 0) << "not while its object is inactive";
  sleeping.SetActive(true);
  loop.RunFrames(3);
  EXPECT_EQ(starts, 1);
  // After its one Start the pass has nothing left to call on it, so the component drops out and
  // later frames do not visit it.
  EXPECT_TRUE(scene.componentsInOrder().empty());
}

TEST(EngineScene, UpdatesRunInCreationOrderAndSkipInactiveOrDisabled) {
  std::vector<std::string> journal;
  Scene scene;
  engine::FrameLoop loop(scene);
  GameObject& b = scene.CreateObject("B");
  GameObject& a = scene.CreateObject("A");
  b.AddComponent<Probe>(&journal, "first");
  a.AddComponent<Probe>(&journal, "second");
  Probe& third = b.CreateChild("C").AddComponent<Probe>(&journal, "third");
  journal.clear();
  loop.Step();
  // "third" sits below B yet comes after A's component: the order is that of creation, not of the
  // tree. A component's Start directly precedes its own first Update; there is no round of Starts
  // ahead of the Updates.
  EXPECT_EQ(journal, (std::vector<std::string>{"first.Start", "first.Update", "second.Start", "second.Update",
                                               "third.Start", "third.Update"}));
  journal.clear();
  b.SetActive(false);
  loop.Step();
  // Switching B off silences "third" too, because its object is B's child.
  EXPECT_EQ(journal, std::vector<std::string>{"second.Update"});
  b.SetActive(true);
  third.set_enabled(false);
  journal.clear();
  loop.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"first.Update", "second.Update"}));
}

TEST(EngineScene, ComponentAddedDuringUpdateWaitsForTheNextFrame) {
  struct Spawner : engine::Component {
    std::vector<std::string>* journal;
    explicit Spawner(std::vector<std::string>* j) : journal(j) {}
    void Update(float) override {
      // Awake runs inside this call, but the pass under way does not take in the new component, so
      // its Start waits.
      if (!spawned) gameObject().CreateChild("Spawned").AddComponent<Probe>(journal, "spawned");
      spawned = true;
    }
    bool spawned = false;
  };
  std::vector<std::string> journal;
  Scene scene;
  engine::FrameLoop loop(scene);
  scene.CreateObject("S").AddComponent<Spawner>(&journal);
  loop.Step();
  EXPECT_EQ(journal, std::vector<std::string>{"spawned.Awake"});
  loop.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"spawned.Awake", "spawned.Start", "spawned.Update"}));
}

TEST(EngineScene, DestroyDuringUpdateRemovesAtTheEndOfTheFrame) {
  // In its first Update it destroys the others and itself.
  struct Reaper : engine::Component {
    std::vector<GameObject*> victims;
    std::vector<std::string>* journal;
    explicit Reaper(std::vector<std::string>* j) : journal(j) {}
    void Update(float) override {
      journal->push_back("reaper.Update");
      for (GameObject* v : victims) scene().Destroy(*v);
      scene().Destroy(gameObject());
      scene().Destroy(gameObject());  // twice is harmless
    }
    void OnDestroy() override { journal->push_back("reaper.OnDestroy"); }
  };
  std::vector<std::string> journal;
  Scene scene;
  engine::FrameLoop loop(scene);
  GameObject& before = scene.CreateObject("Before");
  before.AddComponent<Probe>(&journal, "before");
  GameObject& reaperObject = scene.CreateObject("Reaper");
  Reaper& reaper = reaperObject.AddComponent<Reaper>(&journal);
  GameObject& after = scene.CreateObject("After");
  after.AddComponent<Probe>(&journal, "after");
  after.CreateChild("Child").AddComponent<Probe>(&journal, "child");
  // The child is already going with "After"; naming it again must not give it a second OnDestroy.
  reaper.victims = {&before, &after, after.GetChild(0)};  // a child of a destroyed object too
  Handle<GameObject> afterHandle = after.handle();
  Handle<GameObject> childHandle = after.GetChild(0)->handle();
  journal.clear();
  // "after" and "child" do not start at all, since they are destroyed before their turn in this
  // pass; "before" has had its turn.
  loop.Step();
  // OnDestroy runs in the order the objects were destroyed.
  EXPECT_EQ(journal, (std::vector<std::string>{"before.Start", "before.Update", "reaper.Update",
                                               "before.OnDestroy", "after.OnDestroy", "child.OnDestroy",
                                               "reaper.OnDestroy"}));
  EXPECT_FALSE(afterHandle);
  EXPECT_FALSE(childHandle);
  EXPECT_EQ(scene.root().childCount(), 0u);
  EXPECT_TRUE(scene.componentsInOrder().empty());
}

TEST(EngineScene, DestroyedObjectStaysReadableButIsNotFound) {
  Scene scene;
  GameObject& board = scene.CreateObject("Board");
  GameObject& fort = board.CreateChild("Fort");
  fort.AddComponent<Other>();
  scene.Destroy(board);
  EXPECT_TRUE(fort.destroying());
  EXPECT_EQ(fort.name(), "Fort");
  // The dying child still counts here, but Find passes over it, which lets a rebuild use the name
  // again within the frame.
  EXPECT_EQ(board.childCount(), 1u);
  EXPECT_EQ(fort.GetComponent<Other>(), nullptr);  // its components are going
  EXPECT_EQ(scene.Find("Board/Fort"), nullptr);
  GameObject& fresh = scene.CreateObject("Board");  // a rebuild in the same frame
  EXPECT_EQ(scene.Find("Board"), &fresh);
  // Born under the dying board and moved out: it still goes, as does a moved-out child.
  GameObject& late = board.CreateChild("Late");
  EXPECT_TRUE(late.destroying());
  late.SetParent(&fresh);
  fort.SetParent(&fresh);
  Handle<GameObject> lateHandle = late.handle(), fortHandle = fort.handle();
  // No FrameLoop runs in this test, so it finishes the removals itself. The new board is what
  // remains under the root.
  scene.FinishRemovals();
  EXPECT_EQ(scene.root().childCount(), 1u);
  EXPECT_EQ(fresh.childCount(), 0u);
  EXPECT_FALSE(lateHandle);
  EXPECT_FALSE(fortHandle);
}

TEST(EngineScene, HandlesGoEmptyWhenABoardIsCleared) {
  struct Holder : engine::Component {
    std::vector<Handle<GameObject>> forts;
    std::vector<Handle<Other>> parts;
  };
  Scene scene;
  engine::FrameLoop loop(scene);
  GameObject& board = scene.CreateObject("Board");
  Holder& holder = scene.CreateObject("Registry").AddComponent<Holder>();
  for (int i = 0; i < 3; ++i) {
    GameObject& fort = board.CreateChild("Fort" + std::to_string(i));
    holder.forts.push_back(fort.handle());
    holder.parts.push_back(fort.AddComponent<Other>().handle<Other>());
  }
  // The list can be walked directly because Destroy leaves it unchanged until the step ends;
  // DestroyImmediate would change it during the walk.
  for (GameObject* child : board.children()) scene.Destroy(*child);
  EXPECT_TRUE(holder.forts[0]);
  loop.Step();
  for (auto& h : holder.forts) EXPECT_FALSE(h);
  for (auto& h : holder.parts) EXPECT_FALSE(h);
  EXPECT_EQ(board.childCount(), 0u);
}

TEST(EngineScene, DestroyImmediateInsideALoopKeepsPointersValid) {
  std::vector<std::string> journal;
  Scene scene;
  GameObject& board = scene.CreateObject("Board");
  for (int i = 0; i < 4; ++i) board.CreateChild("Fort").AddComponent<Probe>(&journal, std::to_string(i));
  // Drops the Awake entries, so that what follows records the removals alone.
  journal.clear();
  // A copy, because DestroyImmediate takes the fort out of the board's own list.
  std::vector<GameObject*> forts = board.children();
  for (GameObject* fort : forts) {
    scene.DestroyImmediate(*fort);
    EXPECT_EQ(fort->name(), "Fort");  // memory is still there
    // The handle empties at once, ahead of the memory. The raw pointer may be used until
    // FinishRemovals and not after it.
    EXPECT_FALSE(fort->handle());
  }
  scene.DestroyImmediate(*forts[0]);  // again: nothing
  EXPECT_EQ(board.childCount(), 0u);
  EXPECT_EQ(journal, (std::vector<std::string>{"0.OnDestroy", "1.OnDestroy", "2.OnDestroy", "3.OnDestroy"}));
  EXPECT_TRUE(scene.componentsInOrder().empty());
  scene.FinishRemovals();  // frees them
}

TEST(EngineScene, DestroyImmediateFromAnUpdateDuringThePass) {
  struct Killer : engine::Component {
    GameObject* victim = nullptr;
    void Update(float) override {
      if (victim) scene().DestroyImmediate(*victim);
      // The component goes while its own Update is running, so its memory has to last until that
      // call has returned.
      scene().DestroyImmediate(gameObject());
    }
  };
  std::vector<std::string> journal;
  Scene scene;
  engine::FrameLoop loop(scene);
  // Created first, so it runs before the victim's turn comes.
  Killer& killer = scene.CreateObject("Killer").AddComponent<Killer>();
  GameObject& victim = scene.CreateObject("Victim");
  victim.AddComponent<Probe>(&journal, "victim");
  killer.victim = &victim;
  journal.clear();
  loop.Step();
  EXPECT_EQ(journal, std::vector<std::string>{"victim.OnDestroy"});  // never updated
  EXPECT_EQ(scene.root().childCount(), 0u);
}

TEST(EngineScene, OnDestroyThatRemovesMoreIsSafe) {
  // Removing a sibling and its own object again from OnDestroy: each hook runs once, and
  // what is attached to an object already gone never joins the scene.
  struct Chain : engine::Component {
    GameObject* sibling = nullptr;
    std::vector<std::string>* journal;
    explicit Chain(std::vector<std::string>* j) : journal(j) {}
    void OnDestroy() override {
      journal->push_back(gameObject().name());
      if (sibling) scene().DestroyImmediate(*sibling);
      scene().DestroyImmediate(gameObject());
      // By now the object is gone, so the child and its Probe are not taken in: neither Awake nor
      // OnDestroy is called.
      gameObject().CreateChild("Late").AddComponent<Probe>(journal, "late");
    }
  };
  std::vector<std::string> journal;
  Scene scene;
  GameObject& board = scene.CreateObject("Board");
  Chain& a = board.CreateChild("A").AddComponent<Chain>(&journal);
  board.CreateChild("B").AddComponent<Chain>(&journal);
  // A is to take B down from its own OnDestroy, while the removal of the whole board is under way.
  a.sibling = board.GetChild(1);
  scene.DestroyImmediate(board);
  EXPECT_EQ(Count(journal, "A"), 1u);
  EXPECT_EQ(Count(journal, "B"), 1u);
  EXPECT_EQ(Count(journal, "late.Awake"), 0u);
  EXPECT_EQ(Count(journal, "late.OnDestroy"), 0u);
  EXPECT_TRUE(scene.componentsInOrder().empty());
  scene.FinishRemovals();
}

TEST(EngineScene, ChildBornInOnDestroyOfADyingObjectDiesWithIt) {
  struct Mourner : engine::Component {
    std::vector<std::string>* journal;
    explicit Mourner(std::vector<std::string>* j) : journal(j) {}
    // Here the object is still going and not yet gone, so the late child joins the scene, gets its
    // Awake and is removed by the same FinishRemovals.
    void OnDestroy() override { gameObject().CreateChild("Late").AddComponent<Probe>(journal, "late"); }
  };
  std::vector<std::string> journal;
  Scene scene;
  GameObject& board = scene.CreateObject("Board");
  board.CreateChild("Fort").AddComponent<Mourner>(&journal);
  scene.Destroy(board);
  scene.FinishRemovals();
  EXPECT_EQ(journal, (std::vector<std::string>{"late.Awake", "late.OnDestroy"}));
  EXPECT_TRUE(scene.componentsInOrder().empty());
  EXPECT_EQ(scene.root().childCount(), 0u);
}

TEST(EngineScene, TemplatesBuildNamedObjectsUnderAParent) {
  Scene scene;
  scene.RegisterTemplate("Prefabs/Fort/our", [](GameObject& o) {
    o.set_tag("Our");
    o.CreateChild("Num");
    o.AddComponent<Other>();
  });
  GameObject& board = scene.CreateObject("Board");
  GameObject* fort = scene.Instantiate("Prefabs/Fort/our", &board);
  ASSERT_NE(fort, nullptr);
  // The last part of the template's path becomes the object's name.
  EXPECT_EQ(fort->name(), "our");
  EXPECT_EQ(fort->tag(), "Our");
  EXPECT_EQ(fort->parent(), &board);
  EXPECT_NE(fort->Find("Num"), nullptr);
  EXPECT_NE(fort->GetComponent<Other>(), nullptr);
  EXPECT_TRUE(scene.HasTemplate("Prefabs/Fort/our"));
  // A template is known by its whole path; a leading part of one does not count.
  EXPECT_FALSE(scene.HasTemplate("Prefabs/Fort"));
  EXPECT_EQ(scene.Instantiate("Prefabs/Missing", &board), nullptr);
  // A missing template leaves no half-made object behind under the parent.
  EXPECT_EQ(board.childCount(), 1u);
  GameObject* loose = scene.Instantiate("Prefabs/Fort/our");
  ASSERT_NE(loose, nullptr);
  EXPECT_EQ(loose->parent(), &scene.root());
}

TEST(EngineScene, LayersByName) {
  Scene scene;
  // Some layers exist from the start; an unknown name gives -1 until it is registered.
  EXPECT_EQ(scene.LayerNumber("Default"), 0);
  EXPECT_EQ(scene.LayerNumber("UI"), 5);
  EXPECT_EQ(scene.LayerNumber("Ignore Raycast"), 2);
  EXPECT_EQ(scene.LayerNumber("Board"), -1);
  scene.RegisterLayer("Board", 8);
  EXPECT_EQ(scene.LayerNumber("Board"), 8);
}

TEST(EngineScene, TearDownCallsEveryOnDestroyOnce) {
  std::vector<std::string> journal;
  {
    Scene scene;
    GameObject& board = scene.CreateObject("Board");
    board.AddComponent<Probe>(&journal, "board");
    board.CreateChild("Fort").AddComponent<Probe>(&journal, "fort");
    // No step follows, so the end of the scene has to finish this removal, and it must not run the
    // hooks a second time for objects that were already marked.
    scene.Destroy(board);  // pending when the scene goes
  }
  EXPECT_EQ(Count(journal, "board.OnDestroy"), 1u);
  EXPECT_EQ(Count(journal, "fort.OnDestroy"), 1u);
}

// The contact pass reads a moving object's position and scale without its rotation: the
// same numbers, to the last bit, whether the world values are kept or not.
TEST(EngineScene, PositionAndScaleAreTheWorldValuesKeptOrNot) {
  // Uneven scales, one of them negative, and a tilted parent make the last bits sensitive to the
  // order of the arithmetic, so exact equality shows that both ways calculate alike.
  Scene scene;
  GameObject& board = scene.CreateObject("Board");
  board.SetLocalPosition({10.3f, 0.1f, -7.7f});
  board.SetLocalScale({1.5f, 2, -0.75f});
  board.SetLocalEulerAngles({10, 33, -5});
  GameObject& soldier = board.CreateChild("Soldier");
  soldier.SetLocalScale({0.5f, 3, 1});
  soldier.SetLocalEulerAngles({0, 71, 0});
  for (Vec3 local : {Vec3{0.37f, 0.3f, -1.91f}, Vec3{-2.5f, 0, 4.125f}}) {
    // Makes the kept world values stale, so the first PositionAndScale below has to work them out.
    // worldTransform then leaves them known, and the second call answers from those.
    soldier.SetLocalPosition(local);
    Vec3 position, scale;
    EXPECT_TRUE(soldier.PositionAndScale(position, scale)) << "not kept";
    const engine::WorldTransform world = soldier.worldTransform();
    EXPECT_EQ(position, world.position);
    EXPECT_EQ(scale, world.scale);
    Vec3 keptPosition, keptScale;
    EXPECT_TRUE(soldier.PositionAndScale(keptPosition, keptScale)) << "kept";
    EXPECT_EQ(keptPosition, world.position);
    EXPECT_EQ(keptScale, world.scale);
  }
  soldier.SetLocalRotation({NAN, 0, 0, 0});
  Vec3 position, scale;
  // The rotation is not handed out, yet a NaN in it makes the call answer false, so a caller must
  // look at the result before using the two vectors.
  EXPECT_FALSE(soldier.PositionAndScale(position, scale)) << "a rotation that is no number";
}

namespace {
// Sealed and SealedToo have the same empty content, so the type alone tells them apart. Base and
// Derived are not final and cover the lookup through a base class.
struct Sealed final : engine::Component {};
struct SealedToo final : engine::Component {};
struct Base : engine::Component {};
struct Derived : Base {};
}  // namespace

// A final type is told by its kind, any other by what it derives from: both find the first
// component of the type that is not being removed, and nothing of another type.
TEST(EngineScene, ComponentsAreFoundByTheirTypeFinalOrNot) {
  Scene scene;
  engine::FrameLoop loop(scene);
  GameObject& fort = scene.CreateObject("Fort");
  // Added first, so a lookup of Sealed has to pass over a component of another type.
  Derived& derived = fort.AddComponent<Derived>();
  EXPECT_EQ(fort.GetComponent<Sealed>(), nullptr) << "none yet";
  Sealed& first = fort.AddComponent<Sealed>();
  Sealed& second = fort.AddComponent<Sealed>();
  EXPECT_EQ(fort.GetComponent<Sealed>(), &first);
  EXPECT_EQ(fort.GetComponent<SealedToo>(), nullptr) << "another final type";
  EXPECT_EQ(fort.GetComponent<Base>(), &derived) << "found through its base";
  EXPECT_EQ(fort.GetComponent<Derived>(), &derived);
  // Merely marked, since no step runs afterwards; the lookup passes over it from this moment on.
  fort.RemoveComponent(first);
  EXPECT_EQ(fort.GetComponent<Sealed>(), &second) << "the first one is going";
  SealedToo& too = fort.AddComponent<SealedToo>();
  EXPECT_EQ(fort.GetComponent<SealedToo>(), &too);
}
