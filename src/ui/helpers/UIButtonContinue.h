#pragma once
// The continue button of the sign-up, login, parents' section and school forms: enabled and
// disabled colours, and an arrow that a loading indicator can replace.
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include "ui/effects/Shadow.h"

namespace vandoria {

class UIButtonContinue : public engine::Behaviour {
public:
    engine::Ref<engine::Button> buttonContinue;
    engine::Ref<engine::GameObject> arrow;   // optional
    engine::Ref<engine::GameObject> loader;  // optional
    engine::Ref<engine::Image> imgBanner;
    engine::Ref<Shadow> shadow;
    engine::Color colorDisableBanner = engine::Color::gray();
    engine::Color colorDisableShadow = engine::Color(0.3f, 0.3f, 0.3f, 1.0f);
    engine::Color colorEnableBanner = engine::Color::FromBytes(22, 204, 144);
    engine::Color colorEnableShadow = engine::Color::FromBytes(0, 150, 100);

    void EnableButtonContinue();
    void DisableButtonContinue();
    // show: the loader replaces the arrow; not show: the arrow is back.
    void EnableLoader(bool show);
    // Shows or hides the loader alone; the button is disabled while it shows.
    void EnableOnlyLoader(bool show);

    // A picture of the button between two anchors, its shape kept and touches passing through:
    // the arrow ("UI/Houses/arrow_play") or the loader ("Pets/UI/loader").
    static engine::GameObject* AddIcon(engine::Transform* button, const std::string& name, const std::string& sprite,
                                       engine::Vector2 min, engine::Vector2 max);

private:
    void SetButton(bool enable);
};

}  // namespace vandoria
