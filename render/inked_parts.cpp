/*
 * Finds the boxes of a surface that hold any alpha. InkedParts scans down for runs of rows with
 * ink, and AddBandParts splits each such band at columns that are clear over the band's height,
 * then trims each part's top and bottom. A surface whose pixels cannot be tested this way comes
 * back as one whole rectangle.
 */
#include "render/inked_parts.h"

namespace render {
namespace {

class AlphaOf {
 public:
  explicit AlphaOf(const SDL_Surface& s) : s_(s) {}
  bool Inked(int x, int y) const {
    // Rows lie pitch bytes apart, which may be more than four times the width.
    const auto* row = static_cast<const Uint8*>(s_.pixels) + size_t(y) * size_t(s_.pitch);
    return (reinterpret_cast<const Uint32*>(row)[x] & s_.format->Amask) != 0;
  }
  bool RowInked(int y, int x0, int x1) const {
    for (int x = x0; x < x1; ++x)
      if (Inked(x, y)) return true;
    return false;
  }
  bool ColumnInked(int x, int y0, int y1) const {
    for (int y = y0; y < y1; ++y)
      if (Inked(x, y)) return true;
    return false;
  }

 private:
  const SDL_Surface& s_;
};

// The parts of the band of rows [y0, y1), split at clear columns and cut to their rows.
void AddBandParts(const AlphaOf& alpha, int width, int y0, int y1, std::vector<SDL_Rect>& parts) {
  int x = 0;
  while (x < width) {
    while (x < width && !alpha.ColumnInked(x, y0, y1)) ++x;
    if (x == width) return;
    const int left = x;
    while (x < width && alpha.ColumnInked(x, y0, y1)) ++x;
    // The trimming needs no bounds check, because each column from left to x has ink somewhere in
    // the band. A part with ink only in rows 13 to 16 of band [10, 20) gets top 13, bottom 17 and
    // height 4.
    int top = y0, bottom = y1;
    while (!alpha.RowInked(top, left, x)) ++top;
    while (!alpha.RowInked(bottom - 1, left, x)) --bottom;
    parts.push_back({left, top, x - left, bottom - top});
  }
}

}  // namespace

std::vector<SDL_Rect> InkedParts(SDL_Surface* surface) {
  std::vector<SDL_Rect> parts;
  if (!surface || surface->w < 1 || surface->h < 1) return parts;
  if (surface->format->BytesPerPixel != 4 || surface->format->Amask == 0) {
    parts.push_back({0, 0, surface->w, surface->h});
    return parts;
  }
  if (SDL_LockSurface(surface) != 0) {
    parts.push_back({0, 0, surface->w, surface->h});
    return parts;
  }
  const AlphaOf alpha(*surface);
  int y = 0;
  while (y < surface->h) {
    while (y < surface->h && !alpha.RowInked(y, 0, surface->w)) ++y;
    if (y == surface->h) break;
    const int top = y;
    while (y < surface->h && alpha.RowInked(y, 0, surface->w)) ++y;
    AddBandParts(alpha, surface->w, top, y, parts);
  }
  SDL_UnlockSurface(surface);
  return parts;
}

}  // namespace render
