#pragma once
// What the contact tests hear: every contact an object's Recorder is told of, in order.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"

using Journal = std::vector<std::string>;

// Writes every contact its object hears: "soldier+fort" for an enter, "soldier-fort" for an exit.
struct Recorder : engine::Component {
  explicit Recorder(Journal* journal) : journal(journal) {}
  void OnTriggerEnter(engine::GameObject& other) override { journal->push_back(gameObject().name() + "+" + other.name()); }
  void OnTriggerExit(engine::GameObject& other) override { journal->push_back(gameObject().name() + "-" + other.name()); }
  Journal* journal;
};
