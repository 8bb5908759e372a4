/*
 * Builds the activity scene around one game object and offers its recorded attempts as short
 * strings. The constructor does the whole setup: a test class passes a callback that fills in the
 * game's fields, and the body of a test starts two frames after the game has woken.
 */
#pragma once
// The party game on the activity scene's standard parts (camera, canvas, host, sounds), with
// the scene objects a test names set before the game wakes.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "games/social/K6_LIA_PEM/K6_LIA_PEM.h"
#include "support/activity/ActivityRoadFixture.h"

namespace partytest {

using namespace engine;
using namespace vandoria;

class PartyAnswersTest : public activitysupport::ActivityRoadTest {
protected:
    PartyAnswersTest() : PartyAnswersTest([](K6_LIA_PEM&) {}) {}
    explicit PartyAnswersTest(const std::function<void(K6_LIA_PEM&)>& scene) {
        ActivitySceneBuilder::Options options;
        options.withHandHint = false;
        parts = ActivitySceneBuilder::Build(options);
        GameObject* go = GameObject::Create(K6_LIA_PEM::CODE);
        // Kept inactive while the component is added and the callback runs, so the game wakes at
        // SetActive(true) with its fields already set.
        go->SetActive(false);
        game = go->AddComponent<K6_LIA_PEM>();
        girl = GameObject::Create("Crying Child Girl");
        game->cryingChildGenre = girl;
        scene(*game);
        go->SetActive(true);
        host->InitAttemps(K6_LIA_PEM::CODE, false);
        Frames(2);
    }
    // Starts at index `from`, so a test can skip attempts it has already checked; past the end it
    // gives an empty list.
    std::vector<std::string> AttemptsOf(size_t from) const {
        std::vector<std::string> out;
        for (size_t i = from; i < host->attempts.size(); ++i)
            out.push_back(host->attempts[i].achievementCardSlug + (host->attempts[i].success ? " +" : " -"));
        return out;
    }

    ActivityScene parts;
    Ref<K6_LIA_PEM> game;
    Ref<GameObject> girl;
};

}  // namespace partytest
