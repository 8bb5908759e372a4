/*
 * Runs a ride down a spiral road on which letters are collected. Start loads the content and fills
 * pools of road pieces and letters; NewGame resets them and lays the first stretch, and MakeRoad
 * then adds one piece per call, at times with a hole or a letter, while hiding the oldest.
 * BeginGame counts down and sets the status to Playing, after which Update turns presses into
 * jumps and raises the speed. A pickup needs SetLetter first, because AddLetter, SetAudioLetter
 * and GameOver all work on the letter it stores.
 */
#include "games/letters/PK3_GME_SPI/PK3_GME_SPI.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "activity/coins/Coins.h"
#include "activity/host/ActivityManager.h"
#include "activity/host/GameShortcuts.h"
#include "activity/rounds/RoundLocator.h"
#include "companion/CompanionBehavior.h"
#include "companion/CompanionTemplate.h"
#include "core/bundles/ABManager.h"
#include "core/text/ArabChars.h"
#include "games/letters/PK3_GME_SPI/SPI_Camera.h"
#include "games/letters/PK3_GME_SPI/SPI_Chunk.h"
#include "games/letters/PK3_GME_SPI/SPI_Clouds.h"
#include "games/letters/PK3_GME_SPI/SPI_Companion.h"
#include "ui/hints/UIHandMove.h"
#include "util/orientation/InputUtils.h"

namespace vandoria {

ENGINE_COPYABLE(PK3_GME_SPI);

using engine::GameObject;
using engine::Random;
using engine::Transform;
using engine::Vector3;
namespace Wait = engine::Wait;

namespace {

constexpr const char* COMPANION_TEMPLATE = "Companion/Templates/Companion";

std::string Upper(std::string s) {
    // toupper is undefined for negative values, so each byte goes through unsigned char. Ids such
    // as "nn" become "NN" for the card names.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Gives null when the template is missing, which each caller checks, so absent content leaves out
// a piece and does not stop the game.
GameObject* Make(VFS& vfs, const std::string& name) {
    engine::ObjectTemplatePtr t = vfs.Get<engine::ObjectTemplate>(name);
    return t ? engine::ObjectTemplates::Instantiate(*t) : nullptr;
}

// The drawn height of an object and its children, 1 with nothing drawn.
float HeightOf(GameObject* go) {
    bool any = false;
    engine::Bounds all;
    for (auto* r : go->GetComponentsInChildren<engine::Renderer>(true)) {
        // The first bounds are copied, not merged, because an empty box lies at the origin.
        // Something drawn from y = 4 to 6 has height 2, but merged with the origin it would come
        // out as 6.
        if (!any)
            all = r->bounds();
        else
            all.Encapsulate(r->bounds());
        any = true;
    }
    return any && all.size().y > 0.0f ? all.size().y : 1.0f;
}

// Dust behind the board while it rides the road.
engine::ParticleSystem* FrictionDust(Transform* rider) {
    GameObject* go = GameObject::Create("friction", rider->gameObject());
    go->transform()->localPosition = Vector3(0.0f, -0.28f, 0.55f);
    go->transform()->SetLocalEulerAngles(Vector3(-60.0f, 0.0f, 0.0f));
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->main.loop = true;
    // The dust stays off until something calls Play on it.
    ps->main.playOnAwake = false;
    ps->main.startLifetime = 0.4f;
    ps->main.startSpeed = 0.8f;
    ps->main.startSize = 0.08f;
    ps->main.startColor = engine::Color(1.0f, 1.0f, 1.0f, 0.8f);
    ps->main.maxParticles = 30;
    ps->emission.rateOverTime = 30.0f;
    ps->shape.angle = 20.0f;
    return ps;
}

}  // namespace

// The ids whose templates are loaded outside Arabic, with "nn" between "n" and "o". GetChar
// decides per language whether "nn" is used.
std::vector<std::string> PK3_GME_SPI::DefaultLetters() {
    return {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n",
            "nn", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
}

// How many different letters complete the alphabet. It has to agree with what GetChar can hand
// out: Spanish counts "nn" for 27, while English and Portuguese skip it and stop at 26.
int PK3_GME_SPI::AlphabetSize() {
    switch (DataManager::lang) {
        case LANGUAGE::ES: return 27;
        case LANGUAGE::AR: return ARABIC_ALPHABET;
        default: return 26;
    }
}

void PK3_GME_SPI::Awake() {
    instance = this;
    if (UICompanionMessage* banner = TheBanner()) {
        banner->SetBannerWhite();
        banner->PutInBottom();
    }
    ActivityManager::isGame = true;
    ActivityManager::addCoinsDirectly = true;
    if (scoreText) scoreText->gameObject()->SetActive(false);
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    // MakeRoad needs a hidden piece for each one it lays, so a pool smaller than the visible road
    // would run dry. With 20 visible pieces and a pool of 10, the pool becomes 40.
    if (poolAmount < maxChunksInGame) poolAmount = 2 * maxChunksInGame;
    // Kept because GrowSpeed raises rotateSpeed during the ride and NewGame has to return to the
    // starting value.
    initialSpeed = rotateSpeed;
}

void PK3_GME_SPI::OnDestroy() {
    // Clears the pointer only if it is still this object, so a newer instance that has already
    // taken over is kept.
    if (instance == this) instance = nullptr;
}

// The order matters: the pools and the rider have to exist before NewGame lays the road and sets
// up the camera, and the instruction clips have to be loaded before the intro is played. Host,
// audio, texts and rider may each be missing, and their steps are then skipped.
void PK3_GME_SPI::Start() {
    const std::string lang = RoundLocator::Lang();
    if (ABManager::instance) {
        vfs = VFS("/" + lang + "/", "/");
        vfs.useAB = true;
    } else {
        vfs = VFS("AssetBundle/PK3_GME_SPI/", "AssetBundle/PK3_GME_SPI/anims/", "AssetBundle/PK3_GME_SPI/roads/",
                  "AssetBundle/PK3_GME_SPI/materials/", "AssetBundle/PK3_GME_SPI/fbx/", "AssetBundle/Letters/",
                  "AssetBundle/Companion/Instructions/Sounds/" + lang + "/", "AssetBundle/Numbers/Sounds/" + lang + "/",
                  "AssetBundle/Letters/Sounds/" + lang + "/", "AssetBundle/Letters Yellow 3D/Models/Prefabs/",
                  "AssetBundle/Sounds/Background Sound/", "AssetBundle/Shared Sounds/", "AssetBundle/Letters/Sounds/AR/");
    }
    engine::ObjectTemplatePtr segment = vfs.Get<engine::ObjectTemplate>(SEGMENT);
    if (!segment) engine::Debug::LogError(std::string("<spiral> no template ") + SEGMENT);

    // Letter templates: the Arabic list in Arabic, else the 27 Latin ones.
    std::vector<std::string> ids;
    // The Arabic list may repeat an id; lettersToBeUsed keeps the repeats, but only one object is
    // made for each. In other languages lettersToBeUsed is not filled here, and its entries must
    // be among the default ids to have an object.
    if (DataManager::lang == LANGUAGE::AR) {
        lettersToBeUsed = ArabChars::GetUnicodeStringList();
        for (const std::string& id : lettersToBeUsed)
            if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    } else {
        ids = DefaultLetters();
    }

    // The order of the names matters: AddScore plays entry 0 and GameOver entry 1.
    audioArray.clear();
    for (const char* name : {"success", "lose"})
        if (auto clip = vfs.Get<engine::AudioClip>(name)) audioArray.push_back(clip);
    if (BGM) {
        BGM->clip = vfs.Get<engine::AudioClip>("background_music_game_bits_1");
        BGM->loop = true;
    }
    if (continueText) continueText->text = DataManager::GetTextUI("ui_continue");
    if (playText) playText->text = DataManager::GetTextUI("ui_play");

    // The pools: every piece and letter is made here, only shown and moved later.
    GameObject* roads = GameObject::Create("_roads");
    listOfChunksPooled.clear();
    for (int i = 0; i < poolAmount && segment; ++i) {
        GameObject* go = engine::ObjectTemplates::Instantiate(*segment);
        if (!go) break;
        go->name = SEGMENT;
        go->transform()->SetParent(roads->transform(), false);
        auto* piece = go->GetComponent<SPI_Chunk>();
        if (!piece) piece = go->AddComponent<SPI_Chunk>();
        piece->Setup();
        // Being inactive marks a piece as free; MakeRoad takes the first inactive one it meets.
        go->SetActive(false);
        listOfChunksPooled.emplace_back(piece);
    }
    GameObject* letters = GameObject::Create("_letters");
    listOfChars.clear();
    for (const std::string& id : ids) {
        GameObject* go = Make(vfs, "letter_" + id);
        if (!go) {
            engine::Debug::LogWarning("<spiral> no letter template letter_" + id);
            continue;
        }
        // This name is the letter's key: LetterObject searches for it, MakeRoad compares it with
        // "letter_z" and SetLetter cuts the id out of it.
        go->name = "letter_" + id;
        go->transform()->SetParent(letters->transform(), false);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->size = Vector3(5.0f, HeightOf(go), 3.0f);
        // As a trigger the box reports the rider's touch without blocking the way.
        box->isTrigger = true;
        go->SetActive(false);
        listOfChars.emplace_back(go);
    }

    // The rider: the companion on its board, on the grandchild of the template's root.
    if (GameObject* board = Make(vfs, RIDER)) {
        board->transform()->SetPosition(Vector3::zero());
        board->transform()->SetRotation(engine::Quaternion::identity());
        // A template without a child and grandchild leaves the rider unset; NewGame and Update
        // test for that.
        Transform* rail = board->transform()->childCount() > 0 ? board->transform()->GetChild(0) : nullptr;
        Transform* body = rail && rail->childCount() > 0 ? rail->GetChild(0) : nullptr;
        if (body) {
            rider = body->gameObject()->GetComponent<SPI_Companion>();
            if (!rider) rider = body->gameObject()->AddComponent<SPI_Companion>();
            if (!body->gameObject()->GetComponent<engine::Rigidbody>()) {
                auto* rb = body->gameObject()->AddComponent<engine::Rigidbody>();
                // Kinematic, so that code moves the rider and neither gravity nor collisions push
                // it.
                rb->isKinematic = true;
                rb->useGravity = false;
            }
            rider->layermask = roadLayers;
            rider->layermaskObstacles = obstacleLayers;
            if (!rider->particleFriction) rider->particleFriction = FrictionDust(body);
            if (auto model = CompanionTemplate::Load(COMPANION_TEMPLATE))
                if (GameObject* companion = model->Instantiate(body->gameObject())) {
                    companion->transform()->localPosition = Vector3(0.0f, -0.23f, 0.0f);
                    companion->transform()->SetLocalEulerAngles(Vector3(0.0f, 180.0f, 0.0f));
                    companion->transform()->localScale = Vector3(0.6f, 0.6f, 0.6f);
                }
            // Searched for only after the companion has been added above, so that it can be found
            // among the children.
            if (!rider->companionBehavior) rider->companionBehavior = body->gameObject()->GetComponentInChildren<CompanionBehavior>();
            for (Transform* c : body->children())
                if (c->gameObject()->name == "boards") {
                    int i = 0;
                    // Boards count from 1: with boardType 2 only the second child is shown, and
                    // with 0 none.
                    for (Transform* b : c->children()) b->gameObject()->SetActive(boardType == ++i);
                }
        }
    }
    // The sky: the trunk the road winds around and the clouds, turning with the ride.
    if (GameObject* sky = Make(vfs, CLOUDS)) sky->AddComponent<SPI_Clouds>();
    // The start piece is optional content.
    if (engine::ObjectTemplatePtr start = vfs.Get<engine::ObjectTemplate>(START_PIECE, true, true)) {
        GameObject* top = engine::ObjectTemplates::Instantiate(*start);
        if (top) {
            top->transform()->SetPosition(Vector3(0.0f, -5.26f, 0.0f));
            top->transform()->SetRotation(engine::Quaternion::AngleAxis(7.505f, Vector3::up()));
        }
    }

    ActivityManager* host = ActivityManager::instance;
    if (host) host->DisplayButtonExitFirst();
    ActivityManager::activityIntelligence = "LIN";
    if (host) {
        host->LoadInfoIntelligenceSimulate(CODE, true);
        host->InitAttemps(CODE, false);
        host->ShowButtonExit(true);
        host->ShowCanvasActivityManager(true);
    }
    instructionsCompanion.clear();
    // The index is the meaning: 0 intro, 1 get all, 2 jump to get, 3 jump. A clip that is not
    // found is still added as null, so the later ones keep their places.
    for (const char* key : {INTRO, GET_ALL, JUMP_TO_GET, JUMP}) instructionsCompanion.push_back(vfs.Get<engine::AudioClip>(key));
    if (host) host->PrepareCongratsCompanion();

    if (audioSource) audioSource->Play();
    // From here the road can be seen, but the status stays Loading until the countdown of
    // RunRoutine has ended.
    NewGame();
    if (engine::AudioClipPtr intro = Instruction(0)) {
        if (audioSource) {
            audioSource->clip = intro;
            audioSource->Play();
        }
    }
    PlayBanner(Instruction(0), true, 0.0f);
    if (BGM && BGM->clip) BGM->Play();
}

// An index past the end gives null, like a clip that was not found, so callers need only one test.
engine::AudioClipPtr PK3_GME_SPI::Instruction(size_t i) const {
    return i < instructionsCompanion.size() ? instructionsCompanion[i] : nullptr;
}

// The text is looked up by the clip's name, so without a clip there is no banner either.
void PK3_GME_SPI::PlayBanner(const engine::AudioClipPtr& clip, bool twoLines, float seconds) {
    UICompanionMessage* banner = TheBanner();
    if (!banner || !clip) return;
    const std::string text = DataManager::GetTextActivities(clip->name);
    if (twoLines)
        banner->SetDobleLineSize(text);
    else
        banner->SetOneLineExpresion(text);
    banner->ShowMessage(seconds);
}

// Brings the road, letters, counters and speed back to the start without making new objects. It is
// used by Start for the first ride and by RunRoutine after a loss. The camera comes last because
// it is set up on the rider, which is itself initialized just before.
void PK3_GME_SPI::NewGame() {
    completedAlphabet = false;
    completed = false;
    score = 0;
    lettersObtained.clear();
    gameStatus = GAME_STATUS::Loading;
    for (auto& piece : listOfChunksPooled)
        if (piece) {
            piece->Initialize();
            piece->gameObject()->SetActive(false);
        }
    listOfChunksIngame.clear();
    for (auto& letter : listOfChars)
        if (letter) letter->SetActive(false);
    roadIndex = 0;
    ingameIndex = 0;
    letterIndex = 0;
    // The letters come in list order again until the list has been gone through once.
    randomLetters = false;
    rotateSpeed = initialSpeed;
    SetRandomHoleSeed();
    // The first INITIAL_PIECES pieces are laid as the initial run, with neither holes nor letters,
    // so the ride opens on plain road.
    for (int i = 0; i < FIRST_PIECES; ++i) MakeRoad(i < INITIAL_PIECES);
    if (rider) rider->Initialize();
    if (spiCamera && rider) spiCamera->Initialize(rider->gameObject(), offsetPosition, offsetRotation);
}

// The upper bound is left out for whole numbers, so a minimum of 10 gives 10 to 19 pieces.
int PK3_GME_SPI::HoleDistance() const { return Random::Range(createHoleMinRoads, 2 * createHoleMinRoads); }

void PK3_GME_SPI::SetRandomHoleSeed() { holeIndex = HoleDistance(); }

// Only hides the objects; the indexes and the list of laid pieces stay as they are until NewGame
// resets them.
void PK3_GME_SPI::ClearPooling() {
    for (auto& piece : listOfChunksPooled)
        if (piece) piece->gameObject()->SetActive(false);
    for (auto& letter : listOfChars)
        if (letter) letter->SetActive(false);
}

// Lays the next piece of the spiral. Position and angle follow from roadIndex alone, so it doesn't
// matter which pooled piece is taken.
void PK3_GME_SPI::MakeRoad(bool intialRun) {
    const int k = roadIndex;
    bool hole = false;
    // With holeIndex 12, piece 13 is the first that can have a hole. A distance of 10 then sets
    // holeIndex to 23, so the next comes at 24. The index moves on even when noHoles keeps the
    // road whole.
    if (k > holeIndex && !intialRun) {
        hole = true;
        holeIndex = k + HoleDistance();
    }
    SPI_Chunk* piece = nullptr;
    for (auto& p : listOfChunksPooled)
        if (p && !p->gameObject()->activeSelf()) {
            piece = p.get();
            break;
        }
    // With no free piece, this returns before roadIndex advances, so the next call tries the same
    // place again and the spiral gets no gap.
    if (!piece) return;
    piece->gameObject()->SetActive(true);
    piece->Initialize();
    if (hole && !noHoles) piece->CreateHole();
    listOfChunksIngame.emplace_back(piece);

    Transform* t = piece->transform();
    // With a height of 0.5 and an angle of 10, piece 4 lies 2 units below the top and is turned by
    // 40 degrees.
    t->SetPosition(transform()->position() - transform()->up() * (static_cast<float>(k) * spiralHeight));
    t->localRotation = engine::Quaternion::AngleAxis(static_cast<float>(k) * spiralAngle, Vector3::up());
    roadIndex = k + 1;

    if (!intialRun) {
        // The first piece after the initial run always tries for a letter. Later ones roll 0 to
        // 99, and a percentage of 30 accepts the rolls 0 to 30.
        const bool place = !firstTimeSpawn || Random::Range(0, 100) <= letterSpawnPercent;
        if (place) {
            GameObject* letter = GetChar();
            firstTimeSpawn = true;
            if (letter) {
                PlaceLetter(letter, *piece);
                // Only the first "z" marks its piece as the goal; goalReached stops later ones
                // from marking another.
                if (letter->name == "letter_z" && !goalReached) {
                    piece->IsGoal();
                    goalReached = true;
                }
            }
        }
    }

    // With a maximum of 20, laying piece 21 hides the first, and each further piece hides the next
    // oldest, so 20 stay visible. The list keeps its old entries and ingameIndex walks along it; a
    // hidden piece is free to be laid again.
    if (roadIndex > maxChunksInGame && ingameIndex < static_cast<int>(listOfChunksIngame.size())) {
        if (auto& old = listOfChunksIngame[static_cast<size_t>(ingameIndex)]) {
            old->Initialize();
            old->gameObject()->SetActive(false);
        }
        ++ingameIndex;
    }
}

void PK3_GME_SPI::PlaceLetter(GameObject* letter, SPI_Chunk& piece) {
    Transform* at = piece.letterSpawn ? piece.letterSpawn.get() : piece.transform();
    Transform* t = letter->transform();
    t->SetPosition(at->position());
    // The axis point is taken at the letter's own height, so the direction to it is level and the
    // letter stands upright.
    const Vector3 axis(transform()->position().x, at->position().y, transform()->position().z);
    const Vector3 toAxis = axis - at->position();
    // A letter exactly on the axis has no direction to look in, so it keeps its rotation.
    if (toAxis.sqrMagnitude() > 1e-8f) t->SetRotation(engine::Quaternion::LookRotation(toAxis.normalized(), Vector3::up()));
    // The quarter turn swings the letter's forward from the trunk to the direction of the road.
    t->SetRotation(t->rotation() * engine::Quaternion::AngleAxis(90.0f, Vector3::up()));
}

// With hiddenOnly set, a letter that is now on the road is passed over, so it isn't pulled away
// from its piece.
GameObject* PK3_GME_SPI::LetterObject(const std::string& id, bool hiddenOnly) const {
    for (const auto& letter : listOfChars)
        if (letter && letter->name == "letter_" + id && (!hiddenOnly || !letter->activeSelf())) return letter.get();
    return nullptr;
}

// Picks the next letter and shows it. The first pass follows the list; after its end, letters are
// drawn at random, and when the drawn one is already on the road the choice falls back to list
// order.
GameObject* PK3_GME_SPI::GetChar() {
    if (lettersToBeUsed.empty()) return nullptr;
    if (randomLetters) {
        std::string id = lettersToBeUsed[static_cast<size_t>(Random::Range(0, static_cast<int>(lettersToBeUsed.size())))];
        // English does not use "nn", so a random draw of it counts as "n".
        if (DataManager::lang == LANGUAGE::EN && id == "nn") id = "n";
        if (GameObject* letter = LetterObject(id, true)) {
            letter->SetActive(true);
            return letter;
        }
    }
    const bool skipNN = DataManager::lang == LANGUAGE::EN || DataManager::lang == LANGUAGE::PT;
    if (letterIndex >= static_cast<int>(lettersToBeUsed.size())) letterIndex = 0;
    if (skipNN && lettersToBeUsed[static_cast<size_t>(letterIndex)] == "nn") ++letterIndex;
    // Reached when the skipped "nn" was the last entry; the index must return to 0 before it is
    // used below.
    if (letterIndex >= static_cast<int>(lettersToBeUsed.size())) {
        letterIndex = 0;
        randomLetters = true;
    }
    // Visible letters are accepted here, so a letter still on the road can be returned, and
    // PlaceLetter then moves it to the new piece.
    GameObject* letter = LetterObject(lettersToBeUsed[static_cast<size_t>(letterIndex)], false);
    if (!letter) return nullptr;
    letter->SetActive(true);
    if (++letterIndex >= static_cast<int>(lettersToBeUsed.size())) {
        letterIndex = 0;
        randomLetters = true;
    }
    return letter;
}

// Compares the objects themselves, not their names, so something else named like a letter is not
// taken for one.
bool PK3_GME_SPI::IsLetter(const GameObject* go) const {
    for (const auto& letter : listOfChars)
        if (letter.get() == go) return true;
    return false;
}

void PK3_GME_SPI::SetLetter(const std::string& objectName) {
    // Cuts at the first underscore: "letter_nn" gives "nn", and a name without one is kept whole.
    const size_t cut = objectName.find('_');
    lastLetterObtained = cut == std::string::npos ? objectName : objectName.substr(cut + 1);
}

void PK3_GME_SPI::AddLetter() {
    // A letter counts once toward the alphabet; picking it up again adds neither a card nor an
    // attempt.
    if (std::find(lettersObtained.begin(), lettersObtained.end(), lastLetterObtained) != lettersObtained.end()) return;
    const std::string id = Upper(lastLetterObtained);
    if (ActivityManager* host = ActivityManager::instance) {
        host->SetOptionInCard(true, std::string(CARD) + id, id, true);
        host->AddAttempt(std::string(CARD) + id, id, true);
    }
    lettersObtained.push_back(lastLetterObtained);
    // The list grows by one at a time without repeats, so equality is met exactly when the last
    // missing letter arrives.
    if (static_cast<int>(lettersObtained.size()) == AlphabetSize()) {
        completedAlphabet = true;
        completed = true;
    }
}

// The clip goes by the bare id. If there is none, the particles still play.
void PK3_GME_SPI::SetAudioLetter() {
    if (audioSource)
        if (auto clip = vfs.Get<engine::AudioClip>(lastLetterObtained)) audioSource->PlayOneShot(clip);
    if (particleEffectLetter) particleEffectLetter->Play();
}

// Counts each call, repeated letters included, unlike lettersObtained. At 3, 6, 9 and so on the
// companion also congratulates.
void PK3_GME_SPI::AddScore() {
    ++score;
    ActivityManager* host = ActivityManager::instance;
    if (score % 3 == 0 && host) {
        host->NextCongrat();
        if (host->audioCompanion && host->audioCompanion->clip) host->audioCompanion->Play();
    }
    if (audioSource && !audioArray.empty() && audioArray[0]) audioSource->PlayOneShot(audioArray[0]);
}

// Update calls this on each frame once the alphabet is complete, so it must bear repeating; that
// also keeps the coins level with a score that is still rising.
void PK3_GME_SPI::ShowContinueButton() {
    if (buttonContinue) buttonContinue->SetActive(true);
    if (ActivityManager* host = ActivityManager::instance) {
        host->needShowFinishViewInExit = true;
        if (host->coins) host->coins->coinsWonByPlay = score;
    }
}

void PK3_GME_SPI::GameOver() {
    lostBefore = true;
    // Further calls in the same run stop here, so one loss gives one sound and one failed attempt.
    if (gameStatus == GAME_STATUS::GameOver) return;
    gameStatus = GAME_STATUS::GameOver;
    if (audioSource && audioArray.size() > 1 && audioArray[1]) audioSource->PlayOneShot(audioArray[1]);
    const std::string id = Upper(lastLetterObtained);
    if (ActivityManager* host = ActivityManager::instance) host->AddAttempt(std::string(CARD) + id, id, false);
    // A visible Continue button means the alphabet was completed, so the loss leads to the finish
    // view; otherwise the play button returns, offering another try.
    if (buttonContinue && buttonContinue->activeSelf()) {
        StartCoroutine(FinishLater());
    } else {
        if (playText) playText->text = DataManager::GetTextUI("ui_play_again");
        if (buttonPlay) buttonPlay->SetActive(true);
    }
}

engine::Routine PK3_GME_SPI::FinishLater() {
    // Leaves the lose sound two seconds before the finish view covers the game.
    co_await Wait::Seconds(2.0f);
    ShowCongratsView();
}

void PK3_GME_SPI::ShowCongratsView() {
    ActivityManager* host = ActivityManager::instance;
    if (!host) return;
    // The coins are set before the view opens, so that it can show the final score.
    if (host->coins) host->coins->coinsWonByPlay = score;
    host->DisplayFinishView();
}

void PK3_GME_SPI::PlayJump() {
    engine::AudioClipPtr clip = Instruction(3);
    if (audioSource && clip) audioSource->PlayOneShot(clip);
    // The banner stays half a second longer than the spoken clip.
    PlayBanner(clip, true, Length(clip) + 0.5f);
}

void PK3_GME_SPI::BeginGame() {
    // Hidden first, so that a second press cannot start another countdown.
    if (buttonPlay) buttonPlay->SetActive(false);
    if (handHint) handHint->StartCoroutine(handHint->ShowHandHint(1));
    StartCoroutine(RunRoutine());
}

engine::Routine PK3_GME_SPI::RunRoutine() {
    // After a loss the road is rebuilt before the first wait, so the countdown already runs over
    // the new one. Presses do nothing until the status becomes Playing.
    if (lostBefore) NewGame();
    co_await Wait::Seconds(0.5f);
    for (const char* n : {"3", "2", "1"}) {
        engine::AudioClipPtr clip = vfs.Get<engine::AudioClip>(n);
        if (audioSource && clip) audioSource->PlayOneShot(clip);
        if (UICompanionMessage* banner = TheBanner()) {
            banner->SetOneLineExpresion(DataManager::GetArabicString(n));
            banner->ShowMessage(0.0f);
        }
        co_await Wait::Seconds(1.0f);
    }
    if (startSound && audioSource) {
        audioSource->PlayOneShot(startSound);
        co_await Wait::Seconds(0.5f);
    }
    if (ActivityManager* host = ActivityManager::instance) {
        // The timer starts after the countdown, so those seconds are not counted as play.
        host->ResetTimer();
        host->PlayTimer();
    }
    gameStatus = GAME_STATUS::Playing;
    if (scoreText) scoreText->gameObject()->SetActive(true);
    // The upper bound is left out, so this gives 1 or 2: the "get all" or the "jump to get"
    // instruction.
    engine::AudioClipPtr clip = Instruction(static_cast<size_t>(Random::Range(1, 3)));
    if (audioSource && clip) audioSource->PlayOneShot(clip);
    PlayBanner(clip, true, Length(clip) + 0.5f);
}

void PK3_GME_SPI::Update() {
    if (gameStatus == GAME_STATUS::Playing) {
        // A press jumps, unless it is on the interface.
        bool press = false;
        const engine::RuntimePlatform p = engine::Application::platform();
        if (p == engine::RuntimePlatform::Android || p == engine::RuntimePlatform::IPhonePlayer) {
            // Touch 0 may be read only when there is one; without a touch the mouse button is
            // asked. Began holds for the first frame of a touch, so a resting finger jumps once.
            if (engine::Input::touchCount() == 0)
                press = engine::Input::GetMouseButtonDown(0);
            else
                press = engine::Input::GetTouch(0).phase == engine::TouchPhase::Began && !InputUtils::IsPointerOverGameObject();
        } else {
            press = engine::Input::GetMouseButtonDown(0) && !InputUtils::IsPointerOverGameObject();
        }
        if (press && rider) rider->Jump();
        if (scoreText) scoreText->text = DataManager::GetArabicString(std::to_string(score));
        GrowSpeed();
    }
    // Outside the Playing test, so the button also appears when the ride ends right after the last
    // letter.
    if (completedAlphabet) ShowContinueButton();
}

// Adds addThisSpeed once per period of everyThisSeconds until the speed reaches 5. A step may pass
// the limit, such as 4.9 + 0.3, and the next call brings it back to 5.
void PK3_GME_SPI::GrowSpeed() {
    if (rotateSpeed >= 5.0f) {
        rotateSpeed = 5.0f;
        return;
    }
    // A period of zero would make fmod return NaN, so zero or less turns the growth off.
    if (everyThisSeconds <= 0.0f) return;
    // With a period of 10, times from 20.0 to 20.5 round to 0 and 29.6 rounds to 10, so the tick
    // is open for about half a second.
    const float window = std::nearbyint(std::fmod(engine::Time::time(), everyThisSeconds));
    if (window == 0.0f) {
        // The tick lasts many frames, about 30 at 60 per second; the flag lets only the first add
        // speed and is cleared once the remainder rounds to something else.
        if (!tickTaken_) {
            rotateSpeed += addThisSpeed;
            tickTaken_ = true;
        }
    } else {
        tickTaken_ = false;
    }
}

}  // namespace vandoria
