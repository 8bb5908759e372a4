#pragma once
// The town's builders: the "traffic_car" and "traffic_aircraft" templates (a car with its
// chassis, wheels and distance triggers; an airplane, zeppelin or balloon), and the "town"
// part of the "world_tile" builder: a closed route of four corners around a square, with
// speed marks, spawners, two pedestrian lights with crossings, stop and release lines, a
// mirrored lamp head, an aircraft in the sky and a football area in the middle. Members of
// the "town" object read here: "half" (the route's half side), "maxCars", "minTime",
// "maxTime", "cars" (template paths), "skyHeight", "reductorSpeed".
#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
}

namespace vandoria::TrafficTemplates {

inline constexpr const char* CAR_BUILDER = "traffic_car";
inline constexpr const char* AIRCRAFT_BUILDER = "traffic_aircraft";

// Registers the car and aircraft builders with the current player (once).
void Register();
// Adds the town to a tile being built when `d` lists the "town" part.
void AddParts(engine::GameObject* root, const nlohmann::json& d);

}  // namespace vandoria::TrafficTemplates
