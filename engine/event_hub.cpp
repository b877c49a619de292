/*
 * Keeps the handlers of each event type in a list and ends them through their Subscription. Add
 * and Remove put a changed copy in the list's place, so a Publish walking the old list is
 * undisturbed, and it asks Subscribed before each call. A Subscription holds the core weakly, so
 * ending one after the hub has gone does nothing.
 */
#include "engine/event_hub.h"

#include <algorithm>

namespace engine {

bool EventHub::Core::Subscribed(std::type_index type, uint64_t id) const {
  auto found = handlers.find(type);
  if (found == handlers.end()) return false;
  const std::vector<Entry>& list = *found->second;
  return std::any_of(list.begin(), list.end(), [id](const Entry& e) { return e.id == id; });
}

void EventHub::Core::Add(std::type_index type, Entry entry) {
  ++changes;
  auto& slot = handlers[type];
  auto list = slot ? std::make_shared<std::vector<Entry>>(*slot) : std::make_shared<std::vector<Entry>>();
  list->push_back(std::move(entry));
  slot = std::move(list);
}

void EventHub::Core::Remove(std::type_index type, uint64_t id) {
  auto found = handlers.find(type);
  if (found == handlers.end()) return;
  ++changes;
  auto list = std::make_shared<std::vector<Entry>>(*found->second);
  list->erase(std::remove_if(list->begin(), list->end(), [id](const Entry& e) { return e.id == id; }), list->end());
  // An emptied list leaves the map, so a type with no handlers left is not found.
  if (list->empty())
    handlers.erase(found);
  else
    found->second = std::move(list);
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this == &other) return *this;
  // The handler held so far ends here; overwriting its id would leave it subscribed with nothing
  // to end it.
  reset();
  core_ = std::move(other.core_);
  type_ = other.type_;
  id_ = other.id_;
  other.core_.reset();
  other.id_ = 0;
  return *this;
}

void Subscription::reset() {
  if (auto core = core_.lock()) core->Remove(type_, id_);
  core_.reset();
  id_ = 0;
}

bool Subscription::active() const {
  auto core = core_.lock();
  return core && core->Subscribed(type_, id_);
}

}  // namespace engine
