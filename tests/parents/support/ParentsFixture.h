#pragma once
// The services fixture with the parents' area wired as the game wires it: the gate and the
// screen-time window on the view service after each scene load, the section built with the
// houses menu; taps and holds through the input simulator.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/input/InputSimulator.h"
#include "engine/platform/Analytics.h"
#include "engine/ui/EventSystem.h"

#include "core/view/ViewManager.h"
#include "parents/ParentsShared.h"
#include "parents/gate/UIParentAccessMatrix.h"
#include "parents/gate/UIParentAccessMatrixButton.h"
#include "parents/gate/UIParentsAccess.h"
#include "parents/gate/UIWindowsTimeLimitAdvice.h"
#include "parents/section/ParentsSectionBuilder.h"
#include "parents/section/UIParentsSection.h"
#include "ui/houses/HouseKeys.h"
#include "ui/houses/MenuHousesScene.h"
#include "ui/houses/UIMenuHouses.h"
#include "ui/houses/UIMenuHousesSwipe.h"
#include "ui/houses/playWorldScene.h"
#include "ui/support/ServicesFixture.h"

namespace parentstest {

class ParentsTest : public uitest::ServicesTest {
protected:
    ParentsTest() {
        vandoria::MenuHousesSources::buildParentsSection = vandoria::ParentsSectionBuilder::Build;
        loadedHook_ = engine::SceneManager::AddSceneLoaded(
            [](engine::Scene, engine::LoadSceneMode) { vandoria::ParentsShared::Ensure(); });
    }
    ~ParentsTest() override { engine::SceneManager::RemoveSceneLoaded(loadedHook_); }

    // Logged in, in the houses menu, its first frames run.
    void ToMenu() {
        Boot();
        LogIn();
        EnterMenu();
    }
    // Into the houses menu of the account already logged in.
    void EnterMenu() {
        vandoria::ViewManager::instance->LoadScene(vandoria::SCENE::MenuHouses);
        ASSERT_TRUE(GoTo("MenuHouses"));
        Frames(3);
        engine::EventSystem::current();
        menu = engine::GameObject::Find("Canvas")->GetComponent<vandoria::UIMenuHouses>();
        ASSERT_NE(menu, nullptr);
        gate = dynamic_cast<vandoria::UIParentsAccess*>(vandoria::ViewManager::instance->uIParentsAccess.get());
        ASSERT_NE(gate, nullptr);
        section = dynamic_cast<vandoria::UIParentsSection*>(menu->parentsSection.get());
        ASSERT_NE(section, nullptr);
    }

    static engine::Vector2 Centre(engine::Component* c) {
        auto* rt = dynamic_cast<engine::RectTransform*>(c->transform());
        return rt ? rt->GetScreenRect().center() : engine::Vector2();
    }
    static engine::Vector2 Centre(engine::GameObject* go) { return Centre(go->transform()); }
    static engine::Vector2 Centre(engine::Transform* t) {
        auto* rt = dynamic_cast<engine::RectTransform*>(t);
        return rt ? rt->GetScreenRect().center() : engine::Vector2();
    }
    void Tap(engine::Vector2 at) {
        engine::InputSimulator::PressFinger(0, at);
        Frames(1);
        engine::InputSimulator::ReleaseFinger(0);
        Frames(1);
    }
    template <class T>
    void Tap(T* target) {
        Tap(Centre(target));
    }
    // Presses at `at`, keeps the finger down `seconds` of frames, releases.
    void Hold(engine::Vector2 at, float seconds) {
        engine::InputSimulator::PressFinger(0, at);
        RunSeconds(seconds);
        engine::InputSimulator::ReleaseFinger(0);
        Frames(1);
    }
    void RunSeconds(float seconds) { Frames(static_cast<int>(seconds * 64.0f + 0.5f)); }

    vandoria::UIParentAccessMatrixButton* Option(bool correct) const {
        for (auto& option : gate->uIParentAccessMatrix->options)
            if (option->isCorrect == correct) return option.get();
        return nullptr;
    }
    // Opens the gate with the parents'-area button.
    void OpenGate() {
        Tap(engine::GameObject::Find("ButtonParentArea"));
        RunSeconds(0.6f);
    }
    // Through the gate into the section (profiles tab), the fade done.
    void EnterSection() {
        OpenGate();
        Hold(Centre(Option(true)), 1.7f);
        RunSeconds(2.0f);
        ASSERT_TRUE(vandoria::UIMenuHouses::parentsAreaOpened);
    }
    // Out of the section by its close button.
    void LeaveSection() {
        Tap(menu->bannerBlue->Find("ButtonClose"));
        RunSeconds(0.5f);
    }
    // Counts the starts of `clip` on the view service's source over `frames` frames.
    int CountPlays(const engine::AudioClipPtr& clip, int frames) {
        int plays = 0;
        bool was = false;
        float last = 0.0f;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            engine::AudioSource* source = vandoria::ViewManager::instance->audioSource.get();
            const bool now = source && source->clip == clip && source->isPlaying();
            if (now && (!was || source->time() < last)) ++plays;
            was = now;
            last = source ? source->time() : 0.0f;
        }
        return plays;
    }

    // A finger on the house at `at` (the house's collider calls OnMouseDown on the press).
    void TouchHouse(vandoria::playWorldScene* house, engine::Vector2 at) {
        engine::InputSimulator::PressFinger(0, at);
        Frames(1);
        house->OnMouseDown();
        engine::InputSimulator::ReleaseFinger(0);
        Frames(1);
    }
    vandoria::playWorldScene* CentreHouse() const {
        const std::string key = vandoria::HouseKeys::keys[vandoria::UIMenuHousesSwipe::indexSwipe];
        return engine::GameObject::Find("House_" + key)->GetComponent<vandoria::playWorldScene>();
    }
    // The middle of the screen, where the centre house stands.
    static engine::Vector2 Middle() { return {400.0f, 330.0f}; }

    // How many screen reports of `screen` the analytics sink holds.
    static int Reports(const std::string& screen) {
        int n = 0;
        for (const auto& e : engine::Analytics::events())
            if (e.Text("name_screen_view") == screen) ++n;
        return n;
    }

    vandoria::UIMenuHouses* menu = nullptr;
    vandoria::UIParentsAccess* gate = nullptr;
    vandoria::UIParentsSection* section = nullptr;

private:
    int loadedHook_ = 0;
};

}  // namespace parentstest
