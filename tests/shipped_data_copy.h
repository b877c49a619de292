#pragma once
// A copy of the shipped data folder in a fresh temporary folder, with files laid over it
// or taken out: a complete folder that differs from the shipped one only where a test says.
#include <filesystem>
#include <string>

#include "temp_folder.h"

class ShippedDataCopy {
 public:
  ShippedDataCopy() {
    std::filesystem::copy(XUEBA_ASSETS_DATA_DIR, folder_.path(), std::filesystem::copy_options::recursive);
  }
  // Lays every file of a fixture folder over the copy.
  ShippedDataCopy& Overlay(const std::string& fixtureFolder) {
    std::filesystem::copy(std::string(XUEBA_FIXTURES_DIR) + "/" + fixtureFolder, folder_.path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    return *this;
  }
  ShippedDataCopy& Write(const std::string& relative, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(*this / relative).parent_path());
    WriteBytes(*this / relative, bytes);
    return *this;
  }
  ShippedDataCopy& Remove(const std::string& relative) {
    std::filesystem::remove(*this / relative);
    return *this;
  }

  const std::string& path() const { return folder_.path(); }
  std::string operator/(const std::string& relative) const { return folder_ / relative; }

 private:
  TempFolder folder_;
};
