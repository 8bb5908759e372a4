#pragma once
// The day-and-night pieces of a world scene: the sun light handed to the climate controller,
// the controller's sky as the scene's sky, the stars ("StarsOnSky") and the fireflies
// ("Fireflies"), which the controller shows at night.
namespace vandoria {

// Called while the scene is built, after the world services exist.
void BuildDayAndNight();

}  // namespace vandoria
