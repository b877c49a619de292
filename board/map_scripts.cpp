#include "board/map_scripts.h"

void MapScripts::Start() {}
void MapScripts::Update(float) {}
void MapScripts::DelayInt() {}
void MapScripts::initGrounds() {}
void MapScripts::SetRandName() {}
RegionNameGrid MapScripts::GetRandName() { return {}; }
void MapScripts::startAI() {}
void MapScripts::VictoryCamera(int) {}
void MapScripts::GetEquipSkill(int) {}
void MapScripts::GetScuSkill() {}
void MapScripts::SetMapRiseMessage() {}
void MapScripts::GetSkill(engine::GameObject&, int, int, int, int) {}
void MapScripts::GetBossSkill(engine::GameObject&, int, int) {}
engine::GameObject* MapScripts::createGround(std::string_view, engine::Vec3, engine::GameObject*, const std::string&, int) {
  return nullptr;
}
void MapScripts::BuildRow(int) {}
void MapScripts::FrameCamera(int) {}
void MapScripts::FinishBuild() {}
engine::GameObject* MapScripts::CreateFort(int, engine::Vec3, const std::string&, int, int, int) { return nullptr; }
engine::Vec3 MapScripts::CellPosition(int col, int row) const { return {widht * col, 0, -height * row}; }
engine::Sequence MapScripts::VictorySequence(int) { co_return; }
