#pragma once
// The folder where the window keeps the records of its battles: the newest ones only.
#include <ctime>
#include <string>

#include "app/battle_record.h"

constexpr int kKeptReplays = 20;

// The window's replays folder: "replays" in the game's state folder.
std::string ReplayFolder();

// Writes `record` into `folder` (made if missing) as "<date>-<time>-<n>-m<mode>-l<level>.xrp"
// of local time `now` (n counts the records of that second: 01, 02, …), then removes the
// oldest records beyond `keep`. Empty when it was written, else why not.
std::string KeepReplay(const BattleRecord& record, const std::string& folder, std::time_t now, int keep = kKeptReplays);
