#pragma once
// The few fixed colours and proportions of the paper-and-chalk look.
#include "engine/math.h"

namespace render {

// Warm exercise-book paper, behind everything when no camera says otherwise.
constexpr engine::Color kPaper{0.97f, 0.95f, 0.89f, 1};
// Faint blue rules and the red margin of an exercise book.
constexpr engine::Color kRuleColor{0.45f, 0.62f, 0.85f, 0.28f};
constexpr engine::Color kMarginColor{0.9f, 0.35f, 0.35f, 0.35f};
constexpr int kRuledLinesPerScreen = 40;
// Soft shadows under standing shapes, a little wider than what casts them.
constexpr engine::Color kShadowColor{0.3f, 0.22f, 0.12f, 0.35f};
constexpr float kShadowSpread = 1.3f;
// The window icon's badge: the player's blue.
constexpr engine::Color kIconColor{0.2f, 0.45f, 0.9f, 1};
// Pencil-dark ink for typed numbers.
constexpr engine::Color kInk{0.12f, 0.13f, 0.2f, 1};
// The light halo behind world labels, so dark text reads on any camp colour.
constexpr engine::Color kPaperHalo{1.0f, 0.99f, 0.95f, 0.85f};
constexpr int kLabelHaloDivisor = 9;  // halo thickness = letter height / this

}  // namespace render
