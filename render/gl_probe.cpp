/*
 * Asks a child process for its OpenGL renderer name over a pipe. Start spawns the child with its
 * stdout on the pipe, Ready polls the other end without blocking, and Finish closes the pipe and
 * reaps the child. PrintGlRenderer is the child's side: its exit closes the pipe, and that end of
 * file marks the answer as complete.
 */
#include "render/gl_probe.h"

#include <SDL.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

extern char** environ;

namespace render {
namespace {

constexpr int kAnswerWithinMs = 2000;

}  // namespace

int PrintGlRenderer() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 0;
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;
  auto getString = context ? reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")) : nullptr;
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (name) std::fputs(reinterpret_cast<const char*>(name), stdout);
  std::fflush(stdout);
  // No clean-up: the process ends here, and its answer is out.
  _exit(0);
}

GlProbe GlProbe::Start(const std::string& program, const std::string& argument) {
  int fds[2];
  if (pipe(fds) != 0) return GlProbe(-1, -1);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  std::string name = program, flag = argument;
  char* argv[] = {name.data(), flag.data(), nullptr};
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copy of the write end must go, or read would never see end of file after the
  // child exits.
  close(fds[1]);
  if (failed != 0) {
    close(fds[0]);
    return GlProbe(-1, -1);
  }
  return GlProbe(pid, fds[0]);
}

GlProbe::GlProbe(int pid, int fd) : pid_(pid), fd_(fd), started_ms_(SDL_GetTicks()) {}

GlProbe::GlProbe(GlProbe&& other) noexcept
    : pid_(other.pid_),
      fd_(other.fd_),
      started_ms_(other.started_ms_),
      read_(std::move(other.read_)),
      answer_(std::move(other.answer_)) {
  // With both fields cleared, the moved-from probe's destructor neither closes the pipe nor kills
  // the child.
  other.pid_ = -1;
  other.fd_ = -1;
}

GlProbe::~GlProbe() { Finish(); }

bool GlProbe::Ready() {
  if (fd_ < 0) {
    Finish();
    return true;
  }
  pollfd waiting{fd_, POLLIN, 0};
  char buffer[256];
  while (poll(&waiting, 1, 0) > 0) {
    const ssize_t got = read(fd_, buffer, sizeof buffer);
    // Only at end of file is the text known to be whole, since a name may arrive in several reads;
    // if nothing came, answer_ stays unset.
    if (got <= 0) {  // the child is done
      if (!read_.empty()) answer_ = read_;
      Finish();
      return true;
    }
    read_.append(buffer, static_cast<size_t>(got));
  }
  if (SDL_GetTicks() - started_ms_ < kAnswerWithinMs) return false;
  Finish();
  return true;
}

void GlProbe::Finish() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  if (pid_ <= 0) return;
  // A child that has not answered by now will not be listened to.
  kill(pid_, SIGKILL);
  // Collects the killed child so that no zombie stays behind; clearing pid_ afterwards makes a
  // second Finish do nothing.
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

}  // namespace render
