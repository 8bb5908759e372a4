#pragma once
// One letter card of the letter-monster game's carousel: the letter's picture, three stars,
// and a look that follows the carousel's selection (backgrounds, inner outline and shadow
// turn to the selected colours, or fade back).
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/RatioFitter.h"

#include "ui/carousel/ScrollRectSnapItem.h"
#include "ui/effects/Outline.h"
#include "ui/effects/Shadow.h"

namespace vandoria {

class MenuCardItem : public engine::Behaviour {
public:
    std::string itemId;
    engine::Ref<engine::Image> backgroundImage, internalBackgroundImage;
    engine::Ref<Outline> internalOutline;
    engine::Ref<Shadow> cardShadow;
    engine::Color activeColor = engine::Color::white();
    engine::Color inactiveColor = engine::Color::white();
    engine::Color outlineColor, shadowColor;
    engine::Ref<ScrollRectSnapItem> scrollItem;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> star1, star2, star3;
    float heightScreenPercentage = 0.4f;
    engine::Ref<engine::RectTransform> cvParent;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::AspectRatioFitter> fitter;

    // Called when created: binds the carousel item's activation to the card's look.
    void Awake() override;
    // Called before the first frame: the icon's colour and the card's size.
    void Start() override;

    void SetActive();
    void SetInactive();
    // The first `count` stars yellow at once (all three from 3, none from 0 or less).
    void SetCardInitActiveStars(int count);
    // Lights star 0, 1 or 2: yellow and 1.4 times larger over 0.4 s, back to size in 0.4 s.
    engine::Routine ActivateStar(int starIndex);

    engine::Image* Star(int index) const;

private:
    engine::Routine ActivateCard();
    engine::Routine DeactivateCard();
};

}  // namespace vandoria
