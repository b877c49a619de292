// Every input kept from fuzzing (minimised finds, and the small hand-made cases beside
// them) runs through the same target body as the fuzzer's, and everything it asserts holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/harness/targets.h"

namespace fuzz {
// A failing case names its target.
void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }
}  // namespace fuzz

namespace {

namespace fs = std::filesystem;

std::string ReadCase(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class FuzzRegression : public testing::TestWithParam<fuzz::Target> {};

TEST_P(FuzzRegression, EveryKeptCaseHolds) {
  const fuzz::Target& target = GetParam();
  const fs::path folder = fs::path(XUEBA_FIXTURES_DIR) / "fuzz" / target.name;
  ASSERT_TRUE(fs::is_directory(folder)) << folder;
  fuzz::Workspace workspace;
  bool any = false;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    any = true;
    EXPECT_EQ(target.run(workspace, ReadCase(entry.path())), "") << entry.path().filename();
  }
  EXPECT_TRUE(any) << "no kept case for " << target.name;
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegression, testing::ValuesIn(fuzz::Targets()),
                         [](const testing::TestParamInfo<fuzz::Target>& info) { return std::string(info.param.name); });

}  // namespace
