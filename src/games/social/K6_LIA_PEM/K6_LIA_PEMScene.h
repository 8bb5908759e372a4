#pragma once
#include "engine/math/Math.h"
#include "engine/scene/Scene.h"

namespace vandoria {

// The party scene: the standard activity parts; the companion (tap-to-walk, turning, the
// hint arrow, hand anchors); its mother, the old man, the children at the pinata, the one
// left without candies, the football players and the dancers; the areas and stop points;
// the walking mesh the children take to the cake (baked by the game once the place is made);
// the camera with its presets, finger look-around and follow circle; the look-around hints;
// the speech bubble and the answer buttons' templates; the photo camera (drawing into a
// texture) and its print; and the game with its scene references. The place itself
// ("Prefabs/TheParty") is made by the game from its locator.
struct K6_LIA_PEMScene {
    static void Build(engine::Scene scene);
    static inline const engine::Vector3 COMPANION_START{2.6f, 0.0f, -0.6f};
    static inline const engine::Vector3 MOTHER_AT{0.75f, 0.0f, 2.35f};
    // The group photo's camera, in front of the cake, and its picture's size.
    static inline const engine::Vector3 PHOTO_AT{0.2f, 1.4f, 4.7f};
    static inline const engine::Vector3 PHOTO_LOOK_AT{-0.1f, 0.8f, 8.8f};
    static constexpr int PHOTO_WIDTH = 512, PHOTO_HEIGHT = 384;
};

}  // namespace vandoria
