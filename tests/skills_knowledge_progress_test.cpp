// What each knowledge point's condition measures, read from the stores it names.
#include <gtest/gtest.h>

#include "data/endless_data.h"
#include "data/player_data.h"
#include "fresh_state.h"
#include "skills/knowledge_progress.h"

namespace {

TEST(KnowledgeProgress, EachConditionReadsItsOwnStore) {
  FreshState fresh;
  fresh.services.store.Set("levelInfo", 23);
  fresh.services.store.Set("answerright", 7);
  EndlessData::GetInstance().SetEndlessmessage(3, 12);  // the deepest layer reached
  EXPECT_EQ(KnowledgeProgress(2, 1, 0), 12);
  EXPECT_EQ(KnowledgeProgress(3, 1, 0), 23);
  EXPECT_EQ(KnowledgeProgress(7, 1, 0), 7);
  EXPECT_EQ(KnowledgeProgress(0, 1, 0), -1);
  EXPECT_EQ(KnowledgeProgress(9, 1, 0), -1);
}

}  // namespace
