// A moving volume whose object moves by SetLocalPositionAndWorld (as soldiers do) is taken by
// the contact pass from its object's kept position; every other change to it must still
// reach the pass. Each case runs the same walk twice, once moved that way and once by
// SetLocalPosition (worked out afresh every pass), and both must hear the same contacts.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/frame_loop.h"
#include "engine/scene.h"
#include "engine/triggers.h"
#include "tests/contact_journal.h"

using engine::Collider;
using engine::GameObject;
using engine::Vec3;

namespace {

// Walks its object along local x, a tenth of a unit per frame.
struct Walker : engine::Component {
  explicit Walker(bool keepsWorld) : keepsWorld(keepsWorld) {}
  void Update(float) override {
    Vec3 next = gameObject().localPosition() + Vec3{0.1f, 0, 0};
    if (keepsWorld)
      gameObject().SetLocalPositionAndWorld(next);
    else
      gameObject().SetLocalPosition(next);
  }
  bool keepsWorld;
};

struct Walk {
  engine::Scene scene;
  engine::FrameLoop loop{scene};
  Journal journal;
  GameObject* group;
  GameObject* soldier;

  explicit Walk(bool keepsWorld) {
    for (int x = 0; x <= 12; x += 2) {
      GameObject& fort = scene.CreateObject("fort" + std::to_string(x));
      fort.SetPosition({float(x), 0, 0});
      fort.AddComponent<Collider>();
      fort.AddComponent<Recorder>(&journal);
    }
    group = &scene.CreateObject("group");
    soldier = &group->CreateChild("soldier");
    soldier->SetLocalPosition({-1, 0, 0});
    auto& volume = soldier->AddComponent<Collider>();
    volume.set_shape(Collider::Shape::Sphere);
    volume.set_radius(0.1f);
    volume.set_moving(true);
    soldier->AddComponent<Recorder>(&journal);
    soldier->AddComponent<Walker>(keepsWorld);
  }
  Collider& volume() { return *soldier->GetComponent<Collider>(); }
  void Widen() {
    auto& wide = soldier->AddComponent<Collider>();
    wide.set_shape(Collider::Shape::Sphere);
    wide.set_radius(0.7f);
    wide.set_moving(true);
  }
  Collider& Widened() { return *static_cast<Collider*>(soldier->components().back().get()); }
  // The journals of `frames` frames, one line per frame with the contacts held after it and
  // those begun in it.
  Journal Run(int frames) {
    Journal frames_heard;
    for (int i = 0; i < frames; ++i) {
      journal.clear();
      loop.Step();
      const engine::Triggers& triggers = scene.triggers();
      std::string line = std::to_string(triggers.contactCount()) + "/" + std::to_string(triggers.beginCount()) + ":";
      for (const std::string& heard : journal) line += " " + heard;
      frames_heard.push_back(line);
    }
    return frames_heard;
  }
};

}  // namespace

TEST(EngineFollowedVolumes, EveryChangeToAWalkingVolumeReachesTheNextPass) {
  struct Case {
    const char* what;
    std::function<void(Walk&)> change;
  };
  for (const Case& c : {
           Case{"nothing changes", [](Walk&) {}},
           Case{"collider switched off", [](Walk& w) { w.volume().set_enabled(false); }},
           Case{"collider switched off and on", [](Walk& w) {
                  w.volume().set_enabled(false);
                  w.loop.Step();
                  w.volume().set_enabled(true);
                }},
           Case{"soldier switched off", [](Walk& w) { w.soldier->SetActive(false); }},
           Case{"group switched off", [](Walk& w) { w.group->SetActive(false); }},
           Case{"soldier removed", [](Walk& w) { w.scene.Destroy(*w.soldier); }},
           Case{"collider removed", [](Walk& w) { w.soldier->RemoveComponent<Collider>(); }},
           Case{"radius grown", [](Walk& w) { w.volume().set_radius(0.9f); }},
           Case{"turned into a box", [](Walk& w) { w.volume().set_shape(Collider::Shape::Box); }},
           Case{"centre moved off its point", [](Walk& w) { w.volume().set_center({0, 0, 3}); }},
           Case{"no longer moving", [](Walk& w) { w.volume().set_moving(false); }},
           Case{"group moved", [](Walk& w) { w.group->SetLocalPosition({0, 0, 5}); }},
           Case{"group grown", [](Walk& w) { w.group->SetLocalScale({1, 1, 8}); }},
           Case{"group turned", [](Walk& w) { w.group->SetLocalEulerAngles({0, 90, 0}); }},
           Case{"soldier under another parent", [](Walk& w) {
                  w.soldier->SetParent(&w.scene.CreateObject("other"), false);
                }},
           Case{"a second volume further along", [](Walk& w) {
                  auto& ahead = w.soldier->AddComponent<Collider>();
                  ahead.set_moving(true);
                  ahead.set_center({2, 0, 0});
                }},
           Case{"the larger of two volumes switched off", [](Walk& w) { w.Widened().set_enabled(false); }},
           Case{"the larger of two volumes removed", [](Walk& w) { w.soldier->RemoveComponent(w.Widened()); }},
       }) {
    Walk followed(true), plain(false);
    // Both carry a second, larger volume on the soldier's point: their cases change it.
    if (std::string(c.what).find("of two volumes") != std::string::npos)
      for (Walk* w : {&followed, &plain}) w->Widen();
    EXPECT_EQ(followed.Run(30), plain.Run(30)) << c.what;  // the soldier stands in the second fort
    c.change(followed);
    c.change(plain);
    Journal after = plain.Run(60);
    EXPECT_EQ(followed.Run(60), after) << c.what;
  }
}

// The same with the walk's own position thrown out of the board: a volume that lies
// nowhere touches nothing, kept up or not.
TEST(EngineFollowedVolumes, AWalkThatLosesItsPositionTouchesNothing) {
  Walk followed(true), plain(false);
  EXPECT_EQ(followed.Run(24), plain.Run(24));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (Walk* w : {&followed, &plain}) w->soldier->SetLocalPositionAndWorld({nan, 0, 0});
  EXPECT_EQ(followed.Run(10), plain.Run(10));
  EXPECT_EQ(followed.scene.triggers().contactCount(), 0u);
}
