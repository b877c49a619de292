// In the browser the Chinese font comes with the page's data package; there is no
// fontconfig to ask.
#include <sys/stat.h>

#include "render/chinese_font.h"
#include "web/web_paths.h"

namespace render {

std::optional<FontFile> FindChineseFont() {
  struct stat entry {};
  if (stat(web::kFontPath, &entry) != 0) return std::nullopt;
  return FontFile{web::kFontPath, 0};
}

}  // namespace render
