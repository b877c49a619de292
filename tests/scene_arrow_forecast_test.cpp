// The forecast is drawn at the drag arrow while the drag aims at a fort, and goes with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui.h"
#include "scene/arrow_forecast.h"
#include "tests/units_fixture.h"
#include "units/our_squar.h"

namespace {
// Drives a drag from the player's fort to a neutral one and reads the labels under the
// ArrowForecast layer. The expected text is built from the squad's own forecast through Caption,
// so the test ties label to value without fixing the number itself.
constexpr int kOur = 0, kNeutral = 400;

// The forecast labels shown now.
std::vector<std::string> ShownForecasts(UnitsBattle& b) {
  std::vector<std::string> shown;
  auto* layer = b.scene().root().GetComponentInChildren<ArrowForecast>();
  // No layer counts as no labels, so the checks for an empty list also pass before one exists.
  if (!layer) return shown;
  for (engine::GameObject* child : layer->gameObject().children())
    if (child->activeInHierarchy() && child->name() == "Forecast")
      if (auto* text = child->GetComponent<engine::Text>()) shown.push_back(text->text);
  return shown;
}
}  // namespace

TEST(ArrowForecastLabel, CaptionsCarryTheirSign) {
  EXPECT_EQ(ArrowForecast::Caption(4), "+4");
  // The sign is U+2212, the true minus, not the keyboard hyphen.
  EXPECT_EQ(ArrowForecast::Caption(-7), "\u22127");
}

TEST(ArrowForecastLabel, ShownWhileTheDragAimsAtAFortAndGoneAfterTheRelease) {
  UnitsBattle b(1);
  EXPECT_TRUE(ShownForecasts(b).empty());
  b.Pointer(true, b.Screen(kOur), 2);
  b.Pointer(true, b.Screen(kNeutral), 3);
  const auto& forecast = b.At(kOur).GetComponent<OurSquar>()->forecast;
  ASSERT_TRUE(forecast);
  EXPECT_EQ(ShownForecasts(b), (std::vector<std::string>{ArrowForecast::Caption(*forecast)}));
  b.Pointer(false, b.Screen(kNeutral));
  b.Step();
  EXPECT_TRUE(ShownForecasts(b).empty());
}
