/*
 * Plays each scene's levels over a range of seeds and turns the outcomes into a report. For each
 * scene a flat list of tasks goes to the workers, and the flat list of results is cut back into
 * one summary row per level. The formatter then makes one pass over those rows, filling the table
 * and the per-scene summary together.
 */
#include "app/scuffle_balance.h"

#include "app/short_decimal.h"
#include "data/scuffle_data.h"

std::vector<SceneRows> PlayScuffleBalance(const std::vector<int>& scenes, const std::vector<int>& levels, int seeds,
                                          int jobs, CampaignBattleSettings settings,
                                          std::vector<BattleOutcome>& outcomes) {
  // The settings are a copy, so setting the mode here and the scene below leaves the caller's
  // untouched.
  settings.mode = 5;
  std::vector<SceneRows> report;
  for (int scene : scenes) {
    settings.scuffleScene = scene;
    std::vector<BattleTask> tasks;
    // Tasks are grouped by level with seeds counting from 1: levels 1 and 2 with 3 seeds give
    // tasks 0 to 2 for level 1 and 3 to 5 for level 2. The slicing below depends on this grouping.
    for (int level : levels)
      for (int seed = 1; seed <= seeds; ++seed) tasks.push_back({level, static_cast<uint64_t>(seed)});
    const std::vector<BattleOutcome> played =
        PlayInWorkers(tasks, jobs, [&settings](const BattleTask& task) { return PlayCampaignLevel(task, settings); });
    SceneRows rows{scene, {}};
    // Each step covers one level's block of `seeds` results, so results must stand in task order.
    // With 3 seeds, the second row takes results 3 to 5 and its level from task 3. With no seeds
    // there are no results and no rows.
    for (size_t first = 0; first < played.size(); first += static_cast<size_t>(seeds))
      rows.rows.push_back(SummariseLevel(tasks[first].level, {played.begin() + static_cast<std::ptrdiff_t>(first),
                                                              played.begin() + static_cast<std::ptrdiff_t>(first) + seeds}));
    // Appended, so outcomes of earlier scenes, and what the caller already had there, are kept.
    outcomes.insert(outcomes.end(), played.begin(), played.end());
    report.push_back(std::move(rows));
  }
  return report;
}

std::string FormatScuffleReport(const std::vector<SceneRows>& scenes) {
  std::string table = "| scene | level | wins | median battle s | median frames | other ends |\n|---:|---:|---:|---:|---:|---|\n";
  std::string summary;
  for (const SceneRows& scene : scenes) {
    // Totals start again for each scene. Rows of 3/4 and 1/4 wins add up to "battles won 4/8".
    int wins = 0, battles = 0;
    std::string medians;
    for (const LevelRow& row : scene.rows) {
      table += "| " + std::to_string(scene.scene) + " | " + std::to_string(row.level) + " | " + std::to_string(row.wins) +
               "/" + std::to_string(row.battles) + " | " + ShortDecimal(row.medianSeconds) + " | " +
               ShortDecimal(row.medianFrames) + " | " + row.otherEnds + " |\n";
      wins += row.wins;
      battles += row.battles;
      medians += (medians.empty() ? "" : ", ") + ShortDecimal(row.medianSeconds);
    }
    // A scene without rows has no first level, and its summary then leaves that part out.
    const LevelRow* first = scene.rows.empty() ? nullptr : &scene.rows.front();
    summary += "scene " + std::to_string(scene.scene) + " " + ScuffleData::GetScuffleName(scene.scene) +
               ": battles won " + std::to_string(wins) + "/" + std::to_string(battles);
    if (first)
      summary += ", level " + std::to_string(first->level) + " won " + std::to_string(first->wins) + "/" +
                 std::to_string(first->battles);
    summary += ", median battle s by level: " + medians + "\n";
  }
  return table + '\n' + summary;
}
