/*
 * Keeps one process-wide handler in a function-local static; while it is empty, a press does
 * nothing.
 */
#include "render/escape_key.h"

namespace render {
namespace {
EscapeHandler& Handler() {
  static EscapeHandler handler;
  return handler;
}
}  // namespace

void SetEscapeHandler(EscapeHandler handler) { Handler() = std::move(handler); }

void PressEscape(engine::Scene& scene) {
  if (Handler()) Handler()(scene);
}

}  // namespace render
