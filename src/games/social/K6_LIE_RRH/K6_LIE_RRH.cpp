/*
 * Runs a helping game of five scenes in a city; a scene's camera view, helper and totem share one
 * index from 0 to 4. Start builds the objects, wires the triggers and shuffles the order. A
 * totem's trigger then calls TotemActivated, which sends the helped one off and starts
 * PrepareNextScene, or FinishGame after the last scene. The coroutines are paced by flags:
 * continueGameflow holds back the next scene and the ending, continueToNextAmbient holds back the
 * camera ride. That ride ends by enabling the next helper and destroying what lastGameobjects
 * lists.
 */
#include "games/social/K6_LIE_RRH/K6_LIE_RRH.h"

#include <algorithm>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "activity/bar/ActivityBar.h"
#include "activity/host/ActivityManager.h"
#include "activity/host/GameShortcuts.h"
#include "companion/movement/CharacterMovementSimple.h"
#include "core/bundles/ABManager.h"
#include "games/social/K6_LIE_RRH/CompanionContactTriggers.h"
#include "games/social/K6_LIE_RRH/CompanionGrandPa.h"
#include "games/social/K6_LIE_RRH/CompanionOnWheelchair.h"
#include "games/social/K6_LIE_RRH/DogMovement.h"
#include "games/social/K6_LIE_RRH/PetMasterController.h"
#include "games/social/K6_LIE_RRH/TotemController.h"
#include "ui/effects/AnimateScaleUpDown.h"
#include "util/math/LerpUtils.h"
#include "util/scene/TileTrafficLightpost.h"
#include "widgets/camera/CameraOrthographicSizes.h"
#include "widgets/camera/CameraPositions.h"
#include "widgets/camera/CameraRotations.h"
#include "widgets/scene/ActionOnMouseClick.h"
#include "widgets/scene/ActionOnTrigger.h"
#include "widgets/scene/BubbleDialogue3D.h"

namespace vandoria {

ENGINE_COPYABLE(K6_LIE_RRH);

using engine::GameObject;
using engine::Vector3;

namespace {

// Row i of the table belongs to totems[i], so the order of the rows decides which scene gets which
// totem.
struct Placed {
    Vector3 at;
    float scale;
    Vector3 size, centre;
};

// The five totems: position, uniform scale, trigger box size and centre.
const std::array<Placed, 5> TOTEMS = {{
    {Vector3(2.899046f, 2.9f, 0.1433307f), 0.2306551f, Vector3(4, 8, 4), Vector3(0, 0, 0)},
    {Vector3(-0.125f, 1.3f, -21.54f), 0.2096224f, Vector3(2, 5, 15), Vector3(-0.45f, -2, 0)},
    {Vector3(23.67f, 1.26f, -26.86f), 0.3102624f, Vector3(4, 8, 4), Vector3(0, 0, 0)},
    {Vector3(-5.04f, 0.838f, -13.77f), 0.20962f, Vector3(4, 8, 4), Vector3(0, 0, 0)},
    {Vector3(17.941f, 3.1834f, -10.27f), 0.1739846f, Vector3(4, 8, 4), Vector3(0, 0, 0)},
}};

constexpr const char* TOTEM_BUNDLE = "prefabs/city/totem";
constexpr const char* WHEELCHAIR_BUNDLE = "prefabs/characters/companion_mini_wheelchair";
constexpr const char* WHEELCHAIR_ASSET = "wheelchair_companion_mini_anim";

}  // namespace

void K6_LIE_RRH::OnDestroy() {
    // The light post may outlive this activity, so its event must drop the listener. A negative id
    // means that none was registered.
    if (trafficLightPost && lightListener_ >= 0) trafficLightPost->lightsChangeEvent.RemoveListener(lightListener_);
}

engine::ObjectTemplatePtr K6_LIE_RRH::Template(const std::string& bundle, const std::string& asset) const {
    if (ABManager::instance)
        if (auto t = ABManager::instance->GetAsset<engine::ObjectTemplate>(bundle, asset)) return t;
    // Without the manager (or the bundle) the same template from the built-in resources.
    VFS builtIn("AssetBundle/" + bundle + "/");
    return builtIn.Get<engine::ObjectTemplate>(asset);
}

// Returns null when the template is missing or cannot be instantiated, and callers test for it. A
// scale of 0 keeps the template's own scale, as the street with the ramp does; the placement is
// local to world.
GameObject* K6_LIE_RRH::Create(const std::string& bundle, const std::string& asset, Vector3 at, float yaw,
                               float scale) {
    const engine::ObjectTemplatePtr t = Template(bundle, asset);
    if (!t) {
        engine::Debug::LogError("<K6_LIE_RRH> No template " + bundle + " : " + asset);
        return nullptr;
    }
    GameObject* go = engine::ObjectTemplates::Instantiate(*t, world.get());
    if (!go) return nullptr;
    go->transform()->localPosition = at;
    go->transform()->localRotation = engine::Quaternion::Euler(Vector3(0, yaw, 0));
    if (scale > 0) go->transform()->localScale = Vector3(scale, scale, scale);
    return go;
}

// The order of the steps matters. The totems must exist before CreateCharacters, which gives three
// of them their activators, and the shuffle must come before the first look at charactersToHelp,
// which decides both the weather and the first scene.
void K6_LIE_RRH::Start() {
    LearningActivity::Start();
    const std::string lang = LangName();
    if (ABManager::instance) {
        vfs = VFS("/" + lang + "/", "/");
        vfs.useAB = true;
    } else {
        vfs = VFS("AssetBundle/S1G7_LIE_ANV/", "AssetBundle/Companion/Instructions/Sounds/" + lang + "/",
                  "AssetBundle/Sounds/Value Words/" + lang + "/", "AssetBundle/Companion/Magic Words/" + lang + "/",
                  "AssetBundle/K6_LIE_RRH/");
    }
    CreateTotems();
    CreateCharacters();
    if (UICompanionMessage* banner = TheBanner()) banner->SetBannerWhite();
    ActivityManager* host = ActivityManager::instance;
    if (host && host->bar) host->bar->SetBlackBar();
    audioSource = GetComponent<engine::AudioSource>();
    if (audioSource) {
        audioSource->clip = vfs.Get<engine::AudioClip>(MUSIC);
        audioSource->loop = true;
        if (audioSource->clip) audioSource->Play();
    }
    cam = engine::Camera::main();
    if (cam) {
        cameraPositions = cam->GetComponent<CameraPositions>();
        cameraRotations = cam->GetComponent<CameraRotations>();
        cameraOrthographicSizes = cam->GetComponent<CameraOrthographicSizes>();
        camTrans = cam->transform();
    }
    PrepareInstructions();
    // The callbacks below hold this reference and test it before use, so one that fires after the
    // reference has become empty does nothing.
    engine::Ref<K6_LIE_RRH> self(this);
    if (movingToHelpCompanionOnWheelchairTrigger)
        movingToHelpCompanionOnWheelchairTrigger->actionOnTriggerEnter = [self](GameObject*) {
            if (self) self->CompanionOnWheelchair1StopMovement();
        };
    if (crossedToPlane1)
        crossedToPlane1->actionOnTriggerEnter = [self](GameObject*) {
            if (self) self->CrossedToPlane1();
        };
    if (crossedToPlane2)
        crossedToPlane2->actionOnTriggerEnter = [self](GameObject*) {
            if (self) self->CrossedToPlane2();
        };
    SetMessageOnStreetClicked();
    SetCharactersToHelpOrder();
    // Scene 0 is the one with rain. At the start there is no camera ride to blend the weather in,
    // so it is set in one go.
    if (charactersToHelp[0] == 0)
        StartRainImmediate();
    else
        StopRainImmediate();
    // False makes the camera jump to the first scene; later scenes pass true and get a ride.
    StartCoroutine(PrepareNextScene(false));
    if (host && host->bar) host->bar->SetInfo(CHARACTERS, false);
    if (host) {
        host->LoadInfoIntelligenceSimulate(CODE, false);
        host->InitAttemps(CODE, false);
        host->PrepareCongratsCompanion();
    }
    for (int i = 0; i < CHARACTERS; ++i) {
        if (!totems[static_cast<size_t>(i)]) continue;
        // The index is captured by value, so each totem reports its own number, which is also the
        // number of its scene.
        totems[static_cast<size_t>(i)]->actionOnTriggerEnter = [self, i] {
            if (self) self->TotemActivated(i);
        };
        totems[static_cast<size_t>(i)]->gameObject()->SetActive(true);
    }
    StartCoroutine(PlayIntro());
    if (grandpa) grandpa->SetSadEyes();
    if (host) host->PlayTimer();
    // The contact questions, each asked before the help goes on.
    const std::array<std::pair<int, const char*>, 3> asks{
        {{0, "magic_word_help"}, {2, "magic_word_please"}, {4, "magic_word_help"}}};
    // The first number is the helper's index and the word is the question's key. Helpers 1 and 3
    // have no entry here: the grandpa's question comes from AnimateGrandPaGoOut instead, after his
    // totem.
    for (const auto& [i, word] : asks) {
        CharacterMovementSimple* helper = companionMvmtScr[static_cast<size_t>(i)].get();
        auto* contacts = helper ? helper->GetComponent<CompanionContactTriggers>() : nullptr;
        if (!contacts) continue;
        // The callback outlives this loop, so it takes its own copies of the word and the index.
        const std::string w = word;
        const int index = i;
        contacts->contactTriggered = [self, index, w] {
            if (!self) return;
            self->StopHelper(index);
            self->StartCoroutine(self->ShowButtonOptions(w, true));
        };
    }
    // The last scene has a second question on the way: this obstacle stops helper 4 as a contact
    // does, but asks for another word.
    if (zeppelinCitizenObstacleTrigger)
        zeppelinCitizenObstacleTrigger->actionOnTriggerEnter = [self](GameObject*) {
            if (!self) return;
            self->StopHelper(4);
            self->StartCoroutine(self->ShowButtonOptions("magic_word_excuse_me", true));
        };
}

void K6_LIE_RRH::StopHelper(int i) {
    if (CharacterMovementSimple* h = companionMvmtScr[static_cast<size_t>(i)].get()) h->StopMovement(true);
}

void K6_LIE_RRH::CreateTotems() {
    for (size_t i = 0; i < TOTEMS.size(); ++i) {
        GameObject* go = Create(TOTEM_BUNDLE, "totem", TOTEMS[i].at, 0, TOTEMS[i].scale);
        if (!go) continue;
        totems[i] = go->GetComponent<TotemController>();
        if (!totems[i]) continue;
        const Placed& p = TOTEMS[i];
        totems[i]->SetColliderValues(p.size.x, p.size.y, p.size.z, p.centre.x, p.centre.y, p.centre.z);
    }
    if (totems[0]) totems[0]->CollideWithTotem();
    // Activators are wired here for totems 1 and 3, whose helper and dog are not created by this
    // code; totems 0, 2 and 4 wait for the wheelchairs made in CreateCharacters.
    if (totems[1] && companionMvmtScr[1]) totems[1]->activator = companionMvmtScr[1]->gameObject();
    if (totems[3] && dog) totems[3]->activator = dog->gameObject();
}

void K6_LIE_RRH::CreateCharacters() {
    GameObject* w1 = Create(WHEELCHAIR_BUNDLE, WHEELCHAIR_ASSET, Vector3(-1.490954f, 0.3217419f, 0.1833307f), 0, 0.42f);
    GameObject* w2 = Create(WHEELCHAIR_BUNDLE, WHEELCHAIR_ASSET, Vector3(15.34f, 0.317f, -30.66f), -18.15f, 0.35f);
    GameObject* w3 = Create(WHEELCHAIR_BUNDLE, WHEELCHAIR_ASSET, Vector3(13.32f, 0.3217419f, -9.35f), 0, 0.42f);
    companionOnWheelchair1 = w1;
    companionOnWheelchair2 = w2;
    companionOnWheelchair3 = w3;
    // A speed of 0 leaves the mover's own speed alone. The animation has to be set right after
    // creation, because the citizen picks its first one in its Start.
    auto setUp = [](GameObject* w, CompanionOnWheelchairAnimations a, bool help, float speed) {
        if (!w) return;
        if (auto* c = w->GetComponent<CompanionOnWheelchair>()) {
            c->initialAnimation = a;
            c->acceptHelp = help;
        }
        if (auto* m = w->GetComponent<CharacterMovementSimple>(); m && speed > 0) m->speed = speed;
    };
    setUp(w1, CompanionOnWheelchairAnimations::Moving, false, 0);
    setUp(w2, CompanionOnWheelchairAnimations::Frustrated, true, 0.25f);
    setUp(w3, CompanionOnWheelchairAnimations::Moving, false, 0.25f);
    // Each waits for its own scene (a citizen pushing itself would roll away meanwhile).
    for (GameObject* w : {w1, w2, w3})
        if (w) w->SetActive(false);
    if (w2 && bubbleDialogueImg)
        if (auto* c = w2->GetComponent<CompanionOnWheelchair>(); c && c->dialoguePosition)
            bubbleDialogueImg->followObject = c->dialoguePosition->gameObject();
    if (GameObject* z = Create("prefabs/experiences/zeppelin", "zeppelin", Vector3(18.88f, 5.17f, -10.27f), 0, 6))
        zeppelin = z->transform();
    // The clickable part is a child of the created street. If the child is not found, street keeps
    // its former value and the check further down decides whether a click handler is set.
    if (GameObject* s =
            Create("prefabs/city/street_w_ramp", "inter_street_ramp", Vector3(2.149046f, 0.36f, 0.5433307f), 0, 0))
        if (engine::Transform* st = s->transform()->Find("inter_street/street"))
            street = st->gameObject()->GetComponent<ActionOnMouseClick>();
    // The wheelchairs are numbered 1 to 3 but belong to scenes 0, 2 and 4, so the index is
    // translated here: scene 2 gets w2 and scene 4 gets w3.
    for (size_t i : {size_t(0), size_t(2), size_t(4)}) {
        GameObject* w = i == 0 ? w1 : i == 2 ? w2 : w3;
        if (totems[i] && w) totems[i]->activator = w;
    }
    engine::Ref<K6_LIE_RRH> self(this);
    if (street)
        street->onClick = [self](ActionOnMouseClick* c) {
            if (self) self->ShowCrossStreetOverBridgeOrPedestrianLines(c);
        };
    if (pedestrianLines)
        pedestrianLines->onClick = [self](ActionOnMouseClick* c) {
            if (self) self->OnPedestrianLinesClicked(c);
        };
    if (pedestrianLinesTrigger) {
        pedestrianLinesTrigger->actionOnTriggerEnter = [self](GameObject*) {
            if (self && self->pedestrianLinesComplement) self->pedestrianLinesComplement->SetActive(true);
        };
        pedestrianLinesTrigger->actionOnTriggerExit = [self](GameObject*) {
            if (self && self->pedestrianLinesComplement) self->pedestrianLinesComplement->SetActive(false);
        };
    }
    if (trafficLightPost)
        lightListener_ = trafficLightPost->lightsChangeEvent.AddListener([self] {
            if (self) self->OnLightsChanged();
        });
}

void K6_LIE_RRH::PrepareInstructions() {
    cantCrossStreetMessageClip = vfs.Get<engine::AudioClip>(TIP_1_CLIP);
    trafficLightIsGreen = vfs.Get<engine::AudioClip>(TIP_2_CLIP);
    crossStreetOnGreenLightClip = vfs.Get<engine::AudioClip>(TIP_3_CLIP);
    instructionsCompanion.clear();
    // Clips that were not found stay in the list as null. That keeps every index equal to the one
    // in instructionsStrings, which PlayNewOptionSound relies on when it takes clip and text with
    // the same k.
    for (const char* key : instructionsStrings) instructionsCompanion.push_back(vfs.Get<engine::AudioClip>(key));
    grandPaThanksClip = vfs.Get<engine::AudioClip>(EXPRESSION_1_CLIP);
    question1Clip = vfs.Get<engine::AudioClip>(QUESTION_1_CLIP);
    question2Clip = vfs.Get<engine::AudioClip>(QUESTION_2_CLIP);
    // The position in this list is the scene's index. Scene 1 has no word here and gets a null
    // clip.
    const std::array<const char*, 5> words{"companion_magic_word_help", nullptr, "companion_magic_word_please",
                                           "companion_magic_word_thanks", "companion_magic_word_excuse_me"};
    for (size_t i = 0; i < words.size(); ++i)
        optionByCharacterClipsOrdered[i] = words[i] ? vfs.Get<engine::AudioClip>(words[i]) : nullptr;
}

// Draws a random order in which scenes 1 and 3 are never neighbours. They switch each other's
// figures off in PrepareNextScene, before the camera leaves, so as neighbours the one just helped
// would vanish while still in view.
void K6_LIE_RRH::SetCharactersToHelpOrder() {
    for (;;) {
        std::vector<int> pool{0, 1, 2, 3, 4};
        for (int k = 0; k < CHARACTERS; ++k) {
            int index = engine::Random::Range(0, static_cast<int>(pool.size()));
            // Redrawing cannot hang for k up to 3, since at least two values are left and only one
            // of them is barred. At k = 4 a single value remains, so that last pair is checked
            // after the loop: 0, 2, 4, 1, 3 passes every draw but fails there and the whole order
            // is drawn again.
            if (k >= 1 && k <= 3) {
                const int previous = charactersToHelp[static_cast<size_t>(k - 1)];
                while ((previous == 1 && pool[static_cast<size_t>(index)] == 3) ||
                       (previous == 3 && pool[static_cast<size_t>(index)] == 1))
                    index = engine::Random::Range(0, static_cast<int>(pool.size()));
            }
            charactersToHelp[static_cast<size_t>(k)] = pool[static_cast<size_t>(index)];
            // Taking the value out of the pool is what makes the order a permutation, with no
            // scene given twice.
            pool.erase(pool.begin() + index);
        }
        const int a = charactersToHelp[3], b = charactersToHelp[4];
        const bool again = (a == 1 && b == 3) || (a == 3 && b == 1);
        engine::Debug::Log(std::string("Shuffle characters order again: ") + (again ? "True" : "False"));
        if (!again) return;
    }
}

// Sets the values StartRain ends on: 0.1 + 0.25 = 0.35 for the light and 0.025 for the overlay's
// alpha. Change one together with the other, or the rain looks different depending on which scene
// comes first.
void K6_LIE_RRH::StartRainImmediate() {
    raining = true;
    if (fillLight) fillLight->intensity = 0.35f;
    if (overlayImage) {
        engine::Color c = overlayImage->color;
        c.a = 0.025f;
        overlayImage->color = c;
    }
}

void K6_LIE_RRH::StopRainImmediate() {
    raining = false;
    // The light ends at 0.35 with or without rain; the lasting difference is the overlay's alpha.
    if (fillLight) fillLight->intensity = 0.35f;
    if (overlayImage) {
        engine::Color c = overlayImage->color;
        c.a = 0.0f;
        overlayImage->color = c;
    }
}

// Fades the rain in over two seconds, as t grows by half the frame time. The light drops to 0.1 at
// once and climbs back to 0.35 while the overlay's alpha rises from 0 to 0.025.
engine::Routine K6_LIE_RRH::StartRain() {
    raining = true;
    float t = 0;
    while (t < 1.0f) {
        t += engine::Time::deltaTime() / 2.0f;
        // The last step can carry t past 1, for example from 0.995 to 1.003; the clamp makes the
        // fade end exactly on its final values.
        const float k = std::clamp(t, 0.0f, 1.0f);
        if (fillLight) fillLight->intensity = 0.1f + 0.25f * k;
        if (overlayImage) {
            engine::Color c = overlayImage->color;
            c.a = 0.025f * k;
            overlayImage->color = c;
        }
        co_await engine::Wait::Frame();
    }
}

engine::Routine K6_LIE_RRH::StopRain() {
    // The flag stays true during this wait, so the weather counts as rainy until the fade really
    // begins.
    co_await engine::Wait::Seconds(LEAVING_WAIT);
    raining = false;
    float t = 0;
    while (t < 1.0f) {
        t += engine::Time::deltaTime() / 2.0f;
        const float k = std::clamp(t, 0.0f, 1.0f);
        if (fillLight) fillLight->intensity = 0.1f + 0.25f * k;
        if (overlayImage) {
            engine::Color c = overlayImage->color;
            c.a = 0.025f * (1.0f - k);
            overlayImage->color = c;
        }
        co_await engine::Wait::Frame();
    }
}

// A plane is either ground to walk on or something to click, never both: its click action is
// enabled just while it is closed, and its layer changes in the same call so the two cannot drift
// apart.
void K6_LIE_RRH::SetPlane(ActionOnMouseClick* plane, bool walkable) {
    if (!plane) return;
    plane->SetEnabled(!walkable);
    plane->gameObject()->layer = walkable ? TILE_WALK : TILE_NOT_WALK;
}

void K6_LIE_RRH::Switch(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// Sets up the next scene once continueGameflow allows it: switches its figures on, sets the planes
// and bubbles, hands control to its helper and starts the camera. Objects of the previous scene
// are destroyed later, at the end of the camera's ride.
engine::Routine K6_LIE_RRH::PrepareNextScene(bool animated) {
    while (!continueGameflow) co_await engine::Wait::Frame();
    cameraPosition = charactersToHelp[static_cast<size_t>(helpedCharacters)];
    // The count includes the scene now beginning. During the fifth scene it is therefore already
    // 5, and TotemActivated sees that no other scene is left.
    helpedCharacters += 1;
    showingCompanionBanner = true;
    auto helper = [this](int i) -> GameObject* {
        return companionMvmtScr[static_cast<size_t>(i)] ? companionMvmtScr[static_cast<size_t>(i)]->gameObject()
                                                        : nullptr;
    };
    // Scenes 1 and 3 are two sides of one switch: either the dog, its totem and its helper are on,
    // or the grandpa with his.
    auto group = [this, helper](bool dogOn) {
        Switch(dog ? dog->gameObject() : nullptr, dogOn);
        Switch(totems[3] ? totems[3]->gameObject() : nullptr, dogOn);
        Switch(helper(3), dogOn);
        Switch(grandpa ? grandpa->gameObject() : nullptr, !dogOn);
        Switch(totems[1] ? totems[1]->gameObject() : nullptr, !dogOn);
        Switch(helper(1), !dogOn);
    };
    auto follow = [this](GameObject* wheelchair) {
        if (!bubbleDialogue || !wheelchair) return;
        if (auto* c = wheelchair->GetComponent<CompanionOnWheelchair>(); c && c->dialoguePosition)
            bubbleDialogue->followObject = c->dialoguePosition->gameObject();
    };
    auto pop = [this] {
        if (bubbleDialogue)
            if (auto* a = bubbleDialogue->GetComponent<AnimateScaleUpDown>()) a->SetAnimToTarget();
    };
    // In this switch plane 1 is opened for scene 0 alone, while the other scenes open plane 2.
    switch (cameraPosition) {
        case 0:
            Switch(helper(0), true);
            Switch(companionOnWheelchair1.get(), true);
            SetPlane(plane1.get(), true);
            SetPlane(plane2.get(), false);
            follow(companionOnWheelchair1.get());
            SetBubblesText("ui_help", 1);
            pop();
            break;
        case 1:
            group(false);
            SetPlane(plane1.get(), false);
            SetPlane(plane2.get(), true);
            SetBubblesText("ui_help", 2);
            break;
        case 2:
            Switch(helper(2), true);
            Switch(companionOnWheelchair2.get(), true);
            SetPlane(plane1.get(), false);
            SetPlane(plane2.get(), true);
            break;
        case 3:
            group(true);
            SetPlane(plane2.get(), true);
            SetPlane(plane1.get(), false);
            break;
        case 4:
            Switch(helper(4), true);
            Switch(companionOnWheelchair3.get(), true);
            follow(companionOnWheelchair3.get());
            SetBubblesText("ui_help", 1);
            Switch(zeppelin ? zeppelin->gameObject() : nullptr, true);
            Switch(zeppelinCitizen1 ? zeppelinCitizen1->gameObject() : nullptr, true);
            Switch(zeppelinCitizen2 ? zeppelinCitizen2->gameObject() : nullptr, true);
            SetPlane(plane2.get(), true);
            pop();
            break;
        default: break;
    }
    // The old helper must be shut down first, while currentCharacter still points to it; the next
    // call overwrites that pointer. Before the first scene there may be none, which is accepted.
    InvalidateCurrentCharacter();
    ValidateCurrentCharacter(companionMvmtScr[static_cast<size_t>(cameraPosition)].get());
    StartCoroutine(AnimateCameraTransformation(animated ? 0 : 1));
}

void K6_LIE_RRH::InvalidateCurrentCharacter() {
    if (!currentCharacter) return;
    currentCharacter->StopMovement(true);
    currentCharacter->SetEnabled(false);
    currentCharacter->DisableColliders();
}

// Makes the helper current and enables its contact triggers only. Its movement is enabled by
// AnimateCameraTransformation once the camera has arrived, so it cannot be walked about out of
// view.
void K6_LIE_RRH::ValidateCurrentCharacter(CharacterMovementSimple* helper) {
    currentCharacter = helper;
    if (helper)
        if (auto* contacts = helper->GetComponent<CompanionContactTriggers>()) contacts->SetEnabled(true);
}

// Brings the camera to the current scene. The argument is the starting value of the blend: 0 waits
// for the helped one to leave and then rides there, 1 skips both and jumps.
engine::Routine K6_LIE_RRH::AnimateCameraTransformation(int initialInterpolation) {
    const size_t i = static_cast<size_t>(cameraPosition);
    // A missing or short list falls back to the origin, to no rotation and to the camera's present
    // size.
    const Vector3 toPos =
        cameraPositions && i < cameraPositions->positions.size() ? cameraPositions->positions[i] : Vector3();
    const engine::Quaternion toRot = engine::Quaternion::Euler(
        cameraRotations && i < cameraRotations->rotations.size() ? cameraRotations->rotations[i] : Vector3());
    const float toSize = cameraOrthographicSizes && i < cameraOrthographicSizes->sizes.size()
                             ? cameraOrthographicSizes->sizes[i]
                             : (cam ? cam->orthographicSize : 5.0f);
    if (initialInterpolation == 0) {
        while (!continueToNextAmbient) co_await engine::Wait::Frame();
        co_await engine::Wait::Seconds(LEAVING_WAIT);
        // Both tests compare the new scene with the present weather, so a ride between two dry
        // scenes starts no fade.
        if (cameraPosition != 0 && raining) StartCoroutine(StopRain());
        if (cameraPosition == 0 && !raining) StartCoroutine(StartRain());
        if (camTrans && cam) {
            const Vector3 fromPos = camTrans->position();
            const engine::Quaternion fromRot = camTrans->rotation();
            const float fromSize = cam->orthographicSize;
            const Vector3 fromLight = fillLight ? fillLight->transform()->localEulerAngles() : Vector3();
            // Starting places are saved before the loop, and each frame blends from them rather
            // than from the current place; blending from the current place would spoil the eased
            // timing.
            float t = static_cast<float>(initialInterpolation);
            while (t < 1.0f) {
                t += engine::Time::deltaTime() / CAMERA_SECONDS;
                const float s = std::clamp(LerpUtils::Smootherstep(t), 0.0f, 1.0f);
                // Tested again in each round, since the camera may have been destroyed during the
                // frame's wait. Leaving here also skips the steps after the ride.
                if (!camTrans || !cam) co_return;
                camTrans->SetPosition(Vector3::Lerp(fromPos, toPos, s));
                cam->orthographicSize = fromSize + (toSize - fromSize) * s;
                if (fillLight)
                    fillLight->transform()->localRotation =
                        engine::Quaternion::Euler(Vector3::Lerp(fromLight, lightRotations[i], s));
                camTrans->SetRotation(engine::Quaternion::Slerp(fromRot, toRot, s));
                co_await engine::Wait::Frame();
            }
        }
    }
    if (camTrans) {
        // Reached by the jump and the ride alike; it sets the exact target, so the ride leaves no
        // rounding error behind.
        camTrans->SetPosition(toPos);
        camTrans->SetRotation(toRot);
    }
    if (cam) cam->orthographicSize = toSize;
    if (initialInterpolation == 0) PlayNewOptionSound();
    if (currentCharacter) {
        // Only now, with the camera in place, can the new helper be moved.
        currentCharacter->SetEnabled(true);
        currentCharacter->gameObject()->SetActive(true);
    }
    // The previous scene's figures are out of view by now. An entry may already be gone, as the
    // third wheelchair is when its zeppelin has lifted off, hence the test.
    for (const auto& go : lastGameobjects)
        if (go) engine::Destroy(go.get());
}

engine::Routine K6_LIE_RRH::PlayIntro() {
    co_await engine::Wait::Frame();
    const engine::AudioClipPtr intro = instructionsCompanion.empty() ? nullptr : instructionsCompanion[0];
    // A duration of 0 leaves showingCompanionBanner true; it is cleared when the instruction that
    // follows has run its time.
    StartCoroutine(ShowCompanionBanner(intro, DataManager::GetTextActivities(instructionsStrings[0]), 0, true));
    // With an intro of 4 s the first instruction starts after 5 s.
    co_await engine::Wait::Seconds(Length(intro) + 1.0f);
    PlayNewOptionSound();
}

// Clip and text are taken by value because the routine goes on after the caller's temporaries are
// gone. The flag showingCompanionBanner is set at once and cleared after the duration, unless that
// is 0.
engine::Routine K6_LIE_RRH::ShowCompanionBanner(engine::AudioClipPtr clip, std::string messageId, float duration,
                                                bool showInTop) {
    showingCompanionBanner = true;
    if (UICompanionMessage* banner = TheBanner()) {
        if (showInTop)
            banner->PutInTop();
        else
            banner->PutInBottom();
        banner->SetDobleLineSize(messageId);
        banner->ShowMessage(duration, false);
    }
    Play(clip);
    co_await engine::Wait::Seconds(duration);
    if (duration > 0) showingCompanionBanner = false;
}

void K6_LIE_RRH::PlayNewOptionSound() {
    // The scene's index is mapped to an instruction here, and the same k picks clip and text so
    // that they match. Without a clip the text is still shown.
    const size_t k = static_cast<size_t>(instructionsOrder[static_cast<size_t>(cameraPosition)]);
    const engine::AudioClipPtr clip = k < instructionsCompanion.size() ? instructionsCompanion[k] : nullptr;
    // Every instruction lasts as long as the first one's clip, plus 3 s.
    const engine::AudioClipPtr measure = instructionsCompanion.size() > 1 ? instructionsCompanion[1] : nullptr;
    StartCoroutine(ShowCompanionBanner(clip, DataManager::GetTextActivities(instructionsStrings[k]),
                                       Length(measure) + 3.0f, true));
}

void K6_LIE_RRH::PlayCongratsSound() {
    ActivityManager* host = ActivityManager::instance;
    if (!host) return;
    // Has to come before the clip is read. The clip's name then serves as the key of the banner's
    // text, which ties the words to the sound.
    host->NextCongrat();
    const engine::AudioClipPtr clip = host->audioCompanion ? host->audioCompanion->clip : nullptr;
    StartCoroutine(
        ShowCompanionBanner(clip, DataManager::GetTextCompanion(clip ? clip->name : ""), Length(clip) + 3.0f, true));
}

// Rewards the player, sends the helped one off and records what the camera ride should destroy.
// Work with a wait in it runs in routines of its own, started ahead of PrepareNextScene so that
// continueToNextAmbient is already lowered when the ride tests it.
void K6_LIE_RRH::TotemActivated(int i) {
    if (AudioManager::instance) AudioManager::instance->PlaySuccessSound();
    if (ActivityManager::instance && ActivityManager::instance->bar) ActivityManager::instance->bar->Increase();
    PlayCongratsSound();
    lastGameobjects.clear();
    switch (i) {
        case 0:
            AnimateCompanionOnWheelchair1GoOut();
            lastGameobjects = {companionOnWheelchair1, rainParticles};
            break;
        case 1:
            StartCoroutine(AnimateGrandPaGoOut());
            lastGameobjects = {grandpa ? engine::Ref<GameObject>(grandpa->gameObject()) : engine::Ref<GameObject>()};
            break;
        case 2:
            AnimateCompanionOnWheelchair2GoOut();
            lastGameobjects = {companionOnWheelchair2};
            break;
        case 3:
            if (companionMvmtScr[3])
                if (auto* caller = companionMvmtScr[3]->GetComponent<PetMasterController>()) engine::Destroy(caller);
            lastGameobjects = {dog ? engine::Ref<GameObject>(dog->gameObject()) : engine::Ref<GameObject>()};
            // The dog has no farewell, so the camera may leave at once.
            continueToNextAmbient = true;
            break;
        case 4:
            lastGameobjects = {
                companionOnWheelchair3,
                zeppelin ? engine::Ref<GameObject>(zeppelin->gameObject()) : engine::Ref<GameObject>(),
                zeppelinCitizen1 ? engine::Ref<GameObject>(zeppelinCitizen1->gameObject()) : engine::Ref<GameObject>(),
                zeppelinCitizen2 ? engine::Ref<GameObject>(zeppelinCitizen2->gameObject()) : engine::Ref<GameObject>()};
            StartCoroutine(AnimateCompanionOnWheelchair3GoOut());
            break;
        default: break;
    }
    // cameraPosition still names the finished scene, because PrepareNextScene, which changes it,
    // is started further down. The helper is appended after the switch, as the assignments there
    // replace the whole list.
    if (companionMvmtScr[static_cast<size_t>(cameraPosition)])
        lastGameobjects.emplace_back(companionMvmtScr[static_cast<size_t>(cameraPosition)]->gameObject());
    if (helpedCharacters < CHARACTERS)
        StartCoroutine(PrepareNextScene(true));
    else
        StartCoroutine(FinishGame());
}

namespace {

// A helped wheelchair leaves on its path as a body of its own.
void Leave(GameObject* wheelchair, GameObject* path, engine::Transform* world) {
    if (!wheelchair) return;
    wheelchair->transform()->SetParent(world, true);  // off its helper
    if (auto* mover = wheelchair->GetComponent<CharacterMovementSimple>()) {
        mover->SetEnabled(true);
        if (path) mover->WalkThroughPath(path);
    }
    // Physics takes over and the held heading is let go before the component is disabled. Left
    // enabled, its LateUpdate could go on holding the wheelchair's place while the mover walks it
    // along the path.
    if (auto* c = wheelchair->GetComponent<CompanionOnWheelchair>()) {
        c->SetMovibleByPhysics();
        c->fixedTransform = false;
        c->SetEnabled(false);
    }
}

// Ends a helper's part: clears its assisting pose if an animator and a flag are given, then stops
// and locks it. The first wheelchair's helper passes null for both and is just stopped and locked.
void Release(CharacterMovementSimple* helper, engine::Animator* animator, const char* flag) {
    if (animator && flag) animator->SetBool(flag, false);
    if (!helper) return;
    helper->StopMovement(true);
    helper->LockMovement();
}

engine::Animator* AnimatorOf(CharacterMovementSimple* helper) { return helper ? helper->animatr.get() : nullptr; }

}  // namespace

void K6_LIE_RRH::AnimateCompanionOnWheelchair1GoOut() {
    engine::Debug::Log("Animatiing Companion on Wheelchair to continue march");
    // Set before the farewell has played out; the ride's own wait of LEAVING_WAIT still leaves
    // some time to watch it.
    continueToNextAmbient = true;
    Leave(companionOnWheelchair1.get(), path1.get(), world.get());
    SetBubblesText("ui_thanks", 1);
    Release(companionMvmtScr[0].get(), nullptr, nullptr);
}

void K6_LIE_RRH::AnimateCompanionOnWheelchair2GoOut() {
    engine::Debug::Log("Animatiing Companion on Wheelchair 2 to continue march");
    continueToNextAmbient = true;
    Leave(companionOnWheelchair2.get(), path3.get(), world.get());
    Release(companionMvmtScr[2].get(), AnimatorOf(companionMvmtScr[2].get()), "wheelchair_assistant");
}

engine::Routine K6_LIE_RRH::AnimateGrandPaGoOut() {
    // Lowered first, so that the camera stays with the grandpa until the thanks have been chosen
    // and spoken.
    continueToNextAmbient = false;
    if (currentCharacter) currentCharacter->StopMovement(true);
    StartCoroutine(ShowButtonOptions("magic_word_thanks", false));
    // Gives the question's routine a frame to run before continueGameflow is first tested; a test
    // at once could still read the value from before the question.
    co_await engine::Wait::Frame();
    while (!continueGameflow) co_await engine::Wait::Frame();
    engine::Debug::Log("Animating GrandPa to continue march");
    if (grandpa) {
        grandpa->transform()->SetParent(world.get(), true);
        if (auto* mover = grandpa->GetComponent<CharacterMovementSimple>()) {
            mover->SetEnabled(true);
            if (path2) mover->WalkThroughPath(path2.get());
        }
        grandpa->SetMovibleByPhysics();
        grandpa->WalkAlone();
    }
    Release(companionMvmtScr[1].get(), AnimatorOf(companionMvmtScr[1].get()), "hand_assistant");
    // The thanks come a second after he sets off, and only then is the camera set free.
    co_await engine::Wait::Seconds(1.0f);
    Play(grandPaThanksClip);
    SetBubblesText("ui_thanks", 2);
    continueToNextAmbient = true;
}

// Plays the last farewell on a fixed timetable: 2.5 + 2.5 s on the path, 2 s for the zeppelin to
// come down and 6 s to rise, 13 s in all. FinishGame waits the same 13 s when this scene is the
// last, so the two must be changed together.
engine::Routine K6_LIE_RRH::AnimateCompanionOnWheelchair3GoOut() {
    engine::Debug::Log("Animatiing Companion on Wheelchair 3 to continue march");
    continueToNextAmbient = false;
    Leave(companionOnWheelchair3.get(), path4.get(), world.get());
    Release(companionMvmtScr[4].get(), AnimatorOf(companionMvmtScr[4].get()), "wheelchair_assistant");
    SetBubblesText("ui_thanks", 1);
    co_await engine::Wait::Seconds(2.5f);
    if (bubbleDialogue)
        if (auto* a = bubbleDialogue->GetComponent<AnimateScaleUpDown>()) a->goToOrigin = true;
    co_await engine::Wait::Seconds(2.5f);
    if (zeppelin) {
        const Vector3 start = zeppelin->position();
        float t = 0;
        while (t < 1.0f && zeppelin) {
            t += engine::Time::deltaTime() / 2.0f;
            // From a height of 5 the zeppelin sinks to 4. It may be destroyed during a wait, which
            // is why the loop's condition tests it in each round.
            zeppelin->SetPosition(Vector3::Lerp(start, start - Vector3(0, 1, 0), std::min(t, 1.0f)));
            co_await engine::Wait::Frame();
        }
        // The citizen is removed at the lowest point, which looks like boarding.
        if (companionOnWheelchair3) engine::Destroy(companionOnWheelchair3.get());
        const Vector3 low = zeppelin ? zeppelin->position() : start;
        t = 0;
        while (t < 1.0f && zeppelin) {
            t += engine::Time::deltaTime() / 6.0f;
            // The rise is measured from the first height, not from the low point: 4 goes up to 9
            // when the start was 5.
            zeppelin->SetPosition(Vector3::Lerp(low, start + Vector3(0, 4, 0), std::min(t, 1.0f)));
            co_await engine::Wait::Frame();
        }
    } else if (companionOnWheelchair3) {
        // Without a zeppelin there is nothing to board, so the citizen is removed directly.
        engine::Destroy(companionOnWheelchair3.get());
    }
    continueToNextAmbient = true;
}

void K6_LIE_RRH::CompanionOnWheelchair1StopMovement() {
    engine::Debug::Log("Companion is moving down to help citizen on wheelchair");
    if (companionOnWheelchair1)
        if (auto* c = companionOnWheelchair1->GetComponent<CompanionOnWheelchair>()) c->SetIdle();
    // The trigger is destroyed with its object, so this happens once.
    if (movingToHelpCompanionOnWheelchairTrigger)
        engine::Destroy(movingToHelpCompanionOnWheelchairTrigger->gameObject());
}

// The number chooses the bubble, 1 or 2; any other number, or a bubble that is not set, changes
// nothing.
void K6_LIE_RRH::SetBubblesText(const std::string& id, int i) {
    if (i == 1 && text1) text1->text = DataManager::GetTextUI(id);
    if (i == 2 && text2) text2->text = DataManager::GetTextUI(id);
}

engine::Routine K6_LIE_RRH::FinishGame() {
    while (!continueGameflow) co_await engine::Wait::Frame();
    // Lets the last farewell play before the closing view: 13 s when scene 4 came last, for the
    // zeppelin's flight, else 4 s.
    co_await engine::Wait::Seconds(charactersToHelp[CHARACTERS - 1] == 4 ? 13.0f : 4.0f);
    if (ActivityManager::instance) ActivityManager::instance->DisplayFinishView();
}

}  // namespace vandoria
