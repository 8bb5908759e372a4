#pragma once
// A box of the object grid: it grows in once its object is in, and a touch counts it aloud
// (the first touch gives it the next number and a check mark, every touch says its number
// and pulses it).
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace vandoria {

class PK3_MLN_SN10;

class MatrixObjectCount : public engine::Behaviour {
public:
    static constexpr float nlifetime = 1.0f;

    float oScale = 1.0f;
    bool boxFilled = false;
    bool showed = false;
    bool clicked = false;
    bool inTop = false;
    float lifetime = nlifetime;
    bool checkAdded = false;
    int numberSaid = 0;  // the number this box says, 0 before its first touch
    engine::Ref<PK3_MLN_SN10> mainScript;

    // Called before the first update: its own scale kept, shown at zero.
    void Start() override;
    // Each frame: grow-in once filled, then the pulse of a touch.
    void Update() override;
    // The box is touched.
    void OnMouseDown() override;
};

}  // namespace vandoria
