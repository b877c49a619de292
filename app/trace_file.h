#pragma once
// The file `sim --trace` writes. Remembers why the first write failed: a full disk shows
// as soon as the buffer is written out, during the battle or only when the file closes.
#include <fstream>
#include <string>

class TraceFile {
 public:
  bool Open(const std::string& path);
  void Write(const std::string& line);
  // Why not every line was written; empty when all were.
  std::string Close();

 private:
  void NoteFailure();
  std::ofstream out_;
  int error_ = 0;
};
