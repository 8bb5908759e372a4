#pragma once
// One road piece of the notes runner: once it has passed two piece lengths behind the
// companion it goes back to the front of the road (or is destroyed, when so made).
#include "engine/scene/Component.h"

namespace vandoria {

class RUN_Chunk : public engine::Behaviour {
public:
    bool destroy = false;

    // Physics step: a piece behind the road leaves it.
    void FixedUpdate() override;
};

}  // namespace vandoria
