/*
 * Loads an option's picture and, on a tap, moves the game on to a folder's selector or to
 * painting. The texture kept by Show is what Touch later hands to the game as the template. Touch
 * and BeginPaint share the game's indexCanvas, which decides the selector to hide, so the order in
 * which it changes matters.
 */
#include "games/visual/K5_GME_PMC/UITemplateDrawOption.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/RectTransform.h"

#include "activity/host/GameShortcuts.h"
#include "games/visual/K5_GME_PMC/K5_GME_PMC.h"
#include "games/visual/K5_GME_PMC/UITemplateDrawOptionFolder.h"
#include "ui/banner/UICompanionMessage.h"

namespace vandoria::K5_GME_PMC_Scripts {

ENGINE_COPYABLE(UITemplateDrawOption);

void UITemplateDrawOption::Show(const engine::Texture2DPtr& t) {
    texture = t;
    if (!image) return;
    image->texture = t;
    // Without a texture the image turns transparent, so no blank white rectangle is drawn.
    image->color = t ? engine::Color(1, 1, 1, 1) : engine::Color(1, 1, 1, 0);
    FitPicture(image.get());
}

void FitPicture(engine::RawImage* image) {
    auto* rt = image ? image->GetComponent<engine::RectTransform>() : nullptr;
    auto* area = rt ? dynamic_cast<engine::RectTransform*>(rt->parent()) : nullptr;
    if (!area) return;
    const engine::Rect r = area->rect();
    const float tw = image->texture ? static_cast<float>(image->texture->width()) : 1.0f;
    const float th = image->texture ? static_cast<float>(image->texture->height()) : 1.0f;
    // An empty area or texture keeps the present size and avoids a division by zero.
    if (!(tw > 0 && th > 0 && r.width > 0 && r.height > 0)) return;
    // The smaller ratio fits both sides: a 400 x 200 picture in a 300 x 300 area takes 0.75 and
    // becomes 300 x 150.
    const float s = std::min(r.width / tw, r.height / th);
    rt->SetSizeDelta(engine::Vector2(tw * s, th * s));
}

void UITemplateDrawOption::SetTemplateSingle() {
    if (mainScript) Show(mainScript->Picture("Images/" + idImage));
}

void UITemplateDrawOption::SetTemplateSingleFromFolder(FolderDrawOption f) {
    if (f == FolderDrawOption::NA || !mainScript) return;
    Show(mainScript->Picture("Images/" + FolderName(f) + "/" + idImage));
}

void UITemplateDrawOption::Touch() {
    K5_GME_PMC* game = mainScript.get();
    if (!game) return;
    switch (type) {
        case TypeTemplateOption::FOLDER_DRAW:
            if (UICompanionMessage* banner = TheBanner()) banner->HideMessageNow();
            // Stored before the selector is built, as that call is not told which folder was
            // tapped.
            game->folderSelected = GetComponent<UITemplateDrawOptionFolder>();
            game->CreateFolderOptionSelector();
            game->ShowTemplateSelector(game->canvasGroupSelector.get(), false);
            game->ShowTemplateSelector(game->canvasGroupFolder.get(), true);
            game->indexCanvas += 1;
            engine::Debug::Log(" = mainScript.indexCanvas " + std::to_string(game->indexCanvas));
            if (game->buttonBack) game->buttonBack->gameObject()->SetActive(true);
            break;
        case TypeTemplateOption::SINGLE_DRAW:
            // A picture inside a folder moves the index from 1 to 2; one on the first selector
            // leaves it at 0, which makes BeginPaint hide that first selector.
            if (game->indexCanvas == 1) game->indexCanvas = 2;
            game->SetCurrentTemplate(texture);
            BeginPaint();
            break;
        case TypeTemplateOption::NEW: {
            // The blank page is a single transparent pixel, so painting always starts from a
            // texture.
            auto blank = std::make_shared<engine::Texture2D>(1, 1);
            blank->SetPixel(0, 0, engine::Color(1, 1, 1, 0));
            blank->Apply();
            game->SetCurrentTemplate(blank);
            BeginPaint();
            // Raised after BeginPaint, which must still see 0 to hide the first selector rather
            // than the folder's.
            game->indexCanvas += 1;
            break;
        }
    }
}

void UITemplateDrawOption::BeginPaint() {
    K5_GME_PMC* game = mainScript.get();
    if (!game) return;
    engine::Debug::Log(" = BeginPaint() " + std::to_string(game->indexCanvas));
    if (game->buttonBack) game->buttonBack->gameObject()->SetActive(true);
    game->ShowTemplateSelector(game->indexCanvas == 0 ? game->canvasGroupSelector.get() : game->canvasGroupFolder.get(),
                               false);
    game->StartCoroutine(game->PlayLetsPaint());
}

}  // namespace vandoria::K5_GME_PMC_Scripts
