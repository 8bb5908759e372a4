/*
 * Assembles the scene in code: cameras, slider, score, play button and finally the game object.
 * Build registers the templates, takes camera, canvas and answer sounds from ActivitySceneBuilder,
 * and adds this game's own widgets to the canvas. The game object is kept inactive until its
 * public references are filled, and activating it lets its Awake and Start run on a complete set.
 * The helpers above Build shorten the repeated widget set-up.
 */
#include "games/social/S2G9_GME_ALB/S2G9_GME_ALBScene.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "companion/game/Companion_System_Common.h"
#include "games/social/S2G9_GME_ALB/ALB_Enviro.h"
#include "games/social/S2G9_GME_ALB/ALB_Templates.h"
#include "games/social/S2G9_GME_ALB/S2G9_GME_ALB.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

const Color SEA(0.16f, 0.55f, 0.85f, 1.0f);
const Color GREY(0x8B / 255.0f, 0x8B / 255.0f, 0x8B / 255.0f, 1.0f);
const Color SOCIAL(0x32 / 255.0f, 0xCB / 255.0f, 0xF4 / 255.0f, 1.0f);

// Both anchors are the same point, so size is the real size and does not stretch with the parent;
// at is the offset from that point.
RectTransform* Placed(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 at, Vector2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
}

// A negative radius asks for fully round ends: -1 sets round and a radius of 0, while 24 gives
// fixed corners of 24. Touches are off by default, so decoration does not catch presses.
engine::RoundedImage* Panel(GameObject* go, Color c, float radius, float border = 0.0f, bool touches = false) {
    auto* image = go->AddComponent<engine::RoundedImage>();
    image->color = c;
    image->round = radius < 0;
    image->radius = radius < 0 ? 0.0f : radius;
    image->borderWidth = border;
    image->raycastTarget = touches;
    return image;
}

engine::AudioSource* Source(GameObject* go) {
    auto* s = go->AddComponent<engine::AudioSource>();
    s->playOnAwake = false;
    return s;
}

// Splits 0xRRGGBB into its bytes: 0xFFF3B0 gives 255, 243 and 176, that is 1.0, 0.95 and 0.69,
// with full opacity.
Color Rgb(int hex) { return Color(((hex >> 16) & 255) / 255.0f, ((hex >> 8) & 255) / 255.0f, (hex & 255) / 255.0f, 1); }

}  // namespace

void S2G9_GME_ALBScene::Build(engine::Scene) {
    // Has to happen before the game's Start, which instantiates the bird and face templates.
    ALB_Templates::Register();
    const ActivityScene parts = ActivitySceneBuilder::Build();
    // The viewing camera looks straight down on the sea, screen up along +z.
    engine::Camera* view = parts.camera.get();
    view->backgroundColor = SEA;
    view->transform()->SetPosition(Vector3(0, 40, 0));
    view->transform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
    view->fieldOfView = 60.0f;
    GameObject* touchObject = GameObject::Create("Touch Camera");
    // Same place and direction as the viewing camera, but orthographic, so screen distances turn
    // into sea distances at one fixed scale whatever the height.
    touchObject->transform()->SetPosition(Vector3(0, 40, 0));
    touchObject->transform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
    auto* touch = touchObject->AddComponent<engine::Camera>();
    touch->orthographic = true;
    // A starting value; NewGame replaces it with the level's touchSize, and the viewing camera's
    // height with viewHeight.
    touch->orthographicSize = 10.0f;
    touch->SetEnabled(false);  // used for touches and distances, draws nothing
    engine::Transform* canvas = parts.canvasRect.get();

    // The level's progress, top middle; the score, top right.
    RectTransform* sliderRect = Placed("BirdSlider", canvas, Vector2(0.5f, 1), Vector2(0, -60), Vector2(420, 36));
    RectTransform* track = RectTransform::CreateFilling("Background", sliderRect, Vector2(0, 0), Vector2(1, 1));
    Panel(track->gameObject(), Color::white(), -1.0f, 0.0f);
    RectTransform* fillArea = RectTransform::CreateFilling("Fill Area", sliderRect, Vector2(0, 0), Vector2(1, 1));
    RectTransform* fill = RectTransform::CreateFilling("Fill", fillArea, Vector2(0, 0), Vector2(0.5f, 1));
    Panel(fill->gameObject(), SOCIAL, -1.0f);
    RectTransform* rim = RectTransform::CreateFilling("Rim", sliderRect, Vector2(0, 0), Vector2(1, 1));
    Panel(rim->gameObject(), GREY, -1.0f, 4.0f);
    auto* slider = sliderRect->gameObject()->AddComponent<engine::Slider>();
    slider->fillRect = fill;
    // The slider is a display: the birds change its value, and the child must not be able to drag
    // it.
    slider->interactable = false;
    // Points come in steps of 1, and the level ends when value and maximum round to the same
    // number.
    slider->SetWholeNumbers(true);
    slider->SetMinValue(0);
    // The range of level 1; NewGame sets it again for each level.
    slider->SetMaxValue(20);
    RectTransform* scoreRect = Placed("Score", canvas, Vector2(1, 1), Vector2(-90, -60), Vector2(120, 72));
    Panel(scoreRect->gameObject(), Color::white(), 24.0f);
    RectTransform* scoreLabel = RectTransform::CreateFilling("Text", scoreRect, Vector2(0, 0), Vector2(1, 1));
    auto* score = scoreLabel->gameObject()->AddComponent<engine::Text>();
    score->alignment = engine::TextAnchor::MiddleCenter;
    score->fontSize = 44;
    score->fontStyle = engine::FontStyle::Bold;
    score->raycastTarget = false;
    score->text = "0";

    // The play button, in the middle.
    RectTransform* playRect = Placed("PlayButton", canvas, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(200, 200));
    // The one panel here that takes touches, as it is the surface of the button. The triangle on
    // top has them switched off, so a press in the middle still reaches the button.
    auto* playImage = Panel(playRect->gameObject(), Color::white(), -1.0f, 0.0f, true);
    RectTransform* playRim = RectTransform::CreateFilling("Rim", playRect, Vector2(0, 0), Vector2(1, 1));
    Panel(playRim->gameObject(), GREY, -1.0f, 8.0f);
    RectTransform* triangle = Placed("Triangle", playRect, Vector2(0.5f, 0.5f), Vector2(10, 0), Vector2(96, 110));
    auto* tri = triangle->gameObject()->AddComponent<engine::Image>();
    BuiltInSprite::Apply(tri, "AssetBundle/S2G9_GME_ALB/images/button_play");
    tri->preserveAspect = true;
    tri->raycastTarget = false;
    auto* play = playRect->gameObject()->AddComponent<engine::Button>();
    play->targetGraphic = playImage;

    GameObject* go = GameObject::Create(S2G9_GME_ALB::CODE);
    go->SetActive(false);  // its references first, then its creation step
    Source(go);
    // This and the scenery must sit on the same object as the game, whose Awake finds them with
    // GetComponent.
    go->AddComponent<Companion_System_Common>();
    go->AddComponent<ALB_Enviro>();
    auto* game = go->AddComponent<S2G9_GME_ALB>();
    game->scoreText = score;
    game->playButton = playRect->gameObject();
    game->birdSlider = slider;
    game->camTouch = touch;
    game->camView = view;
    // Start passes the first set to the clouds of good words and the second to those of bad words.
    game->goodColors = {Rgb(0xFFF3B0), Rgb(0xFFFFFF), Rgb(0xD8F6C8)};
    game->badColors = {Rgb(0x9AA0B4), Rgb(0xB7A6C9), Rgb(0x8E9AA8)};
    GameObject* sounds = GameObject::Create("Sounds", go);
    // Three separate sources, so the looping background sound, the spoken clips and the music can
    // play together and be controlled one by one.
    game->m_audioEffects = Source(sounds);
    game->m_audioVoices = Source(sounds);
    game->m_audioMusic = Source(sounds);
    // May be null when the shared scene has no such sound; PlayCorrect and PlayWrong test for
    // that.
    game->audioCorrect = parts.correctSound ? parts.correctSound->clip : nullptr;
    game->audioWrong = parts.wrongSound ? parts.wrongSound->clip : nullptr;
    // The listener holds a Ref and tests it, so a press after the game object is gone does
    // nothing.
    engine::Ref<S2G9_GME_ALB> self(game);
    play->onClick.AddListener([self] {
        if (self) self->StartGame();
    });
    // Awake finds birdSlider already set here and hides it until the play button is pressed.
    go->SetActive(true);
}

}  // namespace vandoria
