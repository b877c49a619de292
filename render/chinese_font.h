#pragma once
// Finds an installed font that covers Chinese, the standard way (fontconfig).
#include <optional>
#include <string>

namespace render {

struct FontFile {
  std::string path;
  int index = 0;  // face inside a collection (.ttc)
};

// The best installed face for simplified Chinese, or nothing when none covers it.
std::optional<FontFile> FindChineseFont();

// What to tell a player whose system has no such font.
constexpr const char* kMissingFontMessage =
    "xueba: no font with Chinese characters found; install fonts-wqy-microhei or fonts-noto-cjk";

}  // namespace render
