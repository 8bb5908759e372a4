/*
 * Builds the widget's objects, makes options from two replaceable templates and hands them to the
 * `ControlledLayout` for placing. A tapped option reports back through `OnOptionSelected`, which
 * picks the reaction by the option's `correct` flag and calls the activity's callbacks. The option
 * itself then plays its own clip, after `optionAudioDelay`.
 */
#include "widgets/selection/DynamicSelection.h"

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/RectTransform.h"

#include "util/images/BuiltInSprite.h"

namespace vandoria {

ENGINE_COPYABLE(DynamicSelection);

using engine::RectTransform;
using engine::Vector2;

DynamicSelection* DynamicSelection::Create(engine::Transform* parent, Vector2 size) {
    RectTransform* root = RectTransform::Create("DynamicSelection", parent);
    root->SetSizeDelta(size);
    auto* d = root->gameObject()->AddComponent<DynamicSelection>();
    // The layout sits on its own child filling the widget, so `ControlledLayout::Clear`, which
    // destroys all children of its transform, leaves the widget and its audio sources alone.
    RectTransform* area = RectTransform::CreateFilling("Layout", root, Vector2(0, 0), Vector2(1, 1));
    d->layout = area->gameObject()->AddComponent<ControlledLayout>();
    // An image option gets no text part and a text option no picture or clip; the code using these
    // parts tests each for null. Another template may leave out parts in the same way.
    d->imageOptionTemplate = [](engine::Transform* p) {
        RectTransform* rt = RectTransform::Create("ImageOption", p);
        rt->SetSizeDelta(Vector2(160, 160));
        auto* o = rt->gameObject()->AddComponent<DynamicSelectionOption>();
        o->image = rt->gameObject()->AddComponent<engine::Image>();
        o->audio = rt->gameObject()->AddComponent<engine::AudioSource>();
        // The clip is meant to sound only after a tap, through `PlayAudioAfter`.
        o->audio->playOnAwake = false;
        o->animator = rt->gameObject()->AddComponent<engine::Animator>();
        return o;
    };
    d->textOptionTemplate = [](engine::Transform* p) {
        RectTransform* rt = RectTransform::Create("TextOption", p);
        rt->SetSizeDelta(Vector2(200, 80));
        auto* o = rt->gameObject()->AddComponent<DynamicSelectionOption>();
        o->text = rt->gameObject()->AddComponent<engine::Text>();
        o->animator = rt->gameObject()->AddComponent<engine::Animator>();
        return o;
    };
    d->rightAudioSource = root->gameObject()->AddComponent<engine::AudioSource>();
    d->rightAudioSource->playOnAwake = false;
    d->rightAudioSource->clip = engine::LoadAudioClip("Sounds/Widgets/right");
    d->wrongAudioSource = root->gameObject()->AddComponent<engine::AudioSource>();
    d->wrongAudioSource->playOnAwake = false;
    d->wrongAudioSource->clip = engine::LoadAudioClip("Sounds/Widgets/wrong");
    return d;
}

void DynamicSelection::Start() {
    SetInfoDynamic(ContextEnvironments::D2, InputInteractions::Select, ValidationCriterias::RightChoice);
}

// The option comes back with `correct` false and an empty `optionId`; the caller sets both before
// it can be tapped meaningfully. Null means there is no template or it made nothing.
DynamicSelectionOption* DynamicSelection::AddOption(const std::string& code) {
    DynamicSelectionOption* o = imageOptionTemplate ? imageOptionTemplate(transform()) : nullptr;
    if (!o) return nullptr;
    const std::string picture = "Images/Test/Cards/Letters/fc_" + code + "_1";
    engine::Debug::Log(picture);
    if (o->image) o->image->sprite = BuiltInSprite::Load(picture);
    if (o->audio) o->audio->clip = engine::LoadAudioClip("Sounds/ES/Test/Teacher/Names/name_" + code);
    // The template made the option directly under the widget; `Add` moves it under the layout and
    // into the current row.
    if (layout) layout->Add(o->gameObject()->GetComponent<RectTransform>());
    return o;
}

// As `AddOption`, but the string is shown as it is and no resource is loaded, so the option has no
// sound of its own with the template from `Create`.
DynamicSelectionOption* DynamicSelection::AddTextOption(const std::string& text) {
    DynamicSelectionOption* o = textOptionTemplate ? textOptionTemplate(transform()) : nullptr;
    if (!o) return nullptr;
    if (o->text) o->text->text = text;
    if (layout) layout->Add(o->gameObject()->GetComponent<RectTransform>());
    return o;
}

// Options added before this call stay in their row; later ones go into the new one.
void DynamicSelection::AddRow() {
    if (layout) layout->Row();
}

// Pointers returned by the add methods must not be kept past this call, as their objects are
// destroyed. The next option added opens a first row again.
void DynamicSelection::ClearOptions() {
    if (layout) layout->Clear();
}

// The order is fixed: the callback for right or wrong, the option's animation, the sound, and last
// `onOptionSelected` for both outcomes. A listener of the last one therefore finds the reaction
// already started.
void DynamicSelection::OnOptionSelected(DynamicSelectionOption* option) {
    if (!option) return;
    engine::Debug::Log("option selected: " + option->optionId);
    if (option->correct) {
        engine::Debug::Log("right option selected");
        if (onRightOptionSelected) onRightOptionSelected();
        option->GoRight();
        if (rightAudioSource) rightAudioSource->Play();
    } else {
        engine::Debug::Log("wrong option selected");
        if (onWrongOptionSelected) onWrongOptionSelected();
        option->GoWrong();
        if (wrongAudioSource) wrongAudioSource->Play();
    }
    if (onOptionSelected) onOptionSelected(option);
}

}  // namespace vandoria
