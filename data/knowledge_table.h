#pragma once
// The knowledge points' unlock conditions as "knowledgeunlock.csv" lists them: after a
// header, one row `subject,point,type,amount,param` per point, whole numbers only.
#include <string>
#include <vector>

inline constexpr const char* kKnowledgeFile = "knowledgeunlock.csv";
inline constexpr int kKnowledgePoints = 15;  // points 1 to 15 of every subject
inline constexpr int kConditionTypes = 9;    // condition types 0 to 8
inline constexpr int kKnowledgeBosses = 2;   // the bosses a type-4 condition may name
inline constexpr int kKnowledgeScuffles = 5; // the scuffle scenes a type-8 condition may name

struct KnowledgeRow {
  int line = 0;  // from 1
  int subject = 0, point = 0, type = 0, amount = 0, param = 0;
};

struct KnowledgeFault {
  int line = 0;
  std::string reason;
};

struct KnowledgeTable {
  std::vector<KnowledgeRow> rows;  // the sound rows in file order
  std::vector<KnowledgeFault> faults;
};

// Every line after the header: a row that is not five whole numbers, or whose subject,
// point, type or parameter is out of range, is a fault and left out; so is a point listed
// a second time. Empty lines (a file ending in a line break) are no rows.
KnowledgeTable ReadKnowledgeTable(const std::vector<std::string>& lines);
