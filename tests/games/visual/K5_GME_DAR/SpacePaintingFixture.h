#pragma once
// The space-painting game on its real scene, opened through the Loader's bundle road like
// its portal does, played as a person does: Play, the tools and the camera tapped, strokes
// and stars drawn with a finger, shapes placed, dragged and pinched.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/fx/ParticleSystem.h"
#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/platform/LocalClock.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/RectTransform.h"

#include "core/bundles/BundleAssets.h"
#include "games/visual/K5_GME_DAR/DAR_Shape.h"
#include "games/visual/K5_GME_DAR/K5_GME_DAR.h"
#include "games/visual/K5_GME_DAR/K5_GME_DARScene.h"
#include "support/activity/ActivityRoadFixture.h"

namespace spacepaintingtest {

using namespace engine;
using namespace vandoria;

class SpacePaintingTest : public activitysupport::ActivityRoadTest {
protected:
    SpacePaintingTest() {
        Screen::SetResolution(1280, 800);
        SceneRegistry::Register(K5_GME_DAR::CODE, K5_GME_DARScene::Build);
        Random::InitState(5);
        LocalClock::Set(LocalDateTime{2024, 5, 1, 10, 20, 30});
        VFS::bundleSource = BundleAsset;
    }

    void Open() {
        game = OpenGame<K5_GME_DAR>(K5_GME_DAR::CODE);
        ASSERT_TRUE(game);
        Frames(2);
    }
    void Play() {
        ASSERT_TRUE(game->playButton);
        Tap(game->playButton.get());
        ASSERT_TRUE(game->isDrawing) << "Play did not start painting";
    }
    // A screen point of the painting area (left of the tool column) by fractions of it.
    static Vector2 InScene(float u, float v) { return Vector2(120.0f + u * 860.0f, 160.0f + v * 480.0f); }
    void TapImage(const Ref<Image>& image) {
        ASSERT_TRUE(image && image->gameObject()->activeInHierarchy()) << "no such button on screen";
        Tap(image->GetComponent<RectTransform>()->GetScreenRect().center());
    }
    static std::vector<TrailRenderer*> Strokes() { return FindObjectsOfType<TrailRenderer>(); }
    static std::vector<DAR_Shape*> Shapes() { return FindObjectsOfType<DAR_Shape>(); }
    static std::vector<ParticleSystem*> Stars() { return FindObjectsOfType<ParticleSystem>(); }
    static Vector2 OnScreen(Transform* t) {
        const Vector3 s = Camera::main()->WorldToScreenPoint(t->position());
        return Vector2(s.x, s.y);
    }

    Ref<K5_GME_DAR> game;
};

}  // namespace spacepaintingtest
