// libFuzzer's entry point for one target, the one named when the program is built. The
// target's body lives in the harness library, which the regression test runs as well.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/harness/targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::Workspace workspace;
  static const fuzz::Target* target = fuzz::FindTarget(XUEBA_FUZZ_TARGET);
  const std::string verdict = target->run(workspace, std::string_view(reinterpret_cast<const char*>(data), size));
  if (!verdict.empty()) {
    std::fprintf(stderr, "fuzz %s: %s\n", target->name, verdict.c_str());
    std::abort();
  }
  return 0;
}
