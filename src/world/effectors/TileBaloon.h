#pragma once
// The balloon cluster (tagged "WorldBaloons"): "Explosion" pushes each balloon away along a
// random horizontal direction; 10 s later they are back where they were.
#include <any>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class TileBaloon : public engine::Behaviour {
public:
    static constexpr const char* TAG = "WorldBaloons";
    static constexpr float PUSH = 0.5f;
    static constexpr float RESTORE_SECONDS = 10.0f;

    std::vector<engine::Ref<engine::Rigidbody>> baloons;
    std::vector<engine::Vector3> positions;
    int explosions = 0;

    // Called before the first frame: every balloon's place.
    void Start() override;
    void OnMessage(const std::string& name, const std::any& arg) override;
    void Explosion();
    engine::Routine Restore();
};

}  // namespace vandoria
