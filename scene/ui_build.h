#pragma once
// Building blocks for the interface screens made in code: panels, texts and buttons
// placed on the 1080x1920 reference, offsets from the parent's centre, y downwards.
#include <functional>
#include <string>

#include "engine/game_object.h"
#include "engine/math.h"

// The palette of the menus: paper, ink, chalk green and the lock grey.
namespace menu_colors {
inline constexpr engine::Color kPaper{0.98f, 0.96f, 0.9f, 1};
inline constexpr engine::Color kShade{0.1f, 0.12f, 0.16f, 0.55f};
inline constexpr engine::Color kInk{0.12f, 0.12f, 0.14f, 1};
inline constexpr engine::Color kChalk{0.28f, 0.55f, 0.42f, 1};
inline constexpr engine::Color kWhiteInk{1, 1, 1, 1};
inline constexpr engine::Color kCover{0.2f, 0.2f, 0.24f, 0.85f};
inline constexpr engine::Color kWon{0.16f, 0.36f, 0.27f, 1};  // the plate of a won level
inline constexpr engine::Color kNow{0.7f, 0.3f, 0.05f, 1};    // the plate of the level to play
}  // namespace menu_colors

// A full-screen (or sized) panel with a plain image; hidden unless `shown`.
engine::GameObject& MakePanel(engine::GameObject& parent, std::string name, engine::Vec2 offset, engine::Vec2 size,
                              engine::Color color, bool shown);
// A stretched, empty holder that takes no pointer.
engine::GameObject& MakeGroup(engine::GameObject& parent, std::string name, bool shown);
engine::GameObject& MakeText(engine::GameObject& parent, std::string name, const std::string& text, engine::Vec2 offset,
                             engine::Vec2 size, int fontSize = 48, engine::Color color = menu_colors::kInk);
// A button with a centred caption child "Text"; onClick may be empty (wired later).
engine::GameObject& MakeButton(engine::GameObject& parent, std::string name, const std::string& caption,
                               engine::Vec2 offset, engine::Vec2 size, std::function<void()> onClick,
                               bool shown = true);
