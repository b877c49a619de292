#pragma once
// The menus and panels around the battle, built in code and wired through SpData:
// the main canvas with the start screen, the result panels and the battle controller,
// the mode menu and the campaign level select.
#include "engine/scene.h"

class GameManage;
class GameMode;
class ChooseLevel;
class ScreenNotice;
class BossChoose;
class ScuffleChoose;
class SubChoose;
class EndlessMode;

// Template paths of the list entries.
inline constexpr const char* kChapterItemPrefab = "Prefabs/UI/chapteritem";
inline constexpr const char* kLevelItemPrefab = "Prefabs/UI/levelitem";
inline constexpr const char* kExamChapterItemPrefab = "Prefabs/UI/subchapteritem";
inline constexpr const char* kExamLevelItemPrefab = "Prefabs/UI/sublevelitem";
inline constexpr const char* kSubjectItemPrefab = "Prefabs/UI/subitem";
inline constexpr const char* kKnowledgeItemPrefab = "Prefabs/UI/knowledgeitem";
inline constexpr const char* kSkinItemPrefab = "Prefabs/UI/skinitem";

// Builds everything below; needs the board ("Map") to exist.
void BuildMenus(engine::Scene& scene);

// The program's start-up on a built scene: the battle controller prepares the first
// board of the stored progress behind the start screen.
void StartGameScene(engine::Scene& scene);

// The pieces, in the order BuildMenus makes them.
engine::GameObject& BuildMainCanvas(engine::Scene& scene);                  // "Canvas" with CanvasUI, CoinResh
GameManage& BuildResultPanels(engine::Scene& scene, engine::GameObject& canvas);
ChooseLevel& BuildLevelSelect(engine::Scene& scene, engine::GameObject& canvas);
GameMode& BuildModeMenu(engine::GameObject& canvas, engine::GameObject& levelSelect);
BossChoose& BuildBossScreen(engine::Scene& scene, engine::GameObject& canvas);
ScuffleChoose& BuildScuffleChoose(engine::Scene& scene, engine::GameObject& group);  // inside "scufflechoose"
// The exam screen "subchooselist" under `parent` (the exam mode's screen).
SubChoose& BuildExamSelect(engine::Scene& scene, engine::GameObject& parent);
// The endless screen in its mode's screen group; the battle controller shows it as `endless`.
EndlessMode& BuildEndlessScreen(engine::Scene& scene, engine::GameObject& screen, GameManage& game);
// The start-subject screen (with the upgrade screen), the skin screen and the skill trial.
struct SubjectScreens {
  engine::GameObject* start;
  engine::GameObject* skins;
};
SubjectScreens BuildSubjectScreens(engine::Scene& scene, engine::GameObject& canvas);
ScreenNotice& BuildNotice(engine::GameObject& canvas);  // last, so it shows over every screen
class CanvasUI;
// The quiz panels and the level gift.
void BuildRewardPanels(engine::GameObject& canvas, CanvasUI& canvasui);
// The tutorial's hand, under the panels of the main canvas, and its guide on "Map".
void BuildGuideHand(engine::Scene& scene, engine::GameObject& canvas);
