#pragma once
// The animals-counting game on its real scene, opened through the Loader's bundle road like
// a portal does, and played by touching its number buttons.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"

#include "core/bundles/BundleAssets.h"
#include "games/logic/PK3_MLN_SN5/AnimalClick.h"
#include "games/logic/PK3_MLN_SN5/PK3_MLN_SN5.h"
#include "games/logic/PK3_MLN_SN5/PK3_MLN_SN5Scene.h"
#include "support/activity/ActivityRoadFixture.h"
#include "util/scene/SceneUtils.h"

namespace herdtest {

using namespace engine;
using namespace vandoria;

class HerdTest : public activitysupport::ActivityRoadTest {
protected:
    HerdTest() {
        Screen::SetResolution(1280, 800);
        SceneRegistry::Register(PK3_MLN_SN5::CODE, PK3_MLN_SN5Scene::Build);
        Random::InitState(11);
        // As the application wires it: a locator in bundle mode asks the bundle manager.
        VFS::bundleSource = BundleAsset;
    }

    static PK3_MLN_SN5* Herd() { return FindObjectOfType<PK3_MLN_SN5>(); }

    void Open() {
        game = OpenGame<PK3_MLN_SN5>(PK3_MLN_SN5::CODE);
        ASSERT_TRUE(game);
    }
    // Waits until every number was spoken and the buttons take touches.
    void UntilButtons() {
        ASSERT_TRUE(StepUntil(
            [&] {
                if (!game || game->options.empty()) return false;
                for (auto& o : game->options)
                    if (!o->gameObject()->activeInHierarchy() || !o->GetComponent<Button>()->interactable) return false;
                return true;
            },
            64 * 60))
            << "the number buttons never came";
    }
    OptionTextual* RightButton() const {
        for (auto& o : game->options)
            if (o->correct) return o.get();
        return nullptr;
    }
    OptionTextual* WrongButton() const {
        for (auto& o : game->options)
            if (!o->correct) return o.get();
        return nullptr;
    }
    using ActivityRoadTest::Tap;
    void Tap(OptionTextual* o) {
        ASSERT_TRUE(o) << "no such button";
        Tap(o->GetComponent<RectTransform>()->GetScreenRect().center());
    }
    // Answers the question on screen right and waits for the next one (or the finish).
    void AnswerRight() {
        UntilButtons();
        const int shown = game->questionsShown;
        Tap(RightButton());
        ASSERT_TRUE(StepUntil(
            [&] { return !Herd() || ActivityManager::activityFinished || game->questionsShown > shown; }, 64 * 30))
            << "the right answer was not taken";
    }
    // How many animals of the asked species stand on screen.
    int OfAskedSpecies() const {
        int n = 0;
        const std::string id = game->animals[static_cast<size_t>(game->choosed)];
        for (auto& a : game->currentAnimals) n += a && a->name == id;
        return n;
    }

    Ref<PK3_MLN_SN5> game;
};

}  // namespace herdtest
