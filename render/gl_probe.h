#pragma once
// Which OpenGL renderer the window system offers, asked in another process: a rasteriser
// on the processor (llvmpipe) brings a compiler of some hundred megabytes into the process
// that loads it, and stays loaded; asking from a program of its own keeps the game's
// process free of it, and shares nothing with it while both start.
#include <optional>
#include <string>

namespace render {

// What the asked program does: prints GL_RENDERER of an OpenGL context on the display
// (nothing when none can be made). The process exit code.
int PrintGlRenderer();

class GlProbe {
 public:
  // Runs `program` with `argument`, which must make it PrintGlRenderer, and goes on
  // meanwhile. No answer when it cannot be started.
  static GlProbe Start(const std::string& program, const std::string& argument);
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
