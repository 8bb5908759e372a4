#pragma once
// Gives a group of rounded images one border width and one corner radius; the thin
// "Vertical" and "Horizontal" bars of the group are sized from the width.
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/RoundedImage.h"

namespace vandoria {

class RoundedImageGroup : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::RoundedImage>> images;

    void Set(float borderWidth, float radius);
};

}  // namespace vandoria
