#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace vandoria {

class MFG_NumberSphere;

// One figure of the dot-to-dot: its child objects are its dots, in order. Put up, it gets a
// sphere per dot and its fixed segments in a container of its own, which the joystick turns.
class MFG_Shape : public engine::Behaviour {
public:
    enum class DIF { EASY = 0, NORMAL = 1, HARD = 2 };
    struct AutoDot {
        engine::Ref<engine::Transform> from, to;
        AutoDot(engine::Transform* _from, engine::Transform* _to) : from(_from), to(_to) {}
    };

    DIF difficulty = DIF::EASY;
    std::string shapename;  // name text key
    std::string acCard;
    std::string idShape;  // concept slug and name clip
    int goal = 0;         // 0: dots - 1
    std::vector<engine::Ref<engine::Transform>> drawDots;
    std::vector<AutoDot> autoDots;
    std::vector<int> dotBreakPoints;
    std::vector<engine::Ref<engine::GameObject>> cachedGameObjects;
    engine::Ref<engine::GameObject> parentShapeContainer;
    float x = 0.0f, y = 0.0f;  // joystick turn, degrees

    // Called when created: no dots yet, scaled to 0.1, its container made beside it.
    void Awake() override;
    void OnDestroy() override;
    // Each frame on the shown figure: a pushed joystick turns the container.
    void Update() override;

    // Puts the figure up before the main camera with its spheres and fixed segments.
    void Init();
    // Destroys what was made for it and hides it.
    void Clean();
    // A segment from a to b; a break point at b counts the skipped link and ends the stroke.
    void Join(MFG_NumberSphere* a, MFG_NumberSphere* b);
    void AutoConnect();
    void CreateSpheres();
    // The dots the figure has (its children).
    int dotCount() const { return static_cast<int>(transform()->childCount()); }

private:
    engine::GameObject* Line(const engine::Vector3& a, const engine::Vector3& b);
};

}  // namespace vandoria
