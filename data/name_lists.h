#pragma once
// The name lists dealt out to regions: (id text, name) pairs of subjects or bosses and,
// per id, the knowledge-point names that label ground tiles.
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using NamePair = std::pair<std::string, std::string>;  // (id text, name)
using NameList = std::vector<NamePair>;
using KnowledgeList = std::vector<std::string>;
// Indexed by subject id (or boss id - kBossIdBase); an id without rows has no list at all.
using KnowledgeLists = std::array<std::optional<KnowledgeList>, 20>;

// Ids from here on name bosses; lower ones name subjects.
constexpr int kBossIdBase = 101;
// One past the last boss id: the boss lists have as many places as KnowledgeLists.
constexpr int kBossIdEnd = kBossIdBase + static_cast<int>(std::tuple_size_v<KnowledgeLists>);
