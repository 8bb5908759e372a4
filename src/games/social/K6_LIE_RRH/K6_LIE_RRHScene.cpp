/*
 * Builds the whole city in code: camera, lights, ground strips, street, terrace, zeppelin deck,
 * helpers, grandpa, dog, speech bubbles, trigger zones and word buttons. Build makes the objects
 * through small local builders, keeps pointers to them, and at the end hands them to an inactive
 * game object that is switched on last. The pieces are tied together by shared values: the helper
 * tag links walkers to triggers, the tile layers mark where taps may lead, and one tap marker
 * serves all five helpers. Totems and wheelchairs are not placed here; the game class has its own
 * steps for those.
 */
#include "games/social/K6_LIE_RRH/K6_LIE_RRHScene.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedImage.h"
#include "engine/ui/Text.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "companion/movement/CharacterMovementSimple.h"
#include "companion/world/GroundMovementIndicator.h"
#include "games/social/K6_LIE_RRH/CityTemplates.h"
#include "games/social/K6_LIE_RRH/CompanionContactTriggers.h"
#include "games/social/K6_LIE_RRH/CompanionGrandPa.h"
#include "games/social/K6_LIE_RRH/DogMovement.h"
#include "games/social/K6_LIE_RRH/GameobjectNode.h"
#include "games/social/K6_LIE_RRH/K6_LIE_RRH.h"
#include "games/social/K6_LIE_RRH/PetMasterController.h"
#include "games/social/K6_LIE_RRH/WalkableGround.h"
#include "ui/effects/AnimateScaleUpDown.h"
#include "ui/effects/ScaleOnClick.h"
#include "ui/effects/Shadow.h"
#include "ui/helpers/CentredRect.h"
#include "util/scene/TileTrafficLightpost.h"
#include "widgets/camera/CameraOrthographicSizes.h"
#include "widgets/camera/CameraPositions.h"
#include "widgets/camera/CameraRotations.h"
#include "widgets/scene/ActionOnMouseClick.h"
#include "widgets/scene/ActionOnTrigger.h"
#include "widgets/scene/BubbleDialogue3D.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Goes together with the 45 degree pitch set in Build: 14 up and 14 back means a ray tilted 45
// degrees down lands exactly on the view's point. Changing one without the other moves each view
// off its centre.
constexpr Vector3 CAMERA_OFFSET{0, 14, -14};
constexpr float CAMERA_SIZE = 6.0f;

GameObject* Shape(const std::string& name, engine::Transform* parent, const char* kind, unsigned rgb, Vector3 at,
                  Vector3 scale) {
    return CityTemplates::Shape(name, parent, kind, rgb, at, scale);
}

// A flat area on the ground with a box collider on `layer`.
GameObject* Area(const std::string& name, engine::Transform* parent, unsigned rgb, Vector3 at, Vector3 size,
                 int layer) {
    // The size goes in as the shape's scale and the collider gets no size of its own. Trigger does
    // the opposite: its object is unscaled, so it must set the box size. With the centre at -0.05
    // and a height of 0.1, a ground strip has its top at 0.
    GameObject* go = Shape(name, parent, "cube", rgb, at, size);
    go->layer = layer;
    go->AddComponent<engine::BoxCollider>();
    return go;
}

// A trigger the helpers set off.
ActionOnTrigger* Trigger(const std::string& name, engine::Transform* parent, Vector3 at, Vector3 size) {
    // Has no shape, so it is invisible. The tag check compares with the tag that Helper puts on
    // each walker; the grandpa and the dog cross the same ground but are not given that tag here.
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localPosition = at;
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    auto* t = go->AddComponent<ActionOnTrigger>();
    t->validateByTag = true;
    t->tag = K6_LIE_RRHScene::HELPER_TAG;
    return t;
}

// A helper: a round little person on a kinematic body, walked by taps on layer 17.
CharacterMovementSimple* Helper(int i, engine::Transform* world, GroundMovementIndicator* marker) {
    // One colour for each helper, by the same index as HELPERS, so i must stay within 0 to 4.
    static const unsigned colours[5] = {0x32CBF4, 0xFF64C2, 0x00D593, 0xF6C600, 0xE83EFD};
    GameObject* go = GameObject::Create("Helper " + std::to_string(i), world);
    go->transform()->localPosition = K6_LIE_RRHScene::HELPERS[static_cast<size_t>(i)];
    go->tag = K6_LIE_RRHScene::HELPER_TAG;
    Shape("Body", go->transform(), "capsule", colours[i], Vector3(0, 0.55f, 0), Vector3(0.55f, 0.55f, 0.5f));
    Shape("Head", go->transform(), "sphere", 0xF2C9A0, Vector3(0, 1.25f, 0), Vector3(0.5f, 0.5f, 0.5f));
    Shape("EyeL", go->transform(), "sphere", 0x3A3A4A, Vector3(-0.1f, 1.3f, 0.22f), Vector3(0.08f, 0.1f, 0.05f));
    Shape("EyeR", go->transform(), "sphere", 0x3A3A4A, Vector3(0.1f, 1.3f, 0.22f), Vector3(0.08f, 0.1f, 0.05f));
    GameObject::Create("Companion 2", go);
    // This child is built inactive, so its sphere takes no part in collisions until something
    // activates it.
    GameObject* hold = GameObject::Create("GrandPaCollider", go);
    hold->AddComponent<engine::SphereCollider>()->radius = 0.3f;
    hold->SetActive(false);
    // Kinematic and without gravity: the mover decides where the helper goes, and physics neither
    // drops nor pushes it. The same body is handed to the mover below.
    auto* rb = go->AddComponent<engine::Rigidbody>();
    rb->isKinematic = true;
    rb->useGravity = false;
    rb->constraints = engine::RigidbodyConstraints::FreezeRotation;
    auto* capsule = go->AddComponent<engine::CapsuleCollider>();
    // Height 1.5 around a centre at 0.75 runs from the feet at 0 to 1.5, which is also the top of
    // the head (1.25 plus half of 0.5). The object's origin is therefore at the feet, and
    // positions can be given at ground height.
    capsule->radius = 0.3f;
    capsule->height = 1.5f;
    capsule->center = Vector3(0, 0.75f, 0);
    auto* animator = go->AddComponent<engine::Animator>();
    auto* mover = go->AddComponent<CharacterMovementSimple>();
    mover->rb = rb;
    mover->speed = 2.5f;
    mover->animatr = animator;
    mover->groundMovementIndicator = marker;
    // Starts disabled, as do the contacts below, so that the helpers do not all answer the first
    // tap together. The game keeps a single current character and has its own steps to validate
    // and invalidate it.
    mover->SetEnabled(false);
    auto* contacts = go->AddComponent<CompanionContactTriggers>();
    contacts->animtr = animator;
    contacts->SetEnabled(false);
    go->AddComponent<WalkableGround>();
    return mover;
}

// Makes two things the caller needs, so the text is returned and the follower comes back through
// out, which is written without a check and must not be null.
engine::TextMesh* Bubble(const std::string& name, engine::Transform* world, BubbleDialogue3D** out) {
    GameObject* go = GameObject::Create(name, world);
    Shape("Cloud", go->transform(), "sphere", 0xFFFFFF, Vector3::zero(), Vector3(2.2f, 1.0f, 0.1f));
    GameObject* label = GameObject::Create("Text", go);
    // The cloud is 0.1 thick, so its near face is at -0.05. The label at -0.08 sits just in front
    // of it on the camera's side; at 0 it would be buried inside the cloud.
    label->transform()->localPosition = Vector3(0, 0, -0.08f);
    auto* text = label->AddComponent<engine::TextMesh>();
    text->anchor = engine::TextMesh::Anchor::MiddleCenter;
    text->alignment = engine::TextMesh::Alignment::Center;
    text->characterSize = 0.12f;
    text->color = Color(0.23f, 0.23f, 0.29f, 1);
    auto* follow = go->AddComponent<BubbleDialogue3D>();
    follow->positionFix = Vector3(0, 0.6f, 0);
    auto* pop = go->AddComponent<AnimateScaleUpDown>();
    pop->fromZero = true;
    *out = follow;
    return text;
}

// A word button: a rounded coloured face with its shadow and word, popping in.
GameObject* WordButton(int i, engine::Transform* canvas) {
    // Centres run -420, -140, 140, 420: a step of 280 with a width of 240 leaves gaps of 40, and
    // the row of four is symmetric about the middle. A fifth button would need a new start value.
    engine::RectTransform* rt =
        CreateCentredRect("WordButton " + std::to_string(i), canvas,
                          Vector2(-420.0f + 280.0f * static_cast<float>(i), -300), Vector2(240, 96));
    GameObject* go = rt->gameObject();
    auto* image = go->AddComponent<engine::RoundedImage>();
    image->radius = 40;
    image->color = Color::white();
    go->AddComponent<Shadow>()->effectDistance = Vector2(0, -6);
    auto* button = go->AddComponent<engine::Button>();
    button->targetGraphic = image;
    engine::RectTransform* label =
        engine::RectTransform::CreateFilling("Text", rt, Vector2(0.06f, 0.1f), Vector2(0.94f, 0.9f));
    auto* text = label->gameObject()->AddComponent<engine::Text>();
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->fontSize = 34;
    text->color = Color(0.23f, 0.23f, 0.29f, 1);
    // The word must not catch taps, so that they land on the coloured face, which is the button's
    // target graphic.
    text->raycastTarget = false;
    auto* pop = go->AddComponent<AnimateScaleUpDown>();
    pop->scaleSizeTarget = 1.0f;
    go->AddComponent<ScaleOnClick>();
    // Hidden until a question is asked.
    go->SetActive(false);
    return go;
}

}  // namespace

// Creates, then connects, then activates. The scene argument is unnamed because nothing here uses
// it.
void K6_LIE_RRHScene::Build(engine::Scene) {
    CityTemplates::Register();
    ActivitySceneBuilder::Options options;
    options.withHandHint = false;
    const ActivityScene parts = ActivitySceneBuilder::Build(options);
    engine::Camera* cam = parts.camera.get();
    cam->clearFlags = engine::Camera::ClearFlags::SolidColor;
    cam->backgroundColor = Color(0.75f, 0.9f, 1.0f, 1.0f);
    cam->orthographic = true;
    cam->orthographicSize = CAMERA_SIZE;
    cam->farClipPlane = 80.0f;
    auto* positions = cam->gameObject()->AddComponent<CameraPositions>();
    auto* rotations = cam->gameObject()->AddComponent<CameraRotations>();
    auto* sizes = cam->gameObject()->AddComponent<CameraOrthographicSizes>();
    // Emptied first so that entry i of positions and of rotations belongs to VIEWS[i]; entries
    // left in front would shift both tables against the views.
    positions->positions.clear();
    rotations->rotations.clear();
    for (const Vector3& v : VIEWS) {
        positions->positions.push_back(v + CAMERA_OFFSET);
        rotations->rotations.push_back(Vector3(45, 0, 0));
        sizes->sizes.push_back(CAMERA_SIZE);
    }
    // Tables only: the game places the camera.
    positions->SetEnabled(false);
    rotations->SetEnabled(false);
    sizes->SetEnabled(false);

    GameObject* sun = GameObject::Create("Fill Light");
    // Begins at the first of the game's five light angles. This light is the one handed to the
    // game as fillLight; the stronger Sun below is not.
    sun->transform()->SetEulerAngles(K6_LIE_RRH::lightRotations[0]);
    auto* fill = sun->AddComponent<engine::Light>();
    fill->intensity = 0.35f;
    GameObject* key = GameObject::Create("Sun");
    key->transform()->SetEulerAngles(Vector3(50, -30, 0));
    key->AddComponent<engine::Light>()->intensity = 0.8f;

    // The city hangs under this one transform, which the game also receives. It is left at the
    // origin, so the local positions below can be read as world positions and compared with the
    // camera views.
    GameObject* worldGo = GameObject::Create("World");
    engine::Transform* world = worldGo->transform();
    // Walkable ground north and south of the street; the two sides along it are the planes.
    Area("GroundNorth", world, 0xA8E6A1, Vector3(8, -0.05f, 2.75f), Vector3(60, 0.1f, 16.5f), K6_LIE_RRH::TILE_WALK);
    Area("GroundSouth", world, 0xA8E6A1, Vector3(8, -0.05f, -27.75f), Vector3(60, 0.1f, 22.5f), K6_LIE_RRH::TILE_WALK);
    // The street across the city with its two sides, the crossing and the light.
    Shape("Street", world, "cube", 0x8B8B8B, Vector3(8, -0.05f, -11), Vector3(60, 0.1f, 3));
    // The strips meet edge to edge along z: north ground 11 to -5.5, this side -5.5 to -9.5,
    // street -9.5 to -12.5, far side -12.5 to -16.5, south ground -16.5 to -39. Moving or resizing
    // one opens a gap or an overlap with its neighbours.
    GameObject* side1 =
        Area("Plane1", world, 0xB7B0A4, Vector3(8, -0.05f, -7.5f), Vector3(60, 0.1f, 4), K6_LIE_RRH::TILE_WALK);
    // Starts on the not-walkable layer while the north side starts walkable. The game's SetPlane
    // takes a plane and a walkable flag, so these are only the opening values.
    GameObject* side2 =
        Area("Plane2", world, 0xB7B0A4, Vector3(8, -0.05f, -14.5f), Vector3(60, 0.1f, 4), K6_LIE_RRH::TILE_NOT_WALK);
    GameObject* crossing = Area("PedestrianLines", world, 0xFFFFFF, Vector3(-2, 0.03f, -11), Vector3(2, 0.02f, 3),
                                K6_LIE_RRH::TILE_NOT_WALK);
    // The crossing's top is at 0.04 and this mark's at 0.045, so the mark shows above it. Tops at
    // equal height would flicker.
    GameObject* crossingMark = Shape("PedestrianLinesComplement", world, "cube", 0xFFD23F, Vector3(-2, 0.04f, -11),
                                     Vector3(2.2f, 0.01f, 0.2f));
    crossingMark->SetActive(false);
    GameObject* post = GameObject::Create("TrafficLight", world);
    post->transform()->localPosition = Vector3(-3.5f, 0, -9);
    Shape("Pole", post->transform(), "cylinder", 0x3A3A4A, Vector3(0, 1, 0), Vector3(0.15f, 1, 0.15f));
    GameObject* green =
        Shape("Green", post->transform(), "sphere", 0x00D593, Vector3(0, 2.0f, 0), Vector3(0.3f, 0.3f, 0.3f));
    GameObject* red =
        Shape("Red", post->transform(), "sphere", 0xFF4953, Vector3(0, 2.4f, 0), Vector3(0.3f, 0.3f, 0.3f));
    auto* light = post->AddComponent<TileTrafficLightpost>();
    // The post takes renderers rather than objects, so this relies on Shape putting the renderer
    // on the very object it returns.
    light->lightGreen = green->GetComponent<engine::Renderer>();
    light->lightRed = red->GetComponent<engine::Renderer>();
    // The first totem stands on a terrace: stairs on its south side, which a wheelchair
    // cannot climb, and the street's ramp on its north side (in the ramp's template).
    Area("StairsTop", world, 0xD9D2C5, Vector3(2.9f, 0.6f, 0.4f), Vector3(3, 1.2f, 3), K6_LIE_RRH::TILE_WALK);
    for (int s = 0; s < 3; ++s) {
        // Steps are 0.4, 0.8 and 1.2 high at z -2.3, -1.9 and -1.5. Placing each at half its
        // height keeps its foot on the ground, and the last is level with the terrace top (0.6
        // plus 0.6).
        const float h = 0.4f * static_cast<float>(s + 1);
        Shape("Stair", world, "cube", 0xC9C2B8, Vector3(2.9f, h / 2, -2.3f + 0.4f * static_cast<float>(s)),
              Vector3(3, h, 0.4f));
    }
    // The zeppelin's deck over the street with the boarding ramp up from the west; the fifth
    // totem floats over it.
    Area("ZeppelinDeck", world, 0xE8E2D8, Vector3(17.95f, 0.7f, -10.27f), Vector3(2.3f, 1.4f, 2.4f),
         K6_LIE_RRH::TILE_WALK);
    // Tilted so the east end is up. Half the length, 1.15, at 37.87 degrees gives about 0.91
    // across and 0.71 up, so the ramp runs from x 15.0 near the ground to x 16.8 near 1.4, which
    // is the deck's west edge and top. Length, angle and centre must change together.
    Area("ZeppelinRamp", world, 0xC9C2B8, Vector3(15.9f, 0.65f, -10.27f), Vector3(2.3f, 0.1f, 2.2f),
         K6_LIE_RRH::TILE_WALK)
        ->transform()
        ->localRotation = engine::Quaternion::Euler(Vector3(0, 0, 37.87f));
    // The hospital and the buildings the citizens go to.
    Shape("Hospital", world, "cube", 0xFFFFFF, Vector3(26, 1.5f, -29), Vector3(4, 3, 4));
    Shape("Cross", world, "cube", 0xFF4953, Vector3(26, 3.2f, -29), Vector3(1.2f, 0.3f, 0.3f));

    auto* markerGo = GameObject::Create("GroundClickIndicator", world);
    // The tap marker: a short burst of small sparks where the finger landed.
    auto* sparks = markerGo->AddComponent<engine::ParticleSystem>();
    // Silent until played, and then one burst: 30 sparks a second for 0.4 seconds makes about 12.
    sparks->main.playOnAwake = false;
    sparks->main.loop = false;
    sparks->main.duration = 0.4f;
    sparks->main.startSize = 0.15f;
    sparks->main.startSpeed = 1.0f;
    sparks->emission.rateOverTime = 30.0f;
    auto* marker = markerGo->AddComponent<GroundMovementIndicator>();

    std::array<CharacterMovementSimple*, 5> helpers{};
    for (int i = 0; i < 5; ++i) helpers[static_cast<size_t>(i)] = Helper(i, world, marker);
    // Helpers 1 and 3 stay visible from the start; these three are hidden. Helper 3 also gets the
    // pet owner's controller, pointed at its own mover.
    for (int i : {0, 2, 4}) helpers[static_cast<size_t>(i)]->gameObject()->SetActive(false);
    helpers[3]->gameObject()->AddComponent<PetMasterController>()->mvmtScr = helpers[3];

    // The grandpa beside the street, his nodes in a ring.
    GameObject* grandpaGo = GameObject::Create("GrandPa", world);
    grandpaGo->transform()->localPosition = Vector3(-1.5f, 0, -16.5f);
    Shape("Coat", grandpaGo->transform(), "capsule", 0x8B8B8B, Vector3(0, 0.6f, 0), Vector3(0.55f, 0.6f, 0.5f));
    Shape("Head", grandpaGo->transform(), "sphere", 0xF2C9A0, Vector3(0, 1.35f, 0), Vector3(0.5f, 0.5f, 0.5f));
    Shape("Beard", grandpaGo->transform(), "sphere", 0xFFFFFF, Vector3(0, 1.2f, 0.15f), Vector3(0.35f, 0.25f, 0.2f));
    auto* grb = grandpaGo->AddComponent<engine::Rigidbody>();
    grb->isKinematic = true;
    grb->useGravity = false;
    auto* gcol = grandpaGo->AddComponent<engine::SphereCollider>();
    gcol->radius = 0.35f;
    gcol->center = Vector3(0, 0.7f, 0);
    auto* ganim = grandpaGo->AddComponent<engine::Animator>();
    auto* gmover = grandpaGo->AddComponent<CharacterMovementSimple>();
    gmover->rb = grb;
    // He has the same mover as the helpers but must not listen to taps, or a tap meant for the
    // helper would send him walking too.
    gmover->listenClicks = false;
    gmover->SetEnabled(false);
    auto* grandpa = grandpaGo->AddComponent<CompanionGrandPa>();
    grandpa->col = gcol;
    grandpa->animtr = ganim;
    for (GameobjectNode* n : CityTemplates::Ring(grandpaGo->transform(), 8, 1.0f, CompanionGrandPa::TAG))
        grandpa->helpingPathNodes.emplace_back(n);

    // The lost dog, roaming round its corner.
    GameObject* dogGo = GameObject::Create("Dog", world);
    dogGo->transform()->localPosition = Vector3(-1, 0, -14.5f);
    Shape("Body", dogGo->transform(), "capsule", 0xC98A5A, Vector3(0, 0.35f, 0), Vector3(0.3f, 0.3f, 0.55f))
        ->transform()
        ->localRotation = engine::Quaternion::Euler(Vector3(90, 0, 0));
    Shape("Head", dogGo->transform(), "sphere", 0xC98A5A, Vector3(0, 0.55f, 0.4f), Vector3(0.3f, 0.3f, 0.3f));
    // The tag and the trigger sit on a child, apart from the dog's solid body. Its radius of 0.6
    // is twice the body's 0.3, so a helper enters the trigger before reaching the body.
    GameObject* pet = GameObject::Create("PetTrigger", dogGo);
    pet->tag = CompanionContactTriggers::PET_TAG;
    auto* petBox = pet->AddComponent<engine::SphereCollider>();
    petBox->isTrigger = true;
    petBox->radius = 0.6f;
    auto* dogBody = dogGo->AddComponent<engine::SphereCollider>();
    dogBody->radius = 0.3f;
    dogBody->center = Vector3(0, 0.35f, 0);
    auto* drb = dogGo->AddComponent<engine::Rigidbody>();
    drb->isKinematic = true;
    drb->useGravity = false;
    dogGo->AddComponent<engine::Animator>();
    dogGo->AddComponent<engine::AudioSource>()->playOnAwake = false;
    auto* dog = dogGo->AddComponent<DogMovement>();
    dog->followTarget = true;
    dog->randomIdle = true;
    // A separate object under World, not a child of the dog: as a child it would move along with
    // the dog and could never be a place to stay near.
    dog->target = GameObject::Create("DogCorner", world)->transform();
    // Far enough from the owner's totem that the dog never finds it alone.
    dog->target->localPosition = Vector3(-1, 0, -14.5f);
    dogGo->SetActive(false);

    BubbleDialogue3D *bubble = nullptr, *bubbleImg = nullptr, *bubble2 = nullptr;
    engine::TextMesh* text1 = Bubble("BubbleDialogue", world, &bubble);
    engine::TextMesh* text2 = Bubble("BubbleDialogueGrandPa", world, &bubble2);
    bubble2->followObject = grandpaGo;
    // Replaces the 0.6 set by Bubble. The cloud is 1.0 high, so a centre 2.2 above his feet puts
    // its underside at 1.7, just over his head, which ends at 1.6.
    bubble2->positionFix = Vector3(0, 2.2f, 0);
    // Only the follower of this third bubble is kept; its returned text is not needed.
    Bubble("BubbleDialogueImg", world, &bubbleImg);

    GameObject* rain = GameObject::Create("Rain", world);
    rain->transform()->localPosition = Vector3(0.5f, 6, -1);  // over the first citizen's corner
    auto* drops = rain->AddComponent<engine::ParticleSystem>();
    drops->main.startColor = Color(0.55f, 0.7f, 1, 0.7f);
    drops->main.startSize = 0.08f;
    drops->main.startSpeed = 6.0f;

    auto paths = [&](const char* name, Vector3 at) {
        GameObject* go = GameObject::Create(name, world);
        go->transform()->localPosition = at;
        return go;
    };

    engine::Transform* canvas = parts.canvasRect.get();
    engine::RectTransform* tint = engine::RectTransform::CreateFilling("Overlay", canvas, Vector2(0, 0), Vector2(1, 1));
    auto* overlay = tint->gameObject()->AddComponent<engine::Image>();
    // Fully transparent at first. It covers the whole screen, so it must not catch taps, and it is
    // created before the word buttons so that they are drawn over it.
    overlay->color = Color(0.1f, 0.2f, 0.5f, 0);
    overlay->raycastTarget = false;

    GameObject* go = GameObject::Create(K6_LIE_RRH::CODE);
    go->SetActive(false);  // its references first, then its creation step
    auto* music = go->AddComponent<engine::AudioSource>();
    music->playOnAwake = false;
    music->volume = 0.2f;
    auto* game = go->AddComponent<K6_LIE_RRH>();
    ActivitySceneBuilder::Attach(*game, parts);
    for (size_t i = 0; i < 5; ++i) game->companionMvmtScr[i] = helpers[i];
    game->fillLight = fill;
    game->world = world;
    game->trafficLightPost = light;
    game->rainParticles = rain;
    game->dog = dog;
    game->grandpa = grandpa;
    // The two citizens at the foot of the boarding ramp, and the place where the helper meets them.
    game->zeppelinCitizenObstacleTrigger =
        Trigger("ZeppelinCitizens", world, Vector3(14.2f, 0.5f, -9.6f), Vector3(0.6f, 1, 1.8f));
    for (int k = 0; k < 2; ++k) {
        GameObject* citizen = GameObject::Create("ZeppelinCitizen " + std::to_string(k + 1), world);
        // They stand at z -10.9 and -9.6, by the ramp's low end at x 15. The trigger above spans x
        // 13.9 to 14.5, so a helper coming from the west reaches it before the citizens.
        citizen->transform()->localPosition = Vector3(15.0f, 0, -10.9f + 1.3f * k);
        Shape("Body", citizen->transform(), "capsule", 0xFF4B00, Vector3(0, 0.6f, 0), Vector3(0.5f, 0.6f, 0.5f));
        Shape("Head", citizen->transform(), "sphere", 0xF2C9A0, Vector3(0, 1.35f, 0), Vector3(0.45f, 0.45f, 0.45f));
        (k == 0 ? game->zeppelinCitizen1 : game->zeppelinCitizen2) = citizen->AddComponent<engine::Animator>();
        citizen->SetActive(false);
    }
    // Bare positions without shape or collider. Path3, for instance, lies 1 unit north of the
    // hospital's wall at z -27, and Path4 lies within the deck's outline but at ground height.
    game->path1 = paths("Path1", Vector3(4.5f, 0, 4));
    game->path2 = paths("Path2", Vector3(-8, 0, -24));
    game->path3 = paths("Path3", Vector3(26, 0, -26));
    game->path4 = paths("Path4", Vector3(18.9f, 0, -10.3f));
    game->text1 = text1;
    game->text2 = text2;
    game->bubbleDialogue = bubble;
    game->bubbleDialogueImg = bubbleImg;
    game->movingToHelpCompanionOnWheelchairTrigger =
        Trigger("MovingToHelp", world, Vector3(-1.5f, 0.5f, -2.5f), Vector3(3, 1, 1));
    // Each of these two lies inside its own side of the street: z -8.5 to -7.5 here and -14.5 to
    // -13.5 below. A helper sets one off only after leaving the street, and since they span the
    // full 60 units it cannot walk round them.
    game->crossedToPlane1 = Trigger("CrossedToPlane1", world, Vector3(8, 0.5f, -8), Vector3(60, 1, 1));
    game->crossedToPlane2 = Trigger("CrossedToPlane2", world, Vector3(8, 0.5f, -14), Vector3(60, 1, 1));
    // Covers the same area as the crossing: x -3 to -1 and z -12.5 to -9.5.
    game->pedestrianLinesTrigger = Trigger("PedestrianLinesTrigger", world, Vector3(-2, 0.5f, -11), Vector3(2, 1, 3));
    // The click actions go on the objects Area made, which already carry the colliders a tap has
    // to hit.
    game->plane1 = side1->AddComponent<ActionOnMouseClick>();
    game->plane2 = side2->AddComponent<ActionOnMouseClick>();
    game->pedestrianLines = crossing->AddComponent<ActionOnMouseClick>();
    game->pedestrianLinesComplement = crossingMark;
    game->overlayImage = overlay;
    game->groundClickIndicator = marker;
    for (int i = 0; i < 4; ++i) game->buttons[static_cast<size_t>(i)] = WordButton(i, canvas);
    // Must stay last: a reference assigned after this line would still be empty when the game's
    // creation step runs.
    go->SetActive(true);
}

}  // namespace vandoria
