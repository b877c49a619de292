#include "app/battle_pool.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>

namespace {

struct Worker {
  size_t task = 0;
  pid_t pid = -1;
  int out = -1;  // read end of the pipe the worker reports through
  std::string report;
};

// One line, "victory 21.883333 1385" or "refused 0.000000 0 map refused: …"; a result
// name never holds a space.
std::string Encode(const BattleOutcome& outcome) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, " %.6f %" PRIu64, outcome.seconds, outcome.frames);
  std::string refusal = outcome.refusal;
  for (char& c : refusal)
    if (c == '\n') c = ' ';
  return outcome.result + buffer + (refusal.empty() ? "" : " " + refusal) + "\n";
}

BattleOutcome Decode(const std::string& report, int status) {
  BattleOutcome outcome;
  char result[32] = {};
  double seconds = 0;
  uint64_t frames = 0;
  int read = 0;
  const bool exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (exited && std::sscanf(report.c_str(), "%31s %lf %" SCNu64 "%n", result, &seconds, &frames, &read) == 3) {
    outcome.result = result;
    outcome.seconds = seconds;
    outcome.frames = frames;
    const size_t end = report.find('\n');
    const size_t from = static_cast<size_t>(read) + 1;
    if (end != std::string::npos && from < end) outcome.refusal = report.substr(from, end - from);
  } else {
    outcome.result = "crashed";
  }
  return outcome;
}

void WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

// In the child: play, report, and leave without running the parent's exit handlers.
[[noreturn]] void RunWorker(int out, const BattleTask& task, const BattleFunction& play) {
  WriteAll(out, Encode(play(task)));
  close(out);
  std::fflush(nullptr);
  _exit(0);
}

bool Start(Worker& worker, const BattleTask& task, const BattleFunction& play) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  std::fflush(nullptr);  // a child must not print the parent's buffered output again
  const pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    return false;
  }
  if (pid == 0) {
    close(fds[0]);
    RunWorker(fds[1], task, play);
  }
  close(fds[1]);
  worker.pid = pid;
  worker.out = fds[0];
  return true;
}

// Reads what the worker has sent; true once its pipe is closed.
bool Drain(Worker& worker) {
  char buffer[256];
  const ssize_t n = read(worker.out, buffer, sizeof buffer);
  if (n < 0) return errno != EINTR && errno != EAGAIN;
  if (n == 0) return true;
  worker.report.append(buffer, static_cast<size_t>(n));
  return false;
}

BattleOutcome Finish(Worker& worker) {
  close(worker.out);
  int status = 0;
  while (waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
  }
  return Decode(worker.report, status);
}

}  // namespace

std::vector<BattleOutcome> PlayInWorkers(const std::vector<BattleTask>& tasks, int jobs, const BattleFunction& play) {
  std::vector<BattleOutcome> outcomes(tasks.size());
  std::vector<Worker> running;
  size_t next = 0;
  if (jobs < 1) jobs = 1;
  while (next < tasks.size() || !running.empty()) {
    while (next < tasks.size() && static_cast<int>(running.size()) < jobs) {
      Worker worker;
      worker.task = next;
      if (Start(worker, tasks[next], play))
        running.push_back(worker);
      else
        outcomes[next].result = "crashed";  // no process could be had for it
      ++next;
    }
    if (running.empty()) continue;
    std::vector<pollfd> waiting;
    for (const Worker& worker : running) waiting.push_back({worker.out, POLLIN, 0});
    if (poll(waiting.data(), waiting.size(), -1) < 0) {
      if (errno == EINTR) continue;
      // Without poll, wait on the oldest worker: its read blocks until it reports.
      waiting.front().revents = POLLIN;
    }
    for (size_t i = running.size(); i-- > 0;) {
      if (waiting[i].revents == 0 || !Drain(running[i])) continue;
      outcomes[running[i].task] = Finish(running[i]);
      running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  return outcomes;
}
