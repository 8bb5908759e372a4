#pragma once
// The tile of a portal: where it leads ("stg" of the world file) and an optional floating
// label with that code.
#include <string>

#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"

#include "world/tiles/TileLand.h"

namespace vandoria {

class TilePortals : public TileLand {
public:
    std::string siteToGo;  // activity code, story id, "MYACTIVITYID", "MYGAMEID" or "MYSTORYID"
    bool showSlugDebug = false;
    engine::Ref<engine::TextMesh> tm;

    // With showSlugDebug: makes the label on the first step, then keeps it on the tile,
    // turned away from the camera.
    void FixedUpdate() override;
};

}  // namespace vandoria
