#include "engine/owner_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

std::unique_ptr<OwnerLock> OwnerLock::Take(const std::string& path, Outcome& outcome, std::string& reason) {
  const std::string lockPath = path + ".lock";
  // The lock file stays: removing it would let a newcomer lock a fresh one while the
  // owner still holds the old.
  const int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    outcome = Outcome::kFailed;
    reason = "its lock file \"" + lockPath + "\" cannot be made: " + std::strerror(errno);
    return nullptr;
  }
  // A lock of the open file itself: another opening, in this process too, is refused.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    close(fd);
    outcome = error == EWOULDBLOCK ? Outcome::kInUse : Outcome::kFailed;
    reason = error == EWOULDBLOCK ? "it is in use by another process" : "it cannot be locked: " + std::string(std::strerror(error));
    return nullptr;
  }
  outcome = Outcome::kTaken;
  return std::unique_ptr<OwnerLock>(new OwnerLock(fd));
}

OwnerLock::~OwnerLock() { close(fd_); }

}  // namespace engine
