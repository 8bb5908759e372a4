#pragma once
// A banner dressed for the season: the Easter picture at Easter, else the Christmas one at
// Christmas; outside both it removes itself when it starts.
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace vandoria {

class SeasonElementBannerUI : public engine::Behaviour {
public:
    engine::Ref<engine::Image> banner;
    engine::SpritePtr spriteEaster, spriteXmas;

    // Called before the first update: out of season the object goes, else it takes its picture.
    void Start() override;
    void SetImagesElements();
};

}  // namespace vandoria
