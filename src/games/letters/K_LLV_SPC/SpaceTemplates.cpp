/*
 * Builds the space game's canvas, sounds, bar card, letters, links and explosion in code and
 * registers each builder under a template name. Small helpers place rectangles, add pictures and
 * join an animator to the looks of its states; the builders put these together and hand back the
 * root object. Letters and links share one picture cache. Many child names are fixed strings by
 * which other code can find the parts, so they need to stay in step with their users.
 */
#include "games/letters/K_LLV_SPC/SpaceTemplates.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/StaticReset.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "games/letters/K_LLV_SPC/Explosion.h"
#include "games/letters/K_LLV_SPC/SpaceUiLook.h"
#include "util/images/BuiltInSprite.h"
#include "util/scene/PartsTemplate.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

// The aiming circle: idle, thinking while a letter is aimed at, then right or wrong.
constexpr const char* CIRCLE_CONTROLLER = R"({"name": "Circle",
 "parameters": [{"name": "thinking", "type": "Bool"}, {"name": "cancel", "type": "Trigger"},
                {"name": "correct", "type": "Trigger"}, {"name": "wrong", "type": "Trigger"}],
 "layers": [{"name": "Base Layer", "defaultState": "idle",
   "anyState": [{"to": "correct", "conditions": [{"parameter": "correct", "mode": "If"}]},
                {"to": "wrong", "conditions": [{"parameter": "wrong", "mode": "If"}]},
                {"to": "idle", "conditions": [{"parameter": "cancel", "mode": "If"}]}],
   "states": [
     {"name": "idle", "length": 1, "loop": true,
      "transitions": [{"to": "thinking", "conditions": [{"parameter": "thinking", "mode": "If"}]}]},
     {"name": "thinking", "length": 2, "loop": false,
      "transitions": [{"to": "idle", "conditions": [{"parameter": "thinking", "mode": "IfNot"}]}]},
     {"name": "correct", "length": 0.5, "transitions": [{"to": "idle", "hasExitTime": true, "exitTime": 1}]},
     {"name": "wrong", "length": 0.5, "transitions": [{"to": "idle", "hasExitTime": true, "exitTime": 1}]}]}]})";

// The guide arrow: shown or hidden.
constexpr const char* GUIDE_CONTROLLER = R"({"name": "Guide",
 "parameters": [{"name": "show", "type": "Bool"}],
 "layers": [{"name": "Base Layer", "defaultState": "hidden",
   "states": [
     {"name": "hidden", "length": 1, "loop": true,
      "transitions": [{"to": "shown", "conditions": [{"parameter": "show", "mode": "If"}]}]},
     {"name": "shown", "length": 1, "loop": true,
      "transitions": [{"to": "hidden", "conditions": [{"parameter": "show", "mode": "IfNot"}]}]}]}]})";

// The bar's background: a short glow when the word is complete.
constexpr const char* BAR_CONTROLLER = R"({"name": "Bar",
 "parameters": [{"name": "high", "type": "Trigger"}],
 "layers": [{"name": "Base Layer", "defaultState": "idle",
   "states": [
     {"name": "idle", "length": 1, "loop": true,
      "transitions": [{"to": "high", "conditions": [{"parameter": "high", "mode": "If"}]}]},
     {"name": "high", "length": 1.2, "transitions": [{"to": "idle", "hasExitTime": true, "exitTime": 1}]}]}]})";

// Both anchors sit on one point, so the size is the real size in canvas units and "at" is the
// pivot's offset from that point. The letter view, anchored at (0, 1) with (110, -200), lies 110
// right of and 200 below the top left corner.
RectTransform* Rect(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 at, Vector2 size) {
    RectTransform* r = RectTransform::Create(name, parent);
    r->SetAnchors(anchor, anchor);
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(at);
    return r;
}

// Adds an image that ignores presses, so decoration never takes a tap. An empty name adds the
// image without a sprite, for pieces whose picture is chosen later.
engine::Image* Picture(RectTransform* r, const std::string& sprite, Color color = Color::white()) {
    auto* image = r->gameObject()->AddComponent<engine::Image>();
    image->raycastTarget = false;
    image->color = color;
    image->preserveAspect = true;
    if (!sprite.empty()) BuiltInSprite::Apply(image, std::string(SpaceTemplates::UI_FOLDER) + sprite);
    return image;
}

// Puts the animator and the SpaceUiLook that reads it on the same object. Each look's state must
// be spelt as in the controller's JSON, because SpaceUiLook finds it by name and a state without a
// match changes nothing.
SpaceUiLook* Look(RectTransform* r, const char* controller, engine::Image* image,
                  std::vector<SpaceUiLook::Look> looks) {
    auto* animator = r->gameObject()->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::FromJson(controller));
    auto* look = r->gameObject()->AddComponent<SpaceUiLook>();
    look->animator = animator;
    look->image = image;
    look->looks = std::move(looks);
    // Applies the first look's colour at once, so the default state should be listed first;
    // otherwise the piece would fade from the wrong colour at the start. The scale is not set here
    // and eases in. The list is read from the component because the parameter has been moved from.
    if (!look->looks.empty()) image->color = look->looks.front().color;
    return look;
}

// Lays out the whole canvas for a 1280 by 800 reference. These sizes are starting values:
// SpaceLettersCanvas computes the circle, letter view, panel and card again from the real canvas,
// and at a height of 800 gets the same heights.
GameObject* BuildCanvas(const engine::ObjectTemplate& t) {
    RectTransform* root = RectTransform::Create(t.name);
    GameObject* go = root->gameObject();
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = 1;
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = Vector2(1280.0f, 800.0f);
    scaler->matchWidthOrHeight = 0.5f;
    auto* group = go->AddComponent<engine::CanvasGroup>();
    // The canvas starts fully transparent and lets presses through, so nothing of it is seen until
    // the group's alpha is raised.
    group->alpha = 0.0f;
    group->blocksRaycasts = false;

    const Vector2 middle(0.5f, 0.5f);
    RectTransform* panel = Rect("Panel_Watermark", root, Vector2(0.5f, 0.0f), Vector2(0, 0), Vector2(1290, 80));
    panel->SetPivot(Vector2(0.5f, 0.0f));
    // Aspect is given up here so that the strip can stretch over the full width; it is ten units
    // wider than the reference, which leaves no gap at the sides.
    Picture(panel, "panel_watermark", Color(1, 1, 1, 0.35f))->preserveAspect = false;

    // The guide: an arrow out at the edge of a ring about the middle.
    RectTransform* compass = Rect("Compass", root, middle, Vector2(0, 0), Vector2(10, 10));
    // The arrow stands 175 units to the right of the compass's centre, so turning the compass
    // carries it around a ring of that radius, pointing outward.
    RectTransform* arrow = Rect("DirectionIndicator", compass, middle, Vector2(175, 0), Vector2(110, 110));
    engine::Image* arrowImage = Picture(arrow, "arrow_guide");
    // The hidden look is transparent and smaller, so the arrow grows while it fades in. The "show"
    // boolean that SpaceGuide sets moves the animator between the two states.
    Look(arrow, GUIDE_CONTROLLER, arrowImage, {{"hidden", Color(1, 1, 1, 0), 0.6f}, {"shown", Color::white(), 1.0f}});

    RectTransform* circle = Rect("Circle", root, middle, Vector2(0, 0), Vector2(184, 184));
    engine::Image* ring = Picture(circle, "circle_aim");
    // The four states match those of CIRCLE_CONTROLLER. Right and wrong last half a second there
    // and go back to idle by themselves, so their colours are brief flashes.
    Look(circle, CIRCLE_CONTROLLER, ring,
         {{"idle", Color(1, 1, 1, 0.9f), 1.0f},
          {"thinking", Color::FromBytes(0xFF, 0xC8, 0x2E), 0.85f},
          {"correct", Color::FromBytes(0x16, 0xCC, 0x90), 1.15f},
          {"wrong", Color::FromBytes(0xFF, 0x8A, 0x3C), 1.0f}});

    RectTransform* view = Rect("Letter_View", root, Vector2(0.0f, 1.0f), Vector2(110, -200), Vector2(104, 104));
    // No sprite yet: the letter to find differs from one round to the next.
    Picture(view, "");

    RectTransform* container =
        Rect("ContainerLetterBarBackground", root, Vector2(0.5f, 0.0f), Vector2(0, 100), Vector2(10, 10));
    RectTransform* back = Rect("LetterBarBackground", container, middle, Vector2(0, 0), Vector2(200, 80));
    engine::Image* backImage = Picture(back, "bar_background");
    // The background has to follow the length of the word, so its picture may stretch.
    backImage->preserveAspect = false;
    Look(back, BAR_CONTROLLER, backImage, {{"idle", Color::white(), 1.0f}, {"high", Color::FromBytes(0xFF, 0xE9, 0x8F), 1.12f}});
    Rect("LetterBar", container, middle, Vector2(0, 0), Vector2(10, 10));

    RectTransform* card = Rect("CardWordWin", root, middle, Vector2(0, 150), Vector2(184, 184));
    Picture(card, "card_frame");
    // Anchors from 0.08 to 0.92 leave a margin of 8 percent on each side, in which the frame stays
    // visible.
    RectTransform* picture = RectTransform::CreateFilling("Card", card, Vector2(0.08f, 0.08f), Vector2(0.92f, 0.92f));
    picture->gameObject()->AddComponent<engine::RawImage>()->raycastTarget = false;

    RectTransform* arab = Rect("arabHelp", root, Vector2(0.5f, 1.0f), Vector2(0, -230), Vector2(900, 140));
    auto* text = arab->gameObject()->AddComponent<engine::Text>();
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = Color::white();
    text->raycastTarget = false;
    return go;
}

// The voice child must keep its name: SpaceLetter::OnMouseDown looks up "NameLetterInSpace" and
// plays the tapped letter's clip on its source. Without it a tap still pulses but is silent.
GameObject* BuildSounds(const engine::ObjectTemplate& t) {
    GameObject* go = GameObject::Create(t.name);
    GameObject* voice = GameObject::Create("NameLetterInSpace", go->transform());
    voice->AddComponent<engine::AudioSource>()->playOnAwake = false;
    return go;
}

// A 48 by 48 card with an image but no sprite. SpaceLetterCard takes the Image from its own object
// and gives it the outline when it starts, so the two components belong on the same object.
GameObject* BuildCard(const engine::ObjectTemplate& t) {
    RectTransform* r = RectTransform::Create(t.name);
    r->SetSizeDelta(Vector2(48, 48));
    Picture(r, "");
    return r->gameObject();
}

// The shell's pictures, each read once (a level makes hundreds of letters of a few dozen).
struct PictureCache {
    std::map<std::string, engine::SpritePtr> sprites;
};

// Loads a picture on first use and returns the stored one afterwards. Whatever the first load gave
// is kept, so a name that gave no sprite is not tried again while the cache lives.
engine::SpritePtr ShellPicture(const std::string& name) {
    auto& cache = engine::StaticReset::Of<PictureCache>().sprites;
    auto it = cache.find(name);
    if (it == cache.end())
        it = cache.emplace(name, BuiltInSprite::Load(std::string(SpaceTemplates::SHELL_FOLDER) + name)).first;
    return it->second;
}

// A letter of the shell (or the ring about a found one): its picture (a name under
// SHELL_FOLDER, letters, digits and "_" only) "size" units wide on a face turned to the
// letter's forward, where the centre is.
GameObject* BuildLetter(const engine::ObjectTemplate& t) {
    GameObject* go = GameObject::Create(t.name);
    const std::string picture = t.data.value("picture", std::string());
    // The name becomes part of a resource path, so it may hold no slash or dot and at most 64
    // characters. A name that fails still yields a letter, only without a picture.
    const bool plain = !picture.empty() && picture.size() <= 64 &&
                       std::all_of(picture.begin(), picture.end(), [](char c) {
                           // The cast is needed because isalnum is undefined for negative values,
                           // which a signed char can hold.
                           return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
                       });
    GameObject* face = GameObject::Create("face", go->transform());
    // The half turn is on a child, so the letter's own rotation stays free for SpaceLetter to
    // drive while the picture faces along the letter's forward.
    face->transform()->localRotation = engine::Quaternion::Euler(0.0f, 180.0f, 0.0f);
    auto* sprite = face->AddComponent<engine::SpriteRenderer>();
    if (plain) sprite->sprite = ShellPicture(picture);
    // Sizes from template data are held between 0.1 and 10 units: 0 becomes 0.1 and 20 becomes 10.
    const float size = std::clamp(t.data.value("size", SpaceTemplates::LETTER_SIZE), 0.1f, 10.0f);
    sprite->SetSize(Vector2(size, size));
    return go;
}

// The line between two found letters: "tail" and "head" children for the link to scale and
// place, and the golden line drawn through its two points.
GameObject* BuildLink(const engine::ObjectTemplate& t) {
    GameObject* go = GameObject::Create(t.name);
    GameObject::Create("tail", go->transform());
    GameObject* head = GameObject::Create("head", go->transform());
    GameObject* bead = GameObject::Create("bead", head->transform());
    // The height is a third of the width because the head is stretched three times as much in y:
    // 0.02 / 3 * 3 gives 0.02 again.
    bead->transform()->localScale = engine::Vector3(0.02f, 0.02f / 3.0f, 0.02f);  // round under the head's scale
    auto* glow = bead->AddComponent<engine::SpriteRenderer>();
    glow->sprite = ShellPicture("letter_halo");
    glow->SetSize(Vector2(1.0f, 1.0f));
    auto* line = go->AddComponent<engine::LineRenderer>();
    // The two points are world positions, so scaling or turning the link's object does not move
    // the line.
    line->useWorldSpace = true;
    line->startWidth = std::clamp(t.data.value("width", 0.12f), 0.01f, 1.0f);
    line->endWidth = line->startWidth;
    line->startColor = Color::FromBytes(0xFF, 0xC8, 0x2E);
    line->endColor = line->startColor;
    line->SetPositionCount(2);
    return go;
}

GameObject* BuildExplosion(const engine::ObjectTemplate& t) {
    GameObject* go = GameObject::Create(t.name);
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->main.loop = false;
    ps->main.duration = 0.5f;
    ps->main.startLifetime = 0.8f;
    ps->main.startSpeed = 3.0f;
    ps->main.startSize = 0.25f;
    ps->main.startColor = Color::FromBytes(0xFF, 0xC8, 0x2E);
    ps->main.maxParticles = 60;
    ps->emission.rateOverTime = 0.0f;
    ps->emission.bursts = {{0.0f, 40}};
    ps->shape.angle = 180.0f;
    go->AddComponent<Explosion>();
    return go;
}

}  // namespace

// Makes the templates available by name, so it has to run before the first of them is
// instantiated.
void SpaceTemplates::Register() {
    PartsTemplate::Register();
    const struct {
        const char* name;
        engine::ObjectTemplates::Builder build;
    } builders[] = {{"K_LLV_SPC/CanvasUI", BuildCanvas},
                    {"K_LLV_SPC/Sounds", BuildSounds},
                    {"K_LLV_SPC/CardProv", BuildCard},
                    {"K_LLV_SPC/Explosion", BuildExplosion},
                    {"K_LLV_SPC/Letter", BuildLetter},
                    {"K_LLV_SPC/Link", BuildLink}};
    // Names that are already registered are passed over, so calling this again is harmless and an
    // earlier builder stays in place.
    for (const auto& b : builders)
        if (!engine::ObjectTemplates::Has(b.name)) engine::ObjectTemplates::Register(b.name, b.build);
}

}  // namespace vandoria
