/*
 * Builds the letter monster and its cookies entirely in code, from small helpers for pictures and
 * emitters. Register ties each template name to a builder; the builder then receives a template,
 * reads an optional picture name from its JSON and returns the root of a finished object tree.
 * Emitters, cookie dragging and sounds are all left off or silent, for the game to start later.
 */
#include "games/letters/PK3_LLV_MAC/MacTemplates.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"

#include "core/bundles/ABManager.h"
#include "games/letters/PK3_LLV_MAC/ColorBubblesParticles.h"
#include "games/letters/PK3_LLV_MAC/MonsterOfCookies.h"
#include "util/images/BuiltInSprite.h"
#include "util/scene/RotateObject.h"
#include "widgets/drag/Drag3DSimple.h"
#include "widgets/scene/ActionOnMouseEvents3D.h"

namespace vandoria {

using namespace engine;
using nlohmann::json;

namespace {

// Put before the picture name when the bundles have none: "ui/hint_bubble" becomes
// "AssetBundle/PK3_LLV_MAC/ui/hint_bubble".
constexpr const char* BUILT_IN = "AssetBundle/PK3_LLV_MAC/";
constexpr const char* CONTROLLER = "Animators/MonsterOfCookies";

// A picture of the game: from the bundles when the bundle manager exists, else built in.
SpritePtr Picture(const std::string& name) {
    SpritePtr s = ABManager::instance ? ABManager::instance->GetAsset<Sprite>(name) : nullptr;
    if (!s) s = BuiltInSprite::Load(BUILT_IN + name);
    // A picture missing in both places is only logged. Null is returned, and the object is still
    // built with its collider and children.
    if (!s) Debug::LogWarning("[letters] no picture " + name);
    return s;
}

// Reads a string from the template data without throwing. A missing key, a value of another type,
// an empty string or one over 128 bytes gives the fallback; exactly 128 is still accepted.
std::string Text(const json& d, const char* key, const std::string& fallback) {
    auto it = d.find(key);
    if (it == d.end() || !it->is_string()) return fallback;
    const std::string s = it->get<std::string>();
    return s.empty() || s.size() > 128 ? fallback : s;
}

// From here on the plain name Sprite means this function and hides the engine's type. Code that
// needs the type must stand above, as Picture does, or write engine::Sprite.
SpriteRenderer* Sprite(const std::string& name, Transform* parent, const std::string& picture, int order,
                       Vector3 at = Vector3(0, 0, 0)) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform()->localPosition = at;
    auto* r = g->AddComponent<SpriteRenderer>();
    r->sprite = Picture(picture);
    r->sortingOrder = order;
    return r;
}

// The emitter is built switched off in three places: no play on awake, emission disabled, and the
// colouring component disabled. ColorBubblesParticles::EnableEmission turns all three on together.
// At 14 particles a second living 1.6 seconds, about 22 are alive at once, well under the limit of
// 60, which leaves room for bursts.
ParticleSystem* Emitter(const std::string& name, Transform* parent, Vector3 at, float speed, float size,
                        float gravity, int order) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform()->localPosition = at;
    auto* p = g->AddComponent<ParticleSystem>();
    p->main.playOnAwake = false;
    p->main.loop = true;
    p->main.startLifetime = 1.6f;
    p->main.startSpeed = speed;
    p->main.startSize = size;
    p->main.gravityModifier = gravity;
    p->main.maxParticles = 60;
    p->shape.angle = 40.0f;
    p->shape.radius = 0.2f;
    p->emission.enabled = false;
    p->emission.rateOverTime = 14.0f;
    p->sortingOrder = order;
    auto* colours = g->AddComponent<ColorBubblesParticles>();
    // Handed over directly, so the component has no need to search for its emitter.
    colours->particleSys = p;
    colours->SetEnabled(false);
    return p;
}

GameObject* BuildMonster(const ObjectTemplate& t) {
    // Data that is not a JSON object is replaced by an empty one, so the lookup falls through to
    // the default picture.
    const json d = t.data.is_object() ? t.data : json::object();
    GameObject* root = GameObject::Create(t.name);
    Transform* rt = root->transform();
    Sprite("Body", rt, Text(d, "sprite", "ui/monster_body"), 0, Vector3(0, MacTemplates::BODY_Y, 0.05f));
    auto* collider = root->AddComponent<CircleCollider2D>();
    collider->radius = MacTemplates::BODY_RADIUS;
    // The collider is on the root but shifted by BODY_Y, the same height as the picture, so the
    // touch area stays over the body. Move one and the other must follow.
    collider->offset = Vector2(0, MacTemplates::BODY_Y);
    GameObject* mouth = GameObject::Create("MouthInside", rt);
    mouth->transform()->localPosition = Vector3(0, MacTemplates::MOUTH_Y, -0.1f);

    // Bubbles rise out of the mouth in the scene's colours; crumbs fall from it.
    GameObject* bubbles = GameObject::Create("Color Bubble Particles", rt);
    bubbles->transform()->localPosition = Vector3(0, MacTemplates::MOUTH_Y, -0.2f);
    bubbles->AddComponent<AudioSource>()->playOnAwake = false;
    const std::vector<Color> palette = {Color::FromBytes(0xFF, 0x49, 0x53), Color::FromBytes(0x32, 0xCB, 0xF4),
                                        Color::FromBytes(0xF6, 0xC6, 0x00), Color::FromBytes(0x00, 0xD5, 0x93),
                                        Color::FromBytes(0xE8, 0x3E, 0xFD)};
    // Two emitters side by side, at -0.3 and 0.3 from the mouth's middle. The slightly negative
    // gravity makes the bubbles drift up.
    for (int i = 1; i <= 2; ++i) {
        ParticleSystem* p = Emitter("Particle System " + std::to_string(i), bubbles->transform(),
                                    Vector3(i == 1 ? -0.3f : 0.3f, 0, 0), 1.2f, 0.16f, -0.05f, 0);
        p->GetComponent<ColorBubblesParticles>()->particleColors = palette;
    }
    // Starts at 1.25 - 0.2 = 1.05, just below the mouth point, and the positive gravity pulls the
    // crumbs down.
    ParticleSystem* crumbs = Emitter("Crumb Particles", rt, Vector3(0, MacTemplates::MOUTH_Y - 0.2f, -0.2f), 0.8f,
                                     0.08f, 0.4f, 0);
    crumbs->GetComponent<ColorBubblesParticles>()->particleColors = {Color::FromBytes(0xB8, 0x74, 0x2E),
                                                                     Color::FromBytes(0x8A, 0x52, 0x1C)};

    // The joint chain the hint bubble hangs from.
    Transform* joint = rt;
    // Each object becomes the parent of the next, so the order of the names is the path to the
    // hint bubble. After the loop, joint is the last one, the spine.
    for (const char* name :
         {"Character_cookie_monster_rig_wip_03:grp_RIG_cookie_monster", "Character_cookie_monster_rig_wip_03:grp_joint",
          "Character_cookie_monster_rig_wip_03:grp_scale_joint", "Character_cookie_monster_rig_wip_03:jnt_COG_01",
          "Character_cookie_monster_rig_wip_03:jnt_spine_01"})
        joint = GameObject::Create(name, joint)->transform();
    joint->localPosition = Vector3(0, 0, 0);
    GameObject* bubble = GameObject::Create("HelpingBubble", joint);
    // Up and to the child's right of the monster's head (the monster stands turned round).
    bubble->transform()->localPosition = Vector3(-1.55f, 2.45f, -0.3f);
    // Half a turn about the vertical axis cancels the monster's own, otherwise the picture would
    // be mirrored.
    bubble->transform()->localRotation = Quaternion::Euler(0, 180, 0);  // read the right way round
    auto* picture = bubble->AddComponent<SpriteRenderer>();
    picture->sprite = Picture("ui/hint_bubble");
    picture->sortingOrder = 0;
    bubble->AddComponent<CircleCollider2D>()->radius = 3.0f;  // the picture is 6 units across
    bubble->AddComponent<ActionOnMouseEvents3D>();
    bubble->AddComponent<AudioSource>()->playOnAwake = false;

    auto* animator = root->AddComponent<Animator>();
    animator->SetController(AnimatorController::Load(CONTROLLER));
    root->AddComponent<AudioSource>()->playOnAwake = false;
    // Added last, when the mouth, emitters, hint bubble, animator and voice source are already in
    // place.
    root->AddComponent<MonsterOfCookies>();
    return root;
}

// The picture hangs under the spinner while the letter hangs under the root, so the cookie can
// turn and the letter stays upright. Collider and drag are on the root too, so a drag moves both.
GameObject* BuildCookie(const ObjectTemplate& t) {
    const json d = t.data.is_object() ? t.data : json::object();
    GameObject* root = GameObject::Create(t.name);
    Transform* rt = root->transform();
    GameObject* spinner = GameObject::Create("Spinner", rt);
    auto* rotate = spinner->AddComponent<RotateObject>();
    rotate->dirObj = RotateObject::DIRECTION::FORWARD;
    // Texts and particles draw in order 0: the pictures share it and go by depth.
    Sprite("Cookie", spinner->transform(), Text(d, "sprite", "ui/cookie_round"), 0);
    GameObject* label = GameObject::Create("Letter", rt);
    // With equal sorting orders depth decides, and this small offset keeps the letter in front of
    // the cookie.
    label->transform()->localPosition = Vector3(0, 0, -0.05f);
    auto* text = label->AddComponent<TextMesh>();
    text->anchor = TextMesh::Anchor::MiddleCenter;
    text->alignment = TextMesh::Alignment::Center;
    text->fontSize = 40;
    text->characterSize = 0.1f;
    text->color = Color::FromBytes(0x5A, 0x2E, 0x0C);
    root->AddComponent<CircleCollider2D>()->radius = MacTemplates::COOKIE_RADIUS;
    root->AddComponent<Drag3DSimple>()->SetEnabled(false);
    return root;
}

}  // namespace

// Names already registered are left as they are, so calling this again changes nothing.
void MacTemplates::Register() {
    if (!ObjectTemplates::Has(MONSTER)) ObjectTemplates::Register(MONSTER, BuildMonster);
    if (!ObjectTemplates::Has(COOKIE)) ObjectTemplates::Register(COOKIE, BuildCookie);
}

}  // namespace vandoria
