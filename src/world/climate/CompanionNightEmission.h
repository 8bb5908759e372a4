#pragma once
// The companion's night glow, in the child's avatar colour.
#include "world/climate/NightEmission.h"

namespace vandoria {

class CompanionNightEmission : public NightEmission {
public:
    // Waits for a child with an avatar colour, takes its glow, then the base routine.
    engine::Routine StartRoutine() override;
    // The glow of "#" + colour + "ff" read as an HTML colour (of transparent black when it
    // does not read).
    static engine::Color AvatarGlow(const std::string& colorAvatar);
};

}  // namespace vandoria
