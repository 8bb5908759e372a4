#pragma once
// The over-and-under game on its real scene, opened through the Loader's bundle road as its
// portal does, and played as a person does: a finger pressed on a toy, moved over the other
// platform and lifted, through the input simulator at the screen points the camera shows.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

#include "core/bundles/BundleAssets.h"
#include "core/data/DataManager.h"
#include "core/text/LanguageCode.h"
#include "core/text/TextTable.h"
#include "games/letters/PK3_LLK_DRP/PK3_LLK_DRP.h"
#include "games/letters/PK3_LLK_DRP/PK3_LLK_DRPScene.h"
#include "support/activity/ActivityRoadFixture.h"
#include "ui/SharedUI.h"

namespace overundertest {

using namespace engine;
using namespace vandoria;

class OverUnderTest : public activitysupport::ActivityRoadTest {
protected:
    OverUnderTest() {
        Screen::SetResolution(1280, 800);
        Random::InitState(11);
        // As the application wires it: a locator in bundle mode asks the bundle manager.
        VFS::bundleSource = BundleAsset;
        SharedUI::Attach(*vm);  // the companion banner
        // The game in place of the road's test game of the same code.
        SceneRegistry::Register(bundletest::ACTIVITY_SCENE_INDEX, PK3_LLK_DRP::CODE, PK3_LLK_DRPScene::Build);
    }

    void Language(LANGUAGE lang) {
        dm->debugLanguage = lang;
        PlayerPrefs::SetString(DataManager::USER_LANG_IN_USE, std::string(LanguageName(lang)));
        DataManager::lang = lang;
        DataManager::LoadI18NText(TextTable::FileNameFor(lang));
    }

    void Open() {
        game = OpenGame<PK3_LLK_DRP>(PK3_LLK_DRP::CODE);
        ASSERT_TRUE(game);
    }

    // Waits until round `round` (from 1) stands ready: its toys placed and the camera there.
    void UntilRound(int round) {
        ASSERT_TRUE(
            StepUntil([&] { return !game || (game->indexOpt == round && game->cameraControl->t >= 1.0f); }, 64 * 30))
            << "round " << round << " never came; at " << (game ? game->indexOpt : -1);
        Step();
    }
    const PK3_LLK_DRP::Option& Current() const {
        return game->optionToDisplay[static_cast<size_t>(game->indexOpt - 1)];
    }
    std::vector<DragToArea*> Shown() const {
        std::vector<DragToArea*> out;
        for (const std::string& name : PK3_LLK_DRP::allObjectNames)
            if (DragToArea* t = game->Toy(name); t && t->gameObject()->activeInHierarchy()) out.push_back(t);
        return out;
    }
    DragToArea* Right() const { return game->Toy(game->currentObjectToMove); }
    DragToArea* AWrongToy() const {
        for (DragToArea* t : Shown())
            if (!t->rightOption) return t;
        return nullptr;
    }

    Vector2 ScreenOf(const Vector3& world) const {
        const Vector3 s = Camera::main()->WorldToScreenPoint(world);
        return Vector2(s.x, s.y);
    }
    // The middle of a collider's box, in the world.
    static Vector3 Middle(const BoxCollider* box) {
        const Vector3 c = box->center;
        return box->transform()->TransformPoint(c);
    }
    Vector2 OnToy(DragToArea* toy) const { return ScreenOf(Middle(toy->GetComponent<BoxCollider>())); }
    // The screen point over the round's target box, `along` of its half width off its middle.
    Vector2 OnTarget(float along = 0.0f) const {
        const BoxCollider* box = Right()->target.get();
        const Vector3 size = box->size;
        const Vector3 c = box->center;
        return ScreenOf(box->transform()->TransformPoint(c + Vector3(along * size.x * 0.5f, 0, 0)));
    }
    // A finger from the right toy to the target, lifted there; waits for the next round.
    void DropRight(float along = 0.0f) {
        const int won = host->bar->winned;
        Drag(OnToy(Right()), OnTarget(along), 10);
        ASSERT_EQ(host->bar->winned, won + 1) << "the drop was not taken; round " << game->indexOpt;
    }

    Ref<PK3_LLK_DRP> game;
};

}  // namespace overundertest
