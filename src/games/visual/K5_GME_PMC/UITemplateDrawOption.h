#pragma once
// One option of the painting game's selectors: a blank page, a picture or a folder; a tap
// on it (its button) runs Touch.
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

#include "games/visual/K5_GME_PMC/TemplateTypes.h"

namespace vandoria {
class K5_GME_PMC;
}

namespace vandoria::K5_GME_PMC_Scripts {

// Sizes a picture to fit its parent's rectangle at the texture's aspect.
void FitPicture(engine::RawImage* image);

class UITemplateDrawOption : public engine::Behaviour {
public:
    TypeTemplateOption type = TypeTemplateOption::NEW;
    engine::Ref<engine::RawImage> image;
    std::string idImage;
    engine::Ref<K5_GME_PMC> mainScript;
    engine::Texture2DPtr texture;

    // By type: a folder opens its selector; a picture, or a blank page, begins painting.
    void Touch();
    void BeginPaint();
    // Picture and texture: "Images/" + id.
    void SetTemplateSingle();
    // Picture and texture: "Images/" + folder name + "/" + id; nothing for NA.
    void SetTemplateSingleFromFolder(FolderDrawOption folder);

private:
    void Show(const engine::Texture2DPtr& t);
};

}  // namespace vandoria::K5_GME_PMC_Scripts
