#include "render/label_layout.h"

#include <algorithm>
#include <cmath>

namespace render {
namespace {

constexpr float kNarrowShare = 0.55f;  // a digit's or Latin letter's width to its height

// The characters of a UTF-8 text, each as its own bytes.
std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> out;
  for (size_t i = 0; i < text.size();) {
    size_t next = i + 1;
    while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
    out.push_back(text.substr(i, next - i));
    i = next;
  }
  return out;
}

}  // namespace

float TextWidth(std::string_view text, float pixelSize) {
  float width = 0;
  for (std::string_view c : Characters(text)) width += pixelSize * (c.size() > 1 ? 1.0f : kNarrowShare);
  return width;
}

LaidOutLabel LayOutLabel(std::string_view text, float worldSize, ScreenPoint at, float pixelsPerUnit, float textScale) {
  LaidOutLabel laid;
  const float normal = std::max(worldSize * pixelsPerUnit, float(kSmallestTextPixels));
  const float fit = kLabelWrapWidth * pixelsPerUnit;
  const auto characters = Characters(text);
  const bool words = std::any_of(characters.begin(), characters.end(), [](std::string_view c) { return c.size() > 1; });
  if (words && characters.size() > 1 && TextWidth(text, normal) > fit) {
    // The longer half on top, as a name is read.
    const size_t top = (characters.size() + 1) / 2;
    const size_t split = size_t(characters[top].data() - text.data());
    laid.lines = {std::string(text.substr(0, split)), std::string(text.substr(split))};
  } else {
    laid.lines = {std::string(text)};
  }
  float widest = 0;  // at the normal size
  for (const std::string& line : laid.lines) widest = std::max(widest, TextWidth(line, normal));
  // Large text grows only as far as the label still fits its cell.
  float size = normal * textScale;
  if (textScale > 1 && widest * textScale > fit) size = std::max(normal, normal * fit / widest);
  laid.pixelSize = int(std::lround(size));
  const float scale = float(laid.pixelSize) / normal;
  const float height = float(laid.pixelSize) * float(laid.lines.size());
  laid.box = {at.x - widest * scale / 2, at.y - height / 2, at.x + widest * scale / 2, at.y + height / 2};
  return laid;
}

void ChooseShownLabels(const std::vector<LaidOutLabel>& laid, const std::vector<bool>& yields,
                       std::vector<bool>& shown) {
  shown.assign(laid.size(), true);
  for (size_t i = 0; i < laid.size(); ++i) {
    if (!yields[i]) continue;
    for (size_t j = 0; j < laid.size() && shown[i]; ++j)
      if (j != i && (!yields[j] || (j < i && shown[j])) && laid[i].box.Overlaps(laid[j].box)) shown[i] = false;
  }
}

}  // namespace render
