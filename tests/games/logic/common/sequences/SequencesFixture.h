#pragma once
// The sequence puzzles on their real scene, played with the finger: blocks dragged along
// the board's path, the play button, falls. The host records what the levels teach.
#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Transform.h"

#include "core/bundles/BundleAssets.h"
#include "games/logic/common/sequences/S1G7_MLV_PR.h"
#include "support/activity/ActivityRoadFixture.h"

namespace sequencestest {

using namespace engine;
using namespace vandoria;

inline const std::string R = "MOVE_RIGHT", L = "MOVE_LEFT", U = "MOVE_UP", D = "MOVE_DOWN";

// Counts how often a hint hand comes on screen (its hand object going from hidden to shown).
struct HintShows : Behaviour {
    Ref<UIHandMove> hand;
    int shows = 0;
    bool was = false;
    void LateUpdate() override {
        const bool now = hand && hand->handToMove && hand->handToMove->gameObject()->activeSelf();
        shows += now && !was;
        was = now;
    }
};

class SequencesTest : public activitysupport::ActivityRoadTest {
protected:
    SequencesTest() {
        Screen::SetResolution(1280, 800);
        Random::InitState(3);
        VFS::bundleSource = BundleAsset;
    }
    template <class G>
    G* Load(const char* code) {
        SceneManager::LoadScene(code);
        Frames(2);
        game = FindObjectOfType<G>();
        return static_cast<G*>(game.get());
    }
    CodingWorldCreator* World() const { return game->manager->worldCreator.get(); }
    CodingSequenceControl* Editor() const { return game->manager->sequenceControl.get(); }
    // Waits until the level's character stands on its start tile and the editor takes touches.
    void UntilReady() {
        ASSERT_TRUE(StepUntil(
            [&] {
                auto p = World()->playerInstance;
                return p && !World()->transportingPlayer && std::abs(p->transform()->position().y) < 0.05f &&
                       Editor()->canvasGroup->blocksRaycasts && Editor()->Program().empty() == programEmpty;
            },
            64 * 20))
            << "the level never got ready";
        Seconds(0.25f);
    }
    std::vector<std::string> PathProgram() const {
        std::vector<std::string> out;
        const auto& seq = World()->tilesInstanceSequence;
        for (size_t i = 0; i + 1 < seq.size(); ++i) {
            const Vector2 d = seq[i + 1] - seq[i];
            out.push_back(d.x > 0 ? R : d.x < 0 ? L : d.y > 0 ? U : D);
        }
        return out;
    }
    Vector2 Palette(const std::string& id) const {
        for (auto& e : Editor()->actionsSetup)
            if (CodingActionName(e.action) == id)
                if (auto* b = e.option->GetComponentInChildren<CodingActionOption>())
                    return b->GetComponent<RectTransform>()->GetScreenRect().center();
        ADD_FAILURE() << id << " is not offered";
        return Vector2(-1, -1);
    }
    Vector2 Slot(int i) const { return Editor()->allActionsSlots[static_cast<size_t>(i)]->GetScreenRect().center(); }
    // Each block dropped on the bar's first empty slot; with stacks, equal neighbours merge.
    void Program(const std::vector<std::string>& ids) {
        for (const std::string& id : ids) Drag(Palette(id), Slot(std::max(0, Editor()->bar.GetFirstEmptySlot())), 6);
        ASSERT_EQ(Editor()->Program(), ids);
    }
    // Through the Loader's bundle road, as a portal opens it.
    template <class G>
    G* Open(const char* code) {
        game = OpenGame<G>(code);
        return static_cast<G*>(game.get());
    }
    // A counter of the hand's appearances from now.
    HintShows* Watch(UIHandMove* hand) {
        auto* w = GameObject::Create("HintWatch")->AddComponent<HintShows>();
        w->hand = hand;
        return w;
    }
    // The attempt sent to the loopback back end at the finish.
    nlohmann::json SentAttempt() {
        for (const auto& r : server.requests())
            if (r.method == "PUT" && r.path == "/attempt") return nlohmann::json::parse(r.body);
        return {};
    }
    void PressPlay() { Tap(Editor()->playButton.get()); }
    // Plays the level on screen right and waits for the next one (or the end).
    void Win() {
        programEmpty = true;
        UntilReady();
        const int level = game->manager->currentLevel, won = host->bar->winned;
        Program(PathProgram());
        PressPlay();
        ASSERT_TRUE(StepUntil([&] { return host->bar->winned > won; }, 64 * 30)) << "level " << level << " was not won";
    }
    // A first block off the path, then play.
    std::string Fall() {
        const std::vector<std::string> path = PathProgram();
        std::string wrong;
        for (auto& e : Editor()->actionsSetup)
            if (e.enabled && CodingActionName(e.action) != path[0]) wrong = CodingActionName(e.action);
        Program({wrong});
        return wrong;
    }
    bool programEmpty = true;
    Ref<S1G7_MLV_PR> game;
};

inline std::vector<std::string> Attempts(const ActivityManager* host) {
    std::vector<std::string> out;
    for (const auto& a : host->attempts)
        out.push_back(a.achievementCardSlug + " " + a.conceptSlug + (a.success ? " right" : " wrong"));
    return out;
}

}  // namespace sequencestest
