#include "games/logic/common/sequences/SequencesScene.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "games/logic/common/coding/CodingScene.h"

namespace vandoria {

S1G7_MLV_PR* SequencesScene::Build(const std::string& code,
                                   const std::function<S1G7_MLV_PR*(engine::GameObject*)>& add) {
    const ActivityScene parts = ActivitySceneBuilder::Build();
    CodingManager* manager = CodingScene::Build(parts);
    engine::RectTransform* veil = engine::RectTransform::CreateFilling("Veil", parts.canvasRect.get(),
                                                                       engine::Vector2(0, 0), engine::Vector2(1, 1));
    auto* image = veil->gameObject()->AddComponent<engine::Image>();
    image->color = engine::Color(0.1f, 0.1f, 0.2f, 0.0f);
    image->raycastTarget = false;
    veil->SetAsFirstSibling();

    engine::GameObject* go = engine::GameObject::Create(code);
    go->SetActive(false);  // its references first, then its creation step
    S1G7_MLV_PR* game = add(go);
    ActivitySceneBuilder::Attach(*game, parts);
    game->manager = manager;
    game->banner = parts.banner;
    game->bg = image;
    go->SetActive(true);
    return game;
}

}  // namespace vandoria
