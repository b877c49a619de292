#include "app/screen_drive.h"

#include <sstream>

#include "app/button_press.h"
#include "engine/ui.h"

engine::GameObject* FindByPath(const engine::Scene& scene, const std::string& path) {
  std::stringstream parts(path);
  std::string part;
  engine::GameObject* found = nullptr;
  while (std::getline(parts, part, '/')) {
    found = found ? found->FindDeep(part) : scene.FindDeep(part);
    if (!found) return nullptr;
  }
  return found;
}

std::string PressWhenReady(ScreenDrive& drive, const std::string& path) {
  std::string why = WhyNotPressable(drive.scene, FindByPath(drive.scene, path), path);
  for (int frame = 0; frame < kShowPatienceFrames && !why.empty(); ++frame) {
    drive.step();
    why = WhyNotPressable(drive.scene, FindByPath(drive.scene, path), path);
  }
  if (!why.empty()) return why;
  return PressButton(drive.scene, drive.loop, FindByPath(drive.scene, path), path);
}

std::string WaitUntilShown(ScreenDrive& drive, const std::string& path) {
  auto shown = [&] {
    engine::GameObject* object = FindByPath(drive.scene, path);
    return object && object->activeInHierarchy();
  };
  for (int frame = 0; frame < kShowPatienceFrames && !shown(); ++frame) drive.step();
  if (!shown()) return "'" + path + "' was not shown within " + std::to_string(kShowPatienceFrames / 60) + " seconds";
  // A panel that grows or slides in is shown once its entrance is over: its rectangle
  // stays the same from one frame to the next.
  // Held by its handle: what rises and fades may take itself away meanwhile.
  auto* found = FindByPath(drive.scene, path)->GetComponent<engine::RectTransform>();
  if (!found) return {};
  const engine::Handle<engine::RectTransform> rect = found->handle<engine::RectTransform>();
  for (int frame = 0; frame < kShowPatienceFrames; ++frame) {
    const engine::Rect before = rect->ReferenceRect();
    drive.step();
    if (!rect) return "'" + path + "' went away before it settled";
    const engine::Rect after = rect->ReferenceRect();
    if (before.x == after.x && before.y == after.y && before.w == after.w && before.h == after.h) break;
  }
  return {};
}
