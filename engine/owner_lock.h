#pragma once
// One process at a time owns a file: a lock on "<file>.lock", which the system drops
// when its holder ends, however it ends, so a crash never keeps anyone out.
#include <memory>
#include <string>

namespace engine {

class OwnerLock {
 public:
  enum class Outcome { kTaken, kInUse, kFailed };
  // Tries once, without waiting. On kInUse or kFailed `reason` says why and no lock is given.
  static std::unique_ptr<OwnerLock> Take(const std::string& path, Outcome& outcome, std::string& reason);
  ~OwnerLock();
  OwnerLock(const OwnerLock&) = delete;
  OwnerLock& operator=(const OwnerLock&) = delete;

 private:
  explicit OwnerLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace engine
