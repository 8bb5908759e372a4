/*
 * Assembles the audio button's objects in code and returns the AudioButton component. The holder
 * has two children that fill it, the rings first and the button after them, and border widths are
 * derived from the requested size. The pieces AudioButton looks up itself sit on its own object,
 * while the rings, being elsewhere, are handed over by reference.
 */
#include "ui/buttons/AudioButtonBuilder.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RoundedImage.h"

#include "ui/buttons/AudioButton.h"
#include "ui/effects/FadingUI.h"
#include "ui/effects/RadianceCircles.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria {

using namespace engine;

namespace {
const Color GREY(0.545f, 0.545f, 0.545f, 1.0f);
}

AudioButton* AudioButtonBuilder::Build(Transform* parent, float size) {
    RectTransform* holder = RectTransform::Create("AudioButtonHolder", parent);
    holder->SetSizeDelta(Vector2(size, size));

    RectTransform* circlesRect = RectTransform::CreateFilling("Circles", holder, Vector2(0, 0), Vector2(1, 1));
    auto* circles = circlesRect->gameObject()->AddComponent<RadianceCircles>();
    // Borders scale with the button: a size of 200 gives 10 for the phone and iPhone X widths and
    // 12.5 for the tablet width.
    circles->phoneBorderWidth = size / 20;
    circles->tabletBorderWidth = size / 16;
    circles->iphoneXBorderWidth = size / 20;
    for (int i = 0; i < 3; ++i) {
        // Both anchors are at the centre, so a ring starts with no extent of its own, and its
        // colour below starts fully transparent.
        RectTransform* ring = RectTransform::CreateFilling("Circle_" + std::to_string(i), circlesRect,
                                                           Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
        auto* image = ring->gameObject()->AddComponent<RoundedImage>();
        image->round = true;
        image->borderWidth = size / 20;
        image->color = Color(1, 1, 1, 0);
        image->raycastTarget = false;
        circles->circles.emplace_back(ring);
    }

    RectTransform* rect = RectTransform::CreateFilling("AudioButton", holder, Vector2(0, 0), Vector2(1, 1));
    GameObject* go = rect->gameObject();
    // AudioButton::Initialize fetches the RoundedImage of this object, so this disc is the one
    // EnableClick makes touchable; the outline has its own RoundedImage on a child.
    auto* face = go->AddComponent<RoundedImage>();
    face->round = true;
    face->color = Color::white();
    face->raycastTarget = false;
    RectTransform* ring = RectTransform::CreateFilling("Outline", rect, Vector2(0, 0), Vector2(1, 1));
    auto* outline = ring->gameObject()->AddComponent<RoundedImage>();
    outline->round = true;
    outline->color = GREY;
    outline->borderWidth = size / 24;
    outline->raycastTarget = false;
    RectTransform* icon = RectTransform::CreateFilling("Speaker", rect, Vector2(0.18f, 0.18f), Vector2(0.82f, 0.82f));
    auto* speaker = icon->gameObject()->AddComponent<Image>();
    speaker->raycastTarget = false;
    speaker->preserveAspect = true;
    BuiltInSprite::Apply(speaker, "UI/Buttons/audio_speaker");
    auto* group = go->AddComponent<CanvasGroup>();
    group->alpha = 0.0f;
    // This flag is separate from the face's raycastTarget, and EnableClick changes only the
    // latter.
    group->blocksRaycasts = false;
    auto* fading = go->AddComponent<FadingUI>();
    fading->canvasGroup = group;
    fading->initAlpha = 0.0f;
    fading->milliseconds = 250.0f;
    fading->interpolatorTimming = 4.0f;
    // The source must be on the same object as AudioButton, whose Initialize finds it with
    // GetComponent and takes its volume as the playing level.
    go->AddComponent<AudioSource>()->playOnAwake = false;
    auto* button = go->AddComponent<AudioButton>();
    button->radianceCircles = circles;
    // The result is the inner button, not the holder, so placing or resizing the whole assembly is
    // done on its parent.
    return button;
}

}  // namespace vandoria
