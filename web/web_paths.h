#pragma once
// Where the browser build keeps its files: the data package is mounted read-only at
// /assets and /fonts, the progress at /xueba in the browser's persistent storage.
namespace web {

constexpr const char* kAssetsDir = "/assets";
constexpr const char* kDataDir = "/assets/data";
constexpr const char* kFontPath = "/fonts/wqy-microhei-game.ttf";
constexpr const char* kSaveDir = "/xueba";
constexpr const char* kSavePath = "/xueba/progress.db";

}  // namespace web
