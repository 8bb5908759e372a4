#pragma once
// The plant life-cycle game's template builders:
//  - "K5_LNL_CVP/Stem": {"color": [r, g, b]}: a stem (Tall) with its mesh holder and a
//    renderer with the stem material "Plant/Stem";
//  - "K5_LNL_CVP/Parts": a "Parts" template (util/scene/PartsTemplate.h) whose parts may also
//    carry "soil": {"radius", "mound"} (the skinned soil with its blend shapes "empty" and
//    "mound", empty at first), "body": true (a body held still until released) and
//    "particles": {"color", "size", "rate", "speed", "lifetime"}; the root may carry
//    "animator" (the name of a controller under Animators/ of the game's built-in folder)
//    and "release": true (a ToolRelease).
namespace vandoria {

class K5_LNL_CVPTemplates {
public:
    static constexpr const char* STEM = "K5_LNL_CVP/Stem";
    static constexpr const char* PARTS = "K5_LNL_CVP/Parts";
    static constexpr const char* ANIMATORS = "AssetBundle/K5_LNL_CVP/Plant Cycle/Animators/";
    // The soil's full height in its own space (the surface "plane" runs from 0 to it).
    static constexpr float SOIL_HEIGHT = 0.83f;

    // Registers both builders once per player.
    static void Register();
};

}  // namespace vandoria
