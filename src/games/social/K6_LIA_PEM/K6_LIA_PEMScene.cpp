/*
 * Builds the whole party in code and wires it into one game object. Build makes the world and the
 * companion first, then the standard activity parts, the cameras, the guests, the trigger areas
 * and the interface, and stores references to them in the game's fields. The game object stays
 * inactive until the end, so it starts with its references in place. Several lists are filled side
 * by side and share an index, so their order matters as much as their content. Much of what is
 * made here starts hidden or disabled, to be switched on as the party goes on.
 */
#include "games/social/K6_LIA_PEM/K6_LIA_PEMScene.h"

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedImage.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "companion/CompanionBehavior.h"
#include "companion/CompanionTemplate.h"
#include "companion/characters/FootballPlayers.h"
#include "companion/eyes/EyeLook.h"
#include "companion/movement/CharacterMovementSimple.h"
#include "companion/voice/Speak.h"
#include "core/view/ViewManager.h"
#include "games/social/K6_LIA_PEM/K6_LIA_PEM.h"
#include "games/social/K6_LIA_PEM/PartyAmbientTemplate.h"
#include "games/social/K6_LIA_PEM/PartyAnswerUI.h"
#include "games/social/K6_LIA_PEM/PartyGuest.h"
#include "ui/effects/AnimateScaleUpDown.h"
#include "ui/hints/UIHintVR.h"
#include "ui/helpers/CentredRect.h"
#include "util/behaviours/RotateTowards.h"
#include "util/images/BuiltInSprite.h"
#include "util/motion/GyroRadialPosition.h"
#include "util/orientation/OrientationMan.h"
#include "widgets/base/PrimitiveModel.h"
#include "widgets/camera/CameraPositions.h"
#include "widgets/camera/CameraRotations.h"
#include "widgets/scene/ActionOnTrigger.h"
#include "widgets/scene/BubbleDialogue3D.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

// Put on the companion and compared by the areas. Both sides use this constant, because an area
// with another tag would not react to the companion.
constexpr const char* COMPANION_TAG = "Companion";

// Takes 0xRRGGBB and gives an opaque colour: 0xFF4953 becomes about 1.0, 0.29, 0.33. Callers that
// want transparency change the alpha afterwards.
Color Rgb(unsigned v) {
    return Color(((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f, 1.0f);
}

// Pass false for walks when the child stays where it is, as the football players do.
PartyGuest::Look Child(unsigned body, unsigned hair, bool walks = true) {
    PartyGuest::Look l;
    l.height = 0.95f;
    l.body = Rgb(body);
    l.hair = Rgb(hair);
    l.walks = walks;
    return l;
}

PartyGuest::Look Adult(unsigned body, unsigned hair) {
    PartyGuest::Look l;
    l.height = 1.65f;
    l.body = Rgb(body);
    l.hair = Rgb(hair);
    return l;
}

GameObject* Point(const std::string& name, engine::Transform* parent, Vector3 at) {
    GameObject* go = GameObject::Create(name, parent);
    // This is a world position even though the object has a parent. A caller that needs an offset
    // from the parent sets localPosition afterwards, as the companion's eye does.
    go->transform()->SetPosition(at);
    return go;
}

// A trigger only the companion's body sets off.
ActionOnTrigger* Area(const std::string& name, engine::Transform* parent, Vector3 at, Vector3 size, bool repeats) {
    GameObject* go = Point(name, parent, at);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    // Lifts the box by half its height so that it stands on the floor: a height of 2 puts the
    // centre at 1 and the box spans 0 to 2.
    box->center = Vector3(0, size.y * 0.5f, 0);
    auto* area = go->AddComponent<ActionOnTrigger>();
    area->validateByTag = true;
    area->tag = COMPANION_TAG;
    // True for the dance floor and the football pitch, which the companion may enter again; false
    // for the three areas that move the story on.
    area->canRepeatTriggerEnterObject = repeats;
    return area;
}

// A soft glowing ring on the floor that marks an area once it opens.
void AreaMark(ActionOnTrigger* area, float radius, unsigned rgb) {
    Color c = Rgb(rgb);
    c.a = 0.55f;
    // The mark is a child of the area, so it shows and hides together with it. The scale is a full
    // width, hence twice the radius: 1.3 gives 2.6.
    PartyGuest::Shape("Mark", area->transform(), "cylinder", c, Vector3(0, 0.02f, 0),
                      Vector3(radius * 2, 0.01f, radius * 2));
}

// The tears hang just below the eye they belong to and stay inactive until the child has to cry.
GameObject* Tears(const std::string& name, engine::Transform* eye) {
    GameObject* go = GameObject::Create(name, eye);
    go->transform()->localPosition = Vector3(0, -0.04f, 0.02f);
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->main.startColor = Color(0.45f, 0.75f, 1.0f, 1.0f);
    ps->main.startSize = 0.03f;
    ps->main.startSpeed = 0.2f;
    ps->emission.rateOverTime = 12.0f;
    go->SetActive(false);
    return go;
}

// Fills in the game's camera fields, so it has to run before LookAroundHints, which links its
// panel to the look-around control made here.
void SetUpCamera(K6_LIA_PEM& game, const ActivityScene& parts) {
    engine::Camera* cam = parts.camera.get();
    cam->clearFlags = engine::Camera::ClearFlags::SolidColor;
    cam->backgroundColor = Rgb(0xBFE6FF);
    cam->fieldOfView = 45.0f;
    cam->nearClipPlane = 0.1f;
    auto* music = cam->gameObject()->AddComponent<engine::AudioSource>();
    music->playOnAwake = false;
    music->volume = 0.2f;
    game.cam = cam;
    game.camTransform = cam->transform();
    auto* look = cam->gameObject()->AddComponent<OrientationMan>();
    // Both camera controls start disabled, so the camera keeps the pose of the first preset until
    // a camera mode switches one of them on.
    look->SetEnabled(false);
    game.cameraGyroCtrl = look;
    auto* circle = cam->gameObject()->AddComponent<GyroRadialPosition>();
    circle->SetEnabled(false);
    game.cameraRadialPositionOverCompanion = circle;

    // The six presets: two views of the start, the three areas and the child without candies.
    struct View {
        Vector3 at, lookAt;
    };
    // A preset is known by its place in this list. Inserting or moving a row changes the view
    // behind each later index.
    const std::vector<View> views = {
        {Vector3(4.2f, 2.3f, -3.4f), Vector3(1.3f, 1.0f, 2.6f)},
        {Vector3(0.3f, 2.1f, -7.4f), Vector3(0.4f, 1.2f, 0.0f)},
        {Vector3(-11.0f, 4.0f, -4.4f), Vector3(-17.8f, 3.0f, -4.4f)},
        {Vector3(-4.6f, 2.6f, 0.4f), Vector3(-9.2f, 1.0f, 5.2f)},
        {Vector3(-0.4f, 2.3f, 3.0f), Vector3(-0.4f, 0.7f, 8.3f)},
        {Vector3(-7.2f, 1.7f, 2.6f), Vector3(-9.8f, 0.8f, 4.6f)},
    };
    GameObject* presets = GameObject::Create("Camera Presets");
    auto* positions = presets->AddComponent<CameraPositions>();
    auto* rotations = presets->AddComponent<CameraRotations>();
    // Empties both tables first, so that whatever they may already hold cannot shift the indices
    // of the presets.
    positions->positions.clear();
    rotations->rotations.clear();
    for (const View& v : views) {
        positions->positions.push_back(v.at);
        // Positions and angles are pushed in pairs and share an index. The angles come from the
        // line between the two points: the third view looks 6.8 along negative x and 1 down, a
        // downward tilt of about 8 degrees.
        rotations->rotations.push_back(engine::Quaternion::LookRotation(v.lookAt - v.at).eulerAngles());
    }
    presets->SetActive(false);  // read as tables only
    game.cameraPositions = positions;
    game.cameraRotations = rotations;
    cam->transform()->SetPosition(views[0].at);
    cam->transform()->SetRotation(engine::Quaternion::LookRotation(views[0].lookAt - views[0].at));

    GameObject* light = GameObject::Create("Sun");
    light->transform()->SetEulerAngles(Vector3(50, -30, 0));
    light->AddComponent<engine::Light>()->intensity = 1.0f;
}

// Makes the companion from its template, or from an empty object when the template does not load,
// so the components and nodes below are added in both cases.
GameObject* Companion(engine::Transform* world) {
    auto model = CompanionTemplate::Load("Companion/Templates/Companion");
    GameObject* companion = model ? model->Instantiate(nullptr) : GameObject::Create("Companion");
    companion->transform()->SetParent(world, false);
    companion->transform()->SetPosition(K6_LIA_PEMScene::COMPANION_START);
    companion->tag = COMPANION_TAG;
    auto* rb = companion->AddComponent<engine::Rigidbody>();
    // A kinematic body is moved by script, so forces and collisions do not push the companion
    // about.
    rb->isKinematic = true;
    rb->constraints = engine::RigidbodyConstraints::FreezeRotation;
    auto* capsule = companion->AddComponent<engine::CapsuleCollider>();
    capsule->radius = 0.3f;
    capsule->height = 1.1f;
    // Half of the height, so the bottom of the capsule is at the companion's feet.
    capsule->center = Vector3(0, 0.55f, 0);
    auto* turn = companion->AddComponent<RotateTowards>();  // before the movement, which finds it
    turn->lockXEuler = true;
    turn->SetEnabled(false);
    auto* movement = companion->AddComponent<CharacterMovementSimple>();
    movement->rb = rb;
    movement->speed = 2.5f;
    // Taps are ignored at the start; the companion walks on a tap only after this is switched on.
    movement->listenClicks = false;
    companion->AddComponent<engine::NavMeshObstacle>()->SetEnabled(false);
    // Keeps the companion out of the walking mesh, otherwise the place where it stands during the
    // bake would leave a hole.
    companion->AddComponent<engine::NavMeshModifier>()->ignoreFromBuild = true;
    // The arrow over its head that points at the next area.
    auto* hint = companion->AddComponent<ArrowHintSimple>();
    GameObject* arrow = GameObject::Create("Arrow Hint", companion);
    // The arrow is built along its own z axis, shaft first and head further out, so turning this
    // parent object points the whole arrow.
    arrow->transform()->localPosition = Vector3(0, 1.55f, 0);
    PartyGuest::Shape("Shaft", arrow->transform(), "cube", Rgb(0xFF64C2), Vector3(0, 0, 0.15f),
                      Vector3(0.1f, 0.06f, 0.35f));
    GameObject* head = PartyGuest::Shape("Head", arrow->transform(), "cube", Rgb(0xFF64C2), Vector3(0, 0, 0.38f),
                                         Vector3(0.2f, 0.06f, 0.2f));
    // A square block turned by 45 degrees shows a corner in front, which makes the tip of the
    // arrow.
    head->transform()->SetLocalEulerAngles(Vector3(0, 45, 0));
    auto* aim = arrow->AddComponent<RotateTowards>();
    aim->speed = 8.0f;
    hint->arrow = arrow;
    hint->arrowRotationScr = aim;
    // Hidden until there is an area to point at.
    arrow->SetActive(false);
    // The nodes the scenes look at and hand candies to.
    GameObject* eyes = GameObject::Create("eyes", GameObject::Create(
                                                      "body", GameObject::Create("body_controller",
                                                                                 GameObject::Create("companion_container",
                                                                                                    companion))));
    // Point places the node at the world's origin, and the local position then overrides that with
    // the offset from the head's nodes.
    Point("eye_left", eyes->transform(), Vector3::zero())->transform()->localPosition = Vector3(-0.11f, 0.9f, 0.24f);
    // Side 0 is the left hand at x = -0.32 and side 1 the right hand at 0.32. Build looks the
    // hands up by these names, so a new name has to be changed in both places.
    for (int side = 0; side < 2; ++side) {
        GameObject* hand = GameObject::Create(side == 0 ? "hand_left" : "hand_right", companion);
        hand->transform()->localPosition = Vector3(side == 0 ? -0.32f : 0.32f, 0.45f, 0.18f);
    }
    return companion;
}

// A ring of four arrows around a hand that drags (the mouse, on a desktop).
void LookAroundPicture(engine::RectTransform* box) {
    auto* ring = engine::RectTransform::CreateFilling("Arrows", box, engine::Vector2(0, 0), engine::Vector2(1, 1))
                     ->gameObject()
                     ->AddComponent<engine::Image>();
    // The pictures take no touches, so a drag that begins on the hint is not caught by them.
    ring->raycastTarget = false;
    BuiltInSprite::Apply(ring, "UI/icon_arrow_4axis");
    // The hand fills the middle 44 percent of the box, from 0.28 to 0.72, inside the ring.
    // LookAroundHints finds it by the name "Hand".
    auto* hand =
        engine::RectTransform::CreateFilling("Hand", box, engine::Vector2(0.28f, 0.28f), engine::Vector2(0.72f, 0.72f))
            ->gameObject()
            ->AddComponent<engine::Image>();
    hand->raycastTarget = false;
    hand->preserveAspect = true;
    BuiltInSprite::Apply(hand, ViewManager::IsDesktop() ? UIHintVR::MOUSE_ICON : std::string("UI/Hints/hand_drag"));
}

// The group photo: a camera in front of the cake that draws into a picture when the game switches it
// on for one frame, and the framed print that shows that picture.
void Photo(K6_LIA_PEM& game, const ActivityScene& parts, engine::Transform* world) {
    GameObject* shooter = GameObject::Create("Photo Camera", world);
    shooter->transform()->SetPosition(K6_LIA_PEMScene::PHOTO_AT);
    shooter->transform()->LookAt(K6_LIA_PEMScene::PHOTO_LOOK_AT);
    auto* lens = shooter->AddComponent<engine::Camera>();
    lens->clearFlags = engine::Camera::ClearFlags::SolidColor;
    lens->backgroundColor = Rgb(0xBFE6FF);
    lens->fieldOfView = 50.0f;
    lens->nearClipPlane = 0.1f;
    lens->farClipPlane = 40.0f;
    lens->depth = -10;
    // The film is 512 by 384. The camera draws into it instead of the screen, and the print below
    // shows the same texture.
    auto film = std::make_shared<engine::RenderTexture>(K6_LIA_PEMScene::PHOTO_WIDTH, K6_LIA_PEMScene::PHOTO_HEIGHT);
    film->Create();
    lens->targetTexture = film;
    // Switched off, the camera draws nothing; it is turned on for the moment of the photo.
    shooter->SetActive(false);
    game.pictureCamera = shooter;

    engine::Transform* canvas = parts.canvasRect.get();
    const engine::Vector2 size(400, 310);
    // The parts of the print are made from back to front: shadow, paper, picture. Later siblings
    // are drawn over earlier ones, so another order would cover the photo.
    engine::RectTransform* frame = CreateCentredRect("Taken Picture", canvas, engine::Vector2(360, -160), size);
    // A soft shadow under the print, so it stands out on a light lawn.
    auto* dark = CreateCentredRect("Shadow", frame, engine::Vector2(6, -8), size)
                     ->gameObject()
                     ->AddComponent<engine::RoundedImage>();
    dark->color = Color(0.1f, 0.1f, 0.2f, 0.3f);
    dark->round = false;
    dark->radius = 12;
    dark->raycastTarget = false;
    engine::RectTransform* sheet = CreateCentredRect("Paper", frame, engine::Vector2(0, 0), size);
    auto* paper = sheet->gameObject()->AddComponent<engine::RoundedImage>();
    paper->color = Color::white();
    paper->round = false;
    paper->radius = 12;
    paper->raycastTarget = false;
    // The picture leaves a wider strip of paper at the bottom, 14 percent of 310 or about 43
    // units, against about 16 at the top, like an instant print.
    engine::RectTransform* inside =
        engine::RectTransform::CreateFilling("Picture", frame, engine::Vector2(0.05f, 0.14f), engine::Vector2(0.95f, 0.95f));
    auto* picture = inside->gameObject()->AddComponent<engine::RawImage>();
    picture->texture = film->picture();
    picture->raycastTarget = false;
    // The print stays hidden until there is a photo to show.
    frame->gameObject()->SetActive(false);
    game.takenPicture = frame->gameObject();
}

// The hints to look around by turning the device (by dragging, on a desktop): a panel that
// fades in when the party starts, and a small one in the corner while buttons wait.
void LookAroundHints(K6_LIA_PEM& game, const ActivityScene& parts) {
    auto* canvas = parts.canvasRect.get();
    engine::RectTransform* panel = CreateAnchoredRect("HintVR", canvas, engine::Vector2(0.5f, 0.62f),
                                                      engine::Vector2(170, 170), engine::Vector2(0, 0));
    auto* group = panel->gameObject()->AddComponent<engine::CanvasGroup>();
    // Starts fully transparent so that it can fade in, and lets touches through to what lies
    // behind it.
    group->alpha = 0.0f;
    group->blocksRaycasts = false;
    LookAroundPicture(panel);
    auto* hint = panel->gameObject()->AddComponent<UIHintVR>();
    hint->canvasGroup = group;
    // Relies on the picture made just above, whose child is named "Hand"; that image is the one
    // the hint works with.
    hint->imgHint = panel->transform()->Find("Hand")->gameObject()->GetComponent<engine::Image>();
    game.uiHintVR = hint;
    if (game.cameraGyroCtrl) game.cameraGyroCtrl->uiHintVR = hint;

    // Anchored to the bottom right corner and moved 28 units inwards on both axes.
    engine::RectTransform* corner = CreateAnchoredRect("Look Around Hint", canvas, engine::Vector2(1, 0),
                                                       engine::Vector2(110, 110), engine::Vector2(-28, 28),
                                                       engine::Vector2(1, 0));
    LookAroundPicture(corner);
    corner->gameObject()->SetActive(false);
    game.gyroArrowHint = corner->gameObject();
}

}  // namespace

void K6_LIA_PEMScene::Build(engine::Scene) {
    // The templates are registered before the objects are made, so they can be found by name from
    // then on.
    PrimitiveModel::RegisterTemplates();
    PartyAmbientTemplate::Register();
    PartyAnswerUI::RegisterTemplates();

    GameObject* worldObject = GameObject::Create("World");
    engine::Transform* world = worldObject->transform();
    // The mesh the children walk on to the cake, baked from the place once the game made it.
    auto* walking = worldObject->AddComponent<engine::NavMeshSurface>();
    // The bake takes in only what lies under the world object, so a floor or an obstacle placed
    // elsewhere has no effect on the children's paths.
    walking->collectObjects = engine::CollectObjects::Children;
    walking->agentRadius = 0.2f;
    walking->agentHeight = 1.0f;
    walking->agentClimb = 0.3f;
    walking->voxelSize = 0.12f;
    // Made before the activity parts, because their options take the companion's voice.
    GameObject* companion = Companion(world);

    ActivitySceneBuilder::Options options;
    options.withHandHint = false;
    options.companionVoice = companion->GetComponent<CompanionBehavior>();
    const ActivityScene parts = ActivitySceneBuilder::Build(options);

    GameObject* go = GameObject::Create(K6_LIA_PEM::CODE);
    go->SetActive(false);  // its references first, then its creation step
    auto* game = go->AddComponent<K6_LIA_PEM>();
    game->world = world;
    game->companion = companion;
    // The camera comes from the activity parts, so this has to follow their build.
    SetUpCamera(*game, parts);
    GameObject* behind = GameObject::Create("Camera 3rd Person", companion);
    // Uses the same offset and angles that SetCameraIn3rdPerson gives the camera. The flight to
    // follow mode ends on this point, so the change of parent at its end causes no visible jump.
    behind->transform()->localPosition = game->positionFixFollowingCompanion;
    behind->transform()->SetLocalEulerAngles(game->rotationFixFollowingCompanion);
    game->camera3rdPersonPosition = behind->transform();

    // The companion's mother and the old man.
    GameObject* mother = PartyGuest::Make("Mother", world, MOTHER_AT, 200, Adult(0x7AB8FF, 0x3A2A1A));
    auto* motherVoice = mother->AddComponent<engine::AudioSource>();
    // Silent at the start; the Speak component on the next line is given this source to play the
    // mother's lines.
    motherVoice->playOnAwake = false;
    mother->AddComponent<Speak>()->audioToSpeak = motherVoice;
    game->companionMa = mother;
    game->oldman = PartyGuest::Make("Grandpa", world, Vector3(-2.4f, 0, 7.2f), 150, Adult(0x8B6BB5, 0xDDDDDD));
    // These are points to look at, not places to stand on; the one for the cake is raised to 1.0.
    game->viewingAreas = {Point("View Cake", world, Vector3(-0.4f, 1.0f, 8.3f))->transform(),
                          Point("View Dance Floor", world, PartyAmbientTemplate::DANCE_FLOOR_AT)->transform()};

    // The dancers on the dance floor.
    const Vector3 floor = PartyAmbientTemplate::DANCE_FLOOR_AT;
    // The game keeps the dancers as animators, because SetDancingPeople sets their dance trigger
    // and happy eyes directly.
    game->adultMusicPeople = {
        PartyGuest::Make("Dancer 1", world, floor + Vector3(-0.8f, 0, 0.6f), 160, Adult(0xFF4953, 0x2A1A10))
            ->GetComponent<engine::Animator>(),
        PartyGuest::Make("Dancer 2", world, floor + Vector3(0.9f, 0, -0.4f), 220, Adult(0x16CC90, 0xF0C060))
            ->GetComponent<engine::Animator>()};
    game->danceArea = Area("Dance Area", world, floor, Vector3(4, 2, 4), true);

    // The children at the pinata: five catch candies, one is left without.
    const Vector3 pinata = PartyAmbientTemplate::PINATA_AT;
    // Five places, one for each child who catches candies. The shirt and hair tables below are
    // read with the same index, so a sixth place needs a sixth entry in both.
    const std::vector<Vector3> around = {pinata + Vector3(-1.6f, 0, -0.6f), pinata + Vector3(-1.0f, 0, 1.2f),
                                         pinata + Vector3(0.4f, 0, 1.6f), pinata + Vector3(1.7f, 0, 0.8f),
                                         pinata + Vector3(-2.0f, 0, 0.5f)};
    const unsigned shirts[] = {0xFFC82E, 0x32CBF4, 0xFF9ED8, 0x16CC90, 0xF6A04D};
    const unsigned hairs[] = {0x2A1A10, 0xC98A00, 0x5A3A20, 0x111111, 0xE0B070};
    std::vector<GameObject*> kids;
    for (size_t i = 0; i < around.size(); ++i) {
        GameObject* kid = PartyGuest::Make("Child " + std::to_string(i + 1), world, around[i], 0, Child(shirts[i], hairs[i]));
        // The target is put at height 0, so a child standing on the floor turns towards the pinata
        // without leaning back.
        kid->transform()->LookAt(Vector3(pinata.x, 0, pinata.z));
        kids.push_back(kid);
    }
    GameObject* crying = PartyGuest::Make("Child Without Candies", world, pinata + Vector3(2.2f, 0, -0.9f), 0,
                                          Child(0xB58BFF, 0x6A3A1A));
    crying->transform()->LookAt(Vector3(pinata.x, 0, pinata.z));
    game->childCryingOnPinnata = crying->GetComponent<engine::Animator>();
    game->childCryingHands = PartyGuest::HandsOf(crying);
    engine::Transform* cryingEye = crying->transform()->Find(PartyGuest::LEFT_EYE);
    engine::Transform* cryingEyeRight = crying->transform()->Find(PartyGuest::RIGHT_EYE);
    // Each stream of tears is a child of its eye and so follows the movements of the head.
    game->childCryingTears = {Tears("Tears Left", cryingEye), Tears("Tears Right", cryingEyeRight)};
    // The girl's bow: shown, the child is a girl ("her").
    GameObject* bow = PartyGuest::Shape("Bow", crying->transform(), "sphere", Rgb(0xFF4953), Vector3(0, 0.98f, -0.05f),
                                        Vector3(0.22f, 0.1f, 0.08f));
    game->cryingChildGenre = bow;
    // Animators and hands get one entry per child in the same order, while the eyes form one flat
    // list with each EyeLook found on the children. The child without candies is in none of these
    // lists.
    for (GameObject* kid : kids) {
        game->childrenOnPinnata.emplace_back(kid->GetComponent<engine::Animator>());
        game->childrenHands.push_back(PartyGuest::HandsOf(kid));
        for (auto* eye : kid->GetComponentsInChildren<EyeLook>()) game->childrenOnPinnataEyesScr.emplace_back(eye);
    }
    // The companion's hands among the first six, for the candy it shares.
    CompanionHands own;
    own.leftHand = companion->transform()->Find("hand_left");
    own.rightHand = companion->transform()->Find("hand_right");
    game->companionHands = own;
    // Goes in at index 2, so the order is child 1, child 2, companion, child 3, child 4, child 5.
    // From there on the hands are one index ahead of the animators: child 3 is animator 2 but has
    // hands 3.
    game->childrenHands.insert(game->childrenHands.begin() + 2, own);
    // They walk to the cake with the child who shares.
    std::vector<GameObject*> walkers = kids;
    // Added last, so the child without candies has index 5 in the lists for walking.
    walkers.push_back(crying);
    // Movement, collider, turning, obstacle and cake place are pushed once per child, so one index
    // picks out the same child in all five lists.
    for (size_t i = 0; i < walkers.size(); ++i) {
        GameObject* w = walkers[i];
        game->childrenMvmtScr.emplace_back(w->GetComponent<CharacterMovementSimple>());
        game->childrenColliders.emplace_back(w->GetComponent<engine::BoxCollider>());
        game->childrenRotateScr.emplace_back(w->GetComponent<RotateTowards>());
        game->childrenNavMeshObstacle.emplace_back(w->GetComponent<engine::NavMeshObstacle>());
        // The places stand in a row 0.75 apart, and those beyond x = -0.4 move another 0.3 to the
        // right, which leaves a wider gap in the row. The first child gets -1.9 and the last 1.85
        // + 0.3 = 2.15.
        const float x = -1.9f + 0.75f * static_cast<float>(i);
        game->cakePositions.emplace_back(
            Point("Cake Place " + std::to_string(i + 1), world, Vector3(x + (x > -0.4f ? 0.3f : 0.0f), 0, 9.4f))
                ->transform());
    }
    game->shareCandyPosition = Point("Share Candy", world, pinata + Vector3(1.5f, 0, -1.6f))->transform();

    // The football game.
    const Vector3 pitch = PartyAmbientTemplate::PITCH_AT;
    GameObject* footballs = GameObject::Create("Football Players", world);
    auto* players = footballs->AddComponent<FootballPlayers>();
    auto* kick = footballs->AddComponent<engine::AudioSource>();
    kick->playOnAwake = false;
    players->audioSrc = kick;
    // A ball 0.24 wide with its centre at 0.12 just touches the ground.
    GameObject* ball = PartyGuest::Shape("Ball", world, "sphere", Color::white(), pitch + Vector3(0, 0.12f, 0),
                                         Vector3(0.24f, 0.24f, 0.24f));
    players->ball = ball;
    const std::vector<Vector3> places = {pitch + Vector3(-1.2f, 0, -2.0f), pitch + Vector3(1.3f, 0, -1.0f),
                                         pitch + Vector3(-0.6f, 0, 1.8f)};
    for (size_t i = 0; i < places.size(); ++i) {
        // Shirts alternate: players 1 and 3 wear 0x32CBF4 and player 2 wears 0xFF4953. The hair
        // index starts one further on, so it runs from 1 to 3 and stays within the table.
        GameObject* p = PartyGuest::Make("Player " + std::to_string(i + 1), world, places[i], 0,
                                         Child(i % 2 ? 0xFF4953 : 0x32CBF4, hairs[i + 1], false));
        p->transform()->LookAt(Vector3(pitch.x, 0, pitch.z));
        players->players.emplace_back(p);
        auto* watch = p->GetComponent<RotateTowards>();
        // The same scripts that OnFootballExit switches off when the companion leaves the game.
        game->rotateToLookBall.emplace_back(watch);
    }
    // Needs at least one player in the list; the first one starts with the ball.
    players->currentBallOwner = players->players[0];
    game->footballPlayers = players;

    // The areas that open one by one, their stop points and the football join trigger.
    game->footballArea = Area("Football Area", world, Vector3(-14.0f, 0, -3.0f), Vector3(3, 2, 5), false);
    AreaMark(game->footballArea.get(), 1.3f, 0x32CBF4);
    game->footballStayArea = Point("Football Stop", world, Vector3(-18.6f, 0, -2.6f))->transform();
    // Wider than the story areas and repeatable, so the companion can leave the game and join it
    // again.
    game->playFootballTrigger =
        Area("Play Football", world, pitch + Vector3(0.8f, 0, 0.4f), Vector3(5.5f, 2, 7.5f), true);
    game->pinhataArea = Area("Pinata Area", world, pinata + Vector3(3.2f, 0, -2.6f), Vector3(3, 2, 3), false);
    AreaMark(game->pinhataArea.get(), 1.3f, 0xFF64C2);
    game->pinhataStayArea = Point("Pinata Stop", world, pinata + Vector3(0.9f, 0, -1.3f))->transform();
    game->cakeArea = Area("Cake Area", world, Vector3(-0.4f, 0, 5.6f), Vector3(3, 2, 2.4f), false);
    AreaMark(game->cakeArea.get(), 1.2f, 0xFFC82E);
    game->cakeStayArea = Point("Cake Stop", world, Vector3(1.5f, 0, 7.4f))->transform();

    // The speech bubble beside the companion and the answer buttons.
    PartyAnswerUI::Build(*game, world);
    // The interface is placed in the world, so it must be left out of the walking mesh like the
    // companion.
    game->UI->gameObject()->AddComponent<engine::NavMeshModifier>()->ignoreFromBuild = true;
    auto* positioner = game->bubbleDialoguePositionScr.get();
    // The bubble follows the companion with a fixed offset, a little to the side and about at the
    // height of its head.
    positioner->followObject = companion;
    positioner->positionFix = Vector3(0.15f, 1.05f, 0);
    auto* grow = game->companionBubbleDialogueScaleAnim.get();
    // The bubble grows from nothing to a scale of 0.55 in 0.4 seconds.
    grow->fromZero = true;
    grow->scaleSizeTarget = 0.55f;
    grow->secondsToTarget = 0.4f;
    LookAroundHints(*game, parts);

    Photo(*game, parts, world);
    ActivitySceneBuilder::Attach(*game, parts);
    // Has to stay last: activating the object starts the game, which then finds the references set
    // above.
    go->SetActive(true);
}

}  // namespace vandoria
