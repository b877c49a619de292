#pragma once
// Reading the battle trace in tests: the lines of one kind about one node, and the
// numbers they carry ("frame", "count", ...).
#include <string>
#include <vector>

// The lines of `kind` whose field `key` names `node`.
inline std::vector<std::string> TraceLines(const std::vector<std::string>& trace, const std::string& kind,
                                           const std::string& key, int node) {
  const std::string wantKind = "\"kind\":\"" + kind + "\"";
  const std::string wantNode = "\"" + key + "\":" + std::to_string(node) + ",";
  std::vector<std::string> found;
  for (const std::string& line : trace)
    if (line.find(wantKind) != std::string::npos && line.find(wantNode) != std::string::npos) found.push_back(line);
  return found;
}

// The whole number written after "key": in a line.
inline long long TraceNumber(const std::string& line, const std::string& key) {
  const std::string field = "\"" + key + "\":";
  return std::stoll(line.substr(line.find(field) + field.size()));
}

// Soldiers counted by "sent" lines.
inline int SoldiersSent(const std::vector<std::string>& sentLines) {
  int soldiers = 0;
  for (const std::string& line : sentLines) soldiers += static_cast<int>(TraceNumber(line, "count"));
  return soldiers;
}
