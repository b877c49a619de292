#include "board/ground_script.h"

void GroundScript::Awake() {}
void GroundScript::Update(float) {}
void GroundScript::SetGroudState() {}
void GroundScript::GetChoose() { ischoose = true; }
engine::Sequence GroundScript::Pop() { co_return; }
void GroundScript::Unchoose() { ischoose = false; }
