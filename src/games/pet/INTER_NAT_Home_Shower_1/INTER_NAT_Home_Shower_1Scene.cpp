/*
 * Puts the bath scene together in code: Build makes the camera, the light, the pet's container,
 * the challenge object and its interface, and stores the parts in the challenge's fields. Cards
 * aren't built at that point; the challenge receives a maker function that calls MakeCard when one
 * is wanted. The challenge object is kept inactive while its fields are filled and is switched on
 * at the end, so that order has to hold.
 */
#include "games/pet/INTER_NAT_Home_Shower_1/INTER_NAT_Home_Shower_1Scene.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/GridLayoutGroup.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "companion/game/Companion_System_Common.h"
#include "games/pet/INTER_NAT_Home_Shower_1/Challenge_INTER_NAT_Home_Shower_1.h"
#include "games/pet/INTER_NAT_Home_Shower_1/DCCard2.h"
#include "ui/particles/ParticleSystemUI.h"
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
constexpr const char* CHECK = "Images/option_checkmark";
constexpr const char* WRONG = "AssetBundle/INTER_NAT_Home_Shower_1/textures/wrongmark";

RectTransform* Child(const std::string& name, engine::Transform* parent, Vector2 min, Vector2 max) {
    return RectTransform::CreateFilling(name, parent, min, max);
}

// A card: a rounded white frame, the icon, its word below, and the two marks at a corner.
DCCard2* MakeCard(engine::Transform* grid, Challenge_INTER_NAT_Home_Shower_1& bath) {
    // Lengths on the card follow bath.blockSize, so it has to be set before a card is made: 210
    // gives corners of radius 21, a border 7 wide and a word at size 30.
    RectTransform* rt = RectTransform::Create("Card", grid);
    auto* frame = rt->gameObject()->AddComponent<engine::RoundedImage>();
    frame->color = Color::white();
    frame->round = false;
    frame->radius = bath.blockSize / 10.0f;
    auto* border = Child("Border", rt, Vector2(0, 0), Vector2(1, 1))->gameObject()->AddComponent<engine::RoundedImage>();
    border->color = Color(0.2f, 0.8f, 0.96f, 1.0f);  // the social house's blue
    border->round = false;
    border->borderWidth = bath.blockSize / 30.0f;
    border->radius = bath.blockSize / 10.0f;
    // The border covers the frame, which is the button's target; not being a raycast target, it
    // lets taps through to it, as do the icon, the word and the marks.
    border->raycastTarget = false;
    bath.roundedImages.emplace_back(border);
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = frame;
    auto* card = rt->gameObject()->AddComponent<DCCard2>();
    card->m_button = button;
    auto* icon = Child("Icon", rt, Vector2(0.12f, 0.26f), Vector2(0.88f, 0.95f))->gameObject()->AddComponent<engine::Image>();
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    card->icon = icon;
    auto* text = Child("Word", rt, Vector2(0.04f, 0.03f), Vector2(0.96f, 0.26f))->gameObject()->AddComponent<engine::Text>();
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->fontStyle = engine::FontStyle::Bold;
    text->fontSize = static_cast<int>(std::lround(bath.blockSize / 7.0f));
    text->color = INK;
    text->raycastTarget = false;
    card->tx = text;
    // Both marks share one spot, from 0.66 to 1.04 of the card, so they stick out 4 percent past
    // its upper right corner. They start hidden, and DCCard2 shows them on an answer.
    auto mark = [&](const char* name, const char* picture) {
        RectTransform* m = Child(name, rt, Vector2(0.66f, 0.66f), Vector2(1.04f, 1.04f));
        auto* image = m->gameObject()->AddComponent<engine::Image>();
        BuiltInSprite::Apply(image, picture);
        image->preserveAspect = true;
        image->raycastTarget = false;
        m->gameObject()->SetActive(false);
        return m->gameObject();
    };
    card->checkmark = mark("Check", CHECK);
    card->wrongmark = mark("Wrong", WRONG);
    // The listener keeps a Ref and tests it before the call, so it doesn't hold on to a bare card
    // pointer.
    engine::Ref<DCCard2> self(card);
    button->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
    return card;
}

}  // namespace

void INTER_NAT_Home_Shower_1Scene::Build(engine::Scene) {
    PartsTemplate::Register();
    ActivitySceneBuilder::Options options;
    options.withHandHint = false;
    const ActivityScene parts = ActivitySceneBuilder::Build(options);
    engine::Camera* camera = parts.camera.get();
    camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera->backgroundColor = Color(0.86f, 0.95f, 1.0f, 1.0f);
    camera->fieldOfView = 40.0f;
    camera->nearClipPlane = 0.05f;
    // The tub in the upper two thirds, above the cards.
    camera->transform()->SetPosition(Vector3(0.0f, 0.6f, -1.1f));
    // Aimed only after the position is set, since the direction depends on where the camera
    // stands: 0.6 up and 1.1 back looks down at about 29 degrees.
    camera->transform()->LookAt(Vector3(0.0f, 0.0f, 0.0f));
    GameObject* light = GameObject::Create("Directional Light");
    light->transform()->SetEulerAngles(Vector3(40.0f, 20.0f, 0.0f));
    light->AddComponent<engine::Light>()->intensity = 1.0f;
    GameObject* container = GameObject::Create("Pet");
    // The pet is centred here: its feet on the tub's floor.
    container->transform()->SetPosition(Vector3(0.0f, 0.2f, 0.0f));

    GameObject* go = GameObject::Create(Challenge_INTER_NAT_Home_Shower_1::CODE);
    go->SetActive(false);  // its references first, then its creation step
    go->AddComponent<engine::AudioSource>()->playOnAwake = false;
    go->AddComponent<Companion_System_Common>();
    auto* bath = go->AddComponent<Challenge_INTER_NAT_Home_Shower_1>();
    auto* voice = GameObject::Create("Voice", go)->AddComponent<engine::AudioSource>();
    voice->playOnAwake = false;
    // The first entry is the one DCCard2::OnClick checks for a playing voice, so this source has
    // to stay at index 0.
    bath->sounds.emplace_back(voice);
    bath->container3d = container->transform();

    engine::Transform* canvas = parts.canvasRect.get();
    RectTransform* activity = Child("Activity", canvas, Vector2(0, 0), Vector2(1, 1));
    bath->cgActivity = activity->gameObject()->AddComponent<engine::CanvasGroup>();
    RectTransform* grid = RectTransform::Create("Options", activity);
    // Anchors and pivot sit at the bottom centre, so the 900 by 260 strip spans 24 to 284 units
    // above the parent's lower edge and stays centred at any width.
    grid->SetAnchors(Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f));
    grid->SetPivot(Vector2(0.5f, 0.0f));
    grid->SetSizeDelta(Vector2(900.0f, 260.0f));
    grid->SetAnchoredPosition(Vector2(0.0f, 24.0f));
    auto* layout = grid->gameObject()->AddComponent<engine::GridLayoutGroup>();
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
    layout->constraintCount = 1;
    bath->gridContainerOptions = grid;
    // The maker is stored in the bath itself and reaches it through a Ref; if that no longer
    // holds, it returns null instead of a card.
    engine::Ref<Challenge_INTER_NAT_Home_Shower_1> self(bath);
    bath->optionCardPrefab = [self](engine::Transform* under) { return self ? MakeCard(under, *self) : nullptr; };

    // The stars that burst from the middle at a right card.
    RectTransform* burst = RectTransform::Create("Stars", activity);
    burst->SetAnchors(Vector2(0.5f, 0.55f), Vector2(0.5f, 0.55f));
    auto* stars = burst->gameObject()->AddComponent<ParticleSystemUI>();
    stars->destroyOnComplete = false;
    stars->amount = 16;
    stars->colors = {Color(1.0f, 0.78f, 0.18f, 1.0f), Color(0.2f, 0.8f, 0.96f, 1.0f), Color(1.0f, 0.39f, 0.76f, 1.0f)};
    BuiltInSprite::Apply(RectTransform::Create("Star", burst)->gameObject()->AddComponent<engine::Image>(),
                         "Images/star_particle");
    // The star picture is loaded through an Image child, and its sprite is then handed to the
    // particles. GetChild(0) finds it because it is the burst's first child.
    if (auto* star = burst->GetChild(0)->gameObject()->GetComponent<engine::Image>()) {
        stars->particleSprite = star->sprite;
        star->raycastTarget = false;
    }
    bath->uiParticles = stars;

    RectTransform* cursor = RectTransform::Create("Sponge", canvas);
    // With its anchors at the middle, the sponge's anchored position is measured from the centre
    // of the canvas.
    cursor->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    auto* sponge = cursor->gameObject()->AddComponent<engine::Image>();
    sponge->raycastTarget = false;
    sponge->preserveAspect = true;
    cursor->gameObject()->SetActive(false);
    bath->m_cursor = sponge;
    go->SetActive(true);
}

}  // namespace vandoria
