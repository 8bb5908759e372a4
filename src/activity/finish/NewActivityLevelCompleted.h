#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "activity/base/LearningActivity.h"
#include "activity/host/CompanionVoice.h"
#include "core/text/LanguageCode.h"

namespace vandoria {

class ActivityCompletedController;

// The activity-completed screen on the object "Canvas": the congratulation panel (time,
// coins, icons, language), the finishing sounds, playing again in the child's primary or
// secondary language, the treasure chest of a new record, and the exit.
class NewActivityLevelCompleted : public LearningActivity {
public:
    engine::Ref<ActivityCompletedController> controller;
    engine::Ref<engine::Component> companionBehavior;  // the companion that speaks (a CompanionVoice)
    engine::Ref<engine::Text> congratulationsText, coinText, timeText, languageNameText, continueButtonText,
        exitButtonText;
    // One per language, named from the upper-case code ("ES..."), each holding
    // "RepeatButtonContainer" and "IconContainer" with their "Text".
    std::vector<engine::Ref<engine::RectTransform>> languageContainers;
    engine::Ref<engine::Image> languageIcon;
    engine::Ref<engine::Image> activityIcon;
    engine::Ref<engine::Button> buttonContinue;
    engine::Ref<engine::CanvasGroup> canvasGroupTreasure;
    engine::Ref<engine::GameObject> checkmarkES, checkmarkEN, checkmarkAR, checkmarkPT;
    float wLangContainer = 0.0f;
    float hLangContainer = 0.0f;
    LANGUAGE langAux = LANGUAGE::_null;
    engine::Ref<engine::GameObject> canvasTreasure;  // hidden until a new record

    void Start() override;

    // "02:05 m" with minutes, "00:45 s" without.
    static std::string FormatTime(int minutes, int seconds);

    void SetInitTextValues();
    void SetLanguageIcon();
    void SetImageActivity(const std::shared_ptr<engine::Sprite>& sprite);
    void SetCheckmarkCurrentLang();
    void ShowEnablesLanguages();
    engine::Routine PlayBeginSounds();
    void PlaySoundEffect();
    void PlaySoundCongratulation();

    // The new-record sequence: the companion says the record, then the treasure layer.
    engine::Routine RunActionHaveRecord();
    void CloseChest();
    // Plays the activity again in the language of `langCode` ("ES", "EN", "AR", "PT";
    // anything else is English).
    void PlayAgain(const std::string& langCode);
    void ResetActivity();
    void ProcessChangeLang();
    void ExitActivity();

private:
    CompanionVoice* Voice() const;
    void SayHostClip();
};

}  // namespace vandoria
