/*
 * Builds tile objects from JSON templates. Register gives the engine the Build function; Build
 * creates an inactive root, adds a plain body or the portal or book structure, then the kind's
 * component, the optional parts and the drawn model, and activates the root last. Simple coloured
 * boxes stand in wherever no model is found, and UseDrawnPortal swaps a portal's boxes for the
 * drawn pieces. The small readers at the top turn missing or odd numbers into fallbacks, so that
 * the builders get finite, bounded values.
 */
#include "world/loading/TileTemplates.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "world/characters/CharacterTemplates.h"
#include "world/effectors/RideTemplates.h"
#include "world/effectors/TileBallGravity.h"
#include "world/effectors/TileJumper.h"
#include "world/effectors/TileObjectSaveMaterial.h"
#include "world/effectors/TileTeleporter.h"
#include "world/effectors/TileTransporterCircle.h"
#include "world/loading/HandlerResources.h"
#include "world/portals/TileBookStory.h"
#include "world/portals/TilePortal.h"
#include "world/portals/TileQuestion.h"
#include "world/props/ObjectLook.h"
#include "world/tiles/TileDecorations.h"
#include "world/tiles/TileEffector.h"
#include "world/tiles/TileKinds.h"
#include "world/tiles/TileModels.h"
#include "world/traffic/TrafficTemplates.h"

namespace vandoria {

ENGINE_COPYABLE(TileBallGravity);
ENGINE_COPYABLE(TileJumper);
ENGINE_COPYABLE(TileObjectSaveMaterial);
ENGINE_COPYABLE(TileQuestion);
ENGINE_COPYABLE(TileTeleporter);
ENGINE_COPYABLE(TileTransporterCircle);

}  // namespace vandoria

namespace vandoria::TileTemplates {

using engine::GameObject;
using engine::Vector3;
using nlohmann::json;

namespace {

// Bound, in both directions, for each number taken from a template's vectors.
constexpr float kMaxSize = 64.0f;
constexpr const char* BOOK_ANIMATOR = "World/Animators/book_story";
constexpr const char* QUESTION_MODEL = "World/Models/portal_question";
constexpr const char* PADLOCK_MODEL = "World/Models/portal_padlock";

float Clamped(const json& v, float fallback) {
    if (!v.is_number()) return fallback;
    const float f = v.get<float>();
    // Out-of-range numbers are clamped, so 1000 gives 64 and -100 gives -64, while one that is not
    // finite as a float gives the fallback.
    return std::isfinite(f) ? std::clamp(f, -kMaxSize, kMaxSize) : fallback;
}

// An array of the wrong length is dropped whole, but a bad component falls back alone: [4, "x", 3]
// with fallback (2, 0.5, 2) gives (4, 0.5, 3).
Vector3 VectorOf(const json& d, const char* key, Vector3 fallback) {
    auto it = d.find(key);
    if (it == d.end() || !it->is_array() || it->size() != 3) return fallback;
    return Vector3(Clamped((*it)[0], fallback.x), Clamped((*it)[1], fallback.y), Clamped((*it)[2], fallback.z));
}

engine::Color ColorOf(const json& d) {
    auto it = d.find("color");
    if (it == d.end() || !it->is_array() || it->size() != 4) return engine::Color::white();
    // A bad component counts as 1 and the rest are cut to 0..1, so [2, 0.5, "a", 1] reads as (1,
    // 0.5, 1, 1).
    auto c = [&](int i) { return std::clamp(Clamped((*it)[i], 1.0f), 0.0f, 1.0f); };
    return engine::Color(c(0), c(1), c(2), c(3));
}

bool HasPart(const json& d, const char* part) {
    auto it = d.find("parts");
    if (it == d.end() || !it->is_array()) return false;
    return std::any_of(it->begin(), it->end(), [&](const json& p) { return p.is_string() && p == part; });
}

// A box of `size` around `at` (the collider's centre, so what is drawn is what is walked on).
engine::MeshRenderer* Body(GameObject* go, const Vector3& size, const engine::Color& color, const std::string& name,
                           const Vector3& at = Vector3::zero()) {
    auto mesh = engine::Mesh::Box(size);
    if (at != Vector3::zero()) {
        // The offset goes into the vertices and not the transform, because the mesh sits on the
        // root, whose origin must stay put. The bounds are then out of date and have to be worked
        // out again.
        for (Vector3& v : mesh->vertices) v = v + at;
        mesh->RecalculateBounds();
    }
    go->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
    auto* r = go->AddComponent<engine::MeshRenderer>();
    // A new material for each body, so recolouring one tile later does not recolour the others.
    auto m = std::make_shared<engine::Material>(name);
    m->SetColor(color);
    r->sharedMaterials = {m};
    return r;
}

GameObject* Part(const std::string& name, GameObject* parent, const Vector3& at, const Vector3& size,
                 const engine::Color& color) {
    GameObject* go = GameObject::Create(name, parent);
    // The layer is copied once, here, so the parent's layer must be set before its parts are made.
    go->layer = parent->layer;
    go->transform()->localPosition = at;
    // Zero size means an empty node without mesh or material, to which the caller adds its own
    // components.
    if (size != Vector3::zero()) Body(go, size, color, name);
    return go;
}

// The object's drawn model, or a box of `size` in `color` where there is none.
void DressOrBox(GameObject* go, const char* model, const Vector3& size, const engine::Color& color) {
    if (!TileModels::Dress(go, json{{"model", model}})) Body(go, size, color, go->name);
}

// The sparkle of entering a portal or a book: a short burst of small gold dots, played by the
// tile when the companion goes in (a default system would rain large white dots from the start).
engine::ParticleSystem* EnterSparkle(GameObject* root) {
    auto* ps = Part("ParticlesEnter", root, Vector3(0, 0.5f, 0), Vector3::zero(), engine::Color::white())
                   ->AddComponent<engine::ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->main.loop = false;
    ps->main.duration = 1.0f;
    ps->main.startLifetime = 0.8f;
    ps->main.startSpeed = 1.5f;
    ps->main.startSize = 0.12f;
    ps->main.startColor = engine::Color(1.0f, 0.78f, 0.18f, 1.0f);
    // No steady stream: the 24 dots come from the single burst at time 0. At speed 1.5 for 0.8 s
    // each travels about 1.2 units.
    ps->emission.rateOverTime = 0.0f;
    ps->emission.bursts = {{0.0f, 24}};
    ps->shape.radius = 0.5f;
    return ps;
}

// Finds the value by comparing names over the whole enum, which relies on its values running
// without gaps from 0 to logical_tower_zipline. A value placed after that one would not be found
// until the loop's end is moved. Unknown names give none.
TileEffector::EFFECTOR_NAME EffectorOf(const std::string& name) {
    for (int i = 0; i <= static_cast<int>(TileEffector::EFFECTOR_NAME::logical_tower_zipline); ++i) {
        auto e = static_cast<TileEffector::EFFECTOR_NAME>(i);
        if (TileEffector::NameOf(e) == name) return e;
    }
    return TileEffector::EFFECTOR_NAME::none;
}

// Puts the trigger shapes and both portal components on the root. The steps, plate and columns go
// under model, where UseDrawnPortal can replace them; the icon, question mark and padlock hang on
// the root and are left alone by that swap.
void BuildPortal(GameObject* root, const json& d, GameObject* model) {
    auto* tile = root->AddComponent<TilePortals>();
    tile->type = d.value("type", "");
    auto* sphere = root->AddComponent<engine::SphereCollider>();
    sphere->radius = 0.5f;
    sphere->isTrigger = true;
    // A tap on the arch or its picture lands on the portal's upright, near enough to its centre
    // for the companion to walk in; without it the ray went on to the ground behind the portal.
    auto* upright = root->AddComponent<engine::CapsuleCollider>();
    upright->radius = 0.3f;
    upright->height = 2.2f;
    // Half the height, so the capsule stands on the root's origin and reaches from 0 to 2.2.
    upright->center = Vector3(0, 1.1f, 0);
    upright->isTrigger = true;
    // The steps fill 0 to 0.2 above the model node and the plate below is centred at 0.25 with
    // height 0.1, so it rests on them from 0.2 to 0.3.
    GameObject* base =
        Part("portal_base", model, Vector3(0, 0.1f, 0), Vector3(1.6f, 0.2f, 1.6f), engine::Color(0.8f, 0.8f, 0.8f, 1));
    // Gives the steps a second material slot after the one Body made.
    base->GetComponent<engine::MeshRenderer>()->sharedMaterials.push_back(
        std::make_shared<engine::Material>("portal_stairs"));
    auto* portal = root->AddComponent<TilePortal>();
    portal->isActivity = d.value("isActivity", true);
    portal->basePortal = Part("Base", model, Vector3(0, 0.25f, 0), Vector3(1.2f, 0.1f, 1.2f), engine::Color::white());
    portal->columnsPortal = Part("Columns", model, Vector3(0, 1, 0), Vector3(1.4f, 0.1f, 0.1f), engine::Color::white());
    // The activity's picture on a quad (a box has no picture coordinates) under the arch.
    portal->iconPortal = Part("Icon", root, Vector3(0, 1.1f, 0), Vector3::zero(), engine::Color::white());
    portal->iconPortal->transform()->localScale = Vector3(0.8f, 0.8f, 0.8f);
    portal->iconPortal->AddComponent<engine::MeshFilter>()->sharedMesh = engine::PrimitiveMeshes::Quad();
    portal->iconPortal->AddComponent<engine::MeshRenderer>()->sharedMaterials = {
        std::make_shared<engine::Material>("Icon")};
    // The picture turns (about its upright) to face the main camera, a little late.
    auto* look = portal->iconPortal->AddComponent<ObjectLook>();
    look->vec = Vector3(0, 0, -1);  // the quad's picture side
    // The camera is looked up once, while building; if there is no main camera at that moment, the
    // target is not set here.
    if (engine::Camera* cam = engine::Camera::main()) look->target = cam->gameObject();
    // The question mark turns under the arch, where the played portal's picture stands.
    GameObject* question = Part("Question", root, Vector3(0, 1.1f, 0), Vector3::zero(), engine::Color::white());
    DressOrBox(question, QUESTION_MODEL, Vector3(0.3f, 0.5f, 0.1f), engine::Color(1, 0.8f, 0, 1));
    question->AddComponent<TileQuestion>()->speedRotate = 90.0f;
    portal->question = question;
    portal->padlock = Part("Padlock", root, Vector3(0, 0.8f, 0), Vector3::zero(), engine::Color::white());
    DressOrBox(portal->padlock.get(), PADLOCK_MODEL, Vector3(0.3f, 0.3f, 0.1f), engine::Color(0.5f, 0.5f, 0.5f, 1));
    portal->particlesEnter = EnterSparkle(root);
    if (HandlerResources::instance)
        portal->matIconClockSand = HandlerResources::instance->GetMaterialPortalIcon("MYGAMEID");
}

// Searches depth first below t, not t itself, and returns the first match: a child's whole branch
// is gone through before its next sibling. Null when the name is not there.
engine::Transform* FindDeep(engine::Transform* t, const std::string& name) {
    for (engine::Transform* c : t->children()) {
        if (c->gameObject()->name == name) return c;
        if (engine::Transform* found = FindDeep(c, name)) return found;
    }
    return nullptr;
}

// The drawn portal's steps, plate and columns take the places of the stand-in boxes under
// "Model", so the world's colour reaches what the child sees.
void UseDrawnPortal(GameObject* root, GameObject* model, GameObject* drawn) {
    auto* portal = root->GetComponent<TilePortal>();
    if (!portal || !drawn) return;
    for (const char* name : {"portal_base", "Base", "Columns"}) {
        engine::Transform* mine = FindDeep(drawn->transform(), name);
        if (!mine) continue;
        // Removed at once and not at the end of the frame; otherwise the lookups by name further
        // down could still find the old box beside the new piece.
        if (engine::Transform* standIn = model->transform()->Find(name)) engine::DestroyImmediate(standIn->gameObject());
        // Keeps the piece's world pose, so it stays where the model drew it although its parent
        // changes.
        mine->SetParent(model->transform(), true);
        mine->gameObject()->layer = root->layer;
    }
    // BuildPortal pointed these references at the boxes, which may be gone by now, so they are set
    // again from what stands under "Model".
    if (engine::Transform* base = model->transform()->Find("Base")) portal->basePortal = base->gameObject();
    if (engine::Transform* columns = model->transform()->Find("Columns")) portal->columnsPortal = columns->gameObject();
}

void BuildBook(GameObject* root, const json& d) {
    auto* tile = root->AddComponent<TilePortals>();
    tile->type = d.value("type", "");
    auto* animator = root->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::Load(BOOK_ANIMATOR));
    auto* book = root->AddComponent<TileBookStory>();
    book->anim = animator;
    book->particlesEnter = EnterSparkle(root);
    // Each source gets a child object of its own and is stored in the matching slot of the book,
    // so the three sounds can overlap.
    for (auto [name, slot] : {std::pair{"AudioOpen", &book->audioOpen}, std::pair{"AudioEffect", &book->audioEffect},
                              std::pair{"AudioEnv", &book->audionEnv}}) {
        auto* src =
            Part(name, root, Vector3(), Vector3::zero(), engine::Color::white())->AddComponent<engine::AudioSource>();
        // Set while the root is still inactive, so no sound starts when the tile wakes.
        src->playOnAwake = false;
        *slot = src;
    }
    book->audioOpen->clip = engine::LoadAudioClip("World/Sounds/book_open");
    book->audioEffect->clip = engine::LoadAudioClip("World/Sounds/book_enter");
    // The surrounding sound is given as a list of clips; its source gets no clip here.
    book->clipsEnv = {engine::LoadAudioClip("World/Sounds/forest_day")};
}

// Adds the component that makes the root a tile of the given kind. Portals and books never reach
// this point, as Build handles them first. For an unknown kind it returns null, on which Build
// drops the whole object.
TileLand* KindComponent(GameObject* root, const std::string& kind, const json& d) {
    if (kind == "basic") return root->AddComponent<TileBasic>();
    if (kind == "corner") return root->AddComponent<TileCorner>();
    if (kind == "staircase") return root->AddComponent<TileStaircase>();
    if (kind == "bridge") return root->AddComponent<TileBridge>();
    if (kind == "water") {
        auto* src = root->AddComponent<engine::AudioSource>();
        src->loop = true;
        src->spatialBlend = 1.0f;
        src->clip = engine::LoadAudioClip("World/Sounds/water_loop");
        // The water loop starts out disabled, so it is silent until something enables the source.
        src->SetEnabled(false);
        return root->AddComponent<TileWater>();
    }
    if (kind == "vehicle") return root->AddComponent<TileVehicle>();
    if (kind == "house") return root->AddComponent<TileHouse>();
    if (kind == "earth") return root->AddComponent<TileEarth>();
    if (kind == "effector") {
        auto* e = root->AddComponent<TileEffector>();
        // A template without an effector name, or with an unknown one, still builds, as an
        // effector tile of type none.
        e->effectorName = EffectorOf(d.value("effector", "none"));
        return e;
    }
    if (kind == "linguistic") return root->AddComponent<TileDecorationLinguistic>();
    if (kind == "logical") return root->AddComponent<TileDecorationLogic>();
    if (kind == "kinesthetic") return root->AddComponent<TileDecorationKinesthetic>();
    if (kind == "musical") return root->AddComponent<TileDecorationMusical>();
    if (kind == "naturalist") return root->AddComponent<TileDecorationNaturalist>();
    if (kind == "visual") return root->AddComponent<TileDecorationVisual>();
    if (kind == "intrapersonal") return root->AddComponent<TileDecorationIntrapersonal>();
    if (kind == "interpersonal") return root->AddComponent<TileDecorationInterpersonal>();
    return nullptr;
}

GameObject* Build(const engine::ObjectTemplate& t) {
    const json& d = t.data;
    if (!d.is_object()) return nullptr;
    const std::string kind = d.value("kind", "");
    GameObject* root = GameObject::Create(t.name);
    root->SetActive(false);  // every part is in place before the components wake
    root->tag = d.value("tag", "Untagged");
    // Has to come before the first Part call, since parts take the root's layer. Values outside
    // 0..31 are cut, so 40 becomes 31.
    root->layer = std::clamp(d.value("layer", 0), 0, 31);
    const Vector3 size = VectorOf(d, "size", Vector3(2, 0.5f, 2));
    // By default the box hangs below the origin: with height 0.5 its centre is at -0.25 and its
    // top at 0, which makes the origin the walkable surface.
    const Vector3 center = VectorOf(d, "center", Vector3(0, -size.y / 2, 0));
    GameObject* model = Part("Model", root, center, Vector3::zero(), engine::Color::white());
    // Portals and books get no solid box, only the parts their own builders add.
    if (kind != "portal" && kind != "book") {
        Body(root, size, ColorOf(d), t.name, center);
        auto* box = root->AddComponent<engine::BoxCollider>();
        box->size = size;
        box->center = center;
    }
    if (kind == "portal") {
        BuildPortal(root, d, model);
    } else if (kind == "book") {
        BuildBook(root, d);
    } else if (TileLand* tile = KindComponent(root, kind, d)) {
        tile->type = d.value("type", "");
    } else {
        engine::Destroy(root);
        return nullptr;
    }
    // These run before the children are counted below, so what they add is not taken for the drawn
    // model.
    RideTemplates::AddParts(root, d);       // rides, effectors and props
    TrafficTemplates::AddParts(root, d);    // the town's road and traffic
    CharacterTemplates::AddParts(root, d);  // a toy or animal character on the tile
    // The ball is 0.4 wide and centred at 0.5, so it starts 0.3 above the tile's origin.
    if (HasPart(d, "ball"))
        Part("Ball", root, Vector3(0, 0.5f, 0), Vector3(0.4f, 0.4f, 0.4f), ColorOf(d))->AddComponent<TileBallGravity>();
    if (HasPart(d, "saveMaterial")) root->AddComponent<TileObjectSaveMaterial>();
    // Remembers where the next child will go: if Dress adds the model as a child, it sits at this
    // index. The count is compared again because Dress can succeed without adding one.
    const int before = root->transform()->childCount();
    if (TileModels::Dress(root, d) && kind == "portal" && root->transform()->childCount() > before)
        UseDrawnPortal(root, model, root->transform()->GetChild(before)->gameObject());
    // Comes last: only now do the components wake, with their references, clips and swapped pieces
    // in place.
    root->SetActive(true);
    return root;
}

}  // namespace

void Register() {
    // The check lets Register be called again without adding the builder twice.
    if (!engine::ObjectTemplates::Has(BUILDER)) engine::ObjectTemplates::Register(BUILDER, Build);
    TrafficTemplates::Register();
}

}  // namespace vandoria::TileTemplates
