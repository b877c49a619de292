#pragma once
// What an exam map must hold beyond any map: it belongs to a subject with an exam and to
// one of its ten levels, and the player's main fort stands in region 01, where the exam
// subject's name and skill go.
#include <string>
#include <vector>

#include "board/map_check.h"

// The faults of exam map sub<subject>/map<level>.csv with these lines; empty when sound.
std::vector<MapFault> CheckExamMap(int subject, int level, const std::vector<std::string>& lines);
