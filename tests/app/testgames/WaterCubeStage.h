#pragma once
// A test scene of the test-games executable, "WaterCubeStage": the find-by-criteria game's
// "Water_Cube" model, made water by WaterCubeModel as the game does, large in front of a
// camera, for a window test that touches it.
namespace testgames {

inline constexpr const char* WATER_CUBE_STAGE = "WaterCubeStage";
void RegisterWaterCubeStage();

}  // namespace testgames
