// The small text readers and writers: the settings file and the JSON string literal.
#include <optional>
#include <string>

#include "data/utf8_text.h"
#include "engine/json_text.h"
#include "engine/settings_file.h"
#include "fuzz/harness/targets.h"

namespace fuzz {

namespace {

constexpr std::string_view kBlank = " \t\r\n";

// Encodes one code point in one to four bytes: 0x20AC takes the three-byte branch and gives E2 82
// AC. It does not check for surrogates or values past 0x10FFFF; ReadJsonString passes neither.
void AppendUtf8(std::string& out, unsigned code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Reads exactly four hex digits of either case starting at `at`; too few characters or any other
// character gives nothing.
std::optional<unsigned> HexQuad(std::string_view text, size_t at) {
  if (at + 4 > text.size()) return std::nullopt;
  unsigned value = 0;
  for (size_t i = at; i < at + 4; ++i) {
    const char c = text[i];
    const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<unsigned>(digit);
  }
  return value;
}

// Reads one JSON string literal as a strict reader would; nothing when it is not one.
std::optional<std::string> ReadJsonString(std::string_view literal) {
  // The size test comes first because a lone quote would pass as both the front and the back.
  if (literal.size() < 2 || literal.front() != '"' || literal.back() != '"' || !IsUtf8(literal)) return std::nullopt;
  const std::string_view body = literal.substr(1, literal.size() - 2);
  std::string out;
  for (size_t i = 0; i < body.size(); ++i) {
    const auto byte = static_cast<unsigned char>(body[i]);
    // Control characters must be escaped, and a bare quote here would end the literal before its
    // last character.
    if (byte < 0x20 || byte == '"') return std::nullopt;
    if (byte != '\\') {
      out += body[i];
      continue;
    }
    // A backslash as the body's last character would have escaped the closing quote, so the
    // literal is unterminated.
    if (++i >= body.size()) return std::nullopt;
    switch (body[i]) {
      case '"': out += '"'; break;
      case '\\': out += '\\'; break;
      case '/': out += '/'; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'u': {
        std::optional<unsigned> code = HexQuad(body, i + 1);
        if (!code) return std::nullopt;
        // Lands on the last hex digit; the loop's own increment then steps past it.
        i += 4;
        // A low half is valid only after a high half, which consumes it below.
        if (*code >= 0xDC00 && *code <= 0xDFFF) return std::nullopt;
        if (*code >= 0xD800 && *code <= 0xDBFF) {
          if (i + 2 >= body.size() || body[i + 1] != '\\' || body[i + 2] != 'u') return std::nullopt;
          std::optional<unsigned> low = HexQuad(body, i + 3);
          if (!low || *low < 0xDC00 || *low > 0xDFFF) return std::nullopt;
          // Skips the second escape whole: backslash, u and four digits.
          i += 6;
          // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600. The
          // largest pair gives 0x10FFFF.
          code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
        }
        AppendUtf8(out, *code);
        break;
      }
      default: return std::nullopt;
    }
  }
  return out;
}

// Keeps verdicts short by quoting at most the first 80 bytes.
std::string Shown(std::string_view text) { return std::string(text.substr(0, 80)); }

}  // namespace

// Writes the input as a literal, then reads it back with the strict reader above, which shares no
// code with the writer's own escaping.
std::string JsonStringInput(Workspace&, std::string_view bytes) {
  const std::string literal = engine::JsonString(bytes);
  const std::optional<std::string> read = ReadJsonString(literal);
  if (!read) return "not a JSON string literal: " + Shown(literal);
  if (!IsUtf8(*read)) return "reads back as no UTF-8 text: " + Shown(literal);
  // Input that is not UTF-8 cannot come back byte for byte from a valid literal, so equality is
  // asked only of valid text.
  if (IsUtf8(bytes) && *read != bytes) return "reads back as other text: " + Shown(literal);
  return {};
}

// Checks what ReadSetting returns against properties that hold for any file, without parsing the
// settings a second time.
std::string SettingsInput(Workspace& workspace, std::string_view bytes) {
  const std::string path = workspace.scratch("settings.ini");
  WriteFile(path, bytes);
  // The analytics key, and the key of the file's first line, whatever it spells.
  const std::string_view firstLine = bytes.substr(0, bytes.find('\n'));
  // Without an equals sign the whole line becomes the key.
  std::string firstKey(firstLine.substr(0, firstLine.find('=')));
  const size_t start = firstKey.find_first_not_of(kBlank);
  // Trims both ends, so "  volume = 3" gives "volume"; a blank line gives an empty key, which is
  // still looked up.
  firstKey = start == std::string::npos ? std::string() : firstKey.substr(start, firstKey.find_last_not_of(kBlank) - start + 1);
  for (const std::string& key : {std::string("analytics_app_key"), firstKey}) {
    const std::optional<std::string> value = engine::ReadSetting(path, key);
    // A key that is not found is a legitimate outcome, as the input may hold anything.
    if (!value) continue;
    if (value->find('\n') != std::string::npos) return "the value of \"" + key + "\" runs over a line";
    // The empty test guards front() and back(), which need at least one character.
    if (!value->empty() && (kBlank.find(value->front()) != std::string_view::npos ||
                            kBlank.find(value->back()) != std::string_view::npos))
      return "the value of \"" + key + "\" is not trimmed: \"" + Shown(*value) + "\"";
    // The value must be a contiguous piece of the input, so a reader that altered or joined text
    // would be caught.
    if (bytes.find(*value) == std::string_view::npos) return "the value of \"" + key + "\" is not in the file";
  }
  // This name is never written here, so the lookup has to come back without a value.
  if (engine::ReadSetting(workspace.scratch("no-such-settings.ini"), firstKey)) return "a missing file gave a value";
  return {};
}

}  // namespace fuzz
