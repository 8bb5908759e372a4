/*
 * Builds a small pet-choice window in code on its own screen canvas and wires the parts together.
 * The canvas object carries the view that handles continue and exit, while each portrait carries a
 * selector. The links run both ways: a selector points to the view, and the view lists the
 * selectors, so that a touch on one portrait can reset the ring of the other. Presses arrive
 * through listeners that hold Refs and test them before calling.
 */
#include "pet/selector/PetSelectorBuilder.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "pet/selector/UIPetAvatarSelector.h"
#include "pet/selector/UIPetSelectorView.h"
#include "ui/helpers/ScreenCanvas.h"
#include "ui/helpers/UIButtonContinue.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria {

using namespace engine;

namespace {
// Over the top bar (6) and the houses menu (7), under the companion banner.
constexpr int SELECTOR_ORDER = 9;

// Both anchors are the same point, so the size is absolute and does not stretch with the parent.
// The offset runs from that point to the centre of the box, because the pivot is its middle.
RectTransform* Box(const std::string& name, Transform* parent, Vector2 anchor, Vector2 at, Vector2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(Vector2(0.5f, 0.5f));
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
}

// An empty sprite name leaves a plain coloured image. Pass false for raycast on decoration that
// lies over a button, so that it does not take the button's touches.
Image* ImageOn(RectTransform* rt, const std::string& sprite, bool raycast) {
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->raycastTarget = raycast;
    if (!sprite.empty()) BuiltInSprite::Apply(image, sprite);
    return image;
}
}  // namespace

GameObject* PetSelectorBuilder::Create() {
    RectTransform* root = CreateScreenCanvas(NAME, SELECTOR_ORDER);
    GameObject* canvasObject = root->gameObject();
    auto* view = canvasObject->AddComponent<UIPetSelectorView>();
    view->audio = canvasObject->AddComponent<AudioSource>();

    // A veil over the scene that takes the touches, and the white window.
    RectTransform* veil = Box("Veil", root, Vector2(0.5f, 0.5f), Vector2(), Vector2(4000, 4000));
    ImageOn(veil, "", true)->color = Color(0.0f, 0.0f, 0.0f, 0.45f);
    RectTransform* window = Box("Window", root, Vector2(0.5f, 0.45f), Vector2(), Vector2(420, 250));
    ImageOn(window, "UI/Panels/panel_white", true);

    const UIPetAvatarSelector::PET pets[] = {UIPetAvatarSelector::PET::pet_dog_1, UIPetAvatarSelector::PET::pet_cat_1};
    for (int i = 0; i < 2; ++i) {
        const std::string name = UIPetAvatarSelector::Name(pets[i]);
        // The centres at -95 and 95 with a width of 140 leave a gap of 50 between the portraits.
        // The two object names must differ, because UIPetAvatarSelector::Touch tells the portraits
        // apart by name.
        RectTransform* portrait = Box(i == 0 ? "PortraitDog" : "PortraitCat", window, Vector2(0.5f, 0.5f),
                                      Vector2(i == 0 ? -95.0f : 95.0f, 20.0f), Vector2(140, 140));
        Image* ring = ImageOn(portrait, "Pets/UI/ring", true);
        RectTransform* face = Box("Face", portrait, Vector2(0.5f, 0.5f), Vector2(), Vector2(116, 116));
        // The sprite path comes from the pet's name, as in Pets/UI/pet_dog_1_portrait, so a new
        // pet needs a picture named the same way. The face of 116 inside the ring of 140 leaves a
        // rim of 12 on each side.
        ImageOn(face, "Pets/UI/" + name + "_portrait", false);
        auto* selector = portrait->gameObject()->AddComponent<UIPetAvatarSelector>();
        selector->mainScript = view;
        selector->ringSelected = ring;
        selector->petToRepresent = pets[i];
        auto* button = portrait->gameObject()->AddComponent<Button>();
        button->targetGraphic = ring;
        Ref<UIPetAvatarSelector> ref(selector);
        button->onClick.AddListener([ref] {
            if (ref) ref->Touch();
        });
        view->selectors.emplace_back(selector);
    }

    RectTransform* go = Box("ButtonContinue", window, Vector2(0.5f, 0.0f), Vector2(0, 34), Vector2(150, 52));
    Image* goImage = ImageOn(go, "UI/Panels/button_green", true);
    auto* goButton = go->gameObject()->AddComponent<Button>();
    goButton->targetGraphic = goImage;
    auto* continueButton = go->gameObject()->AddComponent<UIButtonContinue>();
    continueButton->buttonContinue = goButton;
    continueButton->imgBanner = goImage;
    RectTransform* arrow = Box("Arrow", go, Vector2(0.5f, 0.5f), Vector2(), Vector2(30, 30));
    ImageOn(arrow, "UI/Houses/arrow_play", false);
    continueButton->arrow = arrow->gameObject();
    RectTransform* loader = Box("Loader", go, Vector2(0.5f, 0.5f), Vector2(), Vector2(30, 30));
    ImageOn(loader, "Pets/UI/loader", false);
    // The loader has the same place and size as the arrow, so it starts hidden.
    loader->gameObject()->SetActive(false);
    continueButton->loader = loader->gameObject();
    view->buttonContinue = continueButton;
    Ref<UIPetSelectorView> viewRef(view);
    goButton->onClick.AddListener([viewRef] {
        if (viewRef) viewRef->TouchButtonContinue();
    });

    // The centre lies 6 units inside the window's top right corner, so the 56-unit button reaches
    // 22 units past both edges.
    RectTransform* exit = Box("ButtonExit", window, Vector2(1.0f, 1.0f), Vector2(-6, -6), Vector2(56, 56));
    Image* exitImage = ImageOn(exit, "UI/Panels/button_close", true);
    auto* exitButton = exit->gameObject()->AddComponent<Button>();
    exitButton->targetGraphic = exitImage;
    exitButton->onClick.AddListener([viewRef] {
        if (viewRef) viewRef->TouchButtonExit();
    });

    canvasObject->SetActive(true);
    return canvasObject;
}

}  // namespace vandoria
