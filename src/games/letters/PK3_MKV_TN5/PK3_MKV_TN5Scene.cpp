/*
 * Assembles the digit-tracing scene from the shared tracing parts, the game component wired to
 * them and a reward picture. The game's object stays inactive until the last step, so its
 * references are in place when it wakes.
 */
#include "games/letters/PK3_MKV_TN5/PK3_MKV_TN5Scene.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "games/letters/PK3_MKV_TN5/PK3_MKV_TN5.h"
#include "games/letters/common/TracingScene.h"
#include "util/scene/PartsTemplate.h"
#include "widgets/background/TracingBackgroundAnimator.h"

namespace vandoria {

void PK3_MKV_TN5Scene::Build(engine::Scene) {
    PartsTemplate::Register();
    const TracingScene scene = TracingScene::Build(false);

    engine::GameObject* go = engine::GameObject::Create(PK3_MKV_TN5::CODE);
    go->SetActive(false);  // its references first, then its creation step
    auto* game = go->AddComponent<PK3_MKV_TN5>();
    scene.AttachRound(*game);
    scene.AttachTracing(*game, static_cast<int>(TracingBackgroundAnimator::TYPE::Numbers));

    // The Arabic reward: the filled digit where the figure was.
    engine::RectTransform* image = engine::RectTransform::Create("NumberImageAr", scene.parts.canvasRect.get());
    image->SetAnchors(engine::Vector2(0.5f, 0.5f), engine::Vector2(0.5f, 0.5f));
    image->SetAnchoredPosition(engine::Vector2(0, -40));
    image->SetSizeDelta(engine::Vector2(TracingScene::WIDGET_SIZE, TracingScene::WIDGET_SIZE));
    auto* raw = image->gameObject()->AddComponent<engine::RawImage>();
    // The picture takes no touches, so it cannot block those meant for what lies under it.
    raw->raycastTarget = false;
    // Stays hidden until PutNumber3D shows it for an Arabic reward.
    image->gameObject()->SetActive(false);
    game->numberImageAr = raw;
    go->SetActive(true);
}

}  // namespace vandoria
