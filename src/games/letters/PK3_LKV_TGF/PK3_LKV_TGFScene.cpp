/*
 * Builds the shape-tracing scene in a fixed order: shared tracing parts first, then the drag box,
 * then the game object. The game object stays inactive while its references are filled in, and is
 * switched on last.
 */
#include "games/letters/PK3_LKV_TGF/PK3_LKV_TGFScene.h"

#include "engine/scene/GameObject.h"

#include "games/letters/PK3_LKV_TGF/PK3_LKV_TGF.h"
#include "games/letters/common/TracingScene.h"
#include "util/assets/VFS.h"
#include "util/scene/PartsTemplate.h"
#include "widgets/background/TracingBackgroundAnimator.h"

namespace vandoria {

void PK3_LKV_TGFScene::Build(engine::Scene) {
    PartsTemplate::Register();
    const TracingScene scene = TracingScene::Build(true);

    // The box the figure's parts may be dragged in, round the reward's place.
    engine::GameObject* box = engine::GameObject::Create("LimitBox");
    // The same numbers as the game's default rewardPosition; move both together, or the figure's
    // parts start away from their box.
    box->transform()->SetPosition(engine::Vector3(0.0f, 0.98f, -5.5f));
    auto* limit = box->AddComponent<BoxDomain>();
    limit->size = engine::Vector3(2.6f, 1.6f, 0.5f);

    engine::GameObject* go = engine::GameObject::Create(PK3_LKV_TGF::CODE);
    go->SetActive(false);  // its references first, then its creation step
    auto* game = go->AddComponent<PK3_LKV_TGF>();
    scene.AttachRound(*game);
    scene.AttachTracing(*game, static_cast<int>(TracingBackgroundAnimator::TYPE::Shapes));
    game->limitBox = limit;
    VFS builtIn("AssetBundle/PK3_LKV_TGF/");
    game->blinkerPrefab = builtIn.Get<engine::ObjectTemplate>("blinker");
    game->eyePrefab = builtIn.Get<engine::ObjectTemplate>("eye");
    // Has to stay last, as the game's creation step needs the references set above.
    go->SetActive(true);
}

}  // namespace vandoria
