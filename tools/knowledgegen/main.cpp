// knowledgegen: writes the shipped knowledge-point conditions.
//   knowledgegen --out assets/data/knowledgeunlock.csv
#include "tools/knowledgegen/knowledge_plan.h"
#include "tools/table_tool.h"

int main(int argc, char** argv) {
  return WriteTableTool(argc, argv, "knowledgegen", "Writes the knowledge-point conditions of 学霸争夺战 (Xueba)",
                        KnowledgeTableText());
}
