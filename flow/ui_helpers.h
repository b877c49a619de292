#pragma once
// The screens' conveniences live beside the interface in the engine, so every folder's
// screens share them.
#include "engine/ui_shortcuts.h"
