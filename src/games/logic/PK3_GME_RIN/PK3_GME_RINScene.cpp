/*
 * Puts the ring toss together in one pass: small helpers make the tower places, the floor arrow,
 * the number disc, the particles and the sound sources, and Build stores what they return in the
 * fields of the game component it adds to the activity's canvas. Other code works through those
 * fields; a landing ring, for instance, moves and plays particleRingOk. The wiring is complete
 * when Build returns, so it is there by the first update, when Start has run. From then on the
 * play button's listener is the way back into this code, and it calls RunGame.
 */
#include "games/logic/PK3_GME_RIN/PK3_GME_RINScene.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "games/logic/PK3_GME_RIN/PK3_GME_RIN.h"
#include "ui/hints/UIHandMove.h"
#include "util/images/BuiltInSprite.h"
#include "util/scene/PartsTemplate.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using nlohmann::json;

namespace {

constexpr const char* PLAY_PICTURE = "AssetBundle/PK3_GME_RIN/images/button_play";
// Tower k of a round stands in row k; the three places of a row are left, middle, right,
// inside the companion's swing of 25 degrees either way.
constexpr float ROW_DEPTH[3] = {2.6f, 3.6f, 4.6f};
// The outer places lie 8 degrees inside the 25 degree limit of the swing, which leaves room for a
// tower's width. An angle beyond 25 would put them where the companion never faces, and a ring
// could not be aimed at them.
constexpr float PLACE_ANGLE = 17.0f;

// The side offset grows with the depth, so the outer places of all three rows lie on the same two
// lines of sight from the origin. With tan 17 at about 0.306, row 0 gets x = 0.79 at depth 2.6 and
// row 2 gets x = 1.41 at depth 4.6. k indexes ROW_DEPTH unchecked and must be 0 to 2.
engine::Transform* Zone(int k) {
    GameObject* zone = GameObject::Create("ring_tower_zone_" + std::to_string(k));
    const float depth = ROW_DEPTH[k];
    const float side = depth * std::tan(PLACE_ANGLE * engine::Mathf::Deg2Rad);
    const float xs[3] = {-side, 0.0f, side};
    for (int p = 0; p < 3; ++p) {
        GameObject* place = GameObject::Create("place_" + std::to_string(p), zone);
        place->transform()->localPosition = Vector3(xs[p], 0.0f, depth);
    }
    return zone->transform();
}

// A flat arrow on the floor pointing where the companion faces.
GameObject* Arrow() {
    // The shaft is centred at z 0.8 with length 0.6, so it ends at 1.1, where the head begins. Its
    // top is at height 0.06 and the head lies at 0.061, just clear of it, so the two faces do not
    // flicker. The index order 0, 2, 1 turns the head's face upwards.
    const json parts = {
        {{"name", "shaft"},
         {"mesh", "cube"},
         {"position", {0, 0.04, 0.8}},
         {"scale", {0.14, 0.04, 0.6}},
         {"color", {1.0, 0.45, 0.0, 1}}},
        {{"name", "head"},
         {"mesh", "own"},
         {"position", {0, 0.061, 1.1}},
         {"color", {1.0, 0.45, 0.0, 1}},
         {"vertices", {{-0.22, 0, 0}, {0.22, 0, 0}, {0, 0, 0.36}}},
         {"triangles", {0, 2, 1}}},
    };
    return PartsTemplate::Build("arrowIndicator", {{"parts", parts}});
}

// The Arabic tower number: a disc holding a 3D text.
GameObject* ArabicNumber() {
    // RIN_Tower::SetARNumber finds its parts by position: the first child is the disc and the
    // disc's first child holds the text. A part added ahead of either would break that lookup. The
    // "1" is a placeholder that each tower overwrites in its copy, and the text's turn of -90
    // undoes the disc's 90.
    const json parts = {{{"name", "circle"},
                         {"mesh", "cylinder"},
                         {"rotation", {90, 0, 0}},
                         {"scale", {1.2, 0.05, 1.2}},
                         {"color", {1, 1, 1, 1}},
                         {"parts",
                          {{{"name", "text"},
                            {"text", "1"},
                            {"position", {0, -1.2, 0}},
                            {"rotation", {-90, 0, 0}},
                            {"characterSize", 0.12},
                            {"fontSize", 96},
                            {"textColor", {0.23, 0.23, 0.29, 1}}}}}}};
    return PartsTemplate::Build("arabCircleNumber", {{"parts", parts}});
}

// Emits nothing by itself: the rate is zero and the single burst of 24 comes at time 0 of a Play
// call. RIN_Ring::TargetReach moves it to the landed ring before playing it.
engine::ParticleSystem* Burst() {
    GameObject* go = GameObject::Create("particleRingOk");
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->main.loop = false;
    ps->main.playOnAwake = false;
    ps->main.duration = 0.5f;
    ps->main.startLifetime = 0.6f;
    ps->main.startSpeed = 2.0f;
    ps->main.startSize = 0.12f;
    ps->main.startColor = Color(1.0f, 0.85f, 0.2f, 1.0f);
    ps->main.gravityModifier = 0.4f;
    ps->emission.rateOverTime = 0.0f;
    ps->emission.bursts = {{0.0f, 24}};
    ps->shape.angle = 60.0f;
    return ps;
}

// Loops for as long as it is active and is created inactive, so it shows nothing until it is
// switched on. At 4 particles a second living 0.8 seconds, about 3 are alive at once, far below
// the cap of 20.
engine::ParticleSystem* Sparkle() {
    GameObject* go = GameObject::Create("particleTowerNumber");
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->main.loop = true;
    ps->main.playOnAwake = true;
    ps->main.startLifetime = 0.8f;
    ps->main.startSpeed = 0.3f;
    ps->main.startSize = 0.1f;
    ps->main.startColor = Color(1.0f, 1.0f, 0.8f, 0.8f);
    ps->main.maxParticles = 20;
    ps->emission.rateOverTime = 4.0f;
    ps->shape.radius = 0.3f;
    go->SetActive(false);
    return ps;
}

engine::AudioSource* Source(GameObject* go) {
    auto* s = go->AddComponent<engine::AudioSource>();
    s->playOnAwake = false;
    return s;
}

}  // namespace

// Register runs ahead of Arrow and ArabicNumber, which build from part templates, and Attach needs
// the game component to exist already.
void PK3_GME_RINScene::Build(engine::Scene) {
    PartsTemplate::Register();
    const ActivityScene parts = ActivitySceneBuilder::Build();

    engine::Camera* camera = parts.camera.get();
    camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera->backgroundColor = Color(0.80f, 0.92f, 1.0f, 1.0f);
    camera->fieldOfView = 50.0f;
    // The view tilts down about 23 degrees. With a vertical field of 50 degrees the floor shows
    // from about z = 0.2 onwards, which takes in the rows at 2.6 to 4.6. Check this again when
    // moving the camera or the rows.
    camera->transform()->SetPosition(Vector3(0.0f, 2.9f, -2.4f));
    camera->transform()->LookAt(Vector3(0.0f, 0.45f, 3.3f));
    GameObject* light = GameObject::Create("Directional Light");
    light->transform()->SetEulerAngles(Vector3(50.0f, 30.0f, 0.0f));
    light->AddComponent<engine::Light>()->intensity = 1.0f;

    GameObject* canvas = parts.canvas->gameObject();
    GameObject* holder = GameObject::Create("Game Sources");
    auto* game = canvas->AddComponent<PK3_GME_RIN>();
    ActivitySceneBuilder::Attach(*game, parts);
    // Added in rising order, so that index k of ringTowerZones is row k.
    for (int k = 0; k < 3; ++k) game->ringTowerZones.emplace_back(Zone(k));
    game->arrowIndicator = Arrow()->transform();
    game->particleRingOk = Burst();
    game->particleTowerNumber = Sparkle();
    game->arabCircleNumber = ArabicNumber()->transform();
    game->audioSource = parts.audioSource;
    game->audioLaunchRing = Source(holder);
    game->audioClingRing = Source(holder);
    game->audioSuccess = Source(holder);
    game->audioSong = Source(holder);
    game->audioSong->volume = 0.4f;

    // The play button in the middle of the screen, a touch target a child cannot miss.
    RectTransform* rt = RectTransform::Create("Play", parts.canvasRect.get());
    // Both anchors meet in one point, so the size delta is the button's full size and does not
    // stretch with the canvas.
    rt->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    rt->SetSizeDelta(Vector2(200.0f, 200.0f));
    rt->SetAnchoredPosition(Vector2(0.0f, -40.0f));
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    BuiltInSprite::Apply(image, PLAY_PICTURE);
    image->preserveAspect = true;
    auto* play = rt->gameObject()->AddComponent<engine::Button>();
    play->targetGraphic = image;
    // The listener holds a Ref and tests it on each click, so a click with the game gone does
    // nothing.
    engine::Ref<PK3_GME_RIN> self(game);
    play->onClick.AddListener([self] {
        if (self) self->RunGame();
    });
    game->buttonPlay = play;
    rt->gameObject()->SetActive(false);

    // The hint hand taps the middle of the field.
    if (parts.handHint) {
        // The target is a small rectangle fixed at 78% of the canvas width and 30% of its height,
        // so it keeps its relative place on every screen shape.
        RectTransform* target = RectTransform::Create("HandTo", parts.canvasRect.get());
        target->SetAnchors(Vector2(0.78f, 0.3f), Vector2(0.78f, 0.3f));
        target->SetSizeDelta(Vector2(10.0f, 10.0f));
        parts.handHint->interaction = UIHandMove::MODE_INTERACTION::TOUCH;
        parts.handHint->finalTargetHand = target;
    }
}

}  // namespace vandoria
