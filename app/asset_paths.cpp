/*
 * Derives the assets folder from the parent of the default data folder.
 */
#include "app/asset_paths.h"

#include <filesystem>

#include "app/data_dir.h"

std::string AssetsDir() { return std::filesystem::path(DefaultDataDir()).parent_path().string(); }
