#pragma once
// The object templates of the small widgets, made from JSON resources:
//   {"prefab": "widgets/ring", "size": units across, "borderWidth": units (0: a disc),
//    "color": [r, g, b, a], "lifeTime": seconds, "sizeInc": scale a second}
//     a UI ring on the rounded image that grows and fades (`RingDestroyer`);
//   {"prefab": "widgets/music_notes", "rate": per second, "lifetime": seconds, "speed",
//    "size", "angle": degrees, "radius", "gravity", "color": [r, g, b, a], "maxParticles"}
//     the music-notes effect: a particle system that waits to be played.
// Numbers are bounded; a missing one keeps its default.
#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
}

namespace vandoria {

class SmallTemplates {
public:
    static constexpr const char* RING_BUILDER = "widgets/ring";
    static constexpr const char* MUSIC_NOTES_BUILDER = "widgets/music_notes";
    // The ring templates of the sound counters.
    static constexpr const char* RING_PATH = "Prefabs/Elements/Ring";
    static constexpr const char* RED_RING_PATH = "Prefabs/Elements/RedRing";

    // Registers both builders once per player.
    static void Register();
    static engine::GameObject* BuildRing(const nlohmann::json& data);
    static engine::GameObject* BuildMusicNotes(const nlohmann::json& data);
};

}  // namespace vandoria
