#pragma once
// The citizens as data. The builder "citizen" makes one citizen from a template entry:
//   {"name", "prefab": "citizen", "height", "color": [r, g, b, a], "random": bool,
//    "start": [x, y, z], "rotation": degrees, "fixedAnimation", "phrases": [{"phrase",
//    "from": 0..2, "time": 0..5}], "voice": {"pitch", "formantShift", "roughness",
//    "roughnessOctave"}}
// (a capsule body with head, eyes and brows, a capsule collider, a navigation agent, an
// audio source, the tag "Citizen", the animator "World/Citizens/CitizenController" and the
// citizen's components). The list file "World/Citizens/Citizens" holds the two layer lists
// ("generationLayers", "avoidGenerationLayers"), the random templates ("random") and the
// placed ones by world id ("placed").
#include <string>

namespace vandoria {

class AIWorldManager;

namespace CitizenTemplates {

inline constexpr const char* BUILDER = "citizen";
inline constexpr const char* PATH_CITIZENS = "World/Citizens/Citizens";
inline constexpr const char* PATH_CONTROLLER = "World/Citizens/CitizenController";
inline constexpr const char* TAG = "Citizen";
// Citizens stand on a layer of their own, out of the ground and roof masks.
inline constexpr int LAYER = 13;

// Registers the builder with the current player (once).
void Register();
// Fills the manager's templates and masks from the list file; false, with an error line,
// when it is missing or unreadable (the manager then spawns nobody).
bool Load(AIWorldManager& manager, const std::string& path = PATH_CITIZENS);

}  // namespace CitizenTemplates
}  // namespace vandoria
