#pragma once
// The houses menu's controller, on the scene's canvas object "Canvas": the cloud with the
// centre house's name, its line of advice and the child's progress there, the two
// first-use hint hands, the daily-reward canvas and the frame of the parents' section (its
// blue banner and three tabs).
#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/StaticReset.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "core/text/LanguageCode.h"
#include "ui/hints/UIHandMove.h"
#include "ui/houses/HouseKeys.h"
#include "ui/houses/ParentsSectionLink.h"

namespace vandoria {

class UIMenuHousesButtonPlay;
class UIMenuHousesSwipe;

class UIMenuHouses : public engine::Behaviour {
public:
    struct State {
        float hBannerBlue = 0.0f;
        bool parentsAreaOpened = false;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline float& hBannerBlue = state().hBannerBlue;
    // The parents' section is open: touching a house does nothing.
    static inline bool& parentsAreaOpened = state().parentsAreaOpened;

    engine::Ref<engine::Canvas> canvasUIMenuHouses;
    engine::Ref<UIMenuHousesButtonPlay> uIMenuHousesButtonPlay;
    engine::Ref<engine::RectTransform> rectCloud;
    engine::Ref<engine::Text> textCloud;
    // Per house, the text key of the cloud ("COMPANION": the child's first name) and of the advice.
    std::array<std::string, HouseKeys::COUNT> idI18NClouds = {"ui_name_intelligence_world_lin",
                                                              "ui_name_intelligence_world_mat",
                                                              "ui_name_intelligence_world_kin",
                                                              "ui_name_intelligence_world_nat",
                                                              "ui_name_intelligence_world_vis",
                                                              "ui_name_intelligence_world_mus",
                                                              "ui_name_intelligence_world_intra",
                                                              "ui_name_intelligence_world_inter",
                                                              "COMPANION",
                                                              "ui_house_pet"};
    std::array<std::string, HouseKeys::COUNT> idI18NTextAdvices = {
        "ui_house_advice_lin",   "ui_house_advice_mat",   "ui_house_advice_kin",
        "ui_house_advice_nat",   "ui_house_advice_vis",   "ui_house_advice_mus",
        "ui_house_advice_intra", "ui_house_advice_inter", "",
        "ui_house_advice_pet"};
    engine::Ref<engine::Text> textAdvices, textPercentage, textButtonParentArea;
    engine::Ref<engine::CanvasGroup> percentageGroup;  // the percentage's own group
    engine::Ref<UIMenuHousesSwipe> uIMenuHousesSwipe;
    bool changedLang = false;
    LANGUAGE firstLang = LANGUAGE::_null;
    engine::Ref<UIHandMove> handTouchHub, handDragHub;
    engine::Ref<engine::Camera> camera;
    float wLetter = 10.0f, hCloud = 40.0f;
    bool inCompanion = false;
    std::string slugSwipe;                               // key of the centre house; empty before the first
    engine::Ref<engine::CanvasGroup> parentsGateWindow;  // the gate's window, when the scene has one
    engine::Ref<engine::GameObject> canvasDailyRewards;

    // The parents' section (a ParentsSectionLink), its group, banner, tabs and line; built
    // under this canvas by the parents' area.
    engine::Ref<engine::Component> parentsSection;
    engine::Ref<engine::CanvasGroup> parentSection;
    engine::Ref<engine::RectTransform> tabProgress, tabProfile, tabAccount, lineBlueBottom, bannerBlue;
    engine::Color greenTab = engine::Color::FromBytes(22, 204, 144);
    engine::Color transparentTab = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    engine::Ref<engine::Image> imgTabProgress, imgTabProfile, imgTabAccount;
    float hTab = 0.0f, wTab = 0.0f;
    bool enableTabProgress = false, enableTabProfile = false, enableTabAccount = false;
    engine::Ref<engine::Animator> animWindowsAccess;  // the gate window's animator

    // Called before the first update: home mode, the screen report, the hint hands.
    void Start() override;
    // Called every frame: rewrites the cloud once the texts of a new language are ready.
    void Update() override;

    void SetTextCloud(int n);
    void SetPercentageCurrentIntelligence();
    void SetCameraPerspective();
    void SetParametersCloud();
    void RefreshNameBubbleCompanion();
    void HideCloud();
    void ShowCloud();
    void SetTextPercentege(const std::string& n);
    void RefreshTextParentArea();
    void ShowDailyReward();

    // The parents'-area button: opens the gate for the parents' section.
    void ShowAccessParent();
    // Started by the gate once passed: 1 s, the screen-time window hidden, 0.5 s, the section.
    engine::Routine BeginShowParentSection();
    void ShowParentSection();
    // The section's close button; while the account help panel shows, closes only the panel.
    void HideParentSection();
    void BuildBannerParentSection();
    void TouchTabProgress();
    void TouchTabProfile();
    void TouchTabAccount();
    void SetTabProgressSelected();
    void SetTabProfileSelected();
    void SetTabAccountSelected();
    void PlayWrongAnim();
    // The percentage shown for a completeness (its integer part of a hundred).
    static std::string PercentText(float completeness);
    // The cloud's width for a text of `n` UTF-16 units, with letter width `l`.
    static float CloudWidth(int n, float l);

private:
    void ReviewHintTouch();
    void SizeCloud(const std::string& text);
    ParentsSectionLink* Section() const;
    void SelectTab(engine::RectTransform* tab, engine::Image* img);
};

}  // namespace vandoria
