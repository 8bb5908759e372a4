#pragma once
// A tool's "release": when its animator's flag "release" turns on, the soil bits it carries
// (bodies held still under it) fall free and its particle systems play.
#include "engine/scene/Component.h"

namespace vandoria {

class ToolRelease : public engine::Behaviour {
public:
    bool released = false;

    // Called each frame: watches the flag.
    void Update() override;
    // Lets the bits fall and the particles play; once.
    void Release();
};

}  // namespace vandoria
