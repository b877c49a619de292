/*
 * Checks an event hub that passes each published event to the handlers subscribed to its type, in
 * the order they subscribed. Subscribing returns a Subscription that owns the handler's place:
 * moving it carries the place along, and resetting, replacing or destroying it ends it. Handlers
 * take the event by reference, so what they change reaches later handlers and then the publisher.
 * The remaining tests cover hubs that go before their subscriptions, changes made during a run,
 * components that listen on their scene, and the change counter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/event_hub.h"
#include "engine/frame_loop.h"
#include "engine/scene.h"

using engine::EventHub;
using engine::Subscription;

namespace {

struct Taken {
  std::string camp;
};
struct Decided {
  bool victory;
};
// Serves as a question: handlers alter the amount and the publisher reads the answer from the
// returned event.
struct Asked {
  int amount;
};

// Hears `Taken` on its scene for as long as it is attached.
struct Listener : engine::Component {
  explicit Listener(std::vector<std::string>* heard) : heard(heard) {}
  void Awake() override {
    // The handler captures this, which stays valid because the subscription is a member and ends
    // when the component is destroyed.
    taken = scene().events().Subscribe<Taken>([this](Taken& e) { heard->push_back(e.camp); });
  }
  std::vector<std::string>* heard;
  Subscription taken;
};

}  // namespace

TEST(EventHub, HandlersHearTheirOwnTypeInTheOrderTheySubscribed) {
  EventHub hub;
  std::vector<std::string> heard;
  // The returned subscription has to be kept in a variable; a discarded one would end at once and
  // hear nothing.
  Subscription first = hub.Subscribe<Taken>([&](Taken& e) { heard.push_back("first " + e.camp); });
  Subscription second = hub.Subscribe<Taken>([&](Taken& e) { heard.push_back("second " + e.camp); });
  Subscription other = hub.Subscribe<Decided>([&](Decided&) { heard.push_back("decided"); });
  hub.Publish(Taken{"Our"});
  EXPECT_EQ(heard, (std::vector<std::string>{"first Our", "second Our"}));
  heard.clear();
  hub.Publish(Decided{true});
  EXPECT_EQ(heard, std::vector<std::string>{"decided"});
}

TEST(EventHub, PublisherReadsBackWhatTheHandlersSet) {
  EventHub hub;
  // The temporary event comes back from Publish as its result, which is how the changed amount is
  // read.
  EXPECT_EQ(hub.Publish(Asked{5}).amount, 5) << "nobody listens: the event comes back as it went";
  Subscription raise = hub.Subscribe<Asked>([](Asked& e) { e.amount += 1; });
  Subscription twice = hub.Subscribe<Asked>([](Asked& e) { e.amount *= 2; });
  // In subscription order this is (5 + 1) * 2 = 12; the other way round would give 5 * 2 + 1 = 11.
  EXPECT_EQ(hub.Publish(Asked{5}).amount, 12);
}

TEST(EventHub, AnEndedSubscriptionHearsNothingMore) {
  struct Case {
    const char* how;
    void (*end)(Subscription&);
  };
  // In the second case the local takes over the place and ends it when the lambda returns, leaving
  // s empty. In the third, the old place ends because an empty subscription is assigned over it.
  for (const Case& c : {Case{"reset", [](Subscription& s) { s.reset(); }},
                        Case{"moved into one that goes", [](Subscription& s) { Subscription gone = std::move(s); }},
                        Case{"replaced", [](Subscription& s) { s = Subscription(); }}}) {
    EventHub hub;
    int calls = 0;
    Subscription s = hub.Subscribe<Taken>([&](Taken&) { ++calls; });
    EXPECT_TRUE(hub.HasSubscribers<Taken>()) << c.how;
    c.end(s);
    EXPECT_FALSE(s.active()) << c.how;
    EXPECT_FALSE(hub.HasSubscribers<Taken>()) << c.how;
    hub.Publish(Taken{"Our"});
    EXPECT_EQ(calls, 0) << c.how;
  }
}

TEST(EventHub, AMovedSubscriptionKeepsHearing) {
  EventHub hub;
  int calls = 0;
  Subscription kept;
  {
    Subscription s = hub.Subscribe<Taken>([&](Taken&) { ++calls; });
    // The emptied s is destroyed at the closing brace and must not end the place that kept now
    // holds.
    kept = std::move(s);
  }
  EXPECT_TRUE(kept.active());
  hub.Publish(Taken{"Our"});
  EXPECT_EQ(calls, 1);
}

TEST(EventHub, ASubscriptionMayOutliveItsHub) {
  Subscription s;
  {
    EventHub hub;
    s = hub.Subscribe<Taken>([](Taken&) {});
    // Active only while the hub lives: once the block has destroyed the hub, the same subscription
    // reports itself inactive.
    EXPECT_TRUE(s.active());
  }
  EXPECT_FALSE(s.active());
  s.reset();  // nothing left to end, and nothing touched
}

TEST(EventHub, HandlersThatEndOrStartDuringARunTakeEffectAtOnceOrFromTheNextEvent) {
  EventHub hub;
  std::vector<std::string> heard;
  // Declared ahead of the first handler, which captures both by reference to end one and start the
  // other from inside its own run.
  Subscription second;
  Subscription late;
  Subscription first = hub.Subscribe<Taken>([&](Taken& e) {
    heard.push_back("first " + e.camp);
    second.reset();  // ends before its turn in this very run
    // The check keeps the second event from subscribing again. The new handler does not hear the
    // event being delivered, so "late Our" never shows up.
    if (!late.active()) late = hub.Subscribe<Taken>([&](Taken& t) { heard.push_back("late " + t.camp); });
  });
  second = hub.Subscribe<Taken>([&](Taken& e) { heard.push_back("second " + e.camp); });
  hub.Publish(Taken{"Our"});
  EXPECT_EQ(heard, std::vector<std::string>{"first Our"});
  heard.clear();
  hub.Publish(Taken{"Enemy1"});
  EXPECT_EQ(heard, (std::vector<std::string>{"first Enemy1", "late Enemy1"}));
}

TEST(EventHub, ARemovedComponentLeavesNoHandlerOnItsScene) {
  // Declared before the scene so that it outlives the listener, which holds a pointer to it.
  std::vector<std::string> heard;
  engine::Scene scene;
  engine::FrameLoop loop(scene);
  engine::GameObject& board = scene.CreateObject("Map");
  board.CreateChild("Fort").AddComponent<Listener>(&heard);
  // No frame has run yet: the listener subscribed in Awake as it was added, so it hears this
  // already.
  scene.events().Publish(Taken{"Our"});
  EXPECT_EQ(heard, std::vector<std::string>{"Our"});
  // Clearing the board removes the listener with its fort.
  for (engine::GameObject* child : board.children()) scene.Destroy(*child);
  // Destroy leaves the forts in place until the step, which destroys the listener and with it the
  // subscription.
  loop.Step();
  EXPECT_FALSE(scene.events().HasSubscribers<Taken>());
  scene.events().Publish(Taken{"Enemy1"});
  EXPECT_EQ(heard, std::vector<std::string>{"Our"});
}

TEST(EventHub, CountsEverySubscriptionMadeOrEndedAndNothingElse) {
  EventHub hub;
  // Only whether the counter changed is compared, not by how much, so the size of its steps is
  // left open.
  uint64_t before = hub.changes();
  hub.Publish(Taken{"Our"});
  EXPECT_EQ(hub.changes(), before) << "publishing changes nobody's subscriptions";
  Subscription taken = hub.Subscribe<Taken>([](Taken&) {});
  EXPECT_NE(hub.changes(), before) << "subscribed";
  before = hub.changes();
  Subscription moved = std::move(taken);
  EXPECT_EQ(hub.changes(), before) << "a moved subscription is the same subscription";
  moved.reset();
  EXPECT_NE(hub.changes(), before) << "ended";
  before = hub.changes();
  moved.reset();
  EXPECT_EQ(hub.changes(), before) << "ending it again ends nothing";
}
