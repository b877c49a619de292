#pragma once
// One line of a battle record: a flat JSON object whose values are whole numbers or texts.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

struct RecordLine {
  std::map<std::string, std::string> texts;
  std::map<std::string, int64_t> numbers;

  bool Has(const std::string& key) const { return texts.count(key) || numbers.count(key); }
  std::optional<int64_t> Number(const std::string& key) const;
  std::optional<std::string> Text(const std::string& key) const;
};

// The line read, or nothing with `why` telling what is wrong with it.
std::optional<RecordLine> ReadRecordLine(std::string_view line, std::string& why);
