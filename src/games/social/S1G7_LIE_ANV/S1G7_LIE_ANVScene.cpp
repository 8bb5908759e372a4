/*
 * Builds the ants scene in code: camera, light, progress slider, two pop-up faces and the game
 * object. Small helpers make the rounded shapes, and Build wires the results into the game
 * component's fields. The game object stays inactive while it is being filled and is switched on
 * last, because its start-up code reads those fields.
 */
#include "games/social/S1G7_LIE_ANV/S1G7_LIE_ANVScene.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedImage.h"
#include "engine/ui/Slider.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "companion/game/Companion_System_Common.h"
#include "games/social/S1G7_LIE_ANV/AntTemplates.h"
#include "games/social/S1G7_LIE_ANV/S1G7_LIE_ANV.h"
#include "ui/effects/AnimateScaleUpDown.h"
#include "ui/helpers/CentredRect.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

// Unpacks 0xRRGGBB into channels from 0 to 1 with full alpha: 0xFFD23F splits into 255, 210 and
// 63, giving about 1.0, 0.82 and 0.25.
Color Rgb(unsigned v) {
    return Color(((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f, 1.0f);
}

engine::RoundedImage* Round(RectTransform* rt, Color c, float radius, bool round = false) {
    auto* image = rt->gameObject()->AddComponent<engine::RoundedImage>();
    image->color = c;
    image->radius = radius;
    image->round = round;
    // These shapes are decoration, so they must not catch touches meant for what lies beneath. The
    // image is returned so that callers can add a border.
    image->raycastTarget = false;
    return image;
}

RectTransform* Fill(const std::string& name, engine::Transform* parent, Vector2 min, Vector2 max) {
    return RectTransform::CreateFilling(name, parent, min, max);
}

// A round face that pops up: yellow and smiling, or blue and frowning.
AnimateScaleUpDown* Face(const std::string& name, engine::Transform* canvas, Vector2 at, bool happy) {
    RectTransform* face = CreateCentredRect(name, canvas, at, Vector2(120, 120));
    Round(face, happy ? Rgb(0xFFD23F) : Rgb(0x6FA8FF), 0, true);
    Round(Fill("Ring", face, Vector2(0, 0), Vector2(1, 1)), Rgb(0x3A3A4A), 0, true)->borderWidth = 6;
    const Color ink = Rgb(0x3A3A4A);
    // The corners are fractions of the 120-unit face: 0.28 to 0.4 puts this eye between 33.6 and
    // 48 units from the left edge.
    Round(Fill("EyeL", face, Vector2(0.28f, 0.56f), Vector2(0.4f, 0.74f)), ink, 0, true);
    Round(Fill("EyeR", face, Vector2(0.6f, 0.56f), Vector2(0.72f, 0.74f)), ink, 0, true);
    if (happy) {
        Round(Fill("Mouth", face, Vector2(0.26f, 0.2f), Vector2(0.74f, 0.42f)), ink, 12);
        Round(Fill("Tongue", face, Vector2(0.4f, 0.22f), Vector2(0.6f, 0.32f)), Rgb(0xFF7A8A), 6);
    } else {
        Round(Fill("Mouth", face, Vector2(0.32f, 0.24f), Vector2(0.68f, 0.32f)), ink, 4);
        Round(Fill("Tear", face, Vector2(0.66f, 0.36f), Vector2(0.76f, 0.52f)), Rgb(0xCDE7FF), 0, true);
    }
    auto* pop = face->gameObject()->AddComponent<AnimateScaleUpDown>();
    pop->fromZero = true;
    pop->scaleSizeTarget = 1.0f;
    // The game's face routines also wait this long before they send the face back, so changing it
    // moves both the growth and the moment of return.
    pop->secondsToTarget = 0.6f;
    pop->secondsToOrigin = 0.4f;
    return pop;
}

// The level's progress: a white rounded track with a green fill, not touchable.
engine::Slider* ProgressSlider(engine::Transform* canvas) {
    RectTransform* track = CreateCentredRect("AntSlider", canvas, Vector2(0, -340), Vector2(620, 44));
    Round(track, Color::white(), 22);
    Round(Fill("Outline", track, Vector2(0, 0), Vector2(1, 1)), Rgb(0x8B8B8B), 22)->borderWidth = 4;
    RectTransform* area = Fill("Fill Area", track, Vector2(0, 0), Vector2(1, 1));
    // Insets of 8 on each side leave 604 by 28 of the 620 by 44 track, so the fill's radius of 14
    // is half its height and gives round ends, as 22 does for the track.
    area->SetOffsetMin(Vector2(8, 8));
    area->SetOffsetMax(Vector2(-8, -8));
    RectTransform* fill = Fill("Fill", area, Vector2(0, 0), Vector2(0.5f, 1));
    Round(fill, Rgb(0x32CBF4), 14);
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    slider->fillRect = fill;
    slider->interactable = false;
    slider->SetMinValue(0.0f);
    // The range is set before the value so that 2.5 falls inside it; that is half of 5, matching
    // the fill's right anchor of 0.5. Later levels also start at half.
    slider->SetMaxValue(S1G7_LIE_ANVScene::LEVEL_1_MAX);
    slider->SetValueWithoutNotify(S1G7_LIE_ANVScene::LEVEL_1_VALUE);
    return slider;
}

}  // namespace

void S1G7_LIE_ANVScene::Build(engine::Scene) {
    // Comes before the game object is activated, since the game asks for the ant and environment
    // templates as it starts.
    AntTemplates::Register();
    ActivitySceneBuilder::Options options;
    options.withHandHint = false;
    const ActivityScene parts = ActivitySceneBuilder::Build(options);
    engine::Camera* cam = parts.camera.get();
    cam->clearFlags = engine::Camera::ClearFlags::SolidColor;
    cam->backgroundColor = Rgb(0xBFE6FF);
    cam->orthographic = true;
    cam->orthographicSize = CAMERA_SIZE;
    cam->nearClipPlane = 0.1f;
    cam->farClipPlane = 60.0f;
    cam->transform()->SetPosition(CAMERA_AT);
    cam->transform()->SetEulerAngles(CAMERA_EULER);
    auto* music = cam->gameObject()->AddComponent<engine::AudioSource>();
    // The source has no clip yet; StartSequence assigns the music and starts it itself.
    music->playOnAwake = false;
    music->volume = 0.2f;

    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles(Vector3(50, -30, 0));
    sun->AddComponent<engine::Light>()->intensity = 1.0f;

    engine::Transform* canvas = parts.canvasRect.get();
    engine::Slider* slider = ProgressSlider(canvas);
    AnimateScaleUpDown* happy = Face("HappyFace", canvas, Vector2(440, -250), true);
    AnimateScaleUpDown* sad = Face("SadFace", canvas, Vector2(-440, -250), false);

    GameObject* go = GameObject::Create(S1G7_LIE_ANV::CODE);
    go->SetActive(false);  // its references first, then its creation step
    auto* voice = go->AddComponent<engine::AudioSource>();
    voice->playOnAwake = false;
    // This component and the voice source must sit on the game's own object, because StartSequence
    // finds them with GetComponent. The music source is on the camera and is therefore passed by
    // reference.
    go->AddComponent<Companion_System_Common>();
    auto* game = go->AddComponent<S1G7_LIE_ANV>();
    game->BGM = music;
    game->antSlider = slider;
    game->animHappyFace = happy;
    game->animSadFace = sad;
    game->correctSound = parts.correctSound;
    game->wrongSound = parts.wrongSound;
    game->onGoal = AntTemplates::Plain(Rgb(0xB07A45));
    game->onGoalOk = AntTemplates::Plain(Rgb(0x6CCB5F));
    game->onGoalWrong = AntTemplates::Plain(Rgb(0xE07A5F));
    // Everything the game reads at start-up must be assigned above this line; onGoal, for example,
    // is applied when the environment is created.
    go->SetActive(true);
}

}  // namespace vandoria
