/*
 * Dresses one round option button from its catalogue entry and manages its scale, voice and
 * shadow. PrepareButton copies the entry's values, wakes the object, lets SetButton load the
 * pictures and the clip, and leaves it switched off; switching it on later starts the grow
 * animation through OnEnable. The same class serves as a plain record in the catalogue, built by
 * the constructor that takes strings.
 */
#include "activity/options/NuvixUIButton.h"

#include <algorithm>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "activity/host/AudioManager.h"
#include "activity/options/NuvixButtonOptions.h"
#include "core/bundles/ABManager.h"
#include "core/data/DataManager.h"
#include "core/text/LanguageCode.h"
#include "ui/effects/AnimateScaleUpDown.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria {

ENGINE_COPYABLE(NuvixUIButton);

using engine::Color;

NuvixUIButton::NuvixUIButton(std::string card, std::string color_, std::string shapePath_, std::string iconPath_,
                             std::string clipName_, std::string bundleName_)
    : cardOwner(std::move(card)),
      color(std::move(color_)),
      shapePath(std::move(shapePath_)),
      iconPath(std::move(iconPath_)),
      clipName(std::move(clipName_)),
      bundleName(std::move(bundleName_)) {
    // Reads the member, since the parameter clipName_ has already been moved from.
    id = clipName;
}

void NuvixUIButton::Awake() {
    buttonUI = GetComponent<engine::Button>();
    if (!shadow) shadow = gameObject()->GetComponentInChildren<Shadow>(true);
    _transform = transform();
    ScaleZero();
}

void NuvixUIButton::OnEnable() {
    // Awake and OnDisable leave the scale at zero and nothing else in this class raises it, so the
    // button relies on this animation to become visible.
    if (auto* grow = GetComponent<AnimateScaleUpDown>()) grow->SetAnimToTarget();
}

void NuvixUIButton::OnDisable() { ScaleZero(); }

void NuvixUIButton::ScaleZero() { transform()->localScale = engine::Vector3::zero(); }

void NuvixUIButton::PrepareButton(ButtonOptions option) {
    buttonOption = option;
    const auto& catalogue = NuvixButtonOptions::buttonOptions();
    auto it = catalogue.find(option);
    // An unknown option is logged and the button keeps its previous look, though buttonOption
    // already holds the new value.
    if (it == catalogue.end()) {
        engine::Debug::LogError("NuvixUIButton: no catalogue entry for option " +
                                std::to_string(static_cast<int>(option)));
        return;
    }
    const NuvixUIButton& entry = *it->second;
    cardOwner = entry.cardOwner;
    bundleName = entry.bundleName;
    id = entry.id;
    // Switched on so that the components wake before SetButton uses them, then off again, which
    // returns the scale to zero until the row shows the button.
    gameObject()->SetActive(true);
    SetButton(entry.color, entry.shapePath, entry.iconPath, entry.clipName, entry.bundleName);
    gameObject()->SetActive(false);
}

void NuvixUIButton::SetButton(const std::string& color_, const std::string& shapePath_, const std::string& iconName,
                              const std::string& clipName_, const std::string& bundleName_) {
    color = color_;
    shapePath = shapePath_;
    iconPath = iconName;
    clipName = clipName_;
    if (!bundleName_.empty()) bundleName = bundleName_;
    const std::string lang(LanguageName(DataManager::lang));
    // Starts afresh so that locations from an earlier call do not pile up. For a language named
    // "en" the bundle branch adds "/en/" and "/"; the other adds the icon folder, and the clip
    // folder followed by "en/".
    vfs = VFS();
    if (ABManager::instance) {
        vfs.useAB = true;
        vfs.AddLocation("/" + lang + "/");
        vfs.AddLocation("/");
    } else {
        vfs.AddLocation(ICONS_FOLDER);
        vfs.AddLocation(std::string(CLIPS_FOLDER) + lang + "/");
    }
    buttonColor = Color(0, 0, 0, 0);
    if (!Color::TryParseHtmlString(color, buttonColor))
        engine::Debug::LogError("NuvixUIButton: not a colour: \"" + color + "\"");
    if (buttonImage) {
        // A shape picture that does not load leaves the previous sprite, while the icon and clip
        // below take whatever the locator returns.
        if (engine::SpritePtr face = BuiltInSprite::Load(shapePath)) buttonImage->sprite = face;
        buttonImage->color = buttonColor;
    }
    if (shadow) {
        shadow->effectColor = ShadowColor(buttonColor);
        if (auto* disc = shadow->GetComponent<engine::Image>()) {
            if (buttonImage) disc->sprite = buttonImage->sprite;
            disc->color = shadow->effectColor;
        }
    }
    if (buttonIconImage) buttonIconImage->sprite = vfs.Get<engine::Sprite>(iconName);
    buttonNameClip = vfs.Get<engine::AudioClip>(clipName);
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    if (audioSource) audioSource->clip = buttonNameClip;
}

engine::Button* NuvixUIButton::GetButton() {
    if (!buttonUI) buttonUI = GetComponent<engine::Button>();
    return buttonUI.get();
}

void NuvixUIButton::PlayButtonName() {
    if (AudioManager::instance) AudioManager::instance->PlayClipOnCompanion(buttonNameClip);
}

// Pure red has value 1, so its shadow is (0.8, 0, 0); a face with value 0.1 is held at 0 instead
// of going negative.
Color NuvixUIButton::ShadowColor(const Color& face) {
    float h = 0, s = 0, v = 0;
    Color::RGBToHSV(face, h, s, v);
    Color c = Color::HSVToRGB(h, s, std::max(0.0f, v - SHADOW_DARKEN));
    c.a = 1.0f;
    return c;
}

void NuvixUIButton::SetShadowShown(bool shown) {
    if (!shadow) return;
    shadow->SetEnabled(shown);
    // When the shadow sits on the button's own object only the effect is switched, since switching
    // the object would hide the whole button.
    if (shadow->gameObject() != gameObject()) shadow->gameObject()->SetActive(shown);
}

}  // namespace vandoria
