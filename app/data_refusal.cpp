/*
 * Turns the check of a data folder into a prefixed message, or into a CLI11 error that carries the
 * exit code.
 */
#include "app/data_refusal.h"

#include <CLI/CLI.hpp>

#include "board/data_check.h"

std::string DataRefusalMessage(const std::string& root) {
  const std::string why = DataRefusal(engine::DataFolder(root));
  return why.empty() ? why : "data refused: " + why;
}

void RefuseUnsoundData(const std::string& root) {
  const std::string message = DataRefusalMessage(root);
  if (!message.empty()) throw CLI::RuntimeError(message, kDataRefused);
}
