/*
 * Reads one flat JSON object into a RecordLine with a cursor that only moves forward. Object takes
 * a quoted key, a colon and a value in turn, and files the value under texts or numbers by its
 * first character. The first failure puts its reason in `why` and ends the read, so a half-filled
 * line is not handed out.
 */
#include "app/record_line.h"

#include <cctype>
#include <limits>

std::optional<int64_t> RecordLine::Number(const std::string& key) const {
  auto it = numbers.find(key);
  if (it == numbers.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> RecordLine::Text(const std::string& key) const {
  auto it = texts.find(key);
  if (it == texts.end()) return std::nullopt;
  return it->second;
}

namespace {

// Holds a view of the text, not a copy, so the text must outlive the Reader.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool Object(RecordLine& out, std::string& why) {
    Space();
    if (!Take('{')) return Fail(why, "not a JSON object");
    Space();
    if (Take('}')) return End(why);
    for (;;) {
      std::string key;
      Space();
      if (!String(key)) return Fail(why, "a key must be a quoted text");
      Space();
      if (!Take(':')) return Fail(why, "':' missing after \"" + key + "\"");
      Space();
      // Has looks in both maps, so a key cannot be a text and a number at once.
      if (out.Has(key)) return Fail(why, "\"" + key + "\" given twice");
      if (Peek() == '"') {
        std::string value;
        if (!String(value)) return Fail(why, "unfinished text for \"" + key + "\"");
        out.texts[key] = value;
      } else {
        int64_t value = 0;
        if (!Integer(value)) return Fail(why, "\"" + key + "\" must be a whole number or a text");
        out.numbers[key] = value;
      }
      Space();
      if (Take('}')) return End(why);
      // After a comma the loop demands another key, so {"a":1,} is refused.
      if (!Take(',')) return Fail(why, "',' or '}' expected");
    }
  }

 private:
  char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
  bool Take(char c) {
    if (Peek() != c || at_ >= text_.size()) return false;
    ++at_;
    return true;
  }
  void Space() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\r')) ++at_;
  }
  // Blanks may follow the closing brace; anything else, a newline included, is refused.
  bool End(std::string& why) {
    Space();
    return at_ == text_.size() || Fail(why, "text after the object");
  }
  static bool Fail(std::string& why, std::string reason) {
    why = std::move(reason);
    return false;
  }
  // Plain texts only: a record writes no escapes but \" and \\.
  bool String(std::string& out) {
    if (!Take('"')) return false;
    while (at_ < text_.size()) {
      char c = text_[at_++];
      if (c == '"') return true;
      if (c == '\\') {
        if (at_ >= text_.size()) return false;
        c = text_[at_++];
        if (c != '"' && c != '\\') return false;
      }
      out.push_back(c);
    }
    return false;
  }
  bool Integer(int64_t& out) {
    // A lone minus fails at the digit check below.
    bool negative = Take('-');
    if (!std::isdigit(static_cast<unsigned char>(Peek()))) return false;
    uint64_t value = 0;
    while (std::isdigit(static_cast<unsigned char>(Peek()))) {
      value = value * 10 + static_cast<uint64_t>(text_[at_++] - '0');
      if (value > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return false;
    }
    // Without this, 1.5 would be read as 1 and then blamed on a missing comma.
    if (Peek() == '.' || Peek() == 'e' || Peek() == 'E') return false;
    // The loop leaves a magnitude no larger than the int64_t maximum, so the negation cannot
    // overflow.
    out = negative ? -static_cast<int64_t>(value) : static_cast<int64_t>(value);
    return true;
  }

  std::string_view text_;
  size_t at_ = 0;
};

}  // namespace

std::optional<RecordLine> ReadRecordLine(std::string_view line, std::string& why) {
  RecordLine out;
  if (!Reader(line).Object(out, why)) return std::nullopt;
  return out;
}
