/*
 * Builds the round option buttons in code, and the row that hosts them. Register ties
 * BUTTON_BUILDER to BuildButton; BuildRow calls it, makes the row with its check mark and hands
 * the row the button template, from which CreateButtons later makes buttons. Both the button and
 * the row are assembled while inactive, so their components wake with their references in place.
 */
#include "activity/options/RoundOptionTemplates.h"

#include "engine/assets/ObjectTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "activity/options/NuvixUIButton.h"
#include "ui/effects/AnimateScaleUpDown.h"
#include "ui/effects/FadingUI.h"
#include "ui/effects/Shadow.h"
#include "util/assets/VFS.h"
#include "util/images/BuiltInSprite.h"
#include "util/json/JsonFields.h"

namespace vandoria {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

// Keeping the aspect leaves discs round in a rectangle that is not square, such as a row's
// buttons, which are a little taller than wide. Only the button's face is made to take taps, so
// the icon above it does not catch them.
engine::Image* Disc(RectTransform* rt, bool takesTaps) {
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->preserveAspect = true;
    image->raycastTarget = takesTaps;
    return image;
}

FadingUI* Fade(GameObject* go, float milliseconds, float initAlpha = 1.0f) {
    auto* fade = go->AddComponent<FadingUI>();
    fade->milliseconds = milliseconds;
    fade->initAlpha = initAlpha;
    return fade;
}

GameObject* BuildButton(const engine::ObjectTemplate& t) {
    const float shadowDrop = JsonFields::Number(t.data, "shadowDrop", 0.06f);    // of the button's height
    const float iconInset = JsonFields::Number(t.data, "iconInset", 0.22f);      // of each side
    const float growSeconds = JsonFields::Number(t.data, "growSeconds", 0.25f);  // from 0 to full size
    const float fadeMilliseconds = JsonFields::Number(t.data, "fadeMilliseconds", 250.0f);

    RectTransform* root = RectTransform::Create(t.name);
    GameObject* go = root->gameObject();
    go->SetActive(false);  // wakes with its parts set
    root->SetSizeDelta(Vector2(100, 100));
    root->localScale = engine::Vector3::zero();
    // With the default drop of 0.06 the anchors run from -0.06 to 0.94, so on a 100-unit button
    // the shadow sits 6 units lower. It is created before the face and the icon so that it lies
    // behind them.
    RectTransform* shadowRect =
        RectTransform::CreateFilling("Shadow", root, Vector2(0, -shadowDrop), Vector2(1, 1 - shadowDrop));
    Disc(shadowRect, false);
    auto* shadow = shadowRect->gameObject()->AddComponent<Shadow>();
    RectTransform* faceRect = RectTransform::CreateFilling("Face", root, Vector2(0, 0), Vector2(1, 1));
    engine::Image* face = Disc(faceRect, true);
    BuiltInSprite::Apply(face, "Images/circle");
    Fade(faceRect->gameObject(), fadeMilliseconds);
    // An inset of 0.22 gives anchors 0.22 to 0.78, so the icon spans 56% of the button each way.
    // The row finds the icon by the name "Image".
    RectTransform* iconRect = RectTransform::CreateFilling("Image", root, Vector2(iconInset, iconInset),
                                                           Vector2(1 - iconInset, 1 - iconInset));
    engine::Image* icon = Disc(iconRect, false);
    Fade(iconRect->gameObject(), fadeMilliseconds);

    auto* source = go->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    auto* button = go->AddComponent<engine::Button>();
    button->targetGraphic = face;
    auto* grow = go->AddComponent<AnimateScaleUpDown>();
    grow->fromZero = true;
    grow->scaleSizeTarget = 1.0f;
    grow->secondsToTarget = growSeconds;
    auto* round = go->AddComponent<NuvixUIButton>();
    round->audioSource = source;
    round->buttonImage = face;
    round->buttonIconImage = icon;
    round->shadow = shadow;
    return go;
}

}  // namespace

void RoundOptionTemplates::Register() {
    // BuildRow calls this for each row, so a builder already present is left alone.
    if (!engine::ObjectTemplates::Has(BUTTON_BUILDER)) engine::ObjectTemplates::Register(BUTTON_BUILDER, BuildButton);
}

NuvixMultipleCircleButtons* RoundOptionTemplates::BuildRow(engine::Transform* parent, Vector2 anchor, float height) {
    Register();
    RectTransform* row = RectTransform::Create("RoundOptions", parent);
    row->SetAnchors(anchor, anchor);
    row->SetPivot(Vector2(0.5f, 0.5f));
    // Starts as a square; CreateButtons reads this height and sets the width from the number of
    // buttons.
    row->SetSizeDelta(Vector2(height, height));
    row->SetAnchoredPosition(Vector2());
    GameObject* go = row->gameObject();
    go->SetActive(false);

    RectTransform* mark = RectTransform::CreateFilling("Checkmark", row, Vector2(0.2f, 0.2f), Vector2(0.8f, 0.8f));
    mark->gameObject()->SetActive(false);
    engine::Image* markImage = Disc(mark, false);
    BuiltInSprite::Apply(markImage, CHECKMARK_SPRITE);
    // Initial alpha 0 lets a copy of the mark fade in from nothing.
    Fade(mark->gameObject(), 250.0f, 0.0f);

    auto* buttons = go->AddComponent<NuvixMultipleCircleButtons>();
    buttons->checkmark = mark->gameObject();
    VFS templates("");
    buttons->buttonPrefab = templates.Get<engine::ObjectTemplate>(BUTTON_TEMPLATE);
    // Switched on last because the row's Awake reads checkmark to find its image.
    go->SetActive(true);
    return buttons;
}

}  // namespace vandoria
