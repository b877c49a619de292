#pragma once
// Waves of soldiers the player's forts let go of, counted in a battle's trace lines.
#include <string>
#include <vector>

inline int PlayerSendings(const std::vector<std::string>& trace) {
  int sent = 0;
  for (const std::string& line : trace)
    sent += line.find("\"kind\":\"sent\"") != std::string::npos && line.find("\"camp\":\"Our\"") != std::string::npos;
  return sent;
}
