#include "render/png_file.h"

#include <SDL_image.h>

#include <cerrno>
#include <cstring>

#include "engine/file_kind.h"

namespace render {

bool WriteSurfacePng(SDL_Surface* surface, const std::string& path, std::string* error) {
  // Opening a pipe to write waits for a reader, which would hold the program for good.
  if (engine::IsPipeOrSocket(path)) {
    if (error) *error = "cannot write " + path + ": not a regular file";
    return false;
  }
  bool ok = surface != nullptr;
  if (ok) {
    // Closed here, not by the writer: a full disk often shows only when the last buffered
    // bytes go out, and the writer would not say so.
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "wb");
    ok = file && IMG_SavePNG_RW(surface, file, 0) == 0;
    errno = 0;
    if (file && SDL_RWclose(file) != 0) {
      if (ok && errno) SDL_SetError("%s", std::strerror(errno));
      ok = false;
    }
  }
  if (!ok && error) *error = std::string("cannot write ") + path + ": " + SDL_GetError();
  return ok;
}

}  // namespace render
