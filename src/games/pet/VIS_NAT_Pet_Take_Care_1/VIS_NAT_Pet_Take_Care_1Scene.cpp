/*
 * Builds the vet's room in one pass: cameras, light and empty anchor objects first, then the
 * challenge object, then the canvas with its two label grids and the close-up picture. Build only
 * creates objects and hands them to the challenge through its public fields. No label is made yet:
 * MakeDrop and MakeDrag are stored as functions that make one when called with a grid. The
 * challenge object stays inactive until the last line, so its creation step finds those fields
 * filled.
 */
#include "games/pet/VIS_NAT_Pet_Take_Care_1/VIS_NAT_Pet_Take_Care_1Scene.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/GridLayoutGroup.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "companion/CompanionTemplate.h"
#include "companion/audio/AudioPlayer.h"
#include "companion/eyes/EyeLook.h"
#include "companion/game/Companion_System_Common.h"
#include "companion/voice/Speak.h"
#include "games/pet/VIS_NAT_Pet_Take_Care_1/Challenge_VIS_NAT_Pet_Take_Care_1.h"
#include "games/pet/VIS_NAT_Pet_Take_Care_1/VIS_NAT_Pet_Take_Care_Drag.h"
#include "util/drag/UniversalDragNDrop.h"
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
const Color NATURE(0.0f, 0.72f, 0.49f, 1.0f);
const Color SKY(0.2f, 0.61f, 0.96f, 1.0f);
constexpr const char* CHECK = "Images/option_checkmark";
constexpr int LABEL_LAYER = 5;  // UI

// The corners min and max are fractions of the parent, so (0, 0) to (1, 1) covers it and values
// above 1 reach past its edge.
RectTransform* Child(const std::string& name, engine::Transform* parent, Vector2 min, Vector2 max) {
    return RectTransform::CreateFilling(name, parent, min, max);
}

// Leaves the text and its size to the caller. The word takes no raycasts, so a finger on the
// letters reaches what lies behind them; a drag label is picked up by its frame that way.
engine::Text* Word(RectTransform* rt, const Color& color) {
    auto* text = Child("Word", rt, Vector2(0.04f, 0.05f), Vector2(0.96f, 0.95f))->gameObject()->AddComponent<engine::Text>();
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->fontStyle = engine::FontStyle::Bold;
    text->color = color;
    text->raycastTarget = false;
    return text;
}

// A drop label: the part's name on white, with a coloured edge and a question badge that go
// away once the right name lies on it.
GameObject* MakeDrop(engine::Transform* grid) {
    // The label has to be a direct child of the grid: IsDropLabel in the drag class knows drop
    // labels by their parent being glgDropOptions.
    RectTransform* rt = RectTransform::Create("Drop", grid);
    auto* frame = rt->gameObject()->AddComponent<engine::RoundedImage>();
    frame->color = Color::white();
    frame->round = false;
    frame->radius = 18.0f;
    frame->raycastTarget = false;
    // Child order matters: the word is child 0, the edge 1 and the badge 2. The drag's OnDrop
    // hides GetChild(2) after a right drop, so a child added before the badge would make it hide
    // the wrong one.
    Word(rt, INK);
    auto* edge = Child("Edge", rt, Vector2(0, 0), Vector2(1, 1))->gameObject()->AddComponent<engine::RoundedImage>();
    edge->color = SKY;
    edge->round = false;
    edge->borderWidth = 6.0f;
    edge->radius = 18.0f;
    edge->raycastTarget = false;
    RectTransform* badge = Child("Badge", rt, Vector2(0.86f, 0.55f), Vector2(1.06f, 1.2f));
    auto* dot = badge->gameObject()->AddComponent<engine::RoundedImage>();
    dot->color = SKY;
    dot->round = true;
    dot->raycastTarget = false;
    auto* q = Word(badge, Color::white());
    q->text = "?";
    q->fontSize = 26;
    // A trigger reports the overlap without pushing the name label away; the same collider answers
    // the point query that OnDrop makes on release.
    auto* area = rt->gameObject()->AddComponent<engine::BoxCollider2D>();
    area->isTrigger = true;
    rt->gameObject()->layer = LABEL_LAYER;
    return rt->gameObject();
}

// A drag label: the part's name on green, picked up by a finger and sent home on release.
GameObject* MakeDrag(engine::Transform* grid) {
    RectTransform* rt = RectTransform::Create("Drag", grid);
    auto* frame = rt->gameObject()->AddComponent<engine::RoundedImage>();
    // Raycasts are not turned off on this frame, unlike on the drop label's, as it is the part
    // that catches the finger.
    frame->color = NATURE;
    frame->round = false;
    frame->radius = 18.0f;
    Word(rt, Color::white());
    rt->gameObject()->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
    // Two bodiless colliders never meet: the body makes its triggers meet the drop labels'.
    rt->gameObject()->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* drag = rt->gameObject()->AddComponent<UniversalDragNDrop>();
    drag->moveToTopOnClick = true;
    rt->gameObject()->AddComponent<VIS_NAT_Pet_Take_Care_Drag>();
    rt->gameObject()->layer = LABEL_LAYER;
    return rt->gameObject();
}

// Gives null when the template does not load; Build then leaves the companion, its speaker and its
// eyes unset and carries on.
GameObject* Companion() {
    auto model = CompanionTemplate::Load("Companion/Templates/Companion");
    return model ? model->Instantiate(nullptr) : nullptr;
}

}  // namespace

void VIS_NAT_Pet_Take_Care_1Scene::Build(engine::Scene) {
    PartsTemplate::Register();
    ActivitySceneBuilder::Options options;
    options.withHandHint = false;
    const ActivityScene parts = ActivitySceneBuilder::Build(options);
    engine::Camera* camera = parts.camera.get();
    camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera->backgroundColor = Color(0.93f, 0.97f, 0.95f, 1.0f);
    camera->fieldOfView = 40.0f;
    camera->nearClipPlane = 0.02f;
    // Both camera positions face the same point, so moving between them comes 0.17 nearer while
    // the tilt hardly changes: 0.11 down over 1.25 from afar, 0.09 over 1.08 from near, about 5
    // degrees each.
    const Vector3 zoomFar(0.0f, 0.2f, -0.25f), zoomNear(0.0f, 0.18f, -0.08f), lookAt(0.0f, 0.09f, 1.0f);
    camera->transform()->SetPosition(zoomFar);
    camera->transform()->LookAt(lookAt);
    GameObject* light = GameObject::Create("Directional Light");
    light->transform()->SetEulerAngles(Vector3(40.0f, 20.0f, 0.0f));
    light->AddComponent<engine::Light>()->intensity = 1.0f;
    GameObject* container = GameObject::Create("Pet");
    GameObject* marker = GameObject::Create("CompanionPosition");
    // On the floor at the table's right, facing the child; a metre to the left during the
    // rounds it stands in the lower left corner, under the labels, still whole on the screen.
    marker->transform()->SetPosition(Vector3(0.5f, -0.33f, 1.05f));
    GameObject* lineTargets = GameObject::Create("LineTargets");

    // The close-up camera, drawing into the close-up's picture while it shows.
    GameObject* zoomObject = GameObject::Create("ZoomPetCamera");
    auto* zoomCam = zoomObject->AddComponent<engine::Camera>();
    zoomCam->clearFlags = engine::Camera::ClearFlags::SolidColor;
    zoomCam->backgroundColor = Color(0.86f, 0.95f, 1.0f, 1.0f);
    zoomCam->fieldOfView = 40.0f;
    zoomCam->nearClipPlane = 0.005f;
    zoomCam->depth = camera->depth + 5;
    zoomCam->SetEnabled(false);

    GameObject* go = GameObject::Create(Challenge_VIS_NAT_Pet_Take_Care_1::CODE);
    go->SetActive(false);  // its references first, then its creation step
    go->AddComponent<engine::AudioSource>()->playOnAwake = false;
    go->AddComponent<AudioPlayer>();
    go->AddComponent<Companion_System_Common>();
    auto* vet = go->AddComponent<Challenge_VIS_NAT_Pet_Take_Care_1>();
    // Voice and music get sources on child objects of their own, apart from the one on the
    // challenge object, so changing the volume of one or stopping it leaves the others alone.
    auto* voice = GameObject::Create("Voice", go)->AddComponent<engine::AudioSource>();
    voice->playOnAwake = false;
    vet->sounds = voice;
    auto* music = GameObject::Create("Music", go)->AddComponent<engine::AudioSource>();
    music->playOnAwake = false;
    vet->aEnv = music;
    vet->container3d = container->transform();
    vet->companion3dPosition = marker->transform();
    vet->lineTargets = lineTargets->transform();
    vet->camera3D = camera->gameObject();
    vet->zoomFar = zoomFar;
    vet->zoomNear = zoomNear;
    vet->lookAt = lookAt;
    vet->everythingMask = ~0;
    vet->zoomPetCam = zoomCam;
    if (GameObject* companion = Companion()) {
        vet->companion = companion;
        vet->speaker = companion->GetComponent<Speak>();
        for (EyeLook* eye : companion->GetComponentsInChildren<EyeLook>()) vet->companionEyes.emplace_back(eye);
    }

    engine::Transform* canvas = parts.canvasRect.get();
    // One group over both grids, so the whole panel can fade or stop taking input together. The
    // close-up picture hangs on the canvas instead and can show while this panel is hidden.
    RectTransform* activity = Child("Activity", canvas, Vector2(0, 0), Vector2(1, 1));
    vet->cgActivity = activity->gameObject()->AddComponent<engine::CanvasGroup>();
    // With both anchors at one point the grid keeps the given size, centred on that fraction of
    // the panel. Cell size and spacing are not set here, only the column count.
    auto grid = [&](const char* name, Vector2 anchor, Vector2 size, int columns) {
        RectTransform* rt = RectTransform::Create(name, activity);
        rt->SetAnchors(anchor, anchor);
        rt->SetPivot(Vector2(0.5f, 0.5f));
        rt->SetSizeDelta(size);
        auto* layout = rt->gameObject()->AddComponent<engine::GridLayoutGroup>();
        layout->childAlignment = engine::TextAnchor::MiddleCenter;
        layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        layout->constraintCount = columns;
        return layout;
    };
    // The drop labels in two columns beside the pet, the name row of two lines below.
    vet->glgDropOptions = grid("DropOptions", Vector2(0.5f, 0.55f), Vector2(1280.0f, 480.0f), 2);
    // Five names in three columns make rows of three and two; the five drop labels above, in two
    // columns, make rows of two, two and one.
    vet->glgDragOptions = grid("DragOptions", Vector2(0.5f, 0.14f), Vector2(1280.0f, 240.0f), 3);
    // Neither function captures anything, so both stay valid after Build returns; each call makes
    // a new label.
    vet->prefabDrop = [](engine::Transform* under) { return MakeDrop(under); };
    vet->prefabDrag = [](engine::Transform* under) { return MakeDrag(under); };

    // The close-up in the middle of the screen: the close-up camera's picture in a white frame.
    RectTransform* raw = RectTransform::Create("ZoomPetRaw", canvas);
    raw->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    raw->gameObject()->AddComponent<engine::RawImage>()->raycastTarget = false;
    auto* picture = Child("Frame", raw, Vector2(0, 0), Vector2(1, 1))->gameObject()->AddComponent<engine::RoundedImage>();
    picture->color = Color::white();
    picture->round = false;
    picture->radius = 24.0f;
    picture->borderWidth = 28.0f;
    picture->raycastTarget = false;
    auto* tick = Child("Check", raw, Vector2(0.82f, 0.82f), Vector2(1.02f, 1.02f))->gameObject()->AddComponent<engine::Image>();
    BuiltInSprite::Apply(tick, CHECK);
    tick->preserveAspect = true;
    tick->raycastTarget = false;
    raw->gameObject()->SetActive(false);
    vet->zoomPetRaw = raw;
    // Has to stay last: activation lets Awake run, and a reference assigned below this line would
    // still be empty then.
    go->SetActive(true);
}

}  // namespace vandoria
