#pragma once
// The round face of a child or student, painted in the child's avatar colour.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

#include "core/view/NuvixColor.h"

namespace vandoria {

class UIChildAvatarFace : public engine::Behaviour {
public:
    engine::Ref<engine::Image> backgroundColor;
    std::shared_ptr<NuvixColor> color;  // the palette entry last applied by name

    // `code` is "RRGGBB" (unparsable: transparent black); with the back end switched off
    // (API::disconnect) a colour name of the avatar palette.
    void SetAvatarColorBackground(const std::string& code);
};

}  // namespace vandoria
