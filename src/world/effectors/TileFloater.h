#pragma once
// The floating spot: walks the companion on, lifts it 2 units and keeps it hovering until
// the child taps the world; then an arc to the tapped point.
#include <any>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class TileFloater : public engine::Behaviour {
public:
    static constexpr float ZONE_RADIUS = 0.4f;
    static constexpr float HOVER_HEIGHT = 2.0f;

    bool isEntering = false;
    bool isFloating = false;

    void FixedUpdate() override;
    void OnMessage(const std::string& name, const std::any& arg) override;

    void Interaction();
    void Done();
    engine::Routine EnableAgain();
};

}  // namespace vandoria
