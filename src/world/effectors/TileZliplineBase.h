#pragma once
// The zip line's base, found by its tag "ZiplineBase"; it only detaches itself to the world
// root when it starts.
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vandoria {

class TileZliplineBase : public engine::Behaviour {
public:
    static constexpr const char* TAG = "ZiplineBase";
    // Called before the first frame.
    void Start() override { transform()->SetParent(nullptr, true); }
};

}  // namespace vandoria
