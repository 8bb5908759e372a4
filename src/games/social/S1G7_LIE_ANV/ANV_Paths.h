#pragma once
// The ants' paths and the anthill: each path is a node whose children, in order, are its
// waypoints; the anthill shows a right or wrong look for a second after each arrival.
#include <vector>

#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class ANV_Paths : public engine::Behaviour {
public:
    static constexpr const char* GOAL_NAME = "Goal";

    std::vector<engine::Ref<engine::Transform>> paths;
    engine::Ref<engine::ParticleSystem> onPathDone;
    engine::Ref<engine::Renderer> goal;

    // The waypoints of a path drawn among the first min(paths, level) ones.
    std::vector<engine::Ref<engine::Transform>> GetPath() const;
    // The anthill's right (with its particles) or wrong look, back to normal a second later.
    void AntGoal(bool isCorrect);
    engine::Routine SetNormalGoal();

private:
    void Show(const engine::Texture2DPtr& texture);
    engine::Coroutine normalGoal_;
};

}  // namespace vandoria
