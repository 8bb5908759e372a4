/*
 * Builds a small scene around one DynamicAudio object and registers it under its name. Build takes
 * the canvas from the activity builder, gives the detector two counters made by the local helpers,
 * then sets the callbacks that log each sound. A button flips the detector's listening flag, and
 * the dot on it shows the state. The detector itself starts later, in its own Start, so everything
 * it needs is wired up here first.
 */
#include "widgets/audio/ClapSampleScene.h"

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedImage.h"
#include "engine/ui/Text.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "widgets/audio/DynamicAudio.h"

namespace vandoria {

using namespace engine;

namespace {

// Takes 0xRRGGBB and gives an opaque colour: 0xFF4953 becomes 1.0, 73/255 (about 0.29) and 83/255
// (about 0.33).
Color Hex(unsigned rgb) {
    return Color(((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, 1.0f);
}

RoundedImage* Disc(const std::string& name, Transform* parent, float size, Color colour, float border = 0) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetSizeDelta(Vector2(size, size));
    auto* image = rt->gameObject()->AddComponent<RoundedImage>();
    image->color = colour;
    image->borderWidth = border;
    // Discs are decoration. The outline and dot lie over the listening button's face, and must not
    // take the clicks meant for it.
    image->raycastTarget = false;
    return image;
}

Text* Label(const std::string& name, Transform* parent, const std::string& text, int size, Color colour) {
    // Anchors from corner to corner make the label fill its parent, so the middle alignment
    // centres the text on the disc or caption box.
    RectTransform* rt = RectTransform::CreateFilling(name, parent, Vector2(0, 0), Vector2(1, 1));
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->fontStyle = FontStyle::Bold;
    t->alignment = TextAnchor::MiddleCenter;
    t->color = colour;
    t->raycastTarget = false;
    return t;
}

// A counter: a disc of `colour` with its number, a darker outline, and its ring templates.
DynamicAudioInputCounter* Counter(const std::string& name, Transform* parent, Vector2 anchor, unsigned colour,
                                  const std::string& caption) {
    RoundedImage* disc = Disc(name, parent, 260, Hex(colour));
    auto* rt = disc->GetComponent<RectTransform>();
    // Both anchors are the same point, given as a fraction of the parent, so the disc keeps its
    // size of 260 and only its place follows the canvas.
    rt->SetAnchors(anchor, anchor);
    Disc("Outline", rt, 260, Color(0, 0, 0, 0.25f), 11);
    auto* counter = disc->gameObject()->AddComponent<DynamicAudioInputCounter>();
    counter->number = Label("Number", rt, "0", 120, Color::white());
    RectTransform* under = RectTransform::Create("Caption", rt);
    under->SetSizeDelta(Vector2(320, 48));
    // The disc's radius is 130, so an offset of 180 puts the caption clear below its edge.
    under->SetAnchoredPosition(Vector2(0, -180));
    Label("Text", under, caption, 30, Hex(0x5A5A5A));
    counter->ringsParent = RectTransform::Create("Rings", rt)->gameObject();
    RoundedImage* ring = Disc("Ring", rt, 310, Hex(colour), 10);
    // The two rings are templates and stay inactive. The counter instantiates them under
    // ringsParent and activates only the copies.
    ring->gameObject()->SetActive(false);
    counter->ring = ring->gameObject();
    RoundedImage* red = Disc("RedRing", rt, 340, Hex(0xFF4953), 10);
    red->gameObject()->SetActive(false);
    counter->redRing = red->gameObject();
    return counter;
}

}  // namespace

void ClapSampleScene::Register() {
    // The check makes a repeated call do nothing, so the scene is registered once.
    if (!SceneRegistry::Has(NAME)) SceneRegistry::Register(NAME, [](Scene) { Build(); });
}

void ClapSampleScene::Build() {
    ActivitySceneBuilder::Options options;
    options.withHandHint = false;
    const ActivityScene parts = ActivitySceneBuilder::Build(options);
    if (parts.camera) {
        parts.camera->clearFlags = Camera::ClearFlags::SolidColor;
        parts.camera->backgroundColor = Color(0.96f, 0.93f, 0.84f, 1);  // a calm sand
    }
    Transform* canvas = parts.canvasRect.get();
    auto* go = GameObject::Create("DynamicAudio");
    // DynamicAudio::Start picks up this source and adds one only when it finds none. There is no
    // clip to play until the microphone has started.
    go->AddComponent<AudioSource>()->playOnAwake = false;
    auto* audio = go->AddComponent<DynamicAudio>();
    // The counters must be in place before onClap and onWhistle are called, because those calls
    // show or hide the counter they find at that moment.
    audio->clapCounter = Counter("ClapCounter", canvas, Vector2(0.3f, 0.58f), 0xE83EFD, "clap");
    audio->whistleCounter = Counter("WhistleCounter", canvas, Vector2(0.7f, 0.58f), 0x32CBF4, "whistle");
    Ref<DynamicAudio> self(audio);
    // The tallies outlive Build and are held by the callbacks. Sharing them by pointer keeps one
    // number even if a std::function is copied.
    auto claps = std::make_shared<int>(0), whistles = std::make_shared<int>(0);
    audio->onClap([claps] { Debug::Log("[ClapSample] clap " + std::to_string(++*claps)); });
    audio->onWhistle([whistles] { Debug::Log("[ClapSample] whistle " + std::to_string(++*whistles)); });

    // Listening on and off: a white button with a dot, red while listening.
    RectTransform* toggle = RectTransform::Create("ButtonListening", canvas);
    toggle->SetAnchors(Vector2(0.5f, 0.12f), Vector2(0.5f, 0.12f));
    toggle->SetSizeDelta(Vector2(120, 120));
    auto* face = toggle->gameObject()->AddComponent<RoundedImage>();
    face->color = Color::white();
    Disc("Outline", toggle, 120, Hex(0x8B8B8B), 6);
    RoundedImage* dot = Disc("Dot", toggle, 56, Hex(0xFF4953));
    auto* button = toggle->gameObject()->AddComponent<Button>();
    button->targetGraphic = face;
    Ref<RoundedImage> dotRef(dot);
    button->onClick.AddListener([self, dotRef] {
        if (!self) return;
        const bool on = !self->listening.load();
        // The audio thread reads this flag once per whole frame, so a change takes effect at the
        // next frame it completes.
        self->listening.store(on);
        if (dotRef) dotRef->color = on ? Hex(0xFF4953) : Hex(0x8B8B8B);
        Debug::Log(std::string("[ClapSample] listening ") + (on ? "on" : "off"));
    });
    // The detector has already cleared its listening flag when this runs, so the dot takes the
    // same grey as when switched off.
    audio->onMicrophoneUnavailable = [dotRef] {
        if (dotRef) dotRef->color = Hex(0x8B8B8B);
    };
}

}  // namespace vandoria
