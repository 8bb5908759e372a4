#pragma once
// The stamped passport page shown before a passport journey: a booklet flies up, stands
// straight, opens its cover, turns its page, and an "approved" seal is stamped with a sound.
// The page shows the playing child (avatar colour, first name, age, today's date) and the
// touched book's cover, stars and intelligence.
#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/RatioFitter.h"

#include "core/PassportHandlerInfo.h"
#include "rewards/passport/UIPassportBookTravelView.h"
#include "world/manager/WorldLinks.h"

namespace vandoria {

class UIPassportConsumed : public engine::Behaviour, public PassportTravelViewLink {
public:
    engine::Ref<engine::RectTransform> passportBook, cover, leftPages, rightPages, approvedSeal, shadow;
    engine::Ref<engine::CanvasGroup> approvedCG;
    engine::Ref<engine::Image> shadowImg;
    engine::Ref<engine::AspectRatioFitter> shadowARF;
    engine::Ref<engine::Transform> bgGlow;
    engine::AudioClipPtr stampClip;
    engine::Ref<engine::AudioSource> aSrc;
    engine::Ref<engine::Image> avatar;
    engine::Ref<engine::Text> nameLbl, nameVal, birthdayLbl, birthdayVal, activityVal, dateVal, typeVal, approvedVal;
    engine::Ref<engine::GameObject> coverActivity, coverStory;
    engine::Ref<UIPassportBookActivityTravelView> infoCoverActivity;
    engine::Ref<UIPassportBookStoryTravelView> infoCoverStory;
    engine::Ref<engine::Transform> background;
    engine::Ref<engine::Camera> cam;
    float pageMargin = 0.0f, middlePage = 0.0f;
    std::array<float, 2> shadowSizes{0.0f, 0.0f};
    std::array<engine::Vector3, 2> bgGlowPositions{};

    // The animation's tables.
    std::array<engine::Vector3, 4> scales{engine::Vector3(1, 1, 1), engine::Vector3(1.25f, 1.25f, 1.25f),
                                          engine::Vector3(1.382f, 1.382f, 1.382f), engine::Vector3(1.5f, 1.5f, 1.5f)};
    std::array<engine::Quaternion, 4> rotations{engine::Quaternion::Euler(0, 0, -12), engine::Quaternion::identity(),
                                                engine::Quaternion::Euler(0, 90, 0),
                                                engine::Quaternion::Euler(0, 180, 0)};
    std::array<engine::Vector2, 2> anchorMin{engine::Vector2(0.5f, -0.325f), engine::Vector2(0.5f, 0.25f)};
    std::array<engine::Vector2, 2> anchorMax{engine::Vector2(0.5f, -0.05f), engine::Vector2(0.5f, 0.525f)};
    std::array<engine::Vector2, 2> pivots{engine::Vector2(0.5f, 0.5f), engine::Vector2(0.1295f, 0.5f)};
    std::array<engine::Color, 2> colors{engine::Color(0, 0, 0, 0), engine::Color(0, 0, 0, 0.03125f)};

    // Called when the view is made: in the world, the climate's first ambient light again.
    void Awake() override;
    // Called before the first update: the parts found, the shadow and glow put at their
    // start, the child's data written, the backdrop stretched to the camera.
    void Start() override;
    // Called when the view is removed.
    void OnDestroy() override;
    void SetValuesCurrentChild();
    // PassportTravelViewLink: the book's cover, stars and intelligence; then the opening.
    void SetBookMode(const PassportHandlerInfo& info, bool activity) override;
    engine::Routine OpenPassport();

    // The birthday line: age + "yrs." in English, age + " años" in every other language.
    static std::string AgeLine(int age, bool english);

private:
    void SetShadowRatio(float ratio);
};

}  // namespace vandoria
