/*
 * Writes lines to a file and keeps the first failure's error number for Close to report.
 */
#include "app/trace_file.h"

#include <cerrno>
#include <cstring>

bool TraceFile::Open(const std::string& path) {
  out_.open(path, std::ios::trunc);
  return out_.is_open();
}

void TraceFile::Write(const std::string& line) {
  out_ << line << '\n';
  NoteFailure();
}

std::string TraceFile::Close() {
  // Cleared so an older, unrelated error is not reported as this one.
  errno = 0;
  out_.close();
  NoteFailure();
  return error_ ? std::strerror(error_) : "";
}

void TraceFile::NoteFailure() {
  if (out_.fail() && error_ == 0) error_ = errno ? errno : EIO;
}
