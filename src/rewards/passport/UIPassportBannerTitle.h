#pragma once
// The banner heading a games row: the intelligence's icon in its colour and its world's name.
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vandoria {

class UIPassportBannerTitle : public engine::Behaviour {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> name;

    void SetIconIntelligence(const std::string& slug);
};

}  // namespace vandoria
