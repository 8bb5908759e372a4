/*
 * Runs the pet bath as a chain of coroutines, one round per step. Start prepares the assets and
 * layout and launches StepRoutine, which deals the cards for the step after the bar's `winned`
 * count. A right card leads through OnTouchCorrectCard to CorrectRoutine, which plays the reaction
 * and starts Continuation; at the sponge step Update starts it instead, once the dirt is gone.
 * Continuation raises the bar, then launches the next StepRoutine or the finish view.
 * `blockInteraction` is set from a right answer until the next cards are dealt.
 */
#include "games/pet/INTER_NAT_Home_Shower_1/Challenge_INTER_NAT_Home_Shower_1.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ObjectTemplates.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/GridLayoutGroup.h"

#include "activity/bar/ActivityBar.h"
#include "activity/base/CanvasUnits.h"
#include "activity/host/ActivityManager.h"
#include "activity/rounds/RoundLocator.h"
#include "companion/game/Companion_System_Common.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "games/pet/INTER_NAT_Home_Shower_1/DCCard2.h"
#include "games/pet/common/PetRealistic.h"
#include "games/pet/common/PetRealisticBath.h"
#include "games/pet/common/RealisticPetTemplate.h"
#include "ui/particles/ParticleSystemUI.h"
#include "util/math/MathUtils.h"

namespace vandoria {

ENGINE_COPYABLE(Challenge_INTER_NAT_Home_Shower_1);

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using FX = PetRealistic::PetEffect;
namespace Wait = engine::Wait;

namespace {
constexpr const char* ROOT = "AssetBundle/INTER_NAT_Home_Shower_1/";
constexpr const char* ICON_PREFIX = "icon_outline_";
constexpr float BANNER_SECONDS = 10.0f;

ActivityBar* Bar() { return ActivityManager::instance ? ActivityManager::instance->bar.get() : nullptr; }
}  // namespace

// The order matters: StepRoutine leaves out the last entry, so a name added at the end would be
// the excluded one and would bring "cat_white" into the draw.
const std::vector<std::string>& Challenge_INTER_NAT_Home_Shower_1::PetNames() {
    static const std::vector<std::string> names = {
        "dog_collie",      "dog_corgi", "dog_dalmatian", "dog_g_retriever", "dog_husky",        "dog_jr_terrier",
        "dog_labrador",    "dog_pug",   "dog_shepherd",  "dog_toy_terrier", "cat_black",        "cat_calico",
        "cat_gray",        "cat_tabby", "cat_tabby_orange", "cat_tuxedo",   "cat_white"};
    return names;
}

// Keys 1 to 5 are the step numbers StepRoutine looks up. Each icon must begin with ICON_PREFIX,
// since the card id is what remains after cutting it off. The three options of a step share one
// code.
std::map<int, std::vector<Challenge_INTER_NAT_Home_Shower_1::PetCareOption>> Challenge_INTER_NAT_Home_Shower_1::Quiz() {
    auto step = [](const char* right, const char* a, const char* b, const char* ac) {
        const std::string p = ICON_PREFIX;
        return std::vector<PetCareOption>{{1, p + right, true, "", ac}, {2, p + a, false, "", ac}, {3, p + b, false, "", ac}};
    };
    return {{1, step("faucet", "sponge", "hair_comb", "UAC_ALLA")},
            {2, step("shampoo", "hair_comb", "towel", "UAC_AESB")},
            {3, step("sponge", "towel", "faucet", "UAC_LEPE")},
            {4, step("towel", "hair_comb", "shampoo", "UAC_SELP")},
            {5, step("hair_comb", "sponge", "faucet", "UAC_PPLM")}};
}

void Challenge_INTER_NAT_Home_Shower_1::Awake() {
    instance = this;
    if (!companion) companion = GetComponent<Companion_System_Common>();
}

void Challenge_INTER_NAT_Home_Shower_1::OnDestroy() {
    // Clears the pointer just when it still refers to this object, so the late end of an old
    // activity can't wipe out a newer one.
    if (instance == this) instance = nullptr;
}

void Challenge_INTER_NAT_Home_Shower_1::Start() {
    // Hidden and closed to touches until the loading below is done.
    if (cgActivity) {
        cgActivity->alpha = 0.0f;
        cgActivity->interactable = false;
        cgActivity->blocksRaycasts = false;
    }
    const std::string lang = RoundLocator::Lang();
    const std::string root = ROOT;
    vfs = PetAssets::Make({"/", "/mats/", "/" + lang + "/"},
                          {"AssetBundle/Realistic/", "AssetBundle/Icons/Outline/", root, root + "textures/", root + "mats/"});
    soundsVfs = PetAssets::Make({"/" + lang + "/", "/" + lang + "/Sounds/", "/" + lang + "/Sounds/Instructions/", "/Sounds/"},
                                {root + lang + "/Sounds/", root + lang + "/Sounds/Instructions/", root + "Sounds/",
                                 "AssetBundle/Experiences/Sounds/" + lang + "/"});
    if (ViewManager::instance) ViewManager::instance->ReviewSizeDevice();
    RealisticPetTemplate::Register();
    blockInteraction = true;
    // Both lists must be filled before StepRoutine starts, as it draws the pet and the options
    // from them.
    pets = PetNames();
    quiz = Quiz();
    if (m_cursor) m_cursor->sprite = vfs.Get<engine::Sprite>("sponge");
    Layout();
    if (auto tmpl = vfs.Get<engine::ObjectTemplate>("world_bath"))
        if (GameObject* go = engine::ObjectTemplates::Instantiate(*tmpl)) {
            world = go;
            if (engine::Transform* shower = go->transform()->Find("shower")) {
                m_psShower = shower->gameObject()->GetComponent<engine::ParticleSystem>();
                if (!m_psShower) {
                    // The template marks the spot; the spray is made here.
                    auto* ps = shower->gameObject()->AddComponent<engine::ParticleSystem>();
                    ps->main.playOnAwake = false;
                    ps->main.loop = false;
                    // Matches the two seconds CorrectRoutine waits after it plays the shower.
                    ps->main.duration = 2.0f;
                    ps->main.startLifetime = 0.6f;
                    ps->main.startSpeed = 1.2f;
                    ps->main.startSize = 0.03f;
                    ps->main.gravityModifier = 0.5f;
                    ps->main.startColor = engine::Color(0.55f, 0.8f, 1.0f, 1.0f);
                    ps->emission.rateOverTime = 60.0f;
                    ps->shape.angle = 12.0f;
                    shower->localRotation = engine::Quaternion::Euler(180.0f, 0.0f, 0.0f);
                    m_psShower = ps;
                }
            }
            // Stays hidden until the first step has made the pet and switches it on.
            go->SetActive(false);
            go->transform()->SetPosition(Vector3::zero());
        }
    if (ActivityManager* host = ActivityManager::instance) host->PlayTimer();
    if (cgActivity) {
        cgActivity->alpha = 1.0f;
        cgActivity->interactable = true;
        cgActivity->blocksRaycasts = true;
    }
    // The bar gets its number of rounds before the first StepRoutine asks it for `winned` and
    // Finish.
    if (ActivityBar* bar = Bar()) bar->SetInfo(STEPS, false);
    if (!sounds.empty() && sounds[0])
        if (auto clip = engine::LoadAudioClip("Sounds/Effects/water_pick")) sounds[0]->PlayOneShot(clip);
    StartCoroutine(StepRoutine(0.5f));
}

// Sizes derive from one sixth of the grid's width. A width of 1200 gives a block of 200, cells of
// 240 and gaps of 20, so three cards take 760 in a row.
void Challenge_INTER_NAT_Home_Shower_1::Layout() {
    widthCanvas = CanvasUnits::SizeOf(gridContainerOptions.get()).x;
    blockSize = widthCanvas / 6.0f;
    if (gridContainerOptions)
        if (auto* grid = gridContainerOptions->GetComponent<engine::GridLayoutGroup>()) {
            grid->cellSize = Vector2(1.2f * blockSize, 1.2f * blockSize);
            grid->spacing = Vector2(blockSize / 10.0f, blockSize / 10.0f);
        }
    for (auto& r : roundedImages)
        if (r) {
            r->borderWidth = blockSize / 30.0f;
            r->radius = blockSize / 10.0f;
        }
    if (m_cursor)
        if (auto* rt = m_cursor->GetComponent<engine::RectTransform>()) rt->SetSizeDelta(Vector2(blockSize, blockSize));
}

// Returns the clip's length in seconds so that callers can wait for its end, or 0 without a source
// or clip, in which case the current sound plays on. All voices share one source, so a new clip
// cuts off the last.
float Challenge_INTER_NAT_Home_Shower_1::PlayClip(const std::string& name) {
    engine::AudioSource* voice = sounds.empty() ? nullptr : sounds[0].get();
    auto clip = soundsVfs.Get<engine::AudioClip>(name, true, true);
    if (!voice || !clip) return 0.0f;
    voice->Stop();
    voice->clip = clip;
    voice->loop = false;
    voice->Play();
    return clip->length;
}

void Challenge_INTER_NAT_Home_Shower_1::Banner(const std::string& key) {
    if (companion) companion->Message(key, static_cast<int>(BANNER_SECONDS));
}

engine::Routine Challenge_INTER_NAT_Home_Shower_1::StepRoutine(float delay) {
    co_await Wait::Seconds(delay);
    // Loops over a copy because detaching a child changes the grid's own list. Detaching comes
    // before destroying so that an old card no longer takes a place in the grid. Inactive children
    // are left alone.
    if (gridContainerOptions)
        for (engine::Transform* c : std::vector<engine::Transform*>(gridContainerOptions->children()))
            if (c->gameObject()->activeSelf()) {
                c->SetParent(nullptr);
                engine::Destroy(c->gameObject());
            }
    optionsInGame.clear();
    correctsByLevelCount = 0;
    correctsByLevelTotal = 0;
    ActivityBar* bar = Bar();
    // A finished bar ends the chain here, before any new cards.
    if (bar && bar->Finish()) co_return;
    const int winned = bar ? bar->winned : 0;
    // The pet is made at the first step and kept for the rest. The upper bound of the integer draw
    // is excluded: 17 names give Range(0, 16), hence indexes 0 to 15.
    if (winned == 0 && !obj3dPet && !pets.empty()) {
        // "cat_white" stays listed but is never drawn.
        petName = pets[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pets.size()) - 1))];
        if (auto tmpl = vfs.Get<engine::ObjectTemplate>(petName))
            if (GameObject* go = engine::ObjectTemplates::Instantiate(*tmpl, container3d.get())) {
                MathUtils::FixObjectIntoSphere(go->transform(), 0.3f);
                go->transform()->localRotation = engine::Quaternion::Euler(0.0f, 220.0f, 0.0f);
                obj3dPetBath = go->AddComponent<PetRealisticBath>();
                obj3dPet = go->GetComponent<PetRealistic>();
            }
        if (world) world->SetActive(true);
    }
    // Puts the sponge away at each new step, which also ends its following in Update after the
    // scrubbing.
    if (m_cursor) m_cursor->gameObject()->SetActive(false);
    // Two rounds won means step 3, the sponge, in the one-based numbering of the quiz.
    const int step = winned + 1;
    PetRealistic* pet = obj3dPet.get();
    switch (step) {
        case 1: {
            const float t = PlayClip("companion_pet_shower_intro");
            Banner("companion_pet_shower_intro");
            if (pet) {
                pet->PlayEffect(FX::Dirt, true, true);
                pet->PlayVoice(1.0f, false);
                pet->Animate(PetRealistic::PetAnimations::Sit, true);
            }
            // Lets the introduction finish; otherwise the step's own prompt below would cut it off
            // on the shared source.
            co_await Wait::Seconds(t + 0.5f);
            break;
        }
        case 2:
        case 5:
            if (pet) {
                pet->PlayEffect(FX::Love, false, true);
                pet->PlayVoice(1.0f, false);
            }
            break;
        case 3:
            if (pet) pet->PlayEffect(FX::Tick, false, true);
            break;
        case 4:
            if (pet) pet->PlayEffect(FX::Happy, true, true);
            break;
        default: break;
    }
    // Shuffles a copy, so the quiz itself keeps the right card first.
    std::vector<PetCareOption> options = quiz[step];
    MathUtils::Shuffle(options);
    for (const PetCareOption& o : options) {
        DCCard2* card = optionCardPrefab && gridContainerOptions ? optionCardPrefab(gridContainerOptions.get()) : nullptr;
        if (!card) continue;
        // "icon_outline_faucet" becomes "faucet", which serves as text key, voice clip name and
        // the stem of "faucet_correct".
        const std::string id = o.icon.substr(std::string(ICON_PREFIX).size());
        card->Set(id, DataManager::GetTextActivities(id), vfs.Get<engine::Sprite>(o.icon), o.correct, o.AC);
        // Continuation compares its count with this total to tell when the step is complete; the
        // quiz gives one right card per step.
        if (o.correct) ++correctsByLevelTotal;
        optionsInGame.emplace_back(card);
    }
    const std::string key = "companion_pet_shower_" + std::to_string(step);
    PlayClip(key);
    Banner(key);
    // Opened last, when the cards and the prompt are in place.
    blockInteraction = false;
}

// Speaks a card's word and clears the first tap of the others, so a second tap counts as an answer
// just for the card heard last.
void Challenge_INTER_NAT_Home_Shower_1::PlayVoice(const std::string& id) {
    PlayClip(id);
    for (auto& card : optionsInGame)
        if (card && card->id != id) card->touched = false;
}

void Challenge_INTER_NAT_Home_Shower_1::OnTouchCorrectCard(const std::string& id) {
    // Kept in a field because the sponge step needs it much later, when Update starts the praise.
    lastCorrectId = id;
    StartCoroutine(CorrectRoutine());
}

void Challenge_INTER_NAT_Home_Shower_1::OnTouchIncorrectCard() {
    if (!sounds.empty() && sounds[0]) sounds[0]->Stop();
}

engine::Routine Challenge_INTER_NAT_Home_Shower_1::CorrectRoutine() {
    if (obj3dPet) obj3dPet->Touch();
    // Silences the voice before the water sound starts on the same source.
    if (!sounds.empty() && sounds[0]) sounds[0]->Stop();
    if (uiParticles) uiParticles->Play();
    blockInteraction = true;
    ActivityBar* bar = Bar();
    // The bar hasn't been raised yet, so this is the zero-based number of the step just answered:
    // 0 for water, 2 for the sponge.
    const int winned = bar ? bar->winned : 0;
    PetRealistic* pet = obj3dPet.get();
    switch (winned) {
        case 0:
            if (pet) pet->PlayEffect(FX::Love, false, true);
            if (m_psShower) m_psShower->Play();
            if (!sounds.empty() && sounds[0])
                if (auto clip = soundsVfs.Get<engine::AudioClip>("bath_water", true, true)) sounds[0]->PlayOneShot(clip);
            // The water gets its two seconds first, as the praise clip in Continuation stops the
            // source.
            co_await Wait::Seconds(2.0f);
            StartCoroutine(Continuation(lastCorrectId, false));
            break;
        case 1:
            if (pet) pet->PlayEffect(FX::Bubbles, false, true);
            StartCoroutine(Continuation(lastCorrectId, false));
            break;
        case 2:
            if (pet) pet->PlayEffect(FX::Love, false, true);
            // No Continuation here: the answer just hands over the sponge and enables scrubbing,
            // and the round is won in Update.
            if (m_cursor) m_cursor->gameObject()->SetActive(true);
            if (obj3dPetBath) obj3dPetBath->active = true;
            break;
        default:
            if (pet) pet->PlayEffect(FX::Love, true, true);
            StartCoroutine(Continuation(lastCorrectId, false));
            break;
    }
}

void Challenge_INTER_NAT_Home_Shower_1::Update() {
    // The dirt counts once scrubbing is active, so a zero before the sponge step can't end it. The
    // flag is set before the routine starts, since the condition would hold again in the next
    // frame.
    if (!bathCompleted && obj3dPetBath && obj3dPetBath->active && obj3dPetBath->petDirtPercent == 0) {
        bathCompleted = true;
        StartCoroutine(Continuation(lastCorrectId, true));
    }
    // The sponge follows the finger while scrubbing.
    if (m_cursor && m_cursor->gameObject()->activeSelf())
        if (auto* rt = m_cursor->GetComponent<engine::RectTransform>())
            if (auto* parent = dynamic_cast<engine::RectTransform*>(rt->parent())) {
                // The pointer is in screen units and must be converted to the parent's space
                // before it can place the sponge; if the conversion fails the sponge stays where
                // it was.
                const Vector3 p = engine::Input::mousePosition();
                Vector2 local;
                if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, Vector2(p.x, p.y), nullptr,
                                                                                    local))
                    rt->SetAnchoredPosition(local);
            }
}

// The id is taken by value because the coroutine runs on after its caller has returned. `love`
// adds the hearts for the end of scrubbing, the one case that doesn't come straight from a card.
engine::Routine Challenge_INTER_NAT_Home_Shower_1::Continuation(std::string id, bool love) {
    const float t = PlayClip(id + "_correct");
    Banner(id + "_correct");
    if (love) {
        co_await Wait::Seconds(0.1f);
        if (obj3dPet) obj3dPet->PlayEffect(FX::Love, true, true);
    }
    // Raised before the wait, because both the Finish check below and the next StepRoutine's
    // choice of step depend on the new count.
    if (ActivityBar* bar = Bar()) bar->Increase();
    // The length was taken when the clip began, so the praise is heard in full before the cards
    // change.
    co_await Wait::Seconds(t + 0.5f);
    ++correctsByLevelCount;
    // With one right card the count reaches 1 of 1 and the step is over. Had a step more right
    // cards, touches would open again for the others.
    if (correctsByLevelCount != correctsByLevelTotal) {
        blockInteraction = false;
    } else {
        ActivityBar* bar = Bar();
        if (bar && bar->Finish()) {
            if (ActivityManager* host = ActivityManager::instance) host->DisplayFinishView();
        } else {
            StartCoroutine(StepRoutine(0.5f));
        }
    }
}

}  // namespace vandoria
