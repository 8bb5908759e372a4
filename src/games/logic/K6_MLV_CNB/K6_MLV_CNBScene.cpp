/*
 * Builds the game's scene and registers the builders that turn template data into cells, plus
 * signs and bubbles. Values from the data pass through small readers that fall back or clamp, so
 * an absent or mistyped entry still gives an object. Build registers the builders first, since the
 * game instantiates templates once it starts, then creates the camera setup, the container and the
 * game object, which stays inactive until its references are filled. The child order and
 * components made in BuildCell are what the cell scripts look up later.
 */
#include "games/logic/K6_MLV_CNB/K6_MLV_CNBScene.h"

#include <algorithm>
#include <memory>

#include "engine/assets/ObjectTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "games/logic/K6_MLV_CNB/CellsWatcher.h"
#include "games/logic/K6_MLV_CNB/CollisionDetector.h"
#include "games/logic/K6_MLV_CNB/DragObject.h"
#include "games/logic/K6_MLV_CNB/K6_MLV_CNB.h"
#include "games/logic/K6_MLV_CNB/Mover.h"
#include "games/logic/K6_MLV_CNB/SquishAndRotate.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using nlohmann::json;

namespace {

// Data that isn't an object reads as an empty one. The result may refer to the argument itself, so
// it must not outlive it.
const json& Object(const json& d) {
    static const json empty = json::object();
    return d.is_object() ? d : empty;
}

// Only a value found in the data is clamped; the fallback is returned as it is.
float Number(const json& d, const char* key, float fallback, float lo, float hi) {
    auto it = d.find(key);
    if (it == d.end() || !it->is_number()) return fallback;
    return std::clamp(it->get<float>(), lo, hi);
}

// Takes three or four entries, with alpha 1 when the fourth is left out. [2, "x", 0.5] gives 1, 0,
// 0.5, 1, while a list of two falls back whole.
Color ColourOf(const json& d, const char* key, Color fallback) {
    auto it = d.find(key);
    if (it == d.end() || !it->is_array() || it->size() < 3 || it->size() > 4) return fallback;
    float c[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < it->size(); ++i)
        c[i] = (*it)[i].is_number() ? std::clamp((*it)[i].get<float>(), 0.0f, 1.0f) : 0.0f;
    return Color(c[0], c[1], c[2], c[3]);
}

std::string TextOf(const json& d, const char* key) {
    auto it = d.find(key);
    return it != d.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A built-in picture one world unit wide at scale 1 (a missing one draws nothing).
engine::SpritePtr UnitSprite(const std::string& path) {
    engine::SpritePtr s = path.empty() ? nullptr : BuiltInSprite::Load(path);
    if (!s || !s->texture || s->rect.width <= 0) return nullptr;
    // Using the width as pixels per unit makes the picture one unit wide and keeps its shape: 256
    // by 128 pixels become 1 by 0.5 units.
    return engine::Sprite::Create(s->texture, engine::Rect(0, 0, s->rect.width, s->rect.height),
                                  engine::Vector2(0.5f, 0.5f), s->rect.width);
}

engine::TextMesh* Label(GameObject* go, const json& d, Color colour) {
    auto* text = go->AddComponent<engine::TextMesh>();
    text->anchor = engine::TextMesh::Anchor::MiddleCenter;
    text->alignment = engine::TextMesh::Alignment::Center;
    text->fontSize = static_cast<int>(Number(d, "fontSize", 64, 8, 256));
    text->characterSize = Number(d, "characterSize", 0.12f, 0.01f, 1.0f);
    text->color = colour;
    return text;
}

// The plus sign between two cells about to merge: {"prefab": "CellPlusSign", "sprite", "scale"}.
GameObject* BuildPlusSign(const engine::ObjectTemplate& t) {
    const json& d = Object(t.data);
    GameObject* go = GameObject::Create(t.name);
    const float s = Number(d, "scale", 0.6f, 0.05f, 4.0f);
    go->transform()->localScale = Vector3(s, s, s);
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = UnitSprite(TextOf(d, "sprite"));
    sprite->sortingOrder = 5;
    return go;
}

// A number cell: {"prefab": "NumberCell", "scale", "radius", "sprite", "color", "label":
// {"fontSize", "characterSize", "color", "shadow"}, "squish": {"minX", "maxX", "minY",
// "maxY"}, "plusSign": {a plus-sign template}}. The label comes first (its object's name
// is the number), then the breathing picture "Sprite".
GameObject* BuildCell(const engine::ObjectTemplate& t) {
    const json& d = Object(t.data);
    GameObject* go = GameObject::Create(t.name);
    const float s = Number(d, "scale", 1.0f, 0.1f, 10.0f);
    go->transform()->localScale = Vector3(s, s, s);
    auto* collider = go->AddComponent<engine::CircleCollider2D>();
    collider->radius = Number(d, "radius", 0.5f, 0.05f, 5.0f);
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    // Kinematic and without gravity, so the cell stays where its scripts put it instead of
    // falling.
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    body->gravityScale = 0;

    // Held by value, because Object may return a reference to the temporary that value() creates.
    const json label = Object(d.value("label", json::object()));
    // Created before the picture so that it is child 0, where NumberOf looks for the number. The
    // name "1" makes an untouched cell count as 1.
    GameObject* number = GameObject::Create("1", go);
    number->transform()->localPosition = Vector3(0, 0, -0.02f);
    Label(number, label, ColourOf(label, "color", Color::white()));
    GameObject* shadow = GameObject::Create("Shadow", number);
    // Depths add up to label -0.02, shadow -0.01 and picture 0 in the cell's space. The camera
    // looks from negative z, so the label is in front.
    shadow->transform()->localPosition = Vector3(0.025f, -0.03f, 0.01f);
    Label(shadow, label, ColourOf(label, "shadow", Color(0.1f, 0.1f, 0.2f, 0.7f)));

    GameObject* picture = GameObject::Create("Sprite", go);
    auto* sprite = picture->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = UnitSprite(TextOf(d, "sprite"));
    sprite->color = ColourOf(d, "color", Color::white());
    const json squish = Object(d.value("squish", json::object()));
    auto* breathe = picture->AddComponent<SquishAndRotate>();
    breathe->minSquishX = Number(squish, "minX", 0.5f, 0.1f, 2.0f);
    // The lower bound is the minimum just read, so a given maxX of 0.6 with a minX of 0.8 becomes
    // 0.8.
    breathe->maxSquishX = Number(squish, "maxX", 1.0f, breathe->minSquishX, 2.0f);
    breathe->minSquishY = Number(squish, "minY", 0.5f, 0.1f, 2.0f);
    breathe->maxSquishY = Number(squish, "maxY", 1.0f, breathe->minSquishY, 2.0f);

    auto* detector = go->AddComponent<Cells::CollisionDetector>();
    detector->cellNumber = number->GetComponent<engine::TextMesh>();
    if (auto it = d.find("plusSign"); it != d.end() && it->is_object()) {
        // Copied so the builder's name can be added without touching the cell's own data. Without
        // a "plusSign" entry the template stays null and the cell goes without a sign.
        json plus = *it;
        plus["prefab"] = K6_MLV_CNBScene::PLUS_BUILDER;
        detector->cellPlusSignPrefab =
            std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate{"cellPlusSign", plus});
    }
    go->AddComponent<Cells::DragObject>()->coll = collider;
    go->AddComponent<Cells::Mover>();
    return go;
}

// Slow bubbles rising behind the cells: {"prefab": "CellsBubbles", "rate", "lifetime",
// "speed", "size", "color", "position", "radius"}.
GameObject* BuildBubbles(const engine::ObjectTemplate& t) {
    const json& d = Object(t.data);
    GameObject* go = GameObject::Create(t.name);
    // By default below the middle of the view and at z 4, farther from the camera than the cells
    // at 0.
    Vector3 at(0, -6, 4);
    if (auto it = d.find("position"); it != d.end() && it->is_array() && it->size() == 3)
        for (int i = 0; i < 3; ++i)
            if ((*it)[i].is_number()) at[i] = std::clamp((*it)[i].get<float>(), -100.0f, 100.0f);
    go->transform()->SetPosition(at);
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->main.loop = true;
    ps->main.playOnAwake = true;
    ps->main.startLifetime = Number(d, "lifetime", 12.0f, 0.5f, 60.0f);
    ps->main.startSpeed = Number(d, "speed", 0.8f, 0.0f, 20.0f);
    ps->main.startSize = Number(d, "size", 0.5f, 0.01f, 10.0f);
    ps->main.startColor = ColourOf(d, "color", Color(1, 1, 1, 0.15f));
    // The defaults need far fewer: 2 a second living 12 seconds is about 24 at once. The cap
    // matters for high rates with long lifetimes.
    ps->main.maxParticles = 200;
    ps->emission.rateOverTime = Number(d, "rate", 2.0f, 0.0f, 50.0f);
    ps->shape.angle = 8.0f;
    ps->shape.radius = Number(d, "radius", 9.0f, 0.0f, 50.0f);
    ps->sortingOrder = -10;
    // The field starts full of bubbles.
    ps->Simulate(ps->main.startLifetime);
    ps->Play();
    return go;
}

// A hint hand in front of the cells, its fingertip on the point it stands at.
GameObject* Hand(const char* name, const char* picture) {
    GameObject* go = GameObject::Create(name);
    GameObject* drawn = GameObject::Create("Picture", go);
    // The picture is shifted rather than the root, so ShowHint can place the root right on a
    // cell's position.
    drawn->transform()->localPosition = Vector3(0.25f, -0.6f, -1.0f);
    drawn->transform()->localScale = Vector3(1.4f, 1.4f, 1.4f);
    auto* sprite = drawn->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = UnitSprite(picture);
    sprite->sortingOrder = 20;
    go->SetActive(false);
    return go;
}

}  // namespace

// The checks let the scene be built more than once without registering a builder twice.
void K6_MLV_CNBScene::RegisterTemplates() {
    if (!engine::ObjectTemplates::Has(CELL_BUILDER)) engine::ObjectTemplates::Register(CELL_BUILDER, BuildCell);
    if (!engine::ObjectTemplates::Has(PLUS_BUILDER)) engine::ObjectTemplates::Register(PLUS_BUILDER, BuildPlusSign);
    if (!engine::ObjectTemplates::Has(BUBBLES_BUILDER))
        engine::ObjectTemplates::Register(BUBBLES_BUILDER, BuildBubbles);
}

void K6_MLV_CNBScene::Build(engine::Scene) {
    RegisterTemplates();
    const ActivityScene parts = ActivitySceneBuilder::Build();

    // A flat field seen straight on, calm and dark so the coloured cells stand out.
    engine::Camera* camera = parts.camera.get();
    camera->transform()->SetPosition(Vector3(0, 0, -10));
    camera->orthographic = true;
    camera->orthographicSize = VIEW_HALF_HEIGHT;
    camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera->backgroundColor = Color(0.12f, 0.2f, 0.36f, 1.0f);
    auto* loop = camera->gameObject()->AddComponent<engine::AudioSource>();
    loop->playOnAwake = false;

    GameObject* container = GameObject::Create("CellsContainer");
    // Added before the watcher, which looks for an audio source on its own object when created.
    container->AddComponent<engine::AudioSource>()->playOnAwake = false;
    container->AddComponent<Cells::CellsWatcher>();

    GameObject* go = GameObject::Create(K6_MLV_CNB::CODE);
    go->SetActive(false);  // its references first, then its creation step
    auto* game = go->AddComponent<K6_MLV_CNB>();
    ActivitySceneBuilder::Attach(*game, parts);
    game->CellsContainer = container;
    // Start finds the background loop's audio source through this object.
    game->cameraObj = camera->gameObject();
    game->handHint1 = Hand("HandHint1", "UI/Hints/hand_tap");
    game->handHint2 = Hand("HandHint2", "UI/Hints/hand_drag");
    game->rightAudio = parts.correctSound;
    game->wrongAudio = parts.wrongSound;
    game->audioSource = parts.audioSource;
    // Set while the object is inactive, so Awake finds this banner and doesn't go looking for the
    // view manager's.
    game->banner = parts.banner;
    go->SetActive(true);
}

}  // namespace vandoria
