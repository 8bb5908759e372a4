#pragma once
// The notes runner's obstacles: the cone, the box and the frame, copied at random beside
// the notes; their colliders carry the tag "OBSTACLE".
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vandoria {

class RUN_Obstacles : public engine::Behaviour {
public:
    static constexpr const char* TAG = "OBSTACLE";
    static constexpr const char* CONE = "music_cone";
    static constexpr const char* BOX = "music_box";
    static constexpr const char* FRAME = "music_frame";

    std::vector<engine::ObjectTemplatePtr> obstacles;
    std::vector<std::string> obstacleNames;  // beside `obstacles`
    int obstaclePercent = 60;

    // The three templates from the runner's locator, in order.
    void Load();
    // A new obstacle named like its template, or none (61 times in 100 one, by default).
    engine::GameObject* GetObstacle();
};

}  // namespace vandoria
