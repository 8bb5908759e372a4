/*
 * Builds the playing scene in one pass: shared activity parts, a camera at the world origin, an
 * empty parent for the shell, a sound source for words and a hidden hint. The camera object also
 * carries the device-turning component and the game, so turning it turns the aim. The game
 * receives its links while that object is switched off, and only the last step switches it on, so
 * new links belong before that step.
 */
#include "games/letters/K_LLV_SPC/K_LLV_SPCScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "games/letters/K_LLV_SPC/K_LLV_SPC.h"
#include "games/letters/K_LLV_SPC/SpaceTemplates.h"
#include "util/images/BuiltInSprite.h"
#include "util/orientation/OrientationMan.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

void K_LLV_SPCScene::Build(engine::Scene) {
    // Comes before the view is switched on, so the templates are registered by the time the game
    // starts asking for them.
    SpaceTemplates::Register();
    ActivitySceneBuilder::Options options;
    options.withHandHint = false;
    const ActivityScene parts = ActivitySceneBuilder::Build(options);

    // The view at the centre of the shell, in deep blue space.
    engine::Camera* camera = parts.camera.get();
    camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera->backgroundColor = Color::FromBytes(0x14, 0x16, 0x3A);
    camera->fieldOfView = 60.0f;
    camera->nearClipPlane = 0.1f;
    // The shell's letters lie 11 to 15 units from the centre by default, well inside this range; a
    // larger max_dis must stay below it.
    camera->farClipPlane = 100.0f;
    GameObject* view = camera->gameObject();
    // The game measures the letters' directions from the world origin, so the view has to stand
    // exactly there.
    view->transform()->SetPosition(Vector3::zero());
    view->transform()->SetEulerAngles(Vector3::zero());
    // A child of the view, so the light turns with it and letters are lit alike whichever way the
    // player looks.
    GameObject* viewLight = GameObject::Create("View Light", view);
    viewLight->transform()->localRotation = engine::Quaternion::Euler(20.0f, 10.0f, 0.0f);
    viewLight->AddComponent<engine::Light>()->intensity = 0.9f;

    // Parent of the shell's letters and the point they turn to face. It is kept apart from the
    // view, because letters under the view would turn along with it and could never be aimed at.
    GameObject* space = GameObject::Create("Space");
    GameObject* voices = GameObject::Create("Word Sources");
    auto* word = voices->AddComponent<engine::AudioSource>();
    word->playOnAwake = false;

    // The move-the-device hint over the view, letting touches through.
    RectTransform* hintRect = RectTransform::Create("HintVR", parts.canvasRect.get());
    hintRect->SetAnchors(Vector2(0.5f, 0.7f), Vector2(0.5f, 0.7f));
    hintRect->SetSizeDelta(Vector2(160.0f, 160.0f));
    auto* hintGroup = hintRect->gameObject()->AddComponent<engine::CanvasGroup>();
    // Starts invisible; the group is handed to the hint component below, which can then fade it.
    hintGroup->alpha = 0.0f;
    hintGroup->blocksRaycasts = false;
    auto* hintImage = hintRect->gameObject()->AddComponent<engine::Image>();
    hintImage->raycastTarget = false;
    BuiltInSprite::Apply(hintImage, "UI/Hints/hand_drag");
    auto* hint = hintRect->gameObject()->AddComponent<UIHintVR>();
    hint->canvasGroup = hintGroup;
    hint->imgHint = hintImage;

    view->SetActive(false);  // its references first, then its creation step
    auto* look = view->AddComponent<OrientationMan>();
    // Stops the pitch one degree short of straight up and straight down, where yaw and roll would
    // fall together.
    look->LimitAngleX = Vector2(-89.0f, 89.0f);
    auto* game = view->AddComponent<K_LLV_SPC>();
    ActivitySceneBuilder::Attach(*game, parts);
    game->cam = parts.camera;
    game->mySpace = space->transform();
    game->rectCam = view->transform();
    game->rectSpace = space->transform();
    game->right_audio = parts.correctSound;
    game->wrong_audio = parts.wrongSound;
    game->word_audio = word;
    game->audioSource = parts.audioSource;
    game->uiHintVR = hint;
    view->SetActive(true);
}

}  // namespace vandoria
