#pragma once
// The parents' gate: a window with a small sum or product and nine numbered options that an
// adult must hold on the answer, before the parents' area opens or before a child who has
// used up the screen time plays on. Kept on the view service (ViewManager::uIParentsAccess).
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "ui/houses/ParentsSectionLink.h"

namespace vandoria {

class UIMenuHouses;
class UIParentAccessMatrix;

class UIParentsAccess : public engine::Behaviour, public ParentsGateLink {
public:
    using TYPE_ACCESS = ::vandoria::TYPE_ACCESS;
    static constexpr float FADE_SECONDS = 0.5f;

    // Set while the gate opens for the parents' area / for more time; cleared 0.3 s after it
    // starts to close (the houses menu clears the first too when the section closes).
    static inline bool& isOpeningParentArea = ParentsGateFlags::isOpeningParentArea;
    static inline bool& isOpeningTimeLimit = ParentsGateFlags::isOpeningTimeLimit;

    engine::Ref<UIMenuHouses> uIMenuHouses;
    engine::Ref<UIParentAccessMatrix> uIParentAccessMatrix;
    engine::Ref<engine::CanvasGroup> canvasWindowsAccessParent;
    engine::Ref<engine::RectTransform> windowsAccessParent;
    engine::Ref<engine::Text> textTitleWindowsAccess, textDescWindowsAccess;
    engine::Ref<engine::GameObject> buttonExit;
    engine::Ref<engine::Animator> animWindowsAccess;
    engine::Ref<engine::Image> imgWindows;
    engine::SpritePtr imgParent, imgClock;
    engine::Color parentTint = engine::Color::FromBytes(82, 151, 253);
    engine::Color clockTint = engine::Color::FromBytes(247, 206, 13);
    bool windowsAccessDisplayed = false;
    float wWindows = 0.0f, hWindows = 0.0f;
    TYPE_ACCESS currentTypeAccess = TYPE_ACCESS::PARENT_SECTION;

    // The entry point: the parents' section for PARENT_SECTION, else more time.
    void DisplayAccess(TYPE_ACCESS ta, UIMenuHouses* mh) override;
    void ShowWindowsAccessParentSection(UIMenuHouses* mh);
    void ShowWindowsAccessMoreTime();
    // A toggle: closes an open window, else opens it for the held menu.
    void ShowWindowsAccessParent();
    void HideAccessParent();
    // Starts the menu's BeginShowParentSection.
    void GoToParentsArea();
    void PlayWrongAnim();
    void SetSizeUIWindowsAccess();

private:
    void HideHintHands();
    void Open(bool parentArea);
    void WriteInstruction();
    engine::Routine ChangeStatus();
};

}  // namespace vandoria
