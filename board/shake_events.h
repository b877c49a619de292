#pragma once
// What a main fort tells the shake it carries, on the fort's `hooks`.

// A soldier of another camp reached the main fort (it hit it, or took it).
struct HostileSoldierArrives {};
