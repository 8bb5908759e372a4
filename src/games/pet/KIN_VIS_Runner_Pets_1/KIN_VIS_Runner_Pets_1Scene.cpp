/*
 * Builds the runner's whole scene in code and hands the pieces to the challenge component. The
 * camera and canvas come from the shared activity builder; light, sky, audio sources, score panel
 * and game-over overlay are added around them. The challenge's object stays inactive while its
 * fields are filled and is switched on as the last step, so a new reference has to be set before
 * that. Several pieces are passed as lists, where the order of creation decides the index.
 */
#include "games/pet/KIN_VIS_Runner_Pets_1/KIN_VIS_Runner_Pets_1Scene.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedImage.h"
#include "engine/ui/Text.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "companion/audio/AudioPlayer.h"
#include "core/data/DataManager.h"
#include "games/pet/KIN_VIS_Runner_Pets_1/Challenge_KIN_VIS_Runner_Pets_1.h"
#include "ui/helpers/CentredRect.h"
#include "util/images/BuiltInSprite.h"
#include "util/scene/PartsTemplate.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

const Color INK(0.23f, 0.23f, 0.29f, 1.0f);
constexpr const char* CIRCLE = "Images/circle";

// The zero offset puts the label right on its anchor, which is given as a fraction of the parent.
engine::Text* Label(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 size, int fontSize) {
    return CreateBoldLabel(name, parent, anchor, Vector2(0, 0), size, fontSize, INK);
}

// Draws the built-in circle in the given colour. It ignores raycasts, so a touch on an icon passes
// through to what lies behind.
engine::Image* Picture(const std::string& name, engine::Transform* parent, const Color& colour) {
    RectTransform* rt = RectTransform::Create(name, parent);
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    BuiltInSprite::Apply(image, CIRCLE);
    image->color = colour;
    image->raycastTarget = false;
    return image;
}

}  // namespace

void KIN_VIS_Runner_Pets_1Scene::Build(engine::Scene) {
    PartsTemplate::Register();
    ActivitySceneBuilder::Options options;
    options.withHandHint = false;
    const ActivityScene parts = ActivitySceneBuilder::Build(options);
    // Camera and canvas are used below without a null check, so the builder has to supply both.
    engine::Camera* camera = parts.camera.get();
    camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera->backgroundColor = Color(0.67f, 0.86f, 1.0f, 1.0f);
    camera->fieldOfView = 60.0f;
    // Must stay beyond the sky quad, which hangs 80 units ahead; a shorter range would clip the
    // sky away.
    camera->farClipPlane = 150.0f;
    camera->transform()->SetPosition(Vector3(0.0f, 1.6f, 0.4f));
    GameObject* light = GameObject::Create("Directional Light");
    light->transform()->SetEulerAngles(Vector3(50.0f, 20.0f, 0.0f));
    light->AddComponent<engine::Light>()->intensity = 1.0f;

    // The far sky: a wide quad ahead of the camera, drifting side to side.
    GameObject* sky = GameObject::Create("background", camera->gameObject());
    // Local to the camera, so the sky keeps its distance however far the pet runs. Taken as a
    // vertical angle, 60 degrees shows 2 * 80 * tan 30, about 92 units, at this distance: from -46
    // to 46. The quad, 110 high and raised by 4, spans -51 to 59.
    sky->transform()->localPosition = Vector3(0.0f, 4.0f, 80.0f);
    sky->transform()->localScale = Vector3(220.0f, 110.0f, 1.0f);
    sky->AddComponent<engine::MeshFilter>()->sharedMesh = engine::PrimitiveMeshes::Quad();
    auto* skyRenderer = sky->AddComponent<engine::MeshRenderer>();
    skyRenderer->sharedMaterials = {std::make_shared<engine::Material>("bg", "Unlit/Texture")};

    GameObject* go = GameObject::Create(Challenge_KIN_VIS_Runner_Pets_1::CODE);
    go->SetActive(false);  // its references first, then its creation step
    go->AddComponent<AudioPlayer>();
    auto* game = go->AddComponent<Challenge_KIN_VIS_Runner_Pets_1>();
    game->cameraTransform = camera->transform();
    game->background = skyRenderer;
    game->aEnv = go->AddComponent<engine::AudioSource>();
    game->aEnv->playOnAwake = false;
    for (int i = 0; i < 3; ++i) {
        auto* s = GameObject::Create(i == 0 ? "Coins" : i == 1 ? "Pet" : "Music", go)->AddComponent<engine::AudioSource>();
        s->playOnAwake = false;
        // The challenge gets these by index: 0 coins, 1 pet, 2 music. The volume line below relies
        // on the same order.
        game->sounds.emplace_back(s);
    }
    game->sounds[2]->volume = 0.5f;

    engine::Transform* canvas = parts.canvasRect.get();
    game->uiTextCountdown = Label("Countdown", canvas, Vector2(0.5f, 0.55f), Vector2(400.0f, 300.0f), 200);
    game->uiTextCountdown->text = "";

    // The score at the upper right, one row: coins, then metres.
    RectTransform* score = RectTransform::Create("Score", canvas);
    // Pinned to the corner without a size; the panel, its icons and its texts go to the challenge
    // as rects.
    score->SetAnchors(Vector2(1.0f, 1.0f), Vector2(1.0f, 1.0f));
    auto* panel = score->gameObject()->AddComponent<engine::RoundedImage>();
    panel->color = Color(1.0f, 1.0f, 1.0f, 0.85f);
    panel->raycastTarget = false;
    game->scoreContainer = score;
    const Color icons[] = {Color(1.0f, 0.78f, 0.18f, 1.0f), Color(0.42f, 0.49f, 1.0f, 1.0f)};
    for (int item = 0; item < 2; ++item) {
        // Each cell takes half of the panel: item 0 spans 0 to 0.5 of the width, item 1 spans 0.5
        // to 1.
        RectTransform* cell = RectTransform::CreateFilling(item == 0 ? "CoinScore" : "DistanceScore", score,
                                                           Vector2(item * 0.5f, 0.0f), Vector2(item * 0.5f + 0.5f, 1.0f));
        engine::Image* icon = Picture(item == 0 ? "CoinIcon" : "DistanceIcon", cell, icons[item]);
        auto* rt = icon->GetComponent<RectTransform>();
        rt->SetAnchors(Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f));
        rt->SetPivot(Vector2(0.0f, 0.5f));
        game->scoreIcons.emplace_back(rt);
        engine::Text* text = Label(item == 0 ? "Coins" : "Distance", cell, Vector2(0.0f, 0.5f), Vector2(60.0f, 40.0f), 40);
        text->alignment = engine::TextAnchor::MiddleLeft;
        text->GetComponent<RectTransform>()->SetPivot(Vector2(0.0f, 0.5f));
        game->scoreTexts.emplace_back(text->GetComponent<RectTransform>());
        (item == 0 ? game->uiTextCoins : game->uiTextDistance) = text;
    }

    // The game-over overlay with the play-again button.
    RectTransform* overlay = RectTransform::CreateFilling("GameOver", canvas, Vector2(0, 0), Vector2(1, 1));
    auto* shade = overlay->gameObject()->AddComponent<engine::Image>();
    shade->color = Color(0.1f, 0.1f, 0.2f, 0.45f);
    auto* group = overlay->gameObject()->AddComponent<engine::CanvasGroup>();
    // The overlay stays active but invisible. It fills the canvas, so blocking raycasts while
    // hidden would swallow touches meant for the game.
    group->alpha = 0.0f;
    group->interactable = false;
    group->blocksRaycasts = false;
    game->m_canvasGroup = group;
    RectTransform* again = RectTransform::Create("PlayAgain", overlay);
    again->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    again->SetSizeDelta(Vector2(400.0f, 200.0f));
    auto* image = again->gameObject()->AddComponent<engine::RoundedImage>();
    image->color = Color(0.42f, 0.49f, 1.0f, 1.0f);
    auto* button = again->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = image;
    // The listener holds a Ref and tests it, so a click that comes after the challenge is gone
    // does nothing.
    engine::Ref<Challenge_KIN_VIS_Runner_Pets_1> self(game);
    button->onClick.AddListener([self] {
        if (self) self->PlayAgain();
    });
    game->uiRectBtnPlayAgain = again;
    game->btnPlayAgain = button;
    game->uiTextPlayAgain = Label("Caption", again, Vector2(0.5f, 0.5f), Vector2(380.0f, 160.0f), 50);
    game->uiTextPlayAgain->color = Color::white();
    game->uiTextPlayAgain->text = DataManager::GetTextUI("ui_play_again");
    // Activation comes after the last reference; anything assigned below this line would be
    // missing when the challenge wakes.
    go->SetActive(true);
}

}  // namespace vandoria
