/*
 * Answers each capture event with a short effect over the fort concerned. The subscription made in
 * Awake reads the camps before and after the capture and hands the fort to PopOver, which works in
 * canvas units, or to MarkLost, which works in world units. Both make their object from a template
 * path, so the templates have to be registered before the first capture.
 */
#include "scene/capture_pops.h"

#include "board/board_events.h"
#include "engine/camera.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "engine/visual.h"
#include "scene/board_palette.h"
#include "scene/ui_build.h"
#include "units/battle_feedback_effects.h"

namespace {

constexpr float kPopAbove = 1.0f;   // world units over the fort's foot, about the top of its cube
constexpr float kMarkAbove = 1.3f;  // the mark sits over the troop count
constexpr engine::Color kLostInk{0.8f, 0.12f, 0.1f, 1};

void BuildScorePop(engine::GameObject& pop) {
  pop.set_layer(5);  // the interface
  pop.AddComponent<engine::RectTransform>().SetCentered({0, 0}, {320, 90});
  auto& text = pop.AddComponent<engine::Text>();
  text.text = kScorePopText;
  text.fontSize = 48;
  text.color = board_palette::kCampColours[1];
  pop.AddComponent<ScoreEffect>();
}

void BuildLostMark(engine::GameObject& mark) {
  auto& label = mark.AddComponent<engine::Label>();
  label.text = kLostMarkText;
  label.size = 0.45f;
  label.color = kLostInk;
  mark.AddComponent<DestoryEffect>();
}

}  // namespace

void CapturePops::Awake() {
  captured_ = scene().events().Subscribe<FortCaptured>([this](FortCaptured& e) {
    // The first test ignores the camp before, the second needs a real change, so an "Our" to "Our"
    // event gives a pop and no mark.
    if (!e.fort) return;
    if (e.campAfter == "Our") PopOver(*e.fort);
    if (e.campBefore == "Our" && e.campAfter != "Our") MarkLost(*e.fort);
  });
}

void CapturePops::PopOver(const engine::GameObject& fort) {
  const engine::Camera* camera = scene().mainCamera();
  // Checked before Instantiate, so a missing holder or camera leaves no stray object behind.
  if (!pops || !camera) return;
  engine::GameObject* pop = scene().Instantiate(kScorePopPrefab, pops);
  auto* rect = pop ? pop->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return;
  const engine::Vec3 screen = camera->WorldToScreenPoint(fort.position() + engine::Vec3{0, kPopAbove, 0});
  // Anchored positions are in reference units, so raw screen pixels would misplace the pop
  // whenever the screen differs from the reference size.
  const engine::Vec2 reference = scene().ui().ScreenToReference({screen.x, screen.y});
  // Centred anchors: the offset is from the middle of the reference screen.
  rect->anchoredPosition = {reference.x - engine::kReferenceWidth / 2, reference.y - engine::kReferenceHeight / 2};
}

void CapturePops::MarkLost(const engine::GameObject& fort) {
  if (!marks) return;
  if (engine::GameObject* mark = scene().Instantiate(kLostMarkPrefab, marks))
    mark->SetPosition(fort.position() + engine::Vec3{0, kMarkAbove, 0});
}

void RegisterCapturePopTemplates(engine::Scene& scene) {
  scene.RegisterTemplate(kScorePopPrefab, BuildScorePop);
  scene.RegisterTemplate(kLostMarkPrefab, BuildLostMark);
}

void AddCapturePops(engine::Scene& scene) {
  engine::GameObject* canvas = scene.Find("Canvas");
  engine::GameObject* board = scene.Find("Map");
  engine::GameObject* effects = scene.Find("Map/Effects");
  // All three objects are needed; with one missing, neither the templates nor the component are
  // added.
  if (!canvas || !board || !effects) return;
  RegisterCapturePopTemplates(scene);
  auto& pops = board->AddComponent<CapturePops>();
  pops.pops = &MakeGroup(*canvas, "scorepops", true);
  pops.marks = effects;
}
