#pragma once
// Which OpenGL renderer the window system offers, asked in a child process: a rasteriser on
// the processor (llvmpipe) brings a compiler of some hundred megabytes into the process that
// loads it, and stays loaded; asking from a child keeps the game's own process free of it.
#include <optional>
#include <string>

namespace render {

class GlProbe {
 public:
  // Starts asking; the game goes on meanwhile. No child when the process cannot fork.
  static GlProbe Start();
  GlProbe(GlProbe&& other) noexcept;
  GlProbe& operator=(GlProbe&&) = delete;
  ~GlProbe();
  // Whether the asking is over, without waiting: the child has answered, given up, or not
  // answered within two seconds.
  bool Ready();
  // Once ready: GL_RENDERER of an OpenGL context on the display, or nothing when none
  // could be made.
  const std::optional<std::string>& answer() const { return answer_; }

 private:
  GlProbe(int pid, int fd);
  void Finish();
  int pid_ = -1;
  int fd_ = -1;
  unsigned long started_ms_ = 0;
  std::string read_;
  std::optional<std::string> answer_;
};

}  // namespace render
