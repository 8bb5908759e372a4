/*
 * Builds the whole stage in code and leaves a game object that starts by itself. The companion
 * comes first, because the shared activity scene is built with its voice; camera, light and the
 * anchor points for sky and ground follow. Each entry of the place list then becomes an inactive
 * holder whose context shares those anchors and the companion, but has its own sound source, glow
 * and weather. The game component is filled while its object is inactive, and switching that
 * object on is the last step, so its creation step finds the places, the row and the Next button
 * already there.
 */
#include "games/letters/PK4_LLI_SCC/PK4_LLI_SCCScene.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "activity/options/RoundOptionTemplates.h"
#include "companion/CompanionBehavior.h"
#include "companion/CompanionTemplate.h"
#include "companion/avatar/AvatarProfile.h"
#include "companion/world/AvatarAccessories.h"
#include "companion/world/AvatarBodyParts.h"
#include "games/letters/PK4_LLI_SCC/PK4_LLI_SCC.h"
#include "games/letters/PK4_LLI_SCC/SCC_Contexts.h"
#include "games/letters/PK4_LLI_SCC/SCC_SkySubject.h"
#include "games/letters/common/LetterRoundUi.h"
#include "util/scene/PartsTemplate.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// The talking companion facing the camera, dressed through its avatar (no saved look).
GameObject* Companion() {
    // The model is returned, not the holder: scale and half turn sit on the holder, so the model's
    // own local transform stays free. The order below matters: the slots are bound before the
    // accessories take them, and the profile gets accessories that are already initialised.
    auto tmpl = CompanionTemplate::Load("Companion/Templates/Companion");
    GameObject* holder = GameObject::Create("Companion Holder");
    const float s = PK4_LLI_SCCScene::COMPANION_SCALE;
    holder->transform()->localScale = Vector3(s, s, s);
    holder->transform()->localRotation = engine::Quaternion::Euler(0.0f, 180.0f, 0.0f);
    // Without a template a bare object takes the model's place, and CreateMissingSlots stands in
    // for binding the slots.
    GameObject* model = tmpl ? tmpl->Instantiate(holder) : GameObject::Create("Companion", holder);
    auto* parts = model->AddComponent<AvatarBodyParts>();
    if (tmpl) parts->BindModel(model, tmpl->slots, tmpl->bodyMaterial);
    else parts->CreateMissingSlots();
    auto* accessories = model->AddComponent<AvatarAccessories>();
    accessories->Init(parts);
    model->AddComponent<AvatarProfile>()->avatarAccessories = accessories;
    return model;
}

GameObject* Parts(const std::string& name, const nlohmann::json& parts) {
    // Wraps the part list in the form a template has, so that parts described in code go through
    // the same builder.
    return PartsTemplate::Build(name, nlohmann::json{{"prefab", PartsTemplate::BUILDER}, {"parts", parts}});
}

// A soft light disc behind the companion, shown after the right answer.
GameObject* Glow(engine::Transform* parent) {
    // The cylinder is only 0.01 thick and turned a quarter about x, so its flat face points at the
    // camera. The camera looks from z -5.2 towards 0, which puts z 0.9 behind the companion.
    GameObject* glow = Parts("Glow", nlohmann::json::array({{{"name", "Glow"},
                                                             {"mesh", "cylinder"},
                                                             {"position", {0.0f, 1.05f, 0.9f}},
                                                             {"rotation", {90.0f, 0.0f, 0.0f}},
                                                             {"scale", {2.6f, 0.01f, 2.6f}},
                                                             {"color", {1.0f, 0.96f, 0.7f, 1.0f}},
                                                             {"shader", "Unlit/Color"}}}));
    glow->transform()->SetParent(parent, false);
    // Its own flag stays off when the place's holder is switched on, so a new round begins without
    // the glow.
    glow->SetActive(false);
    return glow;
}

engine::ParticleSystem* Weather(SCC_Contexts::Weather kind, engine::Transform* parent) {
    // Null is a normal result here: a place without weather keeps an empty particle reference.
    if (kind == SCC_Contexts::Weather::NONE) return nullptr;
    GameObject* go = GameObject::Create(kind == SCC_Contexts::Weather::RAIN ? "Rain" : "Snow", parent);
    // Far enough from the camera that no flake or drop passes before it.
    go->transform()->SetPosition(Vector3(0.0f, 4.6f, 2.5f));
    go->transform()->localRotation = engine::Quaternion::Euler(180.0f, 0.0f, 0.0f);  // falling
    auto* p = go->AddComponent<engine::ParticleSystem>();
    p->main.playOnAwake = false;
    p->main.loop = true;
    // With no spread the particles fall in parallel lines, from anywhere within 5 units of the
    // centre.
    p->shape.angle = 0.0f;
    p->shape.radius = 5.0f;
    if (kind == SCC_Contexts::Weather::RAIN) {
        // Speed times lifetime sets how far a drop falls: 7 * 0.75 = 5.25 units, from 4.6 to about
        // -0.65, so it lasts until just below height zero. About 140 * 0.75 = 105 drops are alive
        // at once.
        p->main.startSpeed = 7.0f;
        p->main.startLifetime = 0.75f;
        p->main.startSize = 0.05f;
        p->main.startColor = Color(0.45f, 0.62f, 0.95f, 1.0f);
        p->emission.rateOverTime = 140.0f;
    } else {
        // Snow falls 0.9 * 5.5 = 4.95 units, to about -0.35. Change speed and lifetime together,
        // or the flakes vanish in mid-air. The long life keeps about 36 * 5.5 = 198 flakes alive,
        // more than the rain despite the lower rate.
        p->main.startSpeed = 0.9f;
        p->main.startLifetime = 5.5f;
        p->main.startSize = 0.12f;
        p->main.startColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
        p->emission.rateOverTime = 36.0f;
    }
    return p;
}

}  // namespace

void PK4_LLI_SCCScene::Build(engine::Scene) {
    // The builders have to be known before a template that names them is instantiated.
    PartsTemplate::Register();
    SCC_SkySubject::Register();
    GameObject* companion = Companion();
    ActivitySceneBuilder::Options o;
    o.companionVoice = companion->GetComponentInChildren<CompanionBehavior>();
    const ActivityScene parts = ActivitySceneBuilder::Build(o);

    engine::Camera& camera = *parts.camera;
    camera.clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera.backgroundColor = Color::FromBytes(0xCF, 0xEE, 0xFF);
    engine::ColorGradient sky;
    // The sky before a place brings its own gradient; key 0 is the bottom colour and key 1 the
    // top.
    sky.keys = {{0.0f, Color::FromBytes(0xE6, 0xF7, 0xFF)}, {1.0f, Color::FromBytes(0x7F, 0xCB, 0xF2)}};
    camera.backgroundGradient = sky;
    camera.fieldOfView = 60.0f;
    camera.transform()->SetPosition(CAMERA_AT);
    // The direction is (0, -0.2, 5.2), a tilt of about 2 degrees downwards.
    camera.transform()->SetRotation(engine::Quaternion::LookRotation(LOOK_AT - CAMERA_AT));
    GameObject* sun = GameObject::Create("Directional Light");
    sun->transform()->SetEulerAngles(Vector3(45.0f, 30.0f, 0.0f));
    sun->AddComponent<engine::Light>()->intensity = 1.0f;

    // One sky point and one ground object serve all the places, so moving either moves it for
    // every round.
    GameObject* skyPoint = GameObject::Create("Sky");
    skyPoint->transform()->SetPosition(Vector3(1.9f, 3.0f, 1.5f));
    GameObject* ground = GameObject::Create("Ground");

    GameObject* go = GameObject::Create(PK4_LLI_SCC::CODE);
    go->SetActive(false);  // its references first, then its creation step
    auto* game = go->AddComponent<PK4_LLI_SCC>();
    game->Use(parts);
    ActivitySceneBuilder::Attach(*game, parts);
    game->companion = companion;

    // The places, each inactive until its round.
    game->environmentsLevels.resize(2);
    // Places are appended in list order, so the order in Places() is also the order within each
    // level.
    for (const SCC_Contexts::Place& place : SCC_Contexts::Places()) {
        GameObject* holder = GameObject::Create("Context_" + place.name);
        // Switched off before the component is added, so the context gets its settings and
        // references before it first becomes active.
        holder->SetActive(false);
        auto* context = holder->AddComponent<EnvironmentCorrectSuit>();
        SCC_Contexts::Apply(place, *context);
        context->skyTransform = skyPoint->transform();
        context->groundTransform = ground->transform();
        context->companion = companion;
        auto* ambient = holder->AddComponent<engine::AudioSource>();
        // Only the source is made here; the clip's path and bundle name are already on the context
        // from Apply.
        ambient->playOnAwake = false;
        ambient->volume = 0.35f;
        context->bgAudioSource = ambient;
        context->bgGlow = Glow(holder->transform());
        context->envParticleSystem = Weather(place.weather, holder->transform());
        // The check guards the index into the two levels. A place with any other level would still
        // be built, but no level would list it.
        if (place.level >= 0 && place.level < 2)
            game->environmentsLevels[static_cast<size_t>(place.level)].environmentCorrectSuits.emplace_back(context);
    }

    // The option row along the bottom, hidden until the question is asked.
    engine::Transform* canvas = parts.canvasRect.get();
    NuvixMultipleCircleButtons* row = RoundOptionTemplates::BuildRow(canvas, ROW_ANCHOR, ROW_HEIGHT);
    row->gameObject()->name = "UIOptions";
    row->gameObject()->SetActive(false);
    game->UIOptions = row->gameObject();
    game->nuvixMultipleCircleButtons = row;
    // The hint hand taps the middle of the row, showing where to press, not what.
    if (parts.handHint) parts.handHint->firstTargetHand = row->GetComponent<engine::RectTransform>();
    // Attached while the game object is still inactive, because Awake takes the Next button.
    LetterRoundUi::AttachCheckAndNext(*game, canvas, Vector2(0, 170), Vector2(0, -250));
    go->SetActive(true);
}

}  // namespace vandoria
