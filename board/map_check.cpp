#include "board/map_check.h"

std::vector<MapFault> CheckMap(const std::vector<std::string>&) { return {}; }
