#pragma once
// A scratch folder for the fuzz targets: a copy of the shipped data folder that a target
// lays its input over, and room for the files a target makes (saves, settings).
#include <string>
#include <string_view>

namespace fuzz {

class Workspace {
 public:
  // Copies the shipped data folder into a fresh folder under /tmp.
  Workspace();
  ~Workspace();
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;

  const std::string& root() const { return root_; }
  // The data folder copy: shipped files until a target overwrites them.
  std::string dataDir() const { return root_ + "/data"; }
  // A path for a target's own files, outside the data folder.
  std::string scratch(std::string_view name) const { return root_ + "/" + std::string(name); }
  // Writes a file of the data folder copy, making its folders.
  void WriteData(std::string_view relative, std::string_view bytes) const;
  // Puts the shipped file back (or removes a file the shipped folder does not have).
  void RestoreData(std::string_view relative) const;

 private:
  std::string root_;
};

// Writes bytes to a file, replacing it.
void WriteFile(const std::string& path, std::string_view bytes);

}  // namespace fuzz
