/*
 * Builds the xylophone scene in code and wires it to the game. The standard parts supply camera,
 * canvas, sounds and banner; around them Build adds the label holders, the 3D letters' holder, the
 * spectrum bars, the hint target and a voice source. The game object is made last and kept
 * inactive while its references are filled in, then activated. Several child names are a contract
 * with the game, which finds its labels by them, and the order in which the spectrum bars are
 * added decides which band each one shows.
 */
#include "games/music/K5_LML_XMN/K5_LML_XMNScene.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Light.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "games/music/K5_LML_XMN/AudioVisualizer.h"
#include "games/music/K5_LML_XMN/K5_LML_XMN.h"
#include "games/music/common/XylophoneView.h"
#include "util/scene/PartsTemplate.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

// 64 bars at a step of 14 span 896 canvas units; a width of 10 leaves a gap of 4 between
// neighbours.
constexpr int SPECTRUM_BARS = 64;
constexpr float SPECTRUM_WIDTH = 10.0f, SPECTRUM_STEP = 14.0f;

// Makes eight empty labels named prefix plus index, such as "textn0" or "number7". PlaceLabels
// looks them up by exactly these names and fills in text and position, so a changed prefix must be
// changed there as well.
GameObject* Labels(const char* name, const char* prefix, GameObject* parent, int fontSize, Color colour) {
    GameObject* holder = GameObject::Create(name, parent);
    for (int i = 0; i < 8; ++i) {
        GameObject* label = GameObject::Create(prefix + std::to_string(i), holder);
        label->transform()->SetLocalEulerAngles(Vector3(60.0f, 0.0f, 0.0f));
        auto* text = label->AddComponent<engine::TextMesh>();
        text->anchor = engine::TextMesh::Anchor::MiddleCenter;
        text->alignment = engine::TextMesh::Alignment::Center;
        text->fontSize = fontSize;
        text->characterSize = 0.018f;
        text->color = colour;
    }
    return holder;
}

}  // namespace

void K5_LML_XMNScene::Build(engine::Scene) {
    PartsTemplate::Register();
    const ActivityScene parts = ActivitySceneBuilder::Build();

    // The camera looks down on the xylophone from the child's side, far enough back for its
    // whole width on a narrow screen too.
    XylophoneView::Frame(*parts.camera, Color(0.96f, 0.91f, 1.0f, 1.0f));
    GameObject* light = GameObject::Create("Directional Light");
    light->transform()->SetEulerAngles(Vector3(50.0f, 30.0f, 0.0f));
    light->AddComponent<engine::Light>()->intensity = 1.0f;

    GameObject* xyloParent = GameObject::Create("Xylophone Holder");
    // The labels hang under the same holder as the xylophone and keep their own tilt, as
    // PlaceLabels sets only their positions.
    GameObject* noteNames = Labels("Note Names", "textn", xyloParent, 48, Color(0.23f, 0.23f, 0.29f, 1.0f));
    GameObject* noteNumbers = Labels("Note Numbers", "number", xyloParent, 40, Color::white());

    // The 3D letters above the xylophone, turned to the camera; touched, they pop.
    GameObject* lettersAnchor = GameObject::Create("Letters Anchor");
    lettersAnchor->transform()->localPosition = Vector3(0.0f, 0.95f, 0.75f);
    lettersAnchor->transform()->SetLocalEulerAngles(Vector3(35.0f, 0.0f, 0.0f));
    lettersAnchor->transform()->localScale = Vector3(0.035f, 0.035f, 0.035f);
    // The letters get a holder of their own below the anchor because SetText3D and the pop
    // overwrite its scale. The anchor's 0.035 stays untouched and keeps the letters at scene size:
    // a spacing of 10 becomes 0.35 at holder scale 1.
    GameObject* lettersParent = GameObject::Create("Letters", lettersAnchor);
    auto* touch = lettersParent->AddComponent<engine::BoxCollider>();
    // The box is in the holder's units, so its width of 30 covers three letters at a spacing of
    // 10, and it grows and shrinks with the holder's scale.
    touch->size = Vector3(30.0f, 10.0f, 2.0f);

    // The spectrum display: thin bars along the bottom edge that grow upwards.
    RectTransform* spectrum = RectTransform::Create("Spectrum", parts.canvasRect.get());
    spectrum->SetAnchors(Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f));
    spectrum->SetPivot(Vector2(0.5f, 0.0f));
    spectrum->SetSizeDelta(Vector2(SPECTRUM_BARS * SPECTRUM_STEP, 10.0f));
    spectrum->SetAnchoredPosition(Vector2(0.0f, 6.0f));
    // The reference rectangle: its width sets the bars' height factor.
    RectTransform* reference = RectTransform::Create("Spectrum Reference", spectrum);
    // AudioVisualizer::Start multiplies this width into the height factor, so a wider rectangle
    // makes the bars taller, not broader.
    reference->SetSizeDelta(Vector2(6.0f, 6.0f));
    auto* visualizer = spectrum->gameObject()->AddComponent<AudioVisualizer>();
    visualizer->canvasSize = reference;
    visualizer->fftWindow = engine::FFTWindow::BlackmanHarris;
    for (int i = 0; i < SPECTRUM_BARS; ++i) {
        RectTransform* bar = RectTransform::Create("Band " + std::to_string(i), spectrum);
        bar->SetAnchors(Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f));
        // The pivot at the lower edge keeps the foot of the bar in place while Update changes only
        // its height.
        bar->SetPivot(Vector2(0.5f, 0.0f));
        bar->SetSizeDelta(Vector2(SPECTRUM_WIDTH, 0.0f));
        // The half step centres each bar in its slot: bar 0 stands at 7 and bar 63 at 889 of the
        // 896 units.
        bar->SetAnchoredPosition(Vector2((static_cast<float>(i) + 0.5f) * SPECTRUM_STEP, 0.0f));
        auto* image = bar->gameObject()->AddComponent<engine::Image>();
        image->color = Color(0.91f, 0.24f, 0.99f, 0.85f);
        // The bars are display only and must not catch touches meant for what lies behind them.
        image->raycastTarget = false;
        visualizer->audioSpectrumObjects.push_back(bar);
    }

    RectTransform* hint = RectTransform::Create("Bar Hint Target", parts.canvasRect.get());
    // AimHint writes a point in the parent's local space as the anchored position; centred anchors
    // make the two agree when the parent's pivot is its centre.
    hint->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    hint->SetSizeDelta(Vector2(80.0f, 80.0f));

    GameObject* voice = GameObject::Create("Note Name Voice");
    auto* noteNameAudio = voice->AddComponent<engine::AudioSource>();
    // The game sets the clip for each round and starts it itself.
    noteNameAudio->playOnAwake = false;

    GameObject* go = GameObject::Create(K5_LML_XMN::CODE);
    go->SetActive(false);  // its references first, then its creation step
    auto* game = go->AddComponent<K5_LML_XMN>();
    ActivitySceneBuilder::Attach(*game, parts);
    game->visualizer = visualizer;
    game->xyloParent = xyloParent;
    game->noteNames = noteNames;
    game->noteNumbers = noteNumbers;
    game->lettersParent = lettersParent;
    game->audioSource = parts.audioSource;
    game->noteNameAudio = noteNameAudio;
    game->audioRight = parts.correctSound;
    game->audioWrong = parts.wrongSound;
    game->banner = parts.banner;
    game->camera = parts.camera;
    game->hintTarget = hint;
    // Awake checks banner and falls back to the view manager when it is empty, so the references
    // above have to be set before this activation.
    go->SetActive(true);
}

}  // namespace vandoria
