#pragma once
// The counting grid on its real scene, opened through the Loader's bundle road like a portal
// does, and played as a person does: cards and boxes touched with a finger.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

#include "core/bundles/BundleAssets.h"
#include "games/logic/PK3_MLN_SN10/CardNumberObject.h"
#include "games/logic/PK3_MLN_SN10/MatrixObject.h"
#include "games/logic/PK3_MLN_SN10/MatrixObjectCount.h"
#include "games/logic/PK3_MLN_SN10/PK3_MLN_SN10.h"
#include "games/logic/PK3_MLN_SN10/PK3_MLN_SN10Scene.h"
#include "support/activity/ActivityRoadFixture.h"

namespace gridtest {

using namespace engine;
using namespace vandoria;

class GridTest : public activitysupport::ActivityRoadTest {
protected:
    GridTest() {
        Screen::SetResolution(1280, 800);
        SceneRegistry::Register(PK3_MLN_SN10::CODE, PK3_MLN_SN10Scene::Build);
        Random::InitState(7);
        // As the application wires it: a locator in bundle mode asks the bundle manager.
        VFS::bundleSource = BundleAsset;
    }

    static PK3_MLN_SN10* Grid() { return FindObjectOfType<PK3_MLN_SN10>(); }

    void Open() {
        game = OpenGame<PK3_MLN_SN10>(PK3_MLN_SN10::CODE);
        ASSERT_TRUE(game);
        game->afterCongratSeconds = 0.0f;
    }
    // Waits until the option on screen takes touches.
    void UntilOption() {
        ASSERT_TRUE(StepUntil([&] {
            return game && !game->matrixOptions.empty() && game->canvasRaycaster->enabled() &&
                   game->CardOf(game->currentOption) != nullptr;
        })) << "no option to answer";
    }
    // The cards of the option on screen, row by row.
    std::vector<GameObject*> Cards() const {
        std::vector<GameObject*> out;
        for (const auto& row : game->matrixOptions)
            for (const auto& c : row)
                if (c) out.push_back(c.get());
        return out;
    }
    void TapCard(GameObject* card) {
        ASSERT_TRUE(card) << "no such card";
        Tap(card->GetComponent<RectTransform>()->GetScreenRect().center());
    }
    GameObject* WrongCard() const {
        for (GameObject* c : Cards())
            if (c->name != std::to_string(game->currentOption)) return c;
        return nullptr;
    }
    // The boxes of the object grid, as made.
    std::vector<MatrixObjectCount*> Boxes() const {
        std::vector<MatrixObjectCount*> out;
        for (const auto& b : game->matrixObjects->boxes)
            if (b) out.push_back(b->GetComponent<MatrixObjectCount>());
        return out;
    }
    // Waits for the grid's objects to be in and grown.
    void UntilFilled() {
        ASSERT_TRUE(StepUntil([&] {
            for (auto* b : Boxes())
                if (!b->showed) return false;
            return !Boxes().empty();
        })) << "the grid never filled";
    }
    // Where the box shows: the first point of it, from its middle out, that no box before it
    // covers.
    std::optional<Vector2> WhereSeen(MatrixObjectCount* box) const {
        auto* collider = box->GetComponent<BoxCollider>();
        Camera* cam = Camera::main();
        for (float up : {0.0f, 0.3f, -0.3f, 0.45f})
            for (float side : {0.0f, 0.3f, -0.3f}) {
                const Vector3 world = box->transform()->TransformPoint(collider->center + Vector3(side, up, 0.0f));
                const Vector3 s = cam->WorldToScreenPoint(world);
                RaycastHit hit;
                if (s.z > 0 &&
                    Physics::Raycast(cam->ScreenPointToRay(Vector3(s.x, s.y, cam->nearClipPlane)), hit, 100.0f) &&
                    hit.gameObject() == box->gameObject())
                    return Vector2(s.x, s.y);
            }
        return std::nullopt;
    }
    // The boxes a child can see, in the order made.
    std::vector<MatrixObjectCount*> SeenBoxes() const {
        std::vector<MatrixObjectCount*> out;
        for (auto* b : Boxes())
            if (WhereSeen(b)) out.push_back(b);
        return out;
    }
    void TapBox(MatrixObjectCount* box) {
        ASSERT_TRUE(box);
        const auto at = WhereSeen(box);
        ASSERT_TRUE(at) << "the box is nowhere to be seen";
        Tap(*at);
    }
    // Taps the right card and waits for the next option (or the finish).
    void AnswerRight() {
        UntilOption();
        const int before = game->indexOpt;
        TapCard(game->CardOf(game->currentOption));
        ASSERT_TRUE(StepUntil([&] {
            return !Grid() || ActivityManager::activityFinished ||
                   (game->indexOpt > before && game->canvasRaycaster->enabled());
        })) << "the right answer was not taken";
    }

    Ref<PK3_MLN_SN10> game;
};

}  // namespace gridtest
