#include "world/traffic/TrafficTemplates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"

#include "companion/characters/FootballPlayers.h"
#include "util/json/JsonLimits.h"
#include "util/scene/PartsTemplate.h"
#include "util/scene/TileTrafficLightpost.h"
#include "world/traffic/AircraftOnSky.h"
#include "world/traffic/CarDistanceTriggers.h"
#include "world/traffic/CarTrafficCornerController.h"
#include "world/traffic/CarTrafficCreator.h"
#include "world/traffic/CarTrafficSpeedControl.h"
#include "world/traffic/NotWalkableAreaIndicator.h"
#include "world/traffic/PedestrianLines.h"
#include "world/traffic/PlayFootballArea.h"
#include "world/traffic/TrafficLightpostStopTrigger.h"

namespace vandoria::TrafficTemplates {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using nlohmann::json;
using Kind = engine::PrimitiveMeshes::Kind;

namespace {

constexpr float kBound = 64.0f;
constexpr float kRoadWidth = 3.0f;
// A turn starts about this much plus the short trigger's reach (2) before the next corner's line;
// it ends some 1.7 times that far along the next stretch, well before its own turn trigger.
constexpr float kTurnDistance = 1.0f;
// Marks stand on the road, their middle at the height of the cars' triggers: a car drives at
// height 2 with its model 1 higher, on ground at 3 (the town's own height).
constexpr float kMarkHeight = 0.5f;

float Num(const json& d, const char* key, float fallback, float lo = -kBound, float hi = kBound) {
    auto it = d.find(key);
    if (it == d.end() || !it->is_number()) return fallback;
    const float f = it->get<float>();
    return std::isfinite(f) ? std::clamp(f, lo, hi) : fallback;
}

Color ColorOf(const json& d, const Color& fallback) {
    auto it = d.find("color");
    if (it == d.end() || !it->is_array() || it->size() != 4) return fallback;
    std::array<float, 4> c{};
    for (int i = 0; i < 4; ++i) {
        const json& v = (*it)[i];
        c[i] = v.is_number() ? std::clamp(v.get<float>(), 0.0f, 1.0f) : 1.0f;
    }
    return Color(c[0], c[1], c[2], c[3]);
}

bool Has(const json& d, const char* part) {
    auto it = d.find("parts");
    if (it == d.end() || !it->is_array()) return false;
    return std::any_of(it->begin(), it->end(), [&](const json& p) { return p.is_string() && p == part; });
}

GameObject* Child(const std::string& name, GameObject* parent, const Vector3& at = {}, float yaw = 0.0f) {
    GameObject* go = GameObject::Create(name, parent);
    go->layer = parent->layer;
    go->transform()->localPosition = at;
    if (yaw != 0.0f) go->transform()->localRotation = engine::Quaternion::Euler(0, yaw, 0);
    return go;
}

engine::MeshRenderer* Shape(GameObject* go, Kind kind, const Vector3& scale, const Color& color) {
    go->transform()->localScale = scale;
    go->AddComponent<engine::MeshFilter>()->sharedMesh = engine::PrimitiveMeshes::Make(kind);
    auto* r = go->AddComponent<engine::MeshRenderer>();
    auto m = std::make_shared<engine::Material>(go->name);
    m->SetColor(color);
    r->sharedMaterials = {m};
    return r;
}

GameObject* Piece(const std::string& name, GameObject* parent, const Vector3& at, Kind kind, const Vector3& scale,
                  const Color& color) {
    GameObject* go = Child(name, parent, at);
    Shape(go, kind, scale, color);
    return go;
}

// Marks, triggers and cars are left out of rays ("Ignore Raycast"), so a tap or a citizen's
// placement meets the road or the ground below them.
constexpr int kIgnoreRaycast = 2;

engine::BoxCollider* Trigger(GameObject* go, const Vector3& size, const Vector3& center = {}, bool raycast = false) {
    if (!raycast) go->layer = kIgnoreRaycast;
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    box->center = center;
    return box;
}

engine::MaterialPtr Lamp(const std::string& name, const Color& c) {
    auto m = std::make_shared<engine::Material>(name);
    m->SetColor(c);
    return m;
}

const Color kDark(0.22f, 0.22f, 0.26f, 1), kWhite(1, 1, 1, 1), kTyre(0.12f, 0.12f, 0.14f, 1);
const Color kGlass(0.65f, 0.85f, 1.0f, 1);

// A car: the root drives at height 2, its model (named like the car) stands 1 higher, on the
// town's ground; the chassis is its body, the triggers reach ahead along +z.
GameObject* BuildCar(const engine::ObjectTemplate& t) {
    const json& d = t.data;
    GameObject* root = GameObject::Create(t.name);
    root->SetActive(false);
    root->layer = kIgnoreRaycast;  // its parts take the root's layer
    const float lift = Num(d, "lift", 1.0f, 0.0f, 8.0f);
    GameObject* model = Child(t.name, root, Vector3(0, lift, 0));
    GameObject* chasis = Piece("car_chasis", model, Vector3(0, 0.45f, 0), Kind::Cube, Vector3(1.2f, 0.5f, 2.4f),
                               ColorOf(d, Color(0.9f, 0.25f, 0.2f, 1)));
    chasis->AddComponent<engine::BoxCollider>();  // a unit box, scaled with the chassis
    Piece("car_cabin", model, Vector3(0, 0.9f, -0.15f), Kind::Cube, Vector3(1.0f, 0.45f, 1.2f), kGlass);
    GameObject* wheels = Child("car_wheels", model);
    int n = 0;
    for (float z : {0.8f, -0.8f})
        for (float x : {-0.62f, 0.62f}) {
            GameObject* w = Child("car_wheel_" + std::to_string(++n), wheels, Vector3(x, 0.25f, z));
            // The tyre is a child turned on its side, so the wheel itself turns about its x axis.
            GameObject* tyre = Piece("tyre", w, Vector3(), Kind::Cylinder, Vector3(0.5f, 0.1f, 0.5f), kTyre);
            tyre->transform()->localRotation = engine::Quaternion::Euler(0, 0, 90);
        }
    GameObject* shortTrigger = Child("short_trigger", root, Vector3(0, lift + 0.5f, 0));
    Trigger(shortTrigger, Vector3(0.8f, 1.0f, 0.6f), Vector3(0, 0, 1.5f));
    shortTrigger->AddComponent<CarShortDistanceTrigger>();
    GameObject* longTrigger = Child("long_trigger", root, Vector3(0, lift + 0.5f, 0));
    // From just ahead of the bumper to 3.4 ahead: the car in front is met before 5 apart.
    Trigger(longTrigger, Vector3(1.0f, 1.0f, 2.0f), Vector3(0, 0, 2.4f));
    longTrigger->AddComponent<CarLargeDistanceTrigger>();
    root->SetActive(true);
    return root;
}

// Small models at unit scale; the aircraft's own scale (14, 40, 3) makes them sky-sized.
GameObject* BuildAircraft(const engine::ObjectTemplate& t) {
    const json& d = t.data;
    const std::string kind = d.value("model", "airplane");
    GameObject* root = GameObject::Create(t.name);
    root->SetActive(false);
    if (kind == "zeppelin") {
        Piece("body", root, Vector3(), Kind::Sphere, Vector3(0.03f, 0.03f, 0.09f), Color(0.75f, 0.78f, 0.85f, 1));
        Piece("cabin", root, Vector3(0, -0.018f, 0), Kind::Cube, Vector3(0.01f, 0.008f, 0.02f), kDark);
        Piece("fin", root, Vector3(0, 0.01f, -0.04f), Kind::Cube, Vector3(0.002f, 0.02f, 0.015f), kWhite);
    } else if (kind == "balloon") {
        Piece("envelope", root, Vector3(0, 0.5f, 0), Kind::Sphere, Vector3(0.6f, 0.7f, 0.6f),
              Color(1.0f, 0.39f, 0.76f, 1));
        Piece("stripe", root, Vector3(0, 0.5f, 0), Kind::Sphere, Vector3(0.62f, 0.25f, 0.62f),
              Color(0.96f, 0.78f, 0.0f, 1));
        Piece("basket", root, Vector3(0, -0.05f, 0), Kind::Cube, Vector3(0.18f, 0.14f, 0.18f),
              Color(0.62f, 0.42f, 0.25f, 1));
    } else {
        // Its nose points along -z; the airplane's fix angle (0, 180, 0) turns it to the flight.
        Piece("fuselage", root, Vector3(), Kind::Capsule, Vector3(0.025f, 0.08f, 0.025f), kWhite)
            ->transform()
            ->localRotation = engine::Quaternion::Euler(90, 0, 0);
        Piece("wings", root, Vector3(0, 0, -0.01f), Kind::Cube, Vector3(0.16f, 0.006f, 0.03f),
              Color(0.2f, 0.8f, 0.96f, 1));
        Piece("tail", root, Vector3(0, 0.015f, 0.06f), Kind::Cube, Vector3(0.004f, 0.03f, 0.02f),
              Color(1.0f, 0.29f, 0.33f, 1));
    }
    auto* hum = root->AddComponent<engine::AudioSource>();
    hum->playOnAwake = false;
    root->SetActive(true);
    return root;
}

engine::ObjectTemplatePtr LoadTemplate(const std::string& path) {
    auto text = engine::Resources::LoadText(path);
    if (!text || JsonLimits::CheckText(text->text)) return nullptr;
    json j = json::parse(text->text, nullptr, false);
    if (!j.is_object()) return nullptr;
    return std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate{path.substr(path.rfind('/') + 1), j});
}

struct Town {
    GameObject* root = nullptr;
    float half = 6.0f;
    std::array<CarTrafficCornerController*, 4> corners{};
};

// Corner i starts a stretch at a corner of the square and faces along it; its turn trigger
// sits `kTurnDistance` before the next corner's line.
void Corners(Town& town) {
    const float h = town.half;
    const std::array<Vector3, 4> at{Vector3(-h, 0, -h), Vector3(-h, 0, h), Vector3(h, 0, h), Vector3(h, 0, -h)};
    const std::array<float, 4> yaw{0, 90, 180, 270};
    for (int i = 0; i < 4; ++i) {
        GameObject* go = Child("corner_" + std::to_string(i), town.root, at[i], yaw[i]);
        town.corners[i] = go->AddComponent<CarTrafficCornerController>();
        GameObject* turn = Child("corner_trigger", go, Vector3(0, kMarkHeight, 2 * h - kTurnDistance));
        turn->tag = "StreetCorner";
        Trigger(turn, Vector3(kRoadWidth, 1.0f, 0.4f));
    }
    for (int i = 0; i < 4; ++i) town.corners[i]->nextCorner = town.corners[(i + 1) % 4];
}

GameObject* Line(const std::string& name, GameObject* parent, float z, const char* tag, const Color& color) {
    GameObject* go = Child(name, parent, Vector3(0, kMarkHeight, z));
    go->tag = tag;
    Trigger(go, Vector3(kRoadWidth, 1.0f, 0.3f));
    // The painted line on the road.
    Piece("paint", go, Vector3(0, 0.02f - kMarkHeight, 0), Kind::Cube, Vector3(kRoadWidth, 0.02f, 0.25f), color);
    return go;
}

GameObject* Head(const std::string& name, GameObject* parent, const Vector3& at, float yaw,
                 std::array<engine::Renderer*, 2>& lamps, std::array<engine::TextMesh*, 2>& texts) {
    GameObject* post = Child(name, parent, at, yaw);
    Piece("pole", post, Vector3(0, 1.0f, 0), Kind::Cylinder, Vector3(0.14f, 1.0f, 0.14f), kDark);
    Piece("head", post, Vector3(0, 2.3f, 0), Kind::Cube, Vector3(0.45f, 0.9f, 0.3f), kDark);
    lamps[0] = Piece("lamp_green", post, Vector3(0, 2.05f, -0.2f), Kind::Sphere, Vector3(0.34f, 0.34f, 0.34f), kDark)
                   ->GetComponent<engine::MeshRenderer>();
    lamps[1] = Piece("lamp_red", post, Vector3(0, 2.55f, -0.2f), Kind::Sphere, Vector3(0.34f, 0.34f, 0.34f), kDark)
                   ->GetComponent<engine::MeshRenderer>();
    for (int i = 0; i < 2; ++i) {
        GameObject* g =
            Child(i == 0 ? "timer_green" : "timer_red", post, Vector3(0.45f, i == 0 ? 2.05f : 2.55f, -0.16f));
        auto* tm = g->AddComponent<engine::TextMesh>();
        tm->characterSize = 0.25f;
        tm->anchor = engine::TextMesh::Anchor::MiddleCenter;
        tm->alignment = engine::TextMesh::Alignment::Center;
        tm->color = i == 0 ? Color(0.2f, 0.85f, 0.35f, 1) : Color(1.0f, 0.3f, 0.3f, 1);
        texts[i] = tm;
    }
    return post;
}

template <class L>
void Wire(L* light, const std::array<engine::Renderer*, 2>& lamps, const std::array<engine::TextMesh*, 2>& texts) {
    light->lightGreen = lamps[0];
    light->lightRed = lamps[1];
    light->greenLightOn = Lamp("green_on", Color(0.2f, 0.95f, 0.35f, 1));
    light->greenLightOff = Lamp("green_off", Color(0.1f, 0.25f, 0.12f, 1));
    light->redLightOn = Lamp("red_on", Color(1.0f, 0.25f, 0.25f, 1));
    light->redLightOff = Lamp("red_off", Color(0.3f, 0.1f, 0.1f, 1));
    light->greenTimerText = texts[0];
    light->redTimerText = texts[1];
}

// A crossing halfway along stretch `i`, its light beside the road (on the cars' right, or
// their left with `leftSide`), its stop line before it and its release line after it; the
// stripes are drawn on the road.
TileTrafficLightpost* Crossing(Town& town, int i, bool mirrored, bool leftSide) {
    CarTrafficCornerController* corner = town.corners[i];
    GameObject* cg = corner->gameObject();
    const float mid = town.half;
    std::array<engine::Renderer*, 2> lamps{};
    std::array<engine::TextMesh*, 2> texts{};
    const float side = (kRoadWidth / 2 + 0.6f) * (leftSide ? -1.0f : 1.0f);
    // The lamps face the cars coming.
    const float yaw = 180.0f;
    GameObject* post = Head("traffic_light", cg, Vector3(side, 0, mid - 1.6f), yaw, lamps, texts);
    auto* light = post->AddComponent<TileTrafficLightpost>();
    Wire(light, lamps, texts);
    if (mirrored) {
        std::array<engine::Renderer*, 2> l2{};
        std::array<engine::TextMesh*, 2> t2{};
        GameObject* head = Head("traffic_light_child", cg, Vector3(side, 0, mid + 1.6f), 0.0f, l2, t2);
        auto* child = head->AddComponent<TrafficLightpostChild>();
        Wire(child, l2, t2);
        child->parentTrafficLightpost = light;
    }
    GameObject* stop = Line("stop_line", cg, mid - 2.2f, "StreetLightpostValidator", kWhite);
    stop->AddComponent<TrafficLightpostStopTrigger>()->trafficLightPost = light;
    corner->routeLightpostValidator.emplace_back(stop);
    GameObject* release =
        Line("release_line", cg, mid + 2.6f, "StreetLightpostInvalidator", Color(0.5f, 0.5f, 0.5f, 1));
    corner->routeLightpostInvalidator.emplace_back(release);

    GameObject* zebra = Child("pedestrian_lines", cg, Vector3(0, 0.5f, mid));
    Trigger(zebra, Vector3(kRoadWidth + 1.0f, 1.0f, 2.0f), {}, true);  // tapped on red
    // A kinematic body, so its trigger meets the land's tiles (which have none) and the
    // companion.
    auto* body = zebra->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* lines = zebra->AddComponent<PedestrianLines>();
    lines->trafficLightPost = light;
    for (int s = 0; s < 5; ++s)
        Piece("stripe", zebra, Vector3(-1.2f + 0.6f * s, -0.48f, 0), Kind::Cube, Vector3(0.35f, 0.02f, 1.8f), kWhite);
    return light;
}

void Football(Town& town) {
    GameObject* area = Child("football_area", town.root, Vector3(0, 0.5f, 0));
    Trigger(area, Vector3(4.0f, 1.0f, 4.0f));
    Piece("pitch", area, Vector3(0, -0.48f, 0), Kind::Cube, Vector3(4.0f, 0.02f, 4.0f), Color(0.3f, 0.68f, 0.3f, 1));
    auto* group = area->AddComponent<FootballPlayers>();
    GameObject* ball = Piece("ball", town.root, Vector3(0, 0.15f, 0), Kind::Sphere, Vector3(0.3f, 0.3f, 0.3f), kWhite);
    group->ball = ball;
    const std::array<Color, 2> shirts{Color(0.2f, 0.8f, 0.96f, 1), Color(0.96f, 0.78f, 0.0f, 1)};
    for (int p = 0; p < 2; ++p) {
        GameObject* player =
            Child("football_player_" + std::to_string(p + 1), town.root, Vector3(p == 0 ? -1.2f : 1.2f, 0, 0.6f));
        Piece("body", player, Vector3(0, 0.45f, 0), Kind::Capsule, Vector3(0.4f, 0.45f, 0.4f), shirts[p]);
        Piece("head", player, Vector3(0, 1.05f, 0), Kind::Sphere, Vector3(0.35f, 0.35f, 0.35f),
              Color(0.96f, 0.8f, 0.65f, 1));
        player->AddComponent<engine::Animator>();
        player->transform()->LookAt(ball->transform()->position());
        group->players.emplace_back(player);
    }
    area->AddComponent<PlayFootballArea>()->footballPlayers = group;
}

void BuildTown(GameObject* root, const json& d) {
    Town town{root, Num(d, "half", 6.0f, 3.0f, 7.0f)};
    Corners(town);
    // Speed marks on the west stretch: slow down, then speed up again.
    CarTrafficCornerController* far = town.corners[0];
    const float reductor = Num(d, "reductorSpeed", 3.0f, 0.5f, 10.0f);
    for (auto [z, type] :
         {std::pair{2.0f, TrafficSpeedControl::REDUCTOR}, std::pair{8.0f, TrafficSpeedControl::ACCELERATOR}}) {
        GameObject* mark =
            Line(type == TrafficSpeedControl::REDUCTOR ? "speed_reductor" : "speed_accelerator", far->gameObject(), z,
                 "StreetSpeedControl",
                 type == TrafficSpeedControl::REDUCTOR ? Color(1.0f, 0.55f, 0.1f, 1) : Color(0.2f, 0.8f, 0.96f, 1));
        auto* sc = mark->AddComponent<CarTrafficSpeedControl>();
        sc->type = type;
        sc->maxSpeed = reductor;
        far->speedControls.emplace_back(sc);
    }
    // Crossings halfway along the north and the south stretches.
    // The north one's lamps stand on the start land's side, where the companion comes from.
    Crossing(town, 1, true, true);
    Crossing(town, 3, false, false);

    std::vector<engine::ObjectTemplatePtr> cars;
    if (auto it = d.find("cars"); it != d.end() && it->is_array())
        for (const json& p : *it)
            if (p.is_string() && cars.size() < 8)
                if (auto t = LoadTemplate(p.get<std::string>())) cars.push_back(std::move(t));
    for (int i : {0, 2}) {
        GameObject* go = Child("car_spawner_" + std::to_string(i), town.corners[i]->gameObject());
        auto* spawner = go->AddComponent<CarTrafficCreator>();
        spawner->carPrefabs = cars;
        spawner->cornerController = town.corners[i];
        spawner->maxCarsInstances = static_cast<int>(Num(d, "maxCars", 3.0f, 0.0f, 8.0f));
        spawner->minTimeToInstantiate = Num(d, "minTime", 2.0f, 0.1f, 60.0f);
        spawner->maxTimeToInstantiate = std::max(spawner->minTimeToInstantiate, Num(d, "maxTime", 5.0f, 0.1f, 60.0f));
    }
    Football(town);

    GameObject* sky = Child("aircraft_on_sky", root);
    auto* aircraft = sky->AddComponent<AircraftOnSky>();
    aircraft->world = sky->transform();
    aircraft->skyPosition = Num(d, "skyHeight", 9.0f, 0.0f, 60.0f);
    aircraft->zeppelinScale = Num(d, "zeppelinScale", aircraft->zeppelinScale, 0.1f, 60.0f);
}

}  // namespace

void Register() {
    PartsTemplate::Register();  // the built-in zeppelin is a model of parts
    if (!engine::ObjectTemplates::Has(CAR_BUILDER)) engine::ObjectTemplates::Register(CAR_BUILDER, BuildCar);
    if (!engine::ObjectTemplates::Has(AIRCRAFT_BUILDER))
        engine::ObjectTemplates::Register(AIRCRAFT_BUILDER, BuildAircraft);
}

void AddParts(GameObject* root, const json& d) {
    if (Has(d, "road")) {
        // The road is left out of the walkable mesh; a tap on it shows the red marker.
        auto* modifier = root->AddComponent<engine::NavMeshModifier>();
        modifier->overrideArea = true;
        modifier->area = 1;  // "Not Walkable"
        root->AddComponent<NotWalkableAreaIndicator>();
    }
    if (!Has(d, "town")) return;
    Register();
    auto it = d.find("town");
    BuildTown(root, it != d.end() && it->is_object() ? *it : json::object());
}

}  // namespace vandoria::TrafficTemplates
