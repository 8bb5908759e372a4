/*
 * Builds character models from JSON templates. Instantiate loads and checks the text, then hands
 * the data to the engine's template system, where Build is registered under BUILDER. Build makes
 * an inactive root, adds the base model, the pieces, the collider, the animator and the audio
 * sources, then adds the named behaviour, fills its fields and activates the root. That order
 * matters, because later steps look up parts and sources made by earlier ones. The small readers
 * at the top replace missing or mistyped numbers and vectors with fallbacks, so a partly wrong
 * template can still give a model.
 */
#include "world/characters/CharacterTemplates.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

#include "util/json/JsonLimits.h"
#include "util/scene/PartsTemplate.h"
#include "world/characters/CharacterMarkers.h"
#include "world/characters/Organ.h"
#include "world/characters/PlayOnTouch.h"
#include "world/characters/StateCharacters.h"
#include "world/characters/TriggerCharacters.h"
#include "world/characters/Wheelchair.h"
#include "world/props/FollowObject.h"
#include "world/props/IntrapersonalPhantom.h"
#include "world/props/LookAtObject.h"
#include "world/props/NearSound.h"
#include "world/props/VisualCubeClones.h"

namespace vandoria::CharacterTemplates {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using nlohmann::json;
using Kind = engine::PrimitiveMeshes::Kind;

namespace {

constexpr float kBound = 32.0f;
// The 65th shape ends the piece list.
constexpr size_t kMaxShapes = 64;
// Clips beyond the sixteenth are dropped, so a behaviour's clip indices must stay within 0 to 15.
constexpr size_t kMaxClips = 16;

using Add = std::function<engine::Component*(GameObject*)>;

// Wraps the typed AddComponent call in one common signature, so that a class can be chosen by a
// string at run time.
template <class T>
Add Adder() {
    return [](GameObject* g) -> engine::Component* { return g->AddComponent<T>(); };
}

// The table is built on the first call and kept. Keys must match the template's "character" value
// exactly, including case, as in "playOnTouch". A new behaviour needs an entry here before a
// template can name it.
const std::map<std::string, Add>& Classes() {
    static const std::map<std::string, Add> table{
        {"Bat", Adder<Bat>()},
        {"Frog", Adder<Frog>()},
        {"Lion", Adder<Lion>()},
        {"Lizard", Adder<Lizard>()},
        {"Monkey", Adder<Monkey>()},
        {"Penguin", Adder<Penguin>()},
        {"Rabbit", Adder<Rabbit>()},
        {"Rhino", Adder<Rhino>()},
        {"Sealion", Adder<Sealion>()},
        {"Zebra", Adder<Zebra>()},
        {"Airplane", Adder<Airplane>()},
        {"Chicken", Adder<Chicken>()},
        {"Crab", Adder<Crab>()},
        {"Dolphin", Adder<Dolphin>()},
        {"Elephant", Adder<Elephant>()},
        {"Giraffe", Adder<Giraffe>()},
        {"Island", Adder<Island>()},
        {"Jaguar", Adder<Jaguar>()},
        {"Tiger", Adder<Tiger>()},
        {"Turtle", Adder<Turtle>()},
        {"Unicorn", Adder<Unicorn>()},
        {"Wolf", Adder<Wolf>()},
        {"Organ", Adder<Organ>()},
        {"Wheelchair", Adder<Wheelchair>()},
        {"playOnTouch", Adder<playOnTouch>()},
        {"Bear", Adder<Bear>()},
        {"Bee", Adder<Bee>()},
        {"Fish", Adder<Fish>()},
        {"Fox", Adder<Fox>()},
        {"Gorilla", Adder<Gorilla>()},
        {"Horse", Adder<Horse>()},
        {"Island_Companion_", Adder<Island_Companion_>()},
        {"Octopus", Adder<Octopus>()},
        {"Owl", Adder<Owl>()},
        {"Panda", Adder<Panda>()},
        {"Shark", Adder<Shark>()},
        {"Worm", Adder<Worm>()},
        {"Yeti", Adder<Yeti>()},
        // The props near the companion, made the same way.
        {"LookAtObject", Adder<LookAtObject>()},
        {"FollowObject", Adder<FollowObject>()},
        {"IntrapersonalPhantom", Adder<IntrapersonalPhantom>()},
        {"NearSound", Adder<NearSound>()},
        {"VisualCubeClones", Adder<VisualCubeClones>()},
    };
    return table;
}

// Gives a finite number within kBound: 100 becomes 32, while text, null or a value such as 1e300,
// which does not fit a float, gives the fallback.
float Num(const json& v, float fallback) {
    if (!v.is_number()) return fallback;
    const float f = v.get<float>();
    return std::isfinite(f) ? std::clamp(f, -kBound, kBound) : fallback;
}

// A missing key or an array without exactly three entries gives the whole fallback, but one bad
// entry loses only its own component: [2, "x", 3] with fallback (1, 1, 1) gives (2, 1, 3).
Vector3 Vec(const json& d, const char* key, Vector3 fallback) {
    auto it = d.find(key);
    if (it == d.end() || !it->is_array() || it->size() != 3) return fallback;
    return Vector3(Num((*it)[0], fallback.x), Num((*it)[1], fallback.y), Num((*it)[2], fallback.z));
}

// Needs four channels, otherwise the color is white. Each channel is limited to 0 to 1 and a
// non-number counts as 1, so [2, -1, 0.5, "x"] gives (1, 0, 0.5, 1).
Color ColorOf(const json& d) {
    auto it = d.find("color");
    if (it == d.end() || !it->is_array() || it->size() != 4) return Color::white();
    auto c = [&](int i) { return std::clamp(Num((*it)[i], 1.0f), 0.0f, 1.0f); };
    return Color(c(0), c(1), c(2), c(3));
}

// Names not listed, "box" among them, and an empty name give a cube.
Kind KindOf(const std::string& s) {
    if (s == "sphere") return Kind::Sphere;
    if (s == "cylinder") return Kind::Cylinder;
    if (s == "capsule") return Kind::Capsule;
    return Kind::Cube;
}

// Pieces are made in list order and a parent is searched among what already exists, so a parent
// must be listed before its children. A path that is not found puts the piece directly under the
// root.
void Shapes(GameObject* root, const json& d) {
    auto it = d.find("shapes");
    if (it == d.end() || !it->is_array()) return;
    size_t n = 0;
    for (const json& s : *it) {
        // An entry that is not an object ends the list instead of being skipped, so the pieces
        // after it are not made.
        if (++n > kMaxShapes || !s.is_object()) break;
        engine::Transform* parent = root->transform();
        const std::string path = s.value("parent", "");
        if (!path.empty())
            if (engine::Transform* p = root->transform()->Find(path)) parent = p;
        GameObject* go = GameObject::Create(s.value("name", "piece"), parent->gameObject());
        go->layer = root->layer;
        go->transform()->localPosition = Vec(s, "at", Vector3());
        const Vector3 rot = Vec(s, "rot", Vector3());
        if (rot != Vector3()) go->transform()->localRotation = engine::Quaternion::Euler(rot);
        if (!s.contains("shape")) continue;  // a group
        // The piece's look on a child, so its own scale stays 1 for what hangs under it.
        GameObject* look = go;
        // Without "group" the look is the piece itself, and its size then also scales the pieces
        // placed under it.
        if (s.value("group", false)) look = GameObject::Create("look", go);
        look->transform()->localScale = Vec(s, "size", Vector3(1, 1, 1));
        look->AddComponent<engine::MeshFilter>()->sharedMesh =
            engine::PrimitiveMeshes::Make(KindOf(s.value("shape", "")));
        auto* r = look->AddComponent<engine::MeshRenderer>();
        // Each piece gets a material of its own, so coloring one leaves the others as they are.
        auto m = std::make_shared<engine::Material>(go->name);
        m->SetColor(ColorOf(s));
        r->sharedMaterials = {m};
    }
}

// Nests another template's model under the root. A missing resource, text refused by the limits
// check or invalid JSON leaves the character without a base, and nothing is logged here.
void Base(GameObject* root, const json& d) {
    auto it = d.find("base");
    if (it == d.end() || !it->is_string()) return;
    auto text = engine::Resources::LoadText(it->get<std::string>());
    if (!text || JsonLimits::CheckText(text->text)) return;
    // With exceptions turned off, a syntax error gives a discarded value, which the object test
    // below rejects.
    json j = json::parse(text->text, nullptr, false);
    if (!j.is_object()) return;
    const std::string path = it->get<std::string>();
    // The object is named after the last part of the path: "A/B/Cat" gives "Cat". Without a slash,
    // npos + 1 wraps to 0 and the whole path is the name.
    engine::ObjectTemplates::Instantiate(engine::ObjectTemplate{path.substr(path.rfind('/') + 1), std::move(j)},
                                         root->transform());
}

GameObject* Build(const engine::ObjectTemplate& t) {
    const json& d = t.data;
    if (!d.is_object()) return nullptr;
    const std::string cls = d.value("character", "");
    auto found = Classes().find(cls);
    GameObject* root = GameObject::Create(t.name);
    root->SetActive(false);  // every part is in place before the components wake
    // The base comes before the shapes, so that a shape's "parent" can name a part of the base
    // model.
    Base(root, d);
    Shapes(root, d);
    if (auto c = d.find("collider"); c != d.end() && c->is_object()) {
        auto* box = root->AddComponent<engine::BoxCollider>();
        box->size = Vec(*c, "size", Vector3(1, 1, 1));
        box->center = Vec(*c, "center", Vector3());
    }
    // Stays null when the template names no controller; the behaviours must cope with having no
    // animator.
    engine::Animator* animator = nullptr;
    if (auto c = d.find("controller"); c != d.end() && c->is_string()) {
        animator = root->AddComponent<engine::Animator>();
        animator->SetController(engine::AnimatorController::Load(c->get<std::string>()));
    }
    // Limited to 0 to 8, so 20 gives 8. The sources must exist before the behaviour's setup below,
    // which collects them.
    const int sources = std::clamp(d.value("sources", 2), 0, 8);
    NuvixCharacter::AddAudioSources(root, sources);
    if (found != Classes().end()) {
        engine::Component* made = found->second(root);
        // The casts below decide which extra fields are filled. A marker class matches none of
        // them and is simply added.
        if (auto* character = dynamic_cast<NuvixCharacter*>(made)) {
            character->anim = animator;
            for (auto* s : root->GetComponents<engine::AudioSource>()) character->sounds.emplace_back(s);
            // An entry that is not a string is kept as a null clip, so the later indices do not
            // shift: ["a", 5, "c"] still has "c" at index 2.
            if (auto c = d.find("clips"); c != d.end() && c->is_array())
                for (const json& p : *c)
                    if (character->clips.size() < kMaxClips)
                        character->clips.push_back(p.is_string() ? engine::LoadAudioClip(p.get<std::string>())
                                                                 : nullptr);
        }
        if (auto* near = dynamic_cast<NearSound*>(made)) {
            // A missing key arrives as a JSON null, which Num turns into the default of 2.
            near->mindis = Num(d.value("mindis", json()), 2.0f);
            auto c = d.find("clips");
            // Only the first source and the first clip are used. With "sources" at 0, or no usable
            // first clip, audio is left unassigned.
            if (auto* s = root->GetComponent<engine::AudioSource>();
                s && c != d.end() && c->is_array() && !c->empty() && (*c)[0].is_string()) {
                s->clip = engine::LoadAudioClip((*c)[0].get<std::string>());
                s->loop = true;
                s->spatialBlend = 1.0f;
                near->audio = s;
            }
        }
        if (auto* follower = dynamic_cast<FollowObject*>(made))
            follower->distanceFromObject = Num(d.value("distanceFromObject", json()), 1.0f);
        if (auto* chair = dynamic_cast<Wheelchair*>(made))
            if (auto w = d.find("wheels"); w != d.end() && w->is_array())
                for (const json& e : *w) {
                    // At most eight wheels are kept; entries that are not objects, or whose path
                    // finds no part, do not use up a place.
                    if (!e.is_object() || chair->wheels.size() >= 8) continue;
                    engine::Transform* wt = root->transform()->Find(e.value("path", ""));
                    if (!wt) continue;
                    Wheel wheel;
                    wheel.o = wt->gameObject();
                    wheel.rad = Num(e.value("radius", json()), 0.0f);
                    chair->wheels.push_back(wheel);
                }
    } else if (!cls.empty()) {
        // An unknown class is logged but the model is still returned, without a behaviour. An
        // empty name is accepted silently, for models that need none.
        engine::Debug::LogError("<world> - No character class " + cls + " for " + t.name);
    }
    // Activated last, so the components wake with their animator, sounds and clips already
    // assigned.
    root->SetActive(true);
    return root;
}

}  // namespace

bool Knows(const std::string& name) { return Classes().count(name) > 0; }

GameObject* Instantiate(const std::string& path, engine::Transform* parent) {
    // Makes sure the builder exists before the template system needs it, so callers need not
    // register first.
    Register();
    auto text = engine::Resources::LoadText(path);
    // A missing resource, refused text and a syntax error all end as a value that is not an
    // object, so the one test below handles the three.
    json j = text && !JsonLimits::CheckText(text->text) ? json::parse(text->text, nullptr, false) : json();
    if (!j.is_object()) {
        engine::Debug::LogError("<world> - No character template " + path);
        return nullptr;
    }
    return engine::ObjectTemplates::Instantiate(engine::ObjectTemplate{path.substr(path.rfind('/') + 1), std::move(j)},
                                                parent);
}

// Does nothing unless the "parts" array contains "character" and "characterTemplate" is a string.
// The position and yaw are set after the model is made, relative to the tile's root.
void AddParts(GameObject* root, const json& d) {
    auto parts = d.find("parts");
    if (parts == d.end() || !parts->is_array() ||
        std::none_of(parts->begin(), parts->end(), [](const json& p) { return p == "character"; }))
        return;
    auto path = d.find("characterTemplate");
    if (path == d.end() || !path->is_string()) return;
    GameObject* c = Instantiate(path->get<std::string>(), root->transform());
    if (!c) return;
    c->transform()->localPosition = Vec(d, "characterAt", Vector3());
    c->transform()->localRotation = engine::Quaternion::Euler(0, Num(d.value("characterYaw", json()), 0.0f), 0);
}

void Register() {
    PartsTemplate::Register();  // the built-in models the characters stand on
    // Instantiate calls this every time; the test keeps the builder from being registered twice.
    if (!engine::ObjectTemplates::Has(BUILDER)) engine::ObjectTemplates::Register(BUILDER, Build);
}

}  // namespace vandoria::CharacterTemplates
