#pragma once
// The fort information panel over the board, registered as SpData.citysp.
namespace engine {
class Scene;
}

void BuildCityPanel(engine::Scene& scene);
