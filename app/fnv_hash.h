#pragma once
// A 64-bit FNV-1a hash, written as 16 hex digits: the record's hashes of data and battle state.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

class FnvHash {
 public:
  void Add(std::string_view bytes) {
    for (unsigned char c : bytes) Byte(c);
  }
  void Add(int64_t value) {
    for (int i = 0; i < 8; ++i) Byte(static_cast<unsigned char>(static_cast<uint64_t>(value) >> (8 * i)));
  }
  std::string Hex() const {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash_));
    return text;
  }

 private:
  void Byte(unsigned char c) {
    hash_ ^= c;
    hash_ *= 1099511628211ull;
  }
  uint64_t hash_ = 14695981039346656037ull;
};
