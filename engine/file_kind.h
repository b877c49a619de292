#pragma once
// What kind of entry a path names, for the files the game writes or reads outside its
// data folder.
#include <string>

namespace engine {

// Whether the path (through links) is a named pipe or a socket: opening one waits for
// another process, so it is no file to write a picture or a trace into.
bool IsPipeOrSocket(const std::string& path);
// Whether anything is there, a dangling link included.
bool PathExists(const std::string& path);

}  // namespace engine
