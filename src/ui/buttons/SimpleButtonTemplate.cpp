/*
 * Turns JSON settings into an inactive-until-placed answer button, and lays out whole rows of
 * them. Register ties Build to the template system; Create loads the template at PATH,
 * instantiates it and parents the result. CreateRow makes every button first, then positions,
 * fills and wires each one, ending with EnableRaycast. Missing settings fall back to defaults,
 * many of them proportional to the button's shorter side.
 */
#include "ui/buttons/SimpleButtonTemplate.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/RatioFitter.h"

#include "ui/buttons/SimpleButton.h"
#include "ui/effects/AnimateScaleUpDown.h"
#include "ui/effects/Shadow.h"
#include "util/assets/VFS.h"
#include "util/images/BuiltInSprite.h"
#include "util/json/JsonFields.h"

namespace vandoria {

using namespace engine;
using nlohmann::json;

namespace {

// Anything but an array of two numbers gives 220 by 220. Otherwise each side is handled alone: [0,
// 10000] becomes 1 by 4096, and a side that is not finite becomes 220.
Vector2 Size(const json& d) {
    auto it = d.find("size");
    if (it == d.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
        return Vector2(220, 220);
    auto side = [](float f) { return std::isfinite(f) ? std::clamp(f, 1.0f, 4096.0f) : 220.0f; };
    return Vector2(side((*it)[0].get<float>()), side((*it)[1].get<float>()));
}

// A missing key and a value of another type both give an empty string, so get never meets a type
// it would throw on.
std::string Str(const json& d, const char* key) {
    auto it = d.find(key);
    return it != d.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

void SimpleButtonTemplate::Register() {
    // Create calls this every time, so an existing registration is left in place.
    if (!ObjectTemplates::Has(BUILDER))
        ObjectTemplates::Register(BUILDER, [](const ObjectTemplate& t) { return Build(t.data); });
}

GameObject* SimpleButtonTemplate::Build(const json& data) {
    // Data that is not an object is treated as an empty one, which builds a button entirely from
    // defaults.
    const json d = data.is_object() ? data : json::object();
    const Vector2 size = Size(d);
    const float shortest = std::min(size.x, size.y);
    RectTransform* root = RectTransform::Create("SimpleButton", nullptr);
    root->SetSizeDelta(size);
    GameObject* go = root->gameObject();

    auto* face = go->AddComponent<RoundedImage>();
    face->round = false;
    // The default follows the shorter side: 220 gives a radius of 27.5, with half the side, 110,
    // as the upper limit.
    face->radius = JsonFields::Number(d, "radius", shortest / 8, 0, shortest / 2);
    face->color = JsonFields::Colour(d, "color", Color::white());
    face->raycastTarget = false;  // EnableRaycast makes it touchable
    auto* shadow = go->AddComponent<Shadow>();
    shadow->effectColor = JsonFields::Colour(d, "shadowColor", Color(0.545f, 0.545f, 0.545f, 1));
    // Negated so that a positive setting drops the shadow downwards. SimpleButton::DisableShadow
    // halves this same y value to lower the top edge.
    shadow->effectDistance = Vector2(0, -JsonFields::Number(d, "shadowDistance", 8, 0, shortest / 4));
    go->AddComponent<CanvasGroup>();
    auto* scale = go->AddComponent<AnimateScaleUpDown>();
    scale->scaleSizeTarget = 1.1f;
    // The default of 0 adds no fitter. Adding one also changes SimpleButton's behaviour, as its
    // shadow switching then leaves the rectangle's offsets alone.
    if (const float aspect = JsonFields::Number(d, "aspect", 0, 0, 100); aspect > 0) {
        auto* fitter = go->AddComponent<AspectRatioFitter>();
        fitter->SetAspectMode(AspectRatioFitter::AspectMode::WidthControlsHeight);
        fitter->SetAspectRatio(aspect);
    }

    // The label takes this share of the height from the bottom, and the picture starts 0.05 above
    // it: 0.25 puts the picture between 0.3 and 0.95. At the limit of 0.9 the picture's lower
    // anchor meets its upper one at 0.95, so they never cross.
    const float textShare = JsonFields::Number(d, "textHeight", 0.25f, 0, 0.9f);
    RectTransform* pictureRect =
        RectTransform::CreateFilling("Image", root, Vector2(0.1f, textShare + 0.05f), Vector2(0.9f, 0.95f));
    auto* picture = pictureRect->gameObject()->AddComponent<Image>();
    picture->preserveAspect = true;
    picture->raycastTarget = false;

    Text* label = nullptr;
    // A share of 0 makes no label, and uiText stays null; SimpleButton checks for that before
    // using it.
    if (textShare > 0) {
        RectTransform* textRect = RectTransform::CreateFilling("Text", root, Vector2(0, 0), Vector2(1, textShare));
        label = textRect->gameObject()->AddComponent<Text>();
        label->fontSize = static_cast<int>(JsonFields::Number(d, "fontSize", 28, 8, 200));
        label->fontStyle = FontStyle::Bold;
        label->alignment = TextAnchor::MiddleCenter;
        label->color = JsonFields::Colour(d, "textColor", Color(0.23f, 0.23f, 0.29f, 1));
        label->raycastTarget = false;
    }

    Image* overlay = nullptr;
    // The overlay is made when the key is absent or true. False, or a value that is not a boolean,
    // leaves it out, and the button then shows no darkening when pressed.
    if (auto it = d.find("overlay"); it == d.end() || (it->is_boolean() && it->get<bool>())) {
        RectTransform* overlayRect = RectTransform::CreateFilling("ImageShadow", root, Vector2(0, 0), Vector2(1, 1));
        auto* rounded = overlayRect->gameObject()->AddComponent<RoundedImage>();
        rounded->round = false;
        // Matches the face, so the darkening does not spill past its rounded corners.
        rounded->radius = face->radius;
        rounded->color = Color(0, 0, 0, 0);
        rounded->raycastTarget = false;
        overlay = rounded;
    }

    const float checkSize = JsonFields::Number(d, "checkmarkSize", shortest * 0.36f, 1, 4096);
    RectTransform* checkRect = RectTransform::Create("Checkmark", root);
    checkRect->SetAnchors(Vector2(1, 1), Vector2(1, 1));
    checkRect->SetSizeDelta(Vector2(checkSize, checkSize));
    // Moves the mark in from the top right corner by a fifth of its size: a shorter side of 220
    // gives a mark of 79.2 and a shift of about 15.8 left and down.
    checkRect->SetAnchoredPosition(Vector2(-checkSize * 0.2f, -checkSize * 0.2f));
    auto* check = checkRect->gameObject()->AddComponent<Image>();
    check->raycastTarget = false;
    const std::string checkPicture = Str(d, "checkmark");
    if (!checkPicture.empty()) BuiltInSprite::Apply(check, checkPicture);
    // Stays hidden until SimpleButton::OnPointerClick activates it on a right answer.
    checkRect->gameObject()->SetActive(false);

    auto* button = go->AddComponent<SimpleButton>();
    // The canvas group and the scale animation are not wired here; SimpleButton::StartStep finds
    // them on the same object.
    button->roundedImage = face;
    button->shadow = shadow;
    button->image = picture;
    button->uiText = label;
    button->imageShadow = overlay;
    button->checkmark = checkRect->gameObject();
    return go;
}

SimpleButton* SimpleButtonTemplate::Create(Transform* parent) {
    // The builder has to be registered before Instantiate needs it.
    Register();
    VFS builtIn("");
    const ObjectTemplatePtr t = builtIn.Get<ObjectTemplate>(PATH);
    GameObject* made = t ? ObjectTemplates::Instantiate(*t) : nullptr;
    if (!made) {
        Debug::LogError(std::string("SimpleButton: no template at ") + PATH);
        return nullptr;
    }
    // Deactivated before it joins the parent, so it does not appear there until ActivateButton is
    // called.
    made->SetActive(false);
    made->transform()->SetParent(parent, false);
    return made->GetComponent<SimpleButton>();
}

std::vector<Ref<SimpleButton>> SimpleButtonTemplate::CreateRow(Transform* parent, const std::vector<Answer>& answers,
                                                               float bottom, float top) {
    // The row is completed before any set-up, because SetSiblings stores a copy of the list and
    // each button needs all of it. A failed Create gives an empty result.
    std::vector<Ref<SimpleButton>> row;
    for (size_t i = 0; i < answers.size(); ++i) {
        SimpleButton* b = Create(parent);
        if (!b) return {};
        row.emplace_back(b);
    }
    // Equal slots with a gap of a third of a slot between them and at both ends.
    const float n = static_cast<float>(answers.size());
    // n slots and n + 1 gaps fill the width. Three answers give a slot of 1 / (3 + 4/3), about
    // 0.231, and a gap of 0.077; the left edges are 0.077, 0.385 and 0.692, and the last slot ends
    // at 0.923, one gap from the edge.
    const float slot = 1.0f / (n + (n + 1) / 3.0f);
    const float gap = slot / 3.0f;
    for (size_t i = 0; i < answers.size(); ++i) {
        SimpleButton* b = row[i].get();
        const Answer& a = answers[i];
        const float left = gap + static_cast<float>(i) * (slot + gap);
        // The slot is expressed entirely in anchors. Zero offsets matter because
        // SimpleButton::EnableShadow resets the right and top offsets to 0.
        b->SetButtonRect(0, 0, 0, 0, left, bottom, left + slot, top);
        b->ActivateButton();
        b->SetAudioClip(a.clip);
        b->SetButtonImage(a.picture);
        if (a.right)
            b->onCorrectAnswer = a.action;
        else
            b->onWrongAnswer = a.action;
        b->SetButtonText(a.name);
        b->SetSiblings(row);
        // Comes last so that the callback and siblings are in place before this button takes
        // touches.
        b->EnableRaycast();
    }
    return row;
}

}  // namespace vandoria
