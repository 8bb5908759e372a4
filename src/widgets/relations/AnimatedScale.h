#pragma once
#include <any>
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vandoria::DynamicRelations {

// Grows or shrinks its object when an animation event "ScaleTo" reaches it: to the event's
// float (a uniform local scale) over its int in milliseconds. The controllers' appear and
// "ScaleDown" states move the object holders this way.
class AnimatedScale : public engine::Behaviour {
public:
    void OnMessage(const std::string& name, const std::any& arg) override;
    // Called each frame: the scale's step toward its target.
    void Update() override;

private:
    engine::Vector3 from_, to_;
    float duration_ = 0, elapsed_ = 0;
    bool moving_ = false;
};

}  // namespace vandoria::DynamicRelations
