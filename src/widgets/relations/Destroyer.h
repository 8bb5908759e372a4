#pragma once
#include <any>
#include <string>

#include "engine/scene/Component.h"

namespace vandoria::DynamicRelations {

// Destroys the object it is on: when DestroyObject is called, or when an animation event
// of that name reaches the object (a line's "Wrong" and "Destroy" end so).
class Destroyer : public engine::Behaviour {
public:
    void DestroyObject();
    void OnMessage(const std::string& name, const std::any& arg) override;
};

}  // namespace vandoria::DynamicRelations
