#pragma once
// A damaged save is never lost: it goes (or a copy of it goes) beside the save as
// "<file>.corrupt-<UTC time stamp YYYYMMDDTHHMMSSZ>", a counter appended if that name
// is taken, together with its SQLite companions.
#include <string>

namespace engine {

class Log;

// Moves the file and its companions aside; empty (and logged) when the file stays.
std::string MoveAside(const std::string& path, Log& log);
// Copies the file and its companions aside; empty (and logged) when no copy was made.
std::string CopyAside(const std::string& path, Log& log);

}  // namespace engine
