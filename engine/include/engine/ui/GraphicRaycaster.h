#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class Canvas;

// Lets the event system hit the graphics of the canvas on its object (graphics whose
// nearest canvas it is: a nested canvas needs its own raycaster). Without one, a canvas
// takes no pointer events.
class GraphicRaycaster : public Behaviour {
public:
    ~GraphicRaycaster() override;
    // Skip graphics that face away from the camera (camera and world canvases).
    bool ignoreReversedGraphics = true;

    void Awake() override;
    Canvas* canvas() const;
    Camera* eventCamera() const;
    // Appends the hits under the screen point, topmost first.
    void Raycast(const Vector2& screenPoint, std::vector<RaycastResult>& results) const;
};

}  // namespace engine
