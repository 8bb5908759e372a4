#pragma once
// Keeps the forms above the on-screen keyboard: while it shows, the view container moves up
// by its height and the large companion rises with it; both come back when it hides.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vandoria {

class LsuManager;

class LsuKeyboard : public engine::Behaviour {
public:
    engine::Rect areaKeyboard;
    bool statusMovedCanvas = false;
    engine::Vector3 lastPositionCompanion;
    bool doneLastPosition = false;

    // The area used on Android, whose keyboard reports none: the lower half of the screen
    // less a tenth, in whole pixels.
    static engine::Rect AndroidArea(int screenWidth, int screenHeight);

    void Update() override;
    // The keyboard shows over `areaKeyboard`.
    void MoveCanvasOpenedKeyboard();
    // The keyboard went away: container and companion back where they were.
    void MoveCanvasClosedKeyboard();

private:
    LsuManager* hub() const;
    float CanvasScale() const;
};

}  // namespace vandoria
