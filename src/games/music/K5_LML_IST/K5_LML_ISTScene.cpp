/*
 * Puts the whole theatre together in code: camera and sun, a companion with hidden props, a
 * platform with the performance sets, lights, confetti, sound and the interface. The small helpers
 * at the top make coloured primitives and companions, and Build places them under the world
 * object. Build keeps a pointer to what the game needs and hands these over field by field at the
 * end. The game's object is created inactive and switched on as the last step, so the component
 * has its references before it comes to life. Props, sets, platform and confetti all start hidden,
 * for the game to show.
 */
#include "games/music/K5_LML_IST/K5_LML_ISTScene.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "companion/CompanionBehavior.h"
#include "companion/CompanionTemplate.h"
#include "games/music/K5_LML_IST/K5_LML_IST.h"
#include "games/music/common/DJMixerLight.h"
#include "games/music/common/MusicPlayer.h"
#include "ui/buttons/AudioButton.h"
#include "ui/buttons/AudioButtonBuilder.h"
#include "ui/buttons/SimpleButtonTemplate.h"
#include "ui/effects/FadingUI.h"
#include "util/assets/VFS.h"
#include "util/images/BuiltInSprite.h"
#include "util/scene/PartsTemplate.h"
#include "widgets/camera/AnimateCamera.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using Kind = engine::PrimitiveMeshes::Kind;

namespace {

// Applied to the companion's holder, so it also stretches the props parented there: a prop at
// height 0.55 ends up 0.55 * 2.6 = 1.43 world units above the companion's origin.
constexpr float COMPANION_SCALE = 2.6f;
constexpr float STAND_Z = 0.6f;  // the companion's mark on the stage

// Makes one primitive with a material of its own, so a colour set later on one object leaves the
// others as they are. Position, scale and angles are local to the parent. The parent may be null,
// as for the platform's instruments, which get theirs in PerformanceSet.
GameObject* Flat(const std::string& name, GameObject* parent, Kind type, Vector3 position, Vector3 scale, Color colour,
                 Vector3 euler = Vector3::zero()) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localPosition = position;
    go->transform()->localScale = scale;
    go->transform()->SetLocalEulerAngles(euler);
    go->AddComponent<engine::MeshFilter>()->sharedMesh = engine::PrimitiveMeshes::Make(type);
    auto material = std::make_shared<engine::Material>(name, "Standard");
    material->SetColor(colour);
    go->AddComponent<engine::MeshRenderer>()->sharedMaterials = {material};
    return go;
}

// The holder carries position, scale and yaw, and the template is instantiated beneath it. The
// holder is returned even when the template does not load, so a caller that looks for components
// inside it must be ready for null.
GameObject* Companion(const std::string& name, GameObject* parent, Vector3 at, float yaw) {
    GameObject* holder = GameObject::Create(name, parent);
    holder->transform()->localPosition = at;
    holder->transform()->localScale = Vector3(COMPANION_SCALE, COMPANION_SCALE, COMPANION_SCALE);
    holder->transform()->SetLocalEulerAngles(Vector3(0.0f, yaw, 0.0f));
    if (auto tmpl = CompanionTemplate::Load("Companion/Templates/Companion")) tmpl->Instantiate(holder);
    return holder;
}

// The palette shared by props, instruments, platform and confetti; changing a colour here changes
// it in several places at once.
const Color WOOD(0.63f, 0.39f, 0.18f, 1.0f), GOLD(1.0f, 0.78f, 0.18f, 1.0f), RED(1.0f, 0.29f, 0.33f, 1.0f),
    INK(0.23f, 0.23f, 0.29f, 1.0f), SILVER(0.8f, 0.8f, 0.85f, 1.0f), MUSIC(0.91f, 0.24f, 0.99f, 1.0f),
    BLUE(0.2f, 0.8f, 0.96f, 1.0f);

// A prop in the companion's hands (its frame: 1 unit is the companion's height).
GameObject* Prop(const std::string& name, GameObject* companion, Kind kind, Vector3 at, Vector3 scale, Color colour,
                 Vector3 euler = Vector3::zero()) {
    GameObject* p = Flat(name, companion, kind, at, scale, colour, euler);
    p->SetActive(false);
    return p;
}

// A stage instrument of a performance set, with the set's own companion beside it.
GameObject* PerformanceSet(const std::string& name, GameObject* platform, const std::vector<GameObject*>& parts) {
    GameObject* set = GameObject::Create(name, platform);
    // With false the part keeps its local numbers, so the position it was created with now counts
    // from the set's origin.
    for (GameObject* p : parts) p->transform()->SetParent(set->transform(), false);
    // The instruments stand at x -0.8 and this companion at 0.9, so the two are side by side. The
    // height 0.15 is half the platform top's thickness of 0.3, which puts the holder's origin on
    // its surface. The yaw of -180 turns it the opposite way from the companion backstage.
    Companion("Companion", set, Vector3(0.9f, 0.15f, 0.0f), -180.0f);
    // The sets share the same spot on the platform and would overlap if shown together, so each
    // begins hidden.
    set->SetActive(false);
    return set;
}

}  // namespace

void K5_LML_ISTScene::Build(engine::Scene) {
    PartsTemplate::Register();
    // Has to come before SimpleButtonTemplate::Create further down, which asks for the registered
    // template.
    SimpleButtonTemplate::Register();
    const ActivityScene parts = ActivitySceneBuilder::Build();
    engine::Camera& camera = *parts.camera;
    camera.clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera.backgroundColor = Color(0.12f, 0.06f, 0.18f, 1.0f);
    // A portrait screen is narrow, so it gets the wider angle to keep the stage in view. The
    // choice is made once, from the screen's size at build time.
    camera.fieldOfView = engine::Screen::width() < engine::Screen::height() ? 60.0f : 34.0f;
    camera.transform()->localPosition = Vector3(0.0f, 3.2f, -22.0f);
    auto* mover = camera.gameObject()->AddComponent<AnimateCamera>();
    GameObject* sun = GameObject::Create("Directional Light");
    sun->transform()->SetEulerAngles(Vector3(40.0f, 30.0f, 0.0f));
    sun->AddComponent<engine::Light>()->intensity = 1.0f;

    GameObject* world = GameObject::Create("World");
    GameObject* publicPosition = GameObject::Create("Public", world);
    publicPosition->transform()->localPosition = Vector3(0.0f, 2.0f, -14.0f);

    // The companion backstage, facing the stage's back, with its props.
    GameObject* companion = Companion("Companion", world, Vector3(0.0f, 0.0f, 5.09f), 0.0f);
    // Passing true also searches inactive children. Both this and the animator stay null if the
    // companion's template did not load.
    auto* behaviour = companion->GetComponentInChildren<CompanionBehavior>(true);
    auto* animator = companion->GetComponentInChildren<engine::Animator>(true);
    // A prop's position and size are in the companion's frame. The flute is long in y, and the 90
    // degrees about z lay it across the body.
    GameObject* flute = Prop("flute", companion, Kind::Cylinder, Vector3(0.2f, 0.55f, 0.25f),
                             Vector3(0.03f, 0.2f, 0.03f), SILVER, Vector3(0, 0, 90));
    GameObject* panflute =
        Prop("panflute", companion, Kind::Cube, Vector3(0.0f, 0.5f, 0.3f), Vector3(0.2f, 0.12f, 0.03f), WOOD);
    // Turned about x instead of z, so the long side points forward, away from the companion.
    GameObject* trumpet = Prop("trumpet", companion, Kind::Cylinder, Vector3(0.0f, 0.5f, 0.4f),
                               Vector3(0.06f, 0.15f, 0.06f), GOLD, Vector3(90, 0, 0));
    GameObject* electric = Prop("electric_guitar", companion, Kind::Cube, Vector3(0.05f, 0.35f, 0.32f),
                                Vector3(0.22f, 0.28f, 0.04f), RED, Vector3(0, 0, 35));
    GameObject* acoustic = Prop("acoustic_guitar", companion, Kind::Cube, Vector3(0.05f, 0.35f, 0.32f),
                                Vector3(0.24f, 0.3f, 0.05f), WOOD, Vector3(0, 0, 35));
    // Fiddle and bow are separate objects, as are the drum and its two sticks; the game receives
    // each one on its own and has to show the ones that belong together.
    GameObject* fiddle = Prop("fiddle", companion, Kind::Cube, Vector3(-0.18f, 0.6f, 0.25f),
                              Vector3(0.1f, 0.16f, 0.03f), WOOD, Vector3(0, 0, -30));
    GameObject* bow = Prop("fiddleBow", companion, Kind::Cylinder, Vector3(0.0f, 0.6f, 0.3f),
                           Vector3(0.01f, 0.18f, 0.01f), INK, Vector3(0, 0, 70));
    GameObject* drum = Prop("drum", companion, Kind::Cylinder, Vector3(0.0f, 0.3f, 0.35f), Vector3(0.3f, 0.1f, 0.3f),
                            BLUE, Vector3(90, 0, 0));
    // The two sticks mirror each other: x -0.2 with 40 degrees, x 0.2 with -40. Move one and the
    // other should follow.
    GameObject* stick1 = Prop("drum_stick_1", companion, Kind::Cylinder, Vector3(-0.2f, 0.45f, 0.35f),
                              Vector3(0.015f, 0.12f, 0.015f), WOOD, Vector3(0, 0, 40));
    GameObject* stick2 = Prop("drum_stick_2", companion, Kind::Cylinder, Vector3(0.2f, 0.45f, 0.35f),
                              Vector3(0.015f, 0.12f, 0.015f), WOOD, Vector3(0, 0, -40));
    GameObject* tambourine = Prop("tambourine", companion, Kind::Cylinder, Vector3(0.25f, 0.6f, 0.2f),
                                  Vector3(0.18f, 0.03f, 0.18f), GOLD, Vector3(90, 0, 0));
    GameObject* belt = Prop("beltSuit", companion, Kind::Cube, Vector3(0.0f, 0.35f, 0.05f), Vector3(0.7f, 0.04f, 0.7f),
                            INK, Vector3(0, 0, 30));
    GameObject* lightObject = GameObject::Create("Companion Light", world);
    lightObject->transform()->localPosition = Vector3(0.0f, 6.0f, -2.0f);
    auto* companionLight = lightObject->AddComponent<engine::Light>();
    companionLight->type = engine::Light::Type::Point;
    // Starts dark; the light is handed to the game, which can raise it.
    companionLight->intensity = 0.0f;

    // The rolling platform with the five sets.
    GameObject* platform = GameObject::Create("Platform", world);
    // Waits at z 9.5, further back than the companion at 5.09. With the top 0.3 thick and centred
    // on the platform, a height of 0.15 puts its underside at 0, the world's floor level.
    platform->transform()->localPosition = Vector3(0.0f, 0.15f, 9.5f);
    Flat("Platform Top", platform, Kind::Cube, Vector3::zero(), Vector3(5.0f, 0.3f, 3.0f), MUSIC);
    // The instruments are created without a parent because their set does not exist yet;
    // PerformanceSet adopts them below. The references are kept since the game wants each
    // instrument's own transform as well as its set.
    engine::Ref<GameObject> harp(
        Flat("harp", nullptr, Kind::Cube, Vector3(-0.8f, 1.4f, 0.0f), Vector3(0.2f, 2.4f, 1.2f), GOLD));
    engine::Ref<GameObject> xylo(
        Flat("xylophone", nullptr, Kind::Cube, Vector3(-0.8f, 0.9f, 0.0f), Vector3(2.0f, 0.2f, 0.8f), RED));
    engine::Ref<GameObject> organ(
        Flat("organ", nullptr, Kind::Cube, Vector3(-0.8f, 1.2f, 0.3f), Vector3(2.2f, 2.0f, 0.6f), WOOD));
    engine::Ref<GameObject> piano(
        Flat("piano", nullptr, Kind::Cube, Vector3(-0.8f, 0.9f, 0.0f), Vector3(2.0f, 1.2f, 1.4f), INK));
    engine::Ref<GameObject> cello(
        Flat("cello", nullptr, Kind::Cube, Vector3(-0.8f, 1.1f, 0.0f), Vector3(0.6f, 1.8f, 0.3f), WOOD));
    GameObject* harpSet = PerformanceSet("harp_animation", platform, {harp.get()});
    GameObject* xyloSet = PerformanceSet("xylophone_animation", platform, {xylo.get()});
    GameObject* organSet = PerformanceSet("organ_animation", platform, {organ.get()});
    GameObject* pianoSet = PerformanceSet("piano_animation", platform, {piano.get()});
    GameObject* celloSet = PerformanceSet("cello_animation", platform, {cello.get()});
    // A set is visible only when both it and the platform are active, so the game has two switches
    // to throw.
    platform->SetActive(false);

    // Stage lights and confetti.
    std::vector<engine::Ref<DJMixerLight>> lights;
    VFS models("AssetBundle/Models/Disc Jokey/");
    // Loaded once and shared by the four lights; only the tint differs from light to light.
    const engine::SpritePtr beam = models.Get<engine::Sprite>("music_dj_light");
    // The first two repeat the palette's MUSIC and BLUE at alpha 0.8, and the last returns as the
    // fifth confetti colour at full alpha.
    const Color beams[4] = {Color(0.91f, 0.24f, 0.99f, 0.8f), Color(0.2f, 0.8f, 0.96f, 0.8f),
                            Color(0.96f, 0.78f, 0.0f, 0.8f), Color(0.0f, 0.84f, 0.58f, 0.8f)};
    for (int i = 0; i < 4; ++i) {
        GameObject* light = GameObject::Create("Stage Light " + std::to_string(i + 1), world);
        // Spreads the lights evenly about the centre: x is -4.5, -1.5, 1.5 and 4.5.
        light->transform()->localPosition = Vector3(-4.5f + 3.0f * i, 5.2f, 0.5f);
        light->transform()->localScale = Vector3(3.0f, 3.0f, 3.0f);
        auto* sprite = light->AddComponent<engine::SpriteRenderer>();
        sprite->sprite = beam;
        sprite->color = beams[i];
        lights.push_back(light->AddComponent<DJMixerLight>());
    }
    GameObject* confetti = GameObject::Create("Confetti", world);
    const Color bits[5] = {RED, GOLD, BLUE, MUSIC, Color(0.0f, 0.84f, 0.58f, 1.0f)};
    for (int i = 0; i < 60; ++i) {
        // Scatters without a random generator, so the picture is the same on every run. Neither 37
        // nor 23 shares a factor with 60, so the 60 bits take 60 different columns and 60
        // different heights. For i = 1, x = -6 + 12 * 37 / 60 = 1.4 and y = 1 + 6 * 23 / 60 = 3.3.
        // Changing the count to a multiple of 37 or 23 would line the bits up.
        const float x = -6.0f + 12.0f * static_cast<float>((i * 37) % 60) / 60.0f;
        const float y = 1.0f + 6.0f * static_cast<float>((i * 23) % 60) / 60.0f;
        // The depth steps through seven layers from -0.5 to -0.8, so bits that overlap on screen
        // do not lie in the same plane.
        Flat("bit", confetti, Kind::Cube, Vector3(x, y, -0.5f - 0.05f * static_cast<float>(i % 7)),
             Vector3(0.18f, 0.1f, 0.02f), bits[i % 5], Vector3(0, 0, static_cast<float>((i * 53) % 180)));
    }
    confetti->SetActive(false);

    GameObject* playerObject = GameObject::Create("Music Player");
    auto* source = playerObject->AddComponent<engine::AudioSource>();
    // Keeps the source silent until something asks it to play.
    source->playOnAwake = false;
    auto* musicPlayer = playerObject->AddComponent<MusicPlayer>();
    musicPlayer->audioSource = source;

    // The interface: the answers' row, the replay button, the Next button.
    RectTransform* container = RectTransform::CreateFilling("Options Buttons", parts.canvasRect.get(),
                                                            Vector2(0.18f, 0.03f), Vector2(0.82f, 0.38f));
    // A pattern for the answer buttons, passed to the game as optionButtonReference.
    SimpleButton* reference = SimpleButtonTemplate::Create(parts.canvasRect.get());
    AudioButton* replay = AudioButtonBuilder::Build(parts.canvasRect.get(), 150.0f);
    // Both the button and its rectangle may be missing, hence the double test. Equal anchors pin
    // it to one point, 9% across and 20% up the canvas.
    if (auto* rt = replay ? replay->GetComponent<RectTransform>() : nullptr) {
        rt->SetAnchors(Vector2(0.09f, 0.2f), Vector2(0.09f, 0.2f));
        rt->SetAnchoredPosition(Vector2::zero());
    }
    RectTransform* next = RectTransform::Create("Next", parts.canvasRect.get());
    // Mirrors the replay button: 0.91 is 1 - 0.09 at the same height. As the two anchors coincide,
    // the size delta below is the button's full size, 150 by 150.
    next->SetAnchors(Vector2(0.91f, 0.2f), Vector2(0.91f, 0.2f));
    next->SetSizeDelta(Vector2(150.0f, 150.0f));
    auto* nextImage = next->gameObject()->AddComponent<engine::Image>();
    BuiltInSprite::Apply(nextImage, "UI/Panels/button_green");
    nextImage->type = engine::Image::Type::Sliced;
    next->gameObject()->AddComponent<engine::Button>()->targetGraphic = nextImage;
    next->gameObject()->AddComponent<engine::CanvasGroup>();
    {
        RectTransform* arrow = RectTransform::CreateFilling("Symbol", next, Vector2(0, 0), Vector2(1, 1));
        auto* text = arrow->gameObject()->AddComponent<engine::Text>();
        text->text = ">>";
        text->fontSize = 64;
        text->fontStyle = engine::FontStyle::Bold;
        text->color = Color::white();
        text->alignment = engine::TextAnchor::MiddleCenter;
        // The symbol covers the whole button, so it must let touches through to the image beneath,
        // which is the button's target graphic.
        text->raycastTarget = false;
    }
    auto* nextFade = next->gameObject()->AddComponent<FadingUI>();
    nextFade->initAlpha = 0.0f;
    nextFade->milliseconds = 250.0f;
    nextFade->interpolatorTimming = 4.0f;
    // Later siblings are drawn on top, so this has to follow the creation of the other canvas
    // children; otherwise the hand would be hidden behind the buttons.
    if (parts.handHint) parts.handHint->transform()->SetAsLastSibling();

    GameObject* go = GameObject::Create(K5_LML_IST::CODE);
    // Switched off before the component is added, so the game does not start while its fields are
    // still empty.
    go->SetActive(false);
    auto* game = go->AddComponent<K5_LML_IST>();
    ActivitySceneBuilder::Attach(*game, parts);
    game->animateCamera = mover;
    game->companion = companion;
    game->companionBehavior = behaviour;
    game->companionAnimator = animator;
    game->companionLight = companionLight;
    game->standScenePosition = STAND_Z;
    // Takes the controller the companion already has, or null when no animator was found.
    game->instrumentsPlayerAnimator = animator ? animator->runtimeAnimatorController() : nullptr;
    game->musicPlayer = musicPlayer;
    game->buttonNext = nextFade;
    game->audioButton = replay;
    game->optionsButtonsContainer = container;
    game->optionButtonReference = reference ? reference->gameObject() : nullptr;
    game->world = world;
    game->lights = lights;
    game->confetisContainer = confetti;
    game->platform = platform;
    game->publicPosition = publicPosition->transform();
    // These are the whole sets, companion included; the harp, xylophone, organ, piano and cello
    // fields further down hold the transforms of the instruments alone.
    game->harpAnimation = harpSet;
    game->xylophoneAnimation = xyloSet;
    game->organAnimation = organSet;
    game->pianoAnimation = pianoSet;
    game->celloAnimation = celloSet;
    game->fiddle = fiddle;
    game->fiddleBow = bow;
    game->electric_guitar = electric;
    game->acoustic_guitar = acoustic;
    game->flute = flute;
    game->panflute = panflute;
    game->drum = drum;
    game->drum_stick_1 = stick1;
    game->drum_stick_2 = stick2;
    game->tambourine = tambourine;
    game->trumpet = trumpet;
    game->beltSuit = belt;
    game->harp = harp->transform();
    game->xylophone = xylo->transform();
    game->organ = organ->transform();
    game->piano = piano->transform();
    game->cello = cello->transform();
    game->banner = parts.banner;
    // Must stay last: any field assigned after this would come too late for the game's first
    // calls.
    go->SetActive(true);
}

}  // namespace vandoria
