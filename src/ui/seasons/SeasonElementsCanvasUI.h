#pragma once
// A set of season pictures: at Easter or Christmas each image takes a picture drawn at random
// from `spritesEaster`; outside both seasons it removes itself when it starts.
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace vandoria {

class SeasonElementsCanvasUI : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Image>> imagesElements;
    std::vector<engine::SpritePtr> spritesEaster;  // for Easter and for Christmas
    int nr = 0;                                    // the last drawn index

    // Called before the first update: out of season the object goes, else the pictures.
    void Start() override;
    void SetImagesElements();
};

}  // namespace vandoria
