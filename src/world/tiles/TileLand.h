#pragma once
// The base of every tile the land builder makes: its recorded pose and id, the coin and egg
// flags, and the tint by height.
#include <string>

#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace vandoria {

class TileLand : public engine::Behaviour {
public:
    std::string id;
    float scale = 0.0f;  // local x scale when it woke
    std::string type;    // catalogue id, set on the template
    engine::Vector3 position;
    engine::Vector3 rotation;  // local angles in degrees
    bool notCoinInThisTile = false;
    bool withCoin = false;
    bool canDisplayCoin = false;
    bool canRowCoinVertical = false;
    bool canRowCoinHorizontal = false;
    bool withEgg = false;
    engine::MaterialPtr materialTile;

    // Records the local pose.
    void Awake() override;
    // The base step: id = the object's name.
    void Start() override { id = name(); }

    // Lightens `materialTile` by the tile's world height (not on houses, flags, "LTHL1", "LTFI").
    void SetChangeColorByYPosition();
    // The amount added to red, green and blue at world height y.
    static float LiftForHeight(float y);

protected:
    // materialTile = the own material copy of `renderer` (or of the object's renderer), tinted.
    void TakeMaterialAndTint(engine::Renderer* renderer);
};

}  // namespace vandoria
