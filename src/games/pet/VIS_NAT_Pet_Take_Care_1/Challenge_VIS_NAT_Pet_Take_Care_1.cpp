/*
 * Runs a game of ROUNDS rounds in which the child drags name labels onto the parts of a 3D pet.
 * StartRoutine prepares the assets and sizes, StartActivity the host and bar, and StartGame then
 * sets up each round, building the pet and room only in the first. A round stays locked until
 * MoveCamera arrives and calls ActivatePetParts, which draws or shows the lines and opens
 * cgActivity to input. OnCorrect starts OnCorrectCR, which shows the close-up, raises phase and
 * either starts StartGame again or ends the activity. Most steps are coroutines that overlap, so
 * their delays and the two move tokens keep them in order.
 */
#include "games/pet/VIS_NAT_Pet_Take_Care_1/Challenge_VIS_NAT_Pet_Take_Care_1.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/assets/Resources.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "activity/bar/ActivityBar.h"
#include "activity/base/CanvasUnits.h"
#include "activity/host/ActivityManager.h"
#include "activity/rounds/RoundLocator.h"
#include "companion/audio/AudioPlayer.h"
#include "companion/eyes/EyeLook.h"
#include "companion/game/Companion_System_Common.h"
#include "companion/voice/Speak.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "games/pet/common/PetRealistic.h"
#include "games/pet/common/RealisticPetTemplate.h"
#include "ui/banner/UICompanionMessage.h"
#include "util/drag/UniversalDragNDrop.h"
#include "util/math/MathUtils.h"

namespace vandoria {

ENGINE_COPYABLE(Challenge_VIS_NAT_Pet_Take_Care_1);

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using FX = PetRealistic::PetEffect;
namespace Wait = engine::Wait;

namespace {
constexpr const char* ROOT = "AssetBundle/VIS_NAT_Pet_Take_Care_1";
constexpr float kPi = 3.14159265f;
constexpr float CLOSE_UP_DISTANCE = 0.16f;

ActivityBar* Bar() { return ActivityManager::instance ? ActivityManager::instance->bar.get() : nullptr; }
// Gives null without a view manager or when the current banner is of another type, so callers test
// the result.
UICompanionMessage* BannerOf() {
    return ViewManager::instance ? dynamic_cast<UICompanionMessage*>(ViewManager::instance->bannerCompanion.get())
                                 : nullptr;
}
// The three curves map 0 to 0 and 1 to 1. Halfway, EaseInSine gives about 0.29 (slow start),
// EaseOutSine about 0.71 (slow end) and EaseInOutSine 0.5.
float EaseInSine(float t) { return 1.0f - std::cos(t * kPi / 2.0f); }
float EaseOutSine(float t) { return std::sin(t * kPi / 2.0f); }
float EaseInOutSine(float t) { return -(std::cos(kPi * t) - 1.0f) / 2.0f; }
std::string Lower(std::string s) {
    // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
    // char can hold for bytes outside ASCII.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
}  // namespace

// The names are keys for vfs, and the "cat_" prefix is also tested in OnCorrectCR to adjust the
// close-up, so a new cat needs that prefix.
const std::vector<std::string>& Challenge_VIS_NAT_Pet_Take_Care_1::PetNames() {
    static const std::vector<std::string> names = {"dog_pug",    "dog_collie", "dog_shepherd",
                                                   "cat_calico", "cat_tuxedo", "cat_tabby_orange"};
    return names;
}

void Challenge_VIS_NAT_Pet_Take_Care_1::Awake() {
    instance = this;
    // References that are already set are kept; only the empty ones are looked up on this object.
    if (!audioPlayer) audioPlayer = GetComponent<AudioPlayer>();
    if (!companionSystem) companionSystem = GetComponent<Companion_System_Common>();
}

void Challenge_VIS_NAT_Pet_Take_Care_1::OnDestroy() {
    // The test keeps a late destroy of an old scene's object from clearing the pointer to a newer
    // one.
    if (instance == this) instance = nullptr;
}

void Challenge_VIS_NAT_Pet_Take_Care_1::Start() { StartCoroutine(StartRoutine()); }

// True only while a round takes input. The exact comparison with 1 holds because both SetGoState
// and the end of Fade assign alpha the full value, so a group still fading in does not count.
bool Challenge_VIS_NAT_Pet_Take_Care_1::Playing() const {
    return cgActivity && cgActivity->interactable && cgActivity->alpha == 1.0f && obj3dPet && phase < ROUNDS;
}

// Input switches at once in both modes, and only alpha may take time, so a group fading out
// already ignores presses. With no instance there is nothing to run the coroutine on, and alpha is
// set directly.
void Challenge_VIS_NAT_Pet_Take_Care_1::SetGoState(engine::CanvasGroup* cg, bool active, bool animated) {
    if (!cg) return;
    cg->interactable = active;
    cg->blocksRaycasts = active;
    if (!animated || !instance) {
        cg->alpha = active ? 1.0f : 0.0f;
        return;
    }
    instance->StartCoroutine(instance->Fade(engine::Ref<engine::CanvasGroup>(cg), active ? 1.0f : 0.0f));
}

engine::Routine Challenge_VIS_NAT_Pet_Take_Care_1::Fade(engine::Ref<engine::CanvasGroup> cg, float to) {
    const float from = cg ? cg->alpha : to;
    // The group is tested again in each frame since it may be destroyed during a wait. The loop
    // ends short of the target, so the last line sets alpha to exactly the value asked for.
    for (float t = 0.0f; cg && t < 0.2f; t += engine::Time::deltaTime()) {
        cg->alpha = engine::Mathf::Lerp(from, to, t / 0.2f);
        co_await Wait::Frame();
    }
    if (cg) cg->alpha = to;
}

engine::Routine Challenge_VIS_NAT_Pet_Take_Care_1::StartRoutine() {
    SetGoState(cgActivity.get(), true, false);
    // Read in the child's language.
    const std::string lang = RoundLocator::Lang();
    const std::string p = ROOT;
    // Both locators must exist before the code below loads a clip, a pet or the room through them.
    // The language is read once here, so a later change of language does not reach these paths.
    vfs = PetAssets::Make({"/", "/" + lang + "/"},
                          {"AssetBundle/Realistic/", "AssetBundle/Icons/Outline/", p + "/", p + "/textures/"});
    soundsVfs = PetAssets::Make({"/" + lang + "/", "/" + lang + "/Sounds/", "/" + lang + "/Sounds/Instructions/",
                                 "/Background Sound/"},
                                {p + "/" + lang + "/Sounds/", p + "/" + lang + "/Sounds/Instructions/", p + "/Sounds/",
                                 "AssetBundle/Objects Names/" + lang + "/", "AssetBundle/Sounds/Background Sound/"});
    RealisticPetTemplate::Register();
    co_await Wait::Seconds(0.1f);

    if (ViewManager::instance) ViewManager::instance->ReviewSizeDevice();
    pets = PetNames();
    const Vector2 canvasSize = CanvasUnits::SizeOf(cgActivity ? cgActivity->transform() : nullptr);
    const float w = canvasSize.x;
    heightCanvas = canvasSize.y;
    // A sixth of the width, kept low enough on wide screens for the labels, the pet between
    // them and the name rows to share the height.
    blockSize = std::min(w / 6.0f, heightCanvas / 5.5f);
    const Vector2 cell(1.7f * blockSize, 0.5f * blockSize);
    if (glgDropOptions) {
        glgDropOptions->cellSize = cell;
        // Two columns at the sides, the pet in the middle; three rows.
        glgDropOptions->spacing =
            Vector2(std::max(1.5f * blockSize, w - 2.0f * cell.x - 0.5f * blockSize), 0.3f * blockSize);
    }
    if (glgDragOptions) {
        glgDragOptions->cellSize = cell;
        glgDragOptions->spacing = Vector2(0.2f * blockSize, 0.2f * blockSize);
    }
    if (zoomPetRaw) {
        zoomPetRaw->SetSizeDelta(Vector2(3.0f * blockSize, 3.0f * blockSize));
        ViewManager::DisplayRenderTexture(zoomPetCam.get(), zoomPetRaw->gameObject()->GetComponent<engine::RawImage>());
    }

    // The text and the voice are separate calls with the same key; a missing clip still leaves the
    // message on screen.
    if (companionSystem) companionSystem->Message("companion_pet_vet_steps_intro", 10);
    Say("companion_pet_vet_steps_intro");
    if (companion)
        if (auto* anim = companion->GetComponentInChildren<engine::Animator>()) anim->SetTrigger("hello");

    if (aEnv) {
        aEnv->clip = soundsVfs.Get<engine::AudioClip>("Insert-Quarter", true, true);
        aEnv->volume = 0.25f;
        aEnv->loop = true;
        if (aEnv->clip) aEnv->Play();
    }
    // The camera starts far away with the close-up hidden; StartGame later moves it to zoomNear.
    if (camera3D) camera3D->transform()->SetPosition(zoomFar);
    if (zoomPetRaw) zoomPetRaw->gameObject()->SetActive(false);
    StartActivity();
}

void Challenge_VIS_NAT_Pet_Take_Care_1::StartActivity() {
    ActivityManager* host = ActivityManager::instance;
    if (host) host->PlayTimer();
    SetGoState(cgActivity.get(), true, false);
    if (speaker && speaker->audioToSpeak) speaker->audioToSpeak->Stop();
    if (aEnv)
        if (auto clip = engine::LoadAudioClip("Sounds/Effects/water_pick")) aEnv->PlayOneShot(clip);
    // The bar gets the same ROUNDS as the phase test, so one Increase for each solved round fills
    // it together with phase.
    if (ActivityBar* bar = Bar()) bar->SetInfo(ROUNDS, false);
    if (host) {
        host->LoadInfoIntelligenceSimulate(CODE, false);
        host->InitAttemps(CODE, false);
        if (auto* banner = BannerOf()) banner->PutInTop();
        host->PrepareCongratsCompanion();
    }
    StartCoroutine(StartGame(0.5f));
}

// Returns the clip's length in seconds so the caller can wait for it, or 0 when the clip is
// missing. The speaker is preferred, and the plain source is used only without one; the length is
// returned even when neither is there to play it.
float Challenge_VIS_NAT_Pet_Take_Care_1::Say(const std::string& clipName) {
    auto clip = soundsVfs.Get<engine::AudioClip>(clipName, true, true);
    if (!clip) return 0.0f;
    if (speaker) {
        speaker->PlayVoiceSeq(std::make_shared<VoiceSeq>(clip));
    } else if (sounds) {
        sounds->Stop();
        sounds->clip = clip;
        sounds->Play();
    }
    return clip->length;
}

void Challenge_VIS_NAT_Pet_Take_Care_1::Banner(const std::string& text, float hideAfter) {
    if (auto* banner = BannerOf()) {
        banner->SetDobleLineSize(text);
        banner->ShowMessage(hideAfter, false);
    }
}

// Makes one label under a grid, or returns null when the maker is missing or fails. The object
// keeps the part's name exactly as given, because OnCorrectCR reads it back as the id; only the
// key for the shown text is in lower case.
GameObject* Challenge_VIS_NAT_Pet_Take_Care_1::MakeLabel(engine::Transform* grid, const std::string& name, bool drag) {
    const auto& make = drag ? prefabDrag : prefabDrop;
    GameObject* go = make ? make(grid) : nullptr;
    if (!go) return nullptr;
    go->name = name;
    if (go->transform()->childCount() > 0)
        if (auto* text = go->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>()) {
            text->text = DataManager::GetTextNameCharacter(Lower(name));
            text->fontSize = static_cast<int>(std::nearbyint(blockSize / 5.0f));
        }
    go->SetActive(true);
    // The collider gets the same size as the grid cell, so the area that reacts matches the label
    // on screen. Change both together.
    if (auto* area = go->GetComponent<engine::BoxCollider2D>()) area->size = Vector2(1.7f * blockSize, 0.5f * blockSize);
    return go;
}

// Clears what the previous round left: the close-up and the drag labels. The drop labels stay, as
// StartGame makes them only once.
void Challenge_VIS_NAT_Pet_Take_Care_1::ClearGame() {
    if (zoomPetRaw) zoomPetRaw->gameObject()->SetActive(false);
    if (zoomPetCam) zoomPetCam->SetEnabled(false);
    if (!glgDragOptions) return;
    // Loops over a copy, since SetParent changes the grid's own child list during the loop.
    // Detaching first takes a label out of the grid even if Destroy acts later; inactive children
    // are left alone.
    for (engine::Transform* c : std::vector<engine::Transform*>(glgDragOptions->transform()->children()))
        if (c->gameObject()->activeSelf()) {
            c->SetParent(nullptr);
            engine::Destroy(c->gameObject());
        }
}

// Sets up one round and ends by starting the camera move that will unlock it. The order matters:
// old labels go first, then the pet must exist before its points are read, and the labels must be
// laid out before ActivatePetParts uses their positions.
engine::Routine Challenge_VIS_NAT_Pet_Take_Care_1::StartGame(float startDelay) {
    co_await Wait::Seconds(startDelay);
    ClearGame();
    if (ActivityBar* bar = Bar(); bar && bar->Finish()) co_return;
    // Runs in the first round only, since obj3dPet stays set afterwards; later rounds question the
    // same pet in the same room.
    if (!obj3dPet && !pets.empty()) {
        const std::string name = pets[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pets.size())))];
        if (auto tmpl = vfs.Get<engine::ObjectTemplate>(name))
            if (GameObject* go = engine::ObjectTemplates::Instantiate(*tmpl, container3d.get())) {
                obj3d = go;
                MathUtils::FixObjectIntoSphere(go->transform(), 0.3f);
                go->transform()->localRotation = engine::Quaternion::Euler(0.0f, 160.0f, 0.0f);
                go->transform()->localPosition = Vector3(0.0f, 0.0f, 1.0f);
                obj3dPet = go->GetComponent<PetRealistic>();
                obj3dPetParts = go->GetComponent<PetRealisticDragPoints>();
                if (obj3dPet) obj3dPet->PlayEffect(FX::Happy, true, true);
            }
        // Both components are needed below, so without them the routine stops before making labels
        // or moving the camera, and no round opens.
        if (!obj3dPet || !obj3dPetParts) {
            engine::Debug::LogError("<vet> no pet \"" + name + "\" with body points in the locator");
            co_return;
        }
        if (auto tmpl = vfs.Get<engine::ObjectTemplate>("world_3d_vet"))
            if (GameObject* room = engine::ObjectTemplates::Instantiate(*tmpl)) {
                world = room;
                room->transform()->SetPosition(Vector3(-0.143f, -0.311f, 0.4f));
                room->transform()->SetRotation(engine::Quaternion::Euler(0.0f, -28.178f, 0.0f));
            }
        // The companion becomes a child of the marker, so from here on moving the marker moves the
        // companion. Its resting place is recorded before the marker is first moved aside;
        // recorded later, it would lie one unit off.
        if (companion && companion3dPosition) {
            companion->transform()->SetParent(companion3dPosition.get(), false);
            companion->transform()->localPosition = Vector3::zero();
            companion->transform()->localScale = Vector3(0.3f, 0.3f, 0.3f);
            companionInWorldStartPosition = companion3dPosition->position();
        }
        if (engine::Camera* cam = engine::Camera::main()) cam->cullingMask = everythingMask;
    }
    // Waits one unit to the side on x while the child works. The first round puts it there at
    // once; later ones slide it away, because OnCorrect has brought it back.
    if (companion3dPosition) {
        const Vector3 aside = companionInWorldStartPosition - Vector3(1.0f, 0.0f, 0.0f);
        if (phase == 0)
            companion3dPosition->SetPosition(aside);
        else
            StartCoroutine(MoveCompanion(aside, 1.0f, true, 0.0f));
    }
    // Locked until ActivatePetParts, so no label can be dragged while the grid is still placing it
    // or the camera is moving.
    SetGoState(cgActivity.get(), false, false);
    currentPoint = obj3dPetParts->GetPoint();
    // The drop labels are made only while no lines exist. The swap works on the pet's own list
    // through a reference, turning A B C D E F into A B E D C F, and the labels follow that order;
    // running it a second time would undo it.
    if (!obj3dPetParts->linesCreated && glgDropOptions) {
        auto& points = obj3dPetParts->petPoints;
        if (points.size() >= 5) std::swap(points[2], points[4]);
        for (const auto& pt : points) MakeLabel(glgDropOptions->transform(), PetRealisticDragPoints::Name(pt.point), false);
    }
    // The drag labels are rebuilt for each round in a new shuffled order, so the old entries,
    // whose objects ClearGame removed, are dropped first.
    options.clear();
    if (glgDragOptions) {
        glgDragOptions->SetEnabled(true);
        for (const auto& pt : obj3dPetParts->GetPointsShuffled())
            if (GameObject* go = MakeLabel(glgDragOptions->transform(), PetRealisticDragPoints::Name(pt.point), true))
                if (auto* drag = go->GetComponent<UniversalDragNDrop>()) options.emplace_back(drag);
    }
    // Gives the grid time to place the labels and then turns it off, so it does not pull a dragged
    // label back into its cell.
    co_await Wait::Seconds(0.1f);
    if (glgDragOptions) glgDragOptions->SetEnabled(false);
    const std::string part = PetRealisticDragPoints::Name(currentPoint.point);
    Banner(DataManager::GetTextActivities("companion_drag_pet_part") + ": " + DataManager::GetTextNameCharacter(Lower(part)),
           0.0f);
    if (audioPlayer && sounds) {
        // A missing clip is skipped and the rest still plays. The part's name keeps its case in
        // the clip name, whereas the banner above looks it up in lower case.
        std::vector<engine::AudioClipPtr> clips;
        for (const std::string& n : {std::string("companion_drag_pet_part"), "intro_" + part})
            if (auto c = soundsVfs.Get<engine::AudioClip>(n, true, true)) clips.push_back(c);
        audioPlayer->PlaySequence(sounds, clips, 0.1f);
    }
    StartCoroutine(MoveCamera(zoomNear, 1.0f, true));
}

// Each call takes a new token, which stops an older move at its next step. With thenActivate set,
// the round opens only if this move was not replaced; without a camera the loop is skipped and the
// round opens at once.
engine::Routine Challenge_VIS_NAT_Pet_Take_Care_1::MoveCamera(Vector3 to, float seconds, bool thenActivate) {
    const int token = ++cameraToken_;
    engine::Transform* cam = camera3D ? camera3D->transform() : nullptr;
    const Vector3 from = cam ? cam->position() : to;
    for (float t = 0.0f; cam && t < seconds; t += engine::Time::deltaTime()) {
        if (token != cameraToken_) co_return;
        cam->SetPosition(Vector3::LerpUnclamped(from, to, EaseInOutSine(t / seconds)));
        co_await Wait::Frame();
    }
    if (token != cameraToken_) co_return;
    if (cam) cam->SetPosition(to);
    if (thenActivate) ActivatePetParts();
}

engine::Routine Challenge_VIS_NAT_Pet_Take_Care_1::MoveCompanion(Vector3 to, float seconds, bool easeIn, float delay) {
    if (delay > 0) co_await Wait::Seconds(delay);
    // Taken after the delay, so a waiting move does not cancel the one now running until it really
    // starts.
    const int token = ++moveToken_;
    engine::Transform* marker = companion3dPosition.get();
    const Vector3 from = marker ? marker->position() : to;
    for (float t = 0.0f; marker && t < seconds; t += engine::Time::deltaTime()) {
        if (token != moveToken_) co_return;
        const float k = easeIn ? EaseInSine(t / seconds) : EaseOutSine(t / seconds);
        marker->SetPosition(Vector3::LerpUnclamped(from, to, k));
        co_await Wait::Frame();
    }
    if (marker && token == moveToken_) marker->SetPosition(to);
}

// Opens the round once the camera has arrived. The first time it builds the lines from the labels
// to the pet; later it only shows them again, since OnCorrectCR hides them for the close-up.
void Challenge_VIS_NAT_Pet_Take_Care_1::ActivatePetParts() {
    if (!obj3dPetParts) return;
    if (obj3dPetParts->linesCreated) {
        obj3dPetParts->ShowLines(true);
    } else if (glgDropOptions && lineTargets) {
        // The lines are drawn in the room: each ends at a point behind its label on screen.
        engine::Camera* cam = engine::Camera::main();
        // The distance along z from the camera to the pet, so the line ends lie at the pet's
        // depth: a pet at z 1 and a camera at -0.5 give 1.5. The main camera's place at this
        // moment decides where the ends land.
        const float depth = obj3dPetParts->transform()->position().z - (cam ? cam->transform()->position().z : 0.0f);
        for (engine::Transform* label : glgDropOptions->transform()->children()) {
            auto* rt = dynamic_cast<engine::RectTransform*>(label);
            if (!rt || !cam) continue;
            GameObject* end = GameObject::Create(label->gameObject()->name, lineTargets->gameObject());
            const engine::Rect r = rt->GetScreenRect();
            // Takes the label's inner edge, the one facing the pet. On a screen 1000 wide, a label
            // from 50 to 250 has its centre at 150 and uses 250; one from 750 to 950 uses 750.
            const bool left = r.center().x < engine::Screen::width() / 2.0f;
            const Vector2 edge(left ? r.x + r.width : r.x, r.center().y);
            end->transform()->SetPosition(cam->ScreenToWorldPoint(Vector3(edge.x, edge.y, depth)));
        }
        auto material = vfs.Get<engine::Material>("materials/lineMaterial");
        obj3dPetParts->DrawLines(lineTargets.get(), material);
        const engine::Color ink = material ? material->color() : engine::Color(0.23f, 0.23f, 0.29f, 1.0f);
        for (auto& line : obj3dPetParts->lines)
            if (line.lr) {
                line.lr->startColor = ink;
                line.lr->endColor = ink;
            }
    }
    // Records the start place of each drag label now that the grid has placed them and is off; any
    // earlier, the positions could still change.
    for (auto& o : options)
        if (o) o->SetInitialPositionCurrent();
    SetGoState(cgActivity.get(), true, false);
}

// Reacts at once with the bar, praise and the pet's voice, while the companion's return waits 2 s,
// the same time OnCorrectCR waits before the close-up. The bar rises here so that the next
// StartGame sees the new count.
void Challenge_VIS_NAT_Pet_Take_Care_1::OnCorrect(engine::Transform* t) {
    StartCoroutine(MoveCompanion(companionInWorldStartPosition, 1.0f, false, 2.0f));
    if (ActivityBar* bar = Bar()) bar->Increase();
    PlayCongratsSound();
    if (obj3dPet) obj3dPet->PlayVoice(1.0f, false);
    StartCoroutine(OnCorrectCR(engine::Ref<engine::Transform>(t)));
}

void Challenge_VIS_NAT_Pet_Take_Care_1::PlayCongratsSound() {
    ActivityManager* host = ActivityManager::instance;
    if (!host) return;
    // Must come before the clip is read, since it moves the host on to the next praise.
    host->NextCongrat();
    if (host->audioCompanion && host->audioCompanion->clip) host->audioCompanion->Play();
}

// Only the spoken instruction stops; phase, bar and labels are untouched, so the same question
// stays open.
void Challenge_VIS_NAT_Pet_Take_Care_1::OnIncorrect(const std::string&) {
    if (sounds) sounds->Stop();
}

engine::Routine Challenge_VIS_NAT_Pet_Take_Care_1::OnCorrectCR(engine::Ref<engine::Transform> tr) {
    // The name and clip are fetched before the first wait, so the rest can go on even if the label
    // is destroyed meanwhile. Without a label the round's own point gives the name.
    const std::string id = tr ? tr->gameObject()->name : PetRealisticDragPoints::Name(currentPoint.point);
    auto clip = soundsVfs.Get<engine::AudioClip>(id + "_correct", true, true);
    co_await Wait::Seconds(2.0f);

    if (obj3dPetParts && zoomPetCam)
        for (const auto& pt : obj3dPetParts->petPoints) {
            if (Lower(PetRealisticDragPoints::Name(pt.point)) != Lower(id) || !pt.pointTransform) continue;
            // The camera stands 0.16 in front of the part on z. For a part at (0, 0.1, 1) that is
            // (0, 0.1, 0.84); fur also moves it to x -0.1. LookAt still aims at the part itself,
            // so these shifts change the angle and not the subject.
            Vector3 at = pt.pointTransform->position();
            const bool cat = obj3d && obj3d->name.find("cat_") != std::string::npos;
            if (pt.point == PetRealisticDragPoints::Point::Fur) at.x -= 0.1f;
            if (cat && (pt.point == PetRealisticDragPoints::Point::Eyes || pt.point == PetRealisticDragPoints::Point::Mouth))
                at.y -= 0.01f;
            // Far enough in front of the part to frame it on this pet's scale.
            at.z -= CLOSE_UP_DISTANCE;
            zoomPetCam->transform()->SetPosition(at);
            zoomPetCam->transform()->LookAt(pt.pointTransform->position());
        }
    if (zoomPetRaw) {
        // Put one canvas height below its place before it is shown, so it does not flash in the
        // middle ahead of the slide.
        zoomPetRaw->SetAnchoredPosition(Vector2(0.0f, -heightCanvas));
        zoomPetRaw->gameObject()->SetActive(true);
        StartCoroutine(Slide(-heightCanvas, 0.0f, 0.5f, true));
    }
    if (tr && tr->childCount() > 1) tr->GetChild(1)->gameObject()->SetActive(false);
    // Input stays closed from here through the next StartGame, until its camera move ends.
    SetGoState(cgActivity.get(), false, false);
    if (obj3dPetParts) obj3dPetParts->ShowLines(false);
    StartCoroutine(MoveCamera(zoomFar, 1.0f, false));
    Banner(DataManager::GetTextActivities(Lower(id) + "_correct"), 0.0f);
    if (speaker && clip) speaker->PlayVoiceSeq(std::make_shared<VoiceSeq>(clip));
    // The picture starts to leave halfway through this time. A clip of 3 s gives 3.5: the slide
    // out starts at 1.75, ends at 2.25, and the next round is set up only after 3.5.
    const float l = (clip ? clip->length : 0.0f) + 0.5f;
    co_await Wait::Seconds(l / 2.0f);
    StartCoroutine(Slide(0.0f, -heightCanvas, 0.5f, false));
    co_await Wait::Seconds(l / 2.0f);

    // Counted only after the close-up, so Playing and StartGame see the old round until then.
    ++phase;
    if (phase < ROUNDS) {
        if (obj3dPet) obj3dPet->PlayEffect(engine::Random::Range(0, 100) <= 50 ? FX::Happy : FX::Love, true, true);
        StartCoroutine(StartGame(0.5f));
        co_return;
    }
    // ClearGame does not run after the last round, so the close-up is put away here.
    if (zoomPetRaw) zoomPetRaw->gameObject()->SetActive(false);
    if (zoomPetCam) zoomPetCam->SetEnabled(false);
    if (obj3dPet) obj3dPet->PlayEffect(FX::Love, true, true);
    co_await Wait::Seconds(1.0f);
    const float t = Say("companion_pet_vet_completed");
    // Lets the closing words finish, plus half a second; with no clip only the half second remains
    // before the finish view.
    co_await Wait::Seconds(t + 0.5f);
    if (ActivityManager* host = ActivityManager::instance) host->DisplayFinishView();
}

// Moves the close-up vertically: slowing down as it arrives, speeding up as it leaves. The last
// line sets the exact end, as the loop stops just short of it.
engine::Routine Challenge_VIS_NAT_Pet_Take_Care_1::Slide(float fromY, float toY, float seconds, bool easeOut) {
    for (float t = 0.0f; zoomPetRaw && t < seconds; t += engine::Time::deltaTime()) {
        const float k = easeOut ? EaseOutSine(t / seconds) : EaseInSine(t / seconds);
        zoomPetRaw->SetAnchoredPosition(Vector2(0.0f, engine::Mathf::LerpUnclamped(fromY, toY, k)));
        co_await Wait::Frame();
    }
    if (zoomPetRaw) zoomPetRaw->SetAnchoredPosition(Vector2(0.0f, toY));
}

void Challenge_VIS_NAT_Pet_Take_Care_1::Update() {
    // The close-up camera draws only while its picture shows.
    if (zoomPetCam && zoomPetRaw) {
        // Uses the state in the whole hierarchy, so hiding a parent of the picture stops the
        // camera too.
        const bool shown = zoomPetRaw->gameObject()->activeInHierarchy();
        if (zoomPetCam->enabled() != shown) zoomPetCam->SetEnabled(shown);
    }

    // The companion looks at the child five seconds, then at the pet five seconds.
    if (!obj3dPet || !companion || !companion3dPosition || !companion3dPosition->gameObject()->activeInHierarchy()) return;
    const float dt = engine::Time::deltaTime();
    alternateLook += dt;
    if (alternateLook > 10.0f) alternateLook = 0.0f;
    engine::Camera* cam = engine::Camera::main();
    engine::Transform* body = companion->transform();
    Vector3 target = Vector3::zero();
    engine::Transform* eyesOn = nullptr;
    if (alternateLook > 0.0f && alternateLook < 5.0f && cam) {
        eyesOn = cam->transform();
        target = cam->transform()->position();
        // Raised or lowered to the companion's own height, so the body turns only about the
        // upright while the eyes aim at the real target.
        target.y = body->position().y;
    } else if (alternateLook > 5.0f) {
        eyesOn = obj3dPet->transform();
        target = obj3dPet->transform()->position();
        target.y = body->position().y;
    }
    if (eyesOn)
        for (auto& eye : companionEyes)
            if (eye) eye->target = eyesOn;
    const Vector3 dir = target - body->position();
    // A direction of almost zero length gives no rotation to turn to, so it is skipped. The turn
    // covers a share of the remaining angle: at 60 frames a second 0.025 of it, so 90 degrees
    // shrink by 2.25 in the first frame.
    if (dir.sqrMagnitude() > 1e-8f)
        body->SetRotation(engine::Quaternion::Slerp(body->rotation(), engine::Quaternion::LookRotation(dir), dt * 1.5f));
}

}  // namespace vandoria
