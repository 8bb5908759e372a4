/*
 * Runs one round of a lane runner in which the road moves and the runner keeps its place along it.
 * Start loads the assets, prepares the song and then lays the road, because pieces take their
 * notes as they are laid. The play button starts a coroutine that leads to the playing state, and
 * only in that state does Update move the pieces. Pieces left behind come back through
 * DestroyChunk, the companion reports through GameWin and GameOver, and both find the game through
 * the static instance. After a loss the scene is loaded again instead of being reset field by
 * field.
 */
#include "games/music/K5_GME_RUN/K5_GME_RUN.h"

#include <algorithm>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

#include "activity/host/ActivityManager.h"
#include "activity/rounds/RoundLocator.h"
#include "activity/host/GameShortcuts.h"
#include "companion/CompanionTemplate.h"
#include "core/bundles/ABManager.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "games/music/K5_GME_RUN/RUN_Chunk.h"
#include "games/music/K5_GME_RUN/RUN_Companion.h"
#include "games/music/K5_GME_RUN/RUN_Notes.h"
#include "games/music/K5_GME_RUN/RUN_Obstacles.h"
#include "ui/banner/UICompanionMessage.h"

namespace vandoria {

ENGINE_COPYABLE(K5_GME_RUN);

using engine::GameObject;
using engine::Vector3;
namespace Wait = engine::Wait;

namespace {

constexpr const char* COMPANION_TEMPLATE = "Companion/Templates/Companion";

}  // namespace

// The scene builder sets variant while the object is still inactive, so it can already be read
// here.
void K5_GME_RUN::Awake() {
    instance = this;
    if (!variant)
        if (UICompanionMessage* banner = TheBanner()) banner->SetBannerWhite();
}

void K5_GME_RUN::OnDestroy() {
    // Only the registered runner clears the pointer, so one that registered later is not
    // unregistered by the end of this one.
    if (instance == this) instance = nullptr;
}

void K5_GME_RUN::Start() {
    const std::string lang = RoundLocator::Lang();
    // The other runner's mode reads the game's built-in resources only.
    if (ABManager::instance && !variant) {
        vfs = VFS("/" + lang + "/", "/");
        vfs.useAB = true;
    } else {
        vfs = VFS("AssetBundle/K5_GME_RUN/", "AssetBundle/Companion/Instructions/Sounds/" + lang + "/");
    }
    ActivityManager* host = ActivityManager::instance;
    if (!variant) {
        ActivityManager::isGame = true;
        ActivityManager::addCoinsDirectly = true;
    }
    if (host) host->DisplayButtonExitFirst();

    instance = this;
    score = 0;
    // With the flag on, the first line of the song file would replace the speed. The variant keeps
    // the flag as it was given.
    if (!variant) useSongSpeed = false;
    if (!runNuvix) runNuvix = GetComponent<Companion_System_Common>();
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    if (!runObstacles) runObstacles = GetComponent<RUN_Obstacles>();
    if (!runNotes) runNotes = GetComponent<RUN_Notes>();
    if (host) host->PrepareCongratsCompanion();
    gameStatus = GAME_STATUS::waiting;
    if (runObstacles) runObstacles->Load();
    // Init reads vfs and variant through instance, so all three must be set by now. It also
    // creates the notes that the road loop below hangs on the pieces.
    if (runNotes) runNotes->Init();

    engine::ObjectTemplatePtr piece = vfs.Get<engine::ObjectTemplate>("music_road_chunk");
    audioList.clear();
    for (const char* name : {"lose", "success"})
        if (auto clip = vfs.Get<engine::AudioClip>(name)) audioList.push_back(clip);
    beatKick = vfs.Get<engine::AudioClip>("kick");
    beatClap = vfs.Get<engine::AudioClip>("clap");

    // The road: ten pieces ahead of the companion, the first note two pieces on.
    roadPieces.clear();
    // With chunkSizeZ at 20 the pieces lie at z 0, 20 and so on up to 180. Pieces 0 and 1 stay
    // empty, so the first note waits at z 40. Without the template no road is laid.
    for (int i = 0; i < roadSize && piece; ++i) {
        GameObject* go = engine::ObjectTemplates::Instantiate(*piece);
        if (!go) break;
        go->transform()->SetPosition(Vector3(0.0f, -0.5f, chunkSizeZ * static_cast<float>(i)));
        go->AddComponent<RUN_Chunk>();
        lastChunk = go;
        roadPieces.emplace_back(go);
        auto renderers = go->GetComponentsInChildren<engine::MeshRenderer>();
        if (!renderers.empty() && !chunkColors.empty())
            if (auto m = renderers.front()->material()) m->SetColor(chunkColors[static_cast<size_t>(i) % chunkColors.size()]);
        // rfind at position 0 is a prefix test: renderers whose object name begins with "border"
        // join the colour glide.
        for (auto* r : renderers)
            if (r->gameObject()->name.rfind("border", 0) == 0) bordersMeshes.emplace_back(r);
        if (i >= 2 && runNotes) runNotes->PutANoteAndObstacle(go);
    }

    if (engine::ObjectTemplatePtr body = vfs.Get<engine::ObjectTemplate>("companion_base_runner")) {
        if (GameObject* go = engine::ObjectTemplates::Instantiate(*body)) {
            if (auto model = CompanionTemplate::Load(COMPANION_TEMPLATE))
                if (GameObject* companion = model->Instantiate(go)) {
                    companion->transform()->localScale = Vector3(0.8f, 0.8f, 0.8f);
                }
            // Kinematic and without gravity, the body is moved by the lane glide in RUN_Companion
            // and does not fall.
            auto* rb = go->AddComponent<engine::Rigidbody>();
            rb->isKinematic = true;
            rb->useGravity = false;
            runCompanion = go->AddComponent<RUN_Companion>();
            runCompanion->Init();
            if (transformMusicFX) {
                transformMusicFX->SetParent(go->transform(), false);
                transformMusicFX->localPosition = Vector3(0.0f, 1.0f, 0.0f);
            }
            if (particleMusicFX) particleMusicFX->Stop();
        }
    }

    if (runNuvix) {
        // Only a raw pointer is handed over below, so the member keeps the locator alive as long
        // as the game.
        clipLocator_ = std::make_shared<VFSClipLocator>(vfs);
        runNuvix->PrepareInstructions({INTRO, AVOID, COMPLETED}, "scenes/game/k5_gme_run/sounds",
                                      variant ? nullptr : clipLocator_.get());
    }
    if (!variant) {
        ActivityManager::activityIntelligence = "MUS";
        if (host) {
            host->LoadInfoIntelligenceSimulate(CODE, true);
            host->InitAttemps(CODE, false);
            host->PlayTimer();
        }
        if (runNuvix) runNuvix->Message(INTRO, 3);
        if (handHint) handHint->StartCoroutine(handHint->ShowHandHint(1));
    }
}

void K5_GME_RUN::Update() {
    if (scoreText) scoreText->text = DataManager::GetArabicString(std::to_string(score));
    if (gameStatus == GAME_STATUS::playing) {
        const float dt = engine::Time::deltaTime();
        // At speed 14 a frame of 0.02 s brings a piece 0.28 closer. Speed grows by one unit a
        // second, so 14 reaches the cap of 20 after six seconds; the variant does not accelerate.
        for (auto& p : roadPieces)
            if (p) p->transform()->SetPosition(p->transform()->position() + moveVector * speed * dt);
        if (!variant && speed < 20.0f) speed = std::min(20.0f, speed + dt);
    }
    BorderColorHandler();
}

// Swings tColor between 0 and 1 and replaces whichever colour is out of sight at each end. With
// three colours the borders show 0, 1, 2, 0 and so on, without a jump.
void K5_GME_RUN::BorderColorHandler() {
    if (borderColors.empty()) return;
    const float step = engine::Time::deltaTime() * lerpSpeedColor;
    const int n = static_cast<int>(borderColors.size());
    if (addingColor) {
        tColor += step;
        if (tColor >= 1.0f) {
            aColor = (bColor + 1) % n;
            addingColor = false;
        }
    } else {
        tColor -= step;
        if (tColor <= 0.0f) {
            bColor = (aColor + 1) % n;
            addingColor = true;
        }
    }
    // bColor starts at 1, which is out of range for a list of one colour; the clamp makes it 0.
    aColor = std::clamp(aColor, 0, n - 1);
    bColor = std::clamp(bColor, 0, n - 1);
    bordersLerpedColor = engine::Color::Lerp(borderColors[static_cast<size_t>(aColor)],
                                             borderColors[static_cast<size_t>(bColor)], std::clamp(tColor, 0.0f, 1.0f));
    for (auto& r : bordersMeshes)
        if (r)
            if (auto m = r->material()) m->SetColor(bordersLerpedColor);
}

// One button serves both starts: after a loss it reloads the scene, and otherwise it acts only on
// a waiting game.
void K5_GME_RUN::StartGame() {
    if (UICompanionMessage* banner = TheBanner()) banner->HideMessageNow();
    if (!variant && handHint) handHint->HideHand();
    if (gameStatus == GAME_STATUS::lose) {
        engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name());
        return;
    }
    if (gameStatus != GAME_STATUS::waiting) return;
    StartCoroutine(StartRoutine());
}

engine::Routine K5_GME_RUN::StartRoutine() {
    // The status stays waiting for the next three seconds, so the button is hidden to prevent a
    // second start.
    if (buttonPlay) buttonPlay->gameObject()->SetActive(false);
    // Start gives the introduction only outside the variant, which therefore hears it here.
    if (runNuvix) runNuvix->Message(variant ? INTRO : AVOID, 3);
    if (!variant) StartCoroutine(HintLater(1.0f));
    co_await Wait::Seconds(3.0f);
    if (UICompanionMessage* banner = TheBanner()) banner->HideMessageNow();
    gameStatus = GAME_STATUS::playing;
    if (particleMusicFX) particleMusicFX->Play();
}

engine::Routine K5_GME_RUN::HintLater(float seconds) {
    co_await Wait::Seconds(seconds);
    if (secondHandHint && gameStatus != GAME_STATUS::lose && gameStatus != GAME_STATUS::win)
        secondHandHint->StartCoroutine(secondHandHint->ShowHandHintDrag(0.0f));
}

// Measures the new place from the last piece, not from a fixed point, so the spacing holds however
// far a piece overshot the limit. The beat is sounded here too: counter 0 gives the kick, 1 the
// clap.
void K5_GME_RUN::DestroyChunk(GameObject* piece) {
    if (!piece) return;
    if (lastChunk && lastChunk.get() != piece)
        piece->transform()->SetPosition(lastChunk->transform()->position() + Vector3(0.0f, 0.0f, chunkSizeZ));
    lastChunk = piece;
    PlayAudio(beatCounter % 2 == 1 ? beatClap : beatKick);
    ++beatCounter;
    bool lastNoteMissed = false;
    // Works on a copy of the child list. The floor stays, while old notes and obstacles are
    // switched off but remain children of the piece.
    for (engine::Transform* child : std::vector<engine::Transform*>(piece->transform()->children())) {
        GameObject* go = child->gameObject();
        if (go->name == ROAD_PIECE_FLOOR) continue;
        if (go->CompareTag(RUN_Notes::LAST_NOTE_TAG)) lastNoteMissed = true;
        go->SetActive(false);
    }
    // Missing the last note also ends the song as a win; if it was caught, GameWin has already run
    // and returns at once. The new note is hung after the loop, which would otherwise switch it
    // off.
    if (lastNoteMissed) GameWin();
    if (runNotes) runNotes->PutANoteAndObstacle(piece);
}

void K5_GME_RUN::GameWin() {
    if (gameStatus == GAME_STATUS::win) return;
    gameStatus = GAME_STATUS::win;
    if (variant) {
        if (runNuvix) runNuvix->ShowCongratsView();
        return;
    }
    if (runNuvix) runNuvix->Message(COMPLETED, 3);
    StartCoroutine(WinRoutine());
}

engine::Routine K5_GME_RUN::WinRoutine() {
    // Lets the closing message finish, using its clip length or four seconds when there is none,
    // before the score is saved and shown.
    const bool voiced = runNuvix && runNuvix->audioSource && runNuvix->audioSource->clip;
    co_await Wait::Seconds(voiced ? runNuvix->audioSource->clip->length : 4.0f);
    if (runNuvix) {
        runNuvix->SaveScore(score);
        runNuvix->ShowCongratsView();
    }
}

// Accepts a loss only while playing, so a second obstacle cannot record another attempt. The
// failed attempt is filed under the last caught note, which outlives a scene reload and is "C"
// before the first catch.
void K5_GME_RUN::GameOver() {
    if (gameStatus != GAME_STATUS::playing) return;
    gameStatus = GAME_STATUS::lose;
    PlayAudio("lose");
    if (playText) playText->text = DataManager::GetTextUI("ui_play_again");
    if (buttonPlay) buttonPlay->gameObject()->SetActive(true);
    if (!variant)
        if (ActivityManager* host = ActivityManager::instance) host->AddAttempt(CARD, lastNote, false);
}

void K5_GME_RUN::PlayAudio(const std::string& name) {
    for (const auto& clip : audioList)
        if (clip && clip->name == name) PlayAudio(clip);
}

void K5_GME_RUN::PlayAudio(const engine::AudioClipPtr& clip) {
    // PlayOneShot lets the beats and the losing sound overlap on one source.
    if (audioSource && clip) audioSource->PlayOneShot(clip);
}

}  // namespace vandoria
