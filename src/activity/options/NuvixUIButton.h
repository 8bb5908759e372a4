#pragma once
// One round option button: a coloured face in its shape, an icon, a drop shadow a shade
// darker and the option's spoken name. Also one entry of the catalogue (NuvixButtonOptions),
// built from its six values. Touching it does nothing by itself: the activity binds the
// engine button after PrepareButton.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include "activity/options/ButtonOptions.h"
#include "ui/effects/Shadow.h"
#include "util/assets/VFS.h"

namespace vandoria {

class NuvixUIButton : public engine::Behaviour {
public:
    // The locations of the built-in pictures and of the name clips (before the language).
    static constexpr const char* ICONS_FOLDER = "AssetBundle/UI/Understanding/";
    static constexpr const char* CLIPS_FOLDER = "AssetBundle/Context/Sounds/";
    // How much darker (HSV value) the shadow is than the face.
    static constexpr float SHADOW_DARKEN = 0.2f;

    ButtonOptions buttonOption = ButtonOptions::UMBRELLA_BUTTON_OPTION;
    engine::Color buttonColor;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Image> buttonImage;
    engine::Ref<engine::Image> buttonIconImage;
    engine::AudioClipPtr buttonNameClip;
    bool playAudioWithCompanion = true;  // not read
    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::Button> buttonUI;
    engine::Ref<Shadow> shadow;
    std::string id;
    std::string cardOwner;
    std::string color;
    std::string shapePath;
    std::string iconPath;
    std::string clipName;
    std::string bundleName;  // kept in the catalogue, not used for loading
    VFS vfs;

    NuvixUIButton() = default;
    // A catalogue entry; `id` is the clip name.
    NuvixUIButton(std::string card, std::string color, std::string shapePath, std::string iconPath,
                  std::string clipName, std::string bundleName);

    // Called when the component exists: its engine button, shadow and transform; scale 0.
    void Awake() override;
    // Called when switched on: the appearance animation from scale 0, when the button has one.
    void OnEnable() override;
    // Called when switched off: scale 0.
    void OnDisable() override;

    void ScaleZero();
    // Takes the option's catalogue entry and dresses the button with it, leaving it inactive.
    void PrepareButton(ButtonOptions option);
    // The locator, the colour, the face, the shadow, the icon and the name clip.
    void SetButton(const std::string& color, const std::string& shapePath, const std::string& iconName,
                   const std::string& clipName, const std::string& bundleName = "");
    // The engine button (taken here too when the button has not woken yet).
    engine::Button* GetButton();
    // The companion says the option's name.
    void PlayButtonName();
    // The shadow's colour: the face's hue and saturation, its value lowered by 0.2, opaque.
    static engine::Color ShadowColor(const engine::Color& face);
    // Shows or hides the shadow (its effect and the disc that draws it).
    void SetShadowShown(bool shown);
};

}  // namespace vandoria
