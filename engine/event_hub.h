#pragma once
// Typed publish/subscribe: a lower part of the game tells a higher one what happened
// without knowing it. A subscription is an object; when its owner goes, so does the
// handler, and a hub that went first leaves the subscription with nothing to end.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace engine {

class Subscription;

class EventHub {
 public:
  EventHub() : core_(std::make_shared<Core>()) {}
  EventHub(const EventHub&) = delete;
  EventHub& operator=(const EventHub&) = delete;

  // `handler` hears every `Event` published from now until the subscription ends.
  // Handlers may change the event: the publisher reads back what they set.
  template <class Event>
  [[nodiscard]] Subscription Subscribe(std::function<void(Event&)> handler);

  // Runs the handlers in the order they subscribed and returns the event as they left it.
  // A handler that subscribes during the run first hears the next event; one that ends
  // during the run is not called again.
  template <class Event>
  Event Publish(Event event) {
    auto found = core_->handlers.find(typeid(Event));
    if (found == core_->handlers.end()) return event;
    // The list as it stands: (un)subscribing during the run makes a new one, so a publish
    // copies nothing.
    const std::shared_ptr<const std::vector<Entry>> snapshot = found->second;
    for (const Entry& entry : *snapshot)
      if (core_->Subscribed(typeid(Event), entry.id)) (*entry.call)(&event);
    return event;
  }

  // Counts every subscription made or ended on this hub: while it stays the same, so does
  // who hears what (a publisher may keep what it learnt from the handlers' presence).
  uint64_t changes() const { return core_->changes; }

  template <class Event>
  bool HasSubscribers() const {
    auto found = core_->handlers.find(typeid(Event));
    return found != core_->handlers.end() && !found->second->empty();
  }

 private:
  friend class Subscription;
  struct Entry {
    uint64_t id;
    std::shared_ptr<std::function<void(void*)>> call;
  };
  struct Core {
    // Each list is replaced, never changed in place, while a run may be reading it.
    std::map<std::type_index, std::shared_ptr<const std::vector<Entry>>> handlers;
    uint64_t next_id = 1;
    uint64_t changes = 0;
    bool Subscribed(std::type_index type, uint64_t id) const;
    void Add(std::type_index type, Entry entry);
    void Remove(std::type_index type, uint64_t id);
  };
  std::shared_ptr<Core> core_;
};

// Ends its handler when destroyed or reset; moves, never copies.
class Subscription {
 public:
  Subscription() = default;
  Subscription(Subscription&& other) noexcept { *this = std::move(other); }
  Subscription& operator=(Subscription&& other) noexcept;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { reset(); }
  void reset();
  // Still hearing its events: not ended, and the hub is there.
  bool active() const;

 private:
  friend class EventHub;
  Subscription(std::weak_ptr<EventHub::Core> core, std::type_index type, uint64_t id)
      : core_(std::move(core)), type_(type), id_(id) {}
  std::weak_ptr<EventHub::Core> core_;
  std::type_index type_ = typeid(void);
  uint64_t id_ = 0;
};

template <class Event>
Subscription EventHub::Subscribe(std::function<void(Event&)> handler) {
  const uint64_t id = core_->next_id++;
  auto call = std::make_shared<std::function<void(void*)>>(
      [handler = std::move(handler)](void* event) { handler(*static_cast<Event*>(event)); });
  core_->Add(typeid(Event), Entry{id, std::move(call)});
  return Subscription(core_, typeid(Event), id);
}

}  // namespace engine
