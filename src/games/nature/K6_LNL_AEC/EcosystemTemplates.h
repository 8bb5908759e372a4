#pragma once
// The ecosystems game's object templates: "Parts" templates (util/scene/PartsTemplate.h)
// under the builder "EcosystemParts", with one member of its own:
//   "birdFly" {"maxAbsDistance": [x, y, z], "duration": seconds} (a BirdFly on the root).
// Numbers are bounded to +-1000.
namespace vandoria {

class EcosystemTemplates {
public:
    static constexpr const char* BUILDER = "EcosystemParts";
    // Registers "Parts" and "EcosystemParts" once per player.
    static void Register();
};

}  // namespace vandoria
