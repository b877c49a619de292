/*
 * Asks the system about a path without opening it; a failed look counts as no.
 */
#include "engine/file_kind.h"

#include <sys/stat.h>

namespace engine {

bool IsPipeOrSocket(const std::string& path) {
  struct stat entry {};
  return ::stat(path.c_str(), &entry) == 0 && (S_ISFIFO(entry.st_mode) || S_ISSOCK(entry.st_mode));
}

bool PathExists(const std::string& path) {
  struct stat entry {};
  return ::lstat(path.c_str(), &entry) == 0;
}

}  // namespace engine
