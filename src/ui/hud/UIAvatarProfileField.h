#pragma once
// A coloured field that shows an avatar palette colour by its name.
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include "core/view/NuvixColor.h"

namespace vandoria {

class UIAvatarProfileField : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> backgroundColor;  // carries the image
    std::shared_ptr<NuvixColor> color;                // the entry last applied

    // Tints the field with the palette colour of that name; an unknown name applies nothing.
    void SetAvatarColorBackground(const std::string& name);
};

}  // namespace vandoria
