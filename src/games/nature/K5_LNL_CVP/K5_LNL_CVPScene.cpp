/*
 * Builds the whole scene in code: shared activity parts first, then the camera view, the option
 * bar and the drag hint, and last the game object that is handed all of them. The four options
 * live in parallel arrays, so one index ties together an id, a name, a picture and a button. The
 * game object stays inactive while its fields and click handlers are filled in, and switching it
 * on is the final step. From then on a tap on an option reaches the game through SelectOption with
 * that option's id.
 */
#include "games/nature/K5_LNL_CVP/K5_LNL_CVPScene.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedImage.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "games/nature/K5_LNL_CVP/K5_LNL_CVP.h"
#include "games/nature/K5_LNL_CVP/K5_LNL_CVPTemplates.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

// Each source sits on an object of its own and stays silent until a clip is played on it.
engine::AudioSource* Player(const std::string& name) {
    auto* source = GameObject::Create(name)->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    return source;
}

}  // namespace

void K5_LNL_CVPScene::Build(engine::Scene) {
    // Registration comes before the game is switched on, so the builders are known by the time it
    // asks for its backdrop, tools and stems.
    K5_LNL_CVPTemplates::Register();
    const ActivityScene parts = ActivitySceneBuilder::Build();

    // The camera before the pot, the sky its background.
    GameObject* cam = parts.camera->gameObject();
    cam->transform()->SetPosition(Vector3(0.0f, 1.9f, -7.0f));
    // Tilted 6 degrees down from 7 units away, the view centre drops about 0.74, so it meets the
    // plane z = 0 near height 1.16.
    cam->transform()->SetEulerAngles(Vector3(6.0f, 0.0f, 0.0f));
    parts.camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
    GameObject* sunlight = GameObject::Create("Directional Light");
    sunlight->transform()->SetEulerAngles(Vector3(45.0f, 30.0f, 0.0f));
    sunlight->AddComponent<engine::Light>()->intensity = 0.9f;

    // The option bar: water, soil, seed and sun on white discs along the bottom.
    RectTransform* bar = RectTransform::Create("OptionsBar", parts.canvasRect.get());
    bar->SetAnchors(Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f));
    bar->SetSizeDelta(Vector2(640.0f, 150.0f));
    bar->SetAnchoredPosition(Vector2(0.0f, 100.0f));
    auto* group = bar->gameObject()->AddComponent<engine::CanvasGroup>();
    // The bar starts unseen and lets taps through, so no option can be chosen before the game
    // fades it in.
    group->alpha = 0.0f;
    group->interactable = false;
    group->blocksRaycasts = false;
    // This order also decides which picture goes to which image field below and which button the
    // tap hint points at, so a change here must be followed there.
    const int ids[4] = {K5_LNL_CVP::WATER, K5_LNL_CVP::SOIL, K5_LNL_CVP::SEED, K5_LNL_CVP::SUN};
    const char* names[4] = {"Water", "Soil", "Seed", "Sun"};
    engine::Image* pictures[4] = {};
    engine::Button* buttons[4] = {};
    for (int i = 0; i < 4; ++i) {
        RectTransform* b = RectTransform::Create(std::string("Option") + names[i], bar);
        b->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
        b->SetSizeDelta(Vector2(130.0f, 130.0f));
        // Centres fall at -240, -80, 80 and 240; discs 130 wide leave gaps of 30 and span 610 of
        // the bar's 640.
        b->SetAnchoredPosition(Vector2((i - 1.5f) * 160.0f, 0.0f));
        auto* disc = b->gameObject()->AddComponent<engine::RoundedImage>();
        disc->color = Color::white();
        disc->round = true;
        buttons[i] = b->gameObject()->AddComponent<engine::Button>();
        buttons[i]->targetGraphic = disc;
        RectTransform* icon = RectTransform::CreateFilling("Picture", b, Vector2(0.12f, 0.12f), Vector2(0.88f, 0.88f));
        pictures[i] = icon->gameObject()->AddComponent<engine::Image>();
        // The picture covers most of the disc, so it must not catch the tap meant for the button
        // beneath.
        pictures[i]->raycastTarget = false;
    }
    // The drag hint: a copy of the tap hint's hand that drags.
    UIHandMove* dragHint = nullptr;
    if (parts.handHint) {
        GameObject* copy = engine::Object::Instantiate(parts.handHint->gameObject(), parts.canvasRect.get());
        dragHint = copy ? copy->GetComponent<UIHandMove>() : nullptr;
        if (dragHint) dragHint->interaction = UIHandMove::MODE_INTERACTION::DRAG;
        RectTransform* from = RectTransform::Create("DragFrom", parts.canvasRect.get());
        from->SetAnchoredPosition(Vector2(-240.0f, 40.0f));
        RectTransform* to = RectTransform::Create("DragTo", parts.canvasRect.get());
        to->SetAnchoredPosition(Vector2(60.0f, 60.0f));
        if (dragHint) {
            dragHint->firstTargetHand = from;
            dragHint->finalTargetHand = to;
        }
        // Index 1 is the soil option.
        parts.handHint->finalTargetHand = buttons[1]->GetComponent<RectTransform>();
    }

    GameObject* go = GameObject::Create(K5_LNL_CVP::CODE);
    go->SetActive(false);  // its references first, then its creation step
    auto* game = go->AddComponent<K5_LNL_CVP>();
    ActivitySceneBuilder::Attach(*game, parts);
    // The field's default is 0, so the clock's speed has to be set here.
    game->clockSpeed = 6.0f;
    // Stems thick enough to see from the camera (the plant stands at 0.3 scale in the pot).
    game->tallSiz = 0.2f;
    game->leavesTSize = 0.1f;
    game->daySkyColor = Color(0.55f, 0.8f, 0.97f, 1.0f);
    game->nightSkyColor = Color(0.05f, 0.07f, 0.2f, 1.0f);
    game->bgCam = parts.camera;
    game->companionAudio = parts.audioSource;
    game->cgOptionsBar = group;
    game->waterImage = pictures[0];
    game->soilImage = pictures[1];
    game->seedImage = pictures[2];
    game->sunImage = pictures[3];
    game->audioRight = parts.correctSound;
    game->audioWrong = parts.wrongSound;
    game->audioEffect = Player("AudioEffect");
    game->audioEffect2 = Player("AudioEffect2");
    game->handHintDrag = dragHint;
    for (int i = 0; i < 4; ++i) {
        const int id = ids[i];
        // The handler holds a checked reference and its own copy of the id, so a click after the
        // game is gone does nothing.
        engine::Ref<K5_LNL_CVP> ref(game);
        buttons[i]->onClick.AddListener([ref, id] {
            if (ref) ref->SelectOption(id);
        });
    }
    go->SetActive(true);
}

}  // namespace vandoria
