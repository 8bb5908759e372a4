#pragma once
// The passport as the game builds it: the first scene's services (data store, view service
// with the top bar, children service), the activity host, the passport's content put into
// the view service's window by its builder, and an account whose child has back-end
// progress set per test. A finger taps the top bar's passport button, tabs, books and the
// back arrow at their screen rectangles.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/Debug.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/Button.h"

#include "activity/finish/widgets/UIPassportBookActivity.h"
#include "activity/host/ActivityManager.h"
#include "core/Links.h"
#include "core/children/ChildrenManager.h"
#include "rewards/passport/PassportWindowBuilder.h"
#include "rewards/passport/UIPassportBookStory.h"
#include "rewards/passport/UIPassportGrid.h"
#include "ui/support/ServicesFixture.h"
#include "ui/topbar/WorldOnboardingLink.h"

namespace passporttest {

using namespace engine;
using namespace vandoria;

// Stands for the world scene's manager and its tutorial: records what the passport asks.
class FakeWorld : public Behaviour, public WorldManagerLink, public WorldOnboardingLink {
public:
    void SetNeedRefreshWorld() override {}
    void SetEnableVoices(bool) override {}
    void OpenPassportPortal(const PassportHandlerInfo& info, bool activity) override {
        portals.push_back(info);
        activities.push_back(activity);
    }
    bool canTouchPassportWinned() const override { return waitsForPassport; }
    void SetStepOnboarding(int n) override { steps.push_back(n); }

    std::vector<PassportHandlerInfo> portals;
    std::vector<bool> activities;
    std::vector<int> steps;
    bool waitsForPassport = false;
};

class PassportTest : public uitest::ServicesTest {
protected:
    PassportTest() {
        Screen::SetResolution(1280, 800);
        Boot();
        GameObject::Create("ActivityManager")->AddComponent<ActivityManager>();
        LogIn();
        ChildrenManager::CurrentChild()->age = 5;
        grid = PassportWindowBuilder::Attach(*ViewManager::instance);
        // The top bar as the world shows it.
        Bar()->SetUIModeWorld();
        ViewManager::instance->ShowUIMain();
        Frames(40);
    }

    // The back end's record of one activity in one language: completeness 0-1, completed
    // twice when `completed`.
    static void Progress(std::optional<IntelligenceDataChild>& language, const std::string& code,
                         const std::string& inte, float completeness, bool completed = true) {
        if (!language) language = IntelligenceDataChild{};
        LearningActivityData record;
        record.slug = code;
        record.intelligence.slug = inte;
        record.completeness = completeness;
        record.completed = completed ? 2 : 0;
        language->learningActivities.push_back(record);
    }

    void Tap(Vector2 at) {
        InputSimulator::PressFinger(0, at);
        Frames(1);
        InputSimulator::ReleaseFinger(0);
        Frames(1);
    }
    void Tap(Component* target) {
        ASSERT_TRUE(target) << "nothing to tap";
        auto* rect = dynamic_cast<RectTransform*>(target->transform());
        ASSERT_TRUE(rect);
        Tap(rect->GetScreenRect().center());
    }
    // The top bar's passport button, as a child touches it.
    void OpenPassport() {
        Tap(Bar()->btPassport->GetComponent<Button>());
        Frames(1);
    }
    void TapBack() { Tap(ViewManager::instance->buttonWindowsPassport.get()); }
    bool WindowShown() const { return ViewManager::instance->contWindowsPassport->alpha == 1.0f; }

    // The built rows of a tab, in order.
    std::vector<RectTransform*> Rows(const Ref<RectTransform>& content) const { return content->rectChildren(); }
    UIPassportBookActivity* Book(const std::string& code) const {
        for (auto* b : grid->contentScrollTabGames->gameObject()->GetComponentsInChildren<UIPassportBookActivity>(true))
            if (b->gameObject()->name == code) return b;
        return nullptr;
    }
    UIPassportBookStory* StoryBook(const std::string& id) const {
        for (auto* b : grid->contentScrollTabStories->gameObject()->GetComponentsInChildren<UIPassportBookStory>(true))
            if (b->gameObject()->name == id) return b;
        return nullptr;
    }
    static int StarsShown(const std::vector<Ref<GameObject>>& stars) {
        int n = 0;
        for (const auto& s : stars) n += s && s->activeSelf();
        return n;
    }
    FakeWorld* AddWorld() { return GameObject::Create("World")->AddComponent<FakeWorld>(); }

    UIPassportGrid* grid = nullptr;
    Debug::Capture log;
};

}  // namespace passporttest
