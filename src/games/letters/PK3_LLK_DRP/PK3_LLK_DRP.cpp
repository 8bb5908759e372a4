/*
 * Runs the drag game from loading its room to the finish view. Start draws the rounds,
 * instantiates the room, gives the toys their drag component and hides toys and platforms.
 * SetNewOption builds one round from optionToDisplay[indexOpt] and hangs callbacks on the camera
 * and the toys: arrival starts the instruction, a mistake goes to WrongAnswer, a right drop to
 * RightAnswer. From there DisplayCheckmark and CallSetNewOption lead back to SetNewOption until
 * the rounds run out. activeObjects, activeTarget and roundSolved belong to the current round and
 * are replaced by the next.
 */
#include "games/letters/PK3_LLK_DRP/PK3_LLK_DRP.h"

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectCopy.h"

#include "activity/bar/ActivityBar.h"
#include "activity/host/ActivityManager.h"
#include "core/bundles/ABManager.h"
#include "core/data/DataManager.h"
#include "core/text/LanguageCode.h"
#include "core/view/ViewManager.h"
#include "util/scene/SceneUtils.h"

namespace vandoria {

ENGINE_COPYABLE(PK3_LLK_DRP);

using engine::Vector3;
namespace Wait = engine::Wait;

namespace {
ActivityManager* Host() { return ActivityManager::instance; }
// Null when there is no host or the host has no bar, so callers test the result before use.
ActivityBar* Bar() { return Host() && Host()->bar ? Host()->bar.get() : nullptr; }
// Must stay above the Places and allObjectNames: they copy it during static initialisation, which
// runs from top to bottom within one source file.
const std::vector<std::string> kToys{"airplane", "ball", "clock", "elephant", "unicorn", "lamp"};
}  // namespace

const PK3_LLK_DRP::Place PK3_LLK_DRP::pTable{"VIEW_T", kToys, 2, "table"};
const PK3_LLK_DRP::Place PK3_LLK_DRP::pBed{"VIEW_B", kToys, 3, "bed"};
// The empty reference makes SetNewOption use one of the two toys as the reference, which leaves
// one toy to drag. The other places name their furniture instead.
const PK3_LLK_DRP::Place PK3_LLK_DRP::pShelf{"VIEW_CS", kToys, 2, ""};
const PK3_LLK_DRP::Place PK3_LLK_DRP::pChair{"VIEW_C", kToys, 1, "chair"};
const std::vector<std::string> PK3_LLK_DRP::allObjectNames = kToys;

PK3_LLK_DRP::PK3_LLK_DRP() {
    // Origin platform, then target platform.
    auto opt = [](const Place& p, const char* from, const char* to, const char* desc) {
        // Option declares its target before its origin, so the two arguments swap here. The stored
        // pointer to the Place stays valid because the Places are static.
        return Option{to, from, desc, &p};
    };
    const Option tableOver = opt(pTable, LOC_T_2, LOC_T_1, "over"), tableUnder = opt(pTable, LOC_T_1, LOC_T_2, "under");
    const Option bedOver = opt(pBed, LOC_B_2, LOC_B_1, "over"), bedUnder = opt(pBed, LOC_B_1, LOC_B_2, "under");
    const Option chairOver = opt(pChair, LOC_C_2, LOC_C_1, "over"), chairUnder = opt(pChair, LOC_C_1, LOC_C_2, "under");
    // The shelf's rounds run between S_3 and S_1 and leave S_2 free, where SetNewOption stands the
    // reference toy.
    const Option shelfOver = opt(pShelf, LOC_S_3, LOC_S_1, "over"), shelfUnder = opt(pShelf, LOC_S_1, LOC_S_3, "under");
    options[0] = {tableOver, tableUnder, bedOver, bedUnder};
    options[1] = {chairOver, chairUnder, bedOver, bedUnder};
    options[2] = {shelfOver, shelfUnder, bedOver, bedUnder};
    options[3] = {chairOver, chairUnder, shelfOver, shelfUnder};
}

// Cutting n to m keeps the search below finite, since a free index remains for each pick. With m 0
// the loop never runs, so nothing is divided by zero. For example, m 6 and n 3 with draws 5, 5, 0
// give 5, then 0 (5 wraps round), then 1 (0 is taken).
std::vector<int> PK3_LLK_DRP::GetRandomSelection(int m, int n) {
    std::vector<int> sel;
    n = std::clamp(n, 0, std::max(m, 0));
    for (int i = 0; i < n; ++i) {
        int index = engine::Random::Range(0, m);
        // Every index chosen so far, not only the last one compared: the picks stay different.
        while (std::find(sel.begin(), sel.end(), index) != sel.end()) index = (index + 1) % m;
        sel.push_back(index);
    }
    return sel;
}

void PK3_LLK_DRP::Awake() {
    // A banner set by the scene is kept; the view manager's companion banner is only the fallback,
    // and the cast gives null if it is of another type.
    if (!banner && ViewManager::instance)
        banner = dynamic_cast<UICompanionMessage*>(ViewManager::instance->bannerCompanion.get());
    if (banner) banner->SetBannerWhite();
}

void PK3_LLK_DRP::Start() {
    const std::string lang(LanguageName(DataManager::lang));
    prefabVfs = VFS();
    soundVfs = VFS();
    // With a bundle manager the locations are relative to the bundle; without one they are full
    // paths below AssetBundle. The language folder is part of the sound paths, so they follow the
    // language read at this start.
    if (ABManager::instance) {
        prefabVfs.useAB = true;
        prefabVfs.AddLocation("Prefabs/");
        soundVfs.useAB = true;
        soundVfs.AddLocation("Sounds/" + lang + "/");
        soundVfs.AddLocation("/" + lang + "/");
    } else {
        prefabVfs.AddLocation("AssetBundle/PK3_LLK_DRP/Prefabs/");
        soundVfs.AddLocation("AssetBundle/PK3_LLK_DRP/Sounds/" + lang + "/");
        soundVfs.AddLocation("AssetBundle/Experiences/Sounds/" + lang + "/");
    }
    // Has to come before SetInfo, which takes the number of rounds from the list filled here: four
    // levels of two options make 8.
    PrepareOptionToDisplay();
    ActivityManager* host = Host();
    if (ActivityBar* bar = Bar()) bar->SetInfo(static_cast<int>(optionToDisplay.size()), false);
    if (host) {
        host->LoadInfoIntelligenceSimulate(CODE, false);
        host->InitAttemps(CODE, false);
    }
    ShowCheckmark(false);
    if (banner) banner->PutInTop();
    PrepareInstructions();
    if (host) {
        host->PrepareCongratsCompanion();
        host->PlayTimer();
    }

    engine::ObjectTemplatePtr tmpl = prefabVfs.Get<engine::ObjectTemplate>(ROOM);
    if (!tmpl) {
        // Nothing to play on: the exit button still leaves.
        engine::Debug::LogError(std::string("<") + CODE + "> NULL " + ROOM);
        // Leaving here keeps room null, so GetObject returns null for any name and the opening
        // routine is not started.
        return;
    }
    room = engine::ObjectTemplates::Instantiate(*tmpl);
    if (engine::Transform* structure = room ? room->transform()->Find("room_structure") : nullptr)
        if (engine::Transform* light = structure->Find("Area Light")) light->gameObject()->SetActive(false);

    // Update recolours this copy on each frame, so the material set by the scene keeps its own
    // colour.
    actualMaterial = outlineMaterial ? std::make_shared<engine::Material>(*outlineMaterial) : nullptr;
    engine::Ref<PK3_LLK_DRP> self(this);
    for (const std::string& name : allObjectNames) {
        engine::GameObject* go = GetObject(name);
        if (!go) {
            engine::Debug::LogWarning(std::string("<") + CODE + "> no toy " + name);
            continue;
        }
        // The room's content carries no behaviours: each toy gets its drag here.
        DragToArea* toy = go->GetComponent<DragToArea>();
        if (!toy) toy = go->AddComponent<DragToArea>();
        if (actualMaterial) toy->CreateOutlines(actualMaterial);
        // Stops a sentence that is still running before the toy's name is asked for, so its next
        // words do not follow the name. The name is captured by value because the callback runs
        // long after this loop.
        toy->onObjectGrab = [self, name] {
            if (!self) return;
            if (self->runningCoroutinePlay) {
                self->runningCoroutinePlay = false;
                self->StopCoroutine(self->coInstruction);
            }
            self->PlayNameObject(name);
        };
        // Hidden until a round places it.
        go->SetActive(false);
    }
    // A round activates just the zone to drop on. The origin platform can stay inactive, since
    // SetNewOption only reads its box to place the toys.
    for (const char* platform :
         {LOC_T_1, LOC_T_2, LOC_B_1, LOC_B_2, LOC_C_1, LOC_C_2, LOC_S_1, LOC_S_2, LOC_S_3, LOC_S_TG})
        if (engine::GameObject* go = GetObject(platform)) go->SetActive(false);
    StartCoroutine(PlayHelpMeOrderRoom());
}

// Takes two different options from each level, in level order. For example, draws 2, 2, 0 on the
// first level give bed over, a redraw, then table over. Both picks may concern the same furniture,
// once over and once under.
void PK3_LLK_DRP::PrepareOptionToDisplay() {
    optionToDisplay.clear();
    for (const auto& list : options) {
        const int m = static_cast<int>(list.size());
        std::vector<int> taken;
        for (int k = 0; k < OPTIONS_BY_LVS && k < m; ++k) {
            // The redraw ends because k stays below m, so at least one index is free. Unlike the
            // step to the next index in GetRandomSelection, it gives each remaining option the
            // same chance.
            int draw = engine::Random::Range(0, m);
            while (std::find(taken.begin(), taken.end(), draw) != taken.end()) draw = engine::Random::Range(0, m);
            taken.push_back(draw);
            optionToDisplay.push_back(list[static_cast<size_t>(draw)]);
        }
    }
}

// Callers ask for toys and platforms that are switched off, so the lookup has to reach inactive
// objects too.
engine::GameObject* PK3_LLK_DRP::GetObject(const std::string& name) const {
    if (!room) return nullptr;
    engine::Transform* t = SceneUtils::GetObject(room->transform(), name);
    return t ? t->gameObject() : nullptr;
}

// Finds a drag component only after Start has added it to the toys; null if the object or the
// component is absent.
DragToArea* PK3_LLK_DRP::Toy(const std::string& name) const {
    engine::GameObject* go = GetObject(name);
    return go ? go->GetComponent<DragToArea>() : nullptr;
}

// Reads currentOption, so it must run after that is assigned for the round. Any text but "over"
// gives "E".
void PK3_LLK_DRP::SetIdAchievementCard() { idCard = currentOption == "over" ? "AB" : "E"; }

namespace {
engine::BoxCollider* BoxOf(engine::GameObject* go) { return go ? go->GetComponent<engine::BoxCollider>() : nullptr; }

// Places the toy with its footing at the world point, turned as the platform.
void StandAt(DragToArea* toy, engine::Transform* platform, const Vector3& footingAt) {
    engine::Transform* t = toy->transform();
    // The turn comes first because it swings the footing around the pivot; an offset measured
    // before it would no longer fit.
    t->SetRotation(platform->rotation());
    const Vector3 offset = toy->Footing() - t->position();
    // With the pivot at height 1.0 and the footing at 0.8 the offset is -0.2, so a footing wanted
    // at 2.0 puts the pivot at 2.2.
    t->SetPosition(footingAt - offset);
}
}  // namespace

void PK3_LLK_DRP::SetNewOption() {
    ActivityBar* bar = Bar();
    // The bar decides when there is one, from the count given in Start and the Increase of each
    // right answer; otherwise the index decides.
    const bool finished = bar ? bar->Finish() : indexOpt >= static_cast<int>(optionToDisplay.size());
    // The index is tested again because the bar keeps its own count, and the list must not be read
    // past its end.
    if (!finished && indexOpt < static_cast<int>(optionToDisplay.size()) && room) {
        // The last round's sentence stops here, so its remaining words never cut into this one.
        if (runningCoroutinePlay) StopCoroutine(coInstruction);
        runningCoroutinePlay = false;
        roundSolved = false;

        const Option& option = optionToDisplay[static_cast<size_t>(indexOpt)];
        const Place& place = *option.place;
        currentOption = option.desc;
        // Hidden before the new draw, since a toy picked again is switched back on further down.
        for (const auto& toy : activeObjects)
            if (toy) toy->gameObject()->SetActive(false);
        SetIdAchievementCard();
        engine::Debug::Log("- " + option.desc + " " + place.view);
        if (cameraControl) {
            engine::GameObject* view = GetObject(place.view);
            cameraControl->SetTarget(view ? view->transform() : nullptr);
            // Without this the listeners would pile up, and in the third round one arrival would
            // start the instruction three times.
            cameraControl->onReachTarget.RemoveAllListeners();
            engine::Ref<PK3_LLK_DRP> self(this);
            cameraControl->onReachTarget.AddListener([self] {
                if (self) self->StartInstruction();
            });
        }
        engine::BoxCollider* origin = BoxOf(GetObject(option.originPlatform));
        engine::BoxCollider* target = BoxOf(GetObject(option.targetPlatform));
        // Each Place must list at least n toys: the code below indexes this array up to n - 1.
        const std::vector<std::string> toys = GetRandomSubArray(place.objects, place.n);
        // Slot i belongs to toys[i]. A slot stays null if its toy is not placed, which is why
        // later loops test each entry.
        activeObjects.assign(static_cast<size_t>(place.n), nullptr);
        currentObjectReference = place.reference;
        int offset = 0;

        // On the shelf a toy serves as the reference. If the zone, the middle platform or that toy
        // is not found, the round goes on with the whole target platform and offset 0.
        if (place.reference.empty() && target && !toys.empty()) {
            engine::BoxCollider* zone = BoxOf(GetObject(LOC_S_TG));
            engine::BoxCollider* middle = BoxOf(GetObject(LOC_S_2));
            DragToArea* reference = Toy(toys[0]);
            if (zone && middle && reference) {
                const Vector3 size = target->size, c = target->center;
                const Vector3 zoneSize = zone->size;
                const float r = engine::Random::Range(-1.0f, 1.0f) * (size.x * 0.5f - zoneSize.y);
                // The same r shifts the zone on the target platform and the reference on the
                // middle one, so they keep in step. With r 0.3 each lies 0.3 to the negative side
                // of its box's centre.
                zone->transform()->SetPosition(target->transform()->TransformPoint(Vector3(c.x - r, c.y, c.z)));
                reference->gameObject()->SetActive(true);
                reference->rightOption = false;
                const Vector3 mc = middle->center, ms = middle->size;
                StandAt(reference, middle->transform(),
                        middle->transform()->TransformPoint(Vector3(mc.x - r, mc.y - ms.y * 0.5f, mc.z)));
                currentObjectReference = toys[0];
                activeObjects[0] = reference;
                offset = 1;
                // From here on the drop goes to the small zone, not the whole platform, and slot 0
                // is taken by the reference.
                target = zone;
            }
        }
        if (target) {
            engine::GameObject* zone = target->gameObject();
            zone->SetActive(true);
            if (zone->transform()->childCount() > 0) zone->transform()->GetChild(0)->gameObject()->SetActive(level < 2);
        }
        // The upper bound is exclusive. A bed round picks from 0 to 2; a shelf round with its
        // reference has offset 1 and n 2, so it can only pick 1.
        const int right = engine::Random::Range(offset, place.n);
        const int count = place.n - offset;
        for (int i = 0; i < count && origin; ++i) {
            DragToArea* toy = Toy(toys[static_cast<size_t>(offset + i)]);
            if (!toy) continue;
            toy->gameObject()->SetActive(true);
            const Vector3 c = origin->center, s = origin->size;
            // Splits the box's width into count equal parts and stands a toy at the middle of
            // each, on the box's bottom. With width 3 and three toys they stand at -1, 0 and 1
            // from the centre.
            const Vector3 at(c.x + (i + 0.5f) * s.x / count - s.x * 0.5f, c.y - s.y * 0.5f, c.z);
            StandAt(toy, origin->transform(), origin->transform()->TransformPoint(at));
            // Assigned for each placed toy, right or not, so a value from an earlier round cannot
            // linger.
            toy->rightOption = offset + i == right;
            if (toy->rightOption) {
                toy->target = target;
                toy->center = offset == 1;
                engine::Ref<PK3_LLK_DRP> self(this);
                toy->onComplete = [self] {
                    if (self) self->RightAnswer();
                };
                currentObjectToMove = toys[static_cast<size_t>(offset + i)];
            }
            activeObjects[static_cast<size_t>(offset + i)] = toy;
        }
        // Covers the shelf's reference toy as well, which the loop above skips. It runs after the
        // placing, so ResetPos is called with the toys already at their places in this round.
        for (const auto& toy : activeObjects) {
            if (!toy) continue;
            toy->grabSound = grabSound;
            toy->putSound = putSound;
            engine::Ref<PK3_LLK_DRP> self(this);
            toy->onError = [self] {
                if (self) self->WrongAnswer();
            };
            toy->ResetPos();
        }
        // Kept so that RightAnswer can hide the zone, whether it is a platform or the shelf's
        // small one.
        activeTarget = target ? target->gameObject() : nullptr;
    }
    if (finished) {
        engine::Debug::Log("FINISH ACTIVITY");
        if (Host()) Host()->DisplayFinishView();
    } else {
        engine::Debug::Log("CONTINUE");
        // Moves on as soon as the round is set up, so during play indexOpt already points to the
        // next round.
        ++indexOpt;
    }
}

// The handle is kept so that a grab or the next round can stop the sentence. Languages without a
// case of their own use the English routine.
void PK3_LLK_DRP::StartInstruction() {
    switch (DataManager::lang) {
        case LANGUAGE::ES: coInstruction = StartCoroutine(PlayHelpMePlaceES()); break;
        case LANGUAGE::AR: coInstruction = StartCoroutine(PlayHelpMePlaceAR()); break;
        case LANGUAGE::PT: coInstruction = StartCoroutine(PlayHelpMePlacePT()); break;
        default: coInstruction = StartCoroutine(PlayHelpMePlaceEN()); break;
    }
    if (highLightAnimator) highLightAnimator->SetTrigger("play");
}

void PK3_LLK_DRP::Update() {
    // Sent on each frame because OutlineGlow keeps changing the colour's alpha.
    if (actualMaterial) actualMaterial->SetColor(outlineColor);
    if (engine::Input::GetMouseButtonDown(0)) {
        engine::Camera* cam = engine::Camera::main();
        engine::RaycastHit hit;
        // A press that hits no collider plays the highlight again, as a hint to where the toys
        // are.
        if (cam && !engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition()), hit) &&
            highLightAnimator)
            highLightAnimator->SetTrigger("play");
    }
}

void PK3_LLK_DRP::ReportAnswer(bool right) {
    ActivityManager* host = Host();
    if (!host) return;
    host->SetOptionInCard(right, CARD_PREFIX, idCard, true);
    // The attempt's key joins the prefix and the concept, as in "UAC_UOSPAB" for over. idCard must
    // still be that of the answered round.
    host->AddAttempt(std::string(CARD_PREFIX) + idCard, idCard, right);
}

void PK3_LLK_DRP::WrongAnswer() {
    // The round is already won: a press on its toys until the next one counts nothing.
    if (roundSolved) return;
    if (wrongSound && wrongSound->clip) wrongSound->Play();
    ReportAnswer(false);
}

void PK3_LLK_DRP::RightAnswer() {
    // Set before the rest so that mistakes reported during the celebration are ignored;
    // SetNewOption clears it.
    roundSolved = true;
    for (const auto& toy : activeObjects)
        if (toy) toy->rightOption = false;
    if (activeTarget) activeTarget->SetActive(false);
    // Has to happen before the next SetNewOption, which asks the bar whether that was the last
    // round.
    if (ActivityBar* bar = Bar()) bar->Increase();
    StartCoroutine(DisplayCheckmark());
    ReportAnswer(true);
}

void PK3_LLK_DRP::ShowCheckmarkCorrect(bool show) {
    if (canvasGroupCheckmark) ViewManager::ActiveCanvasGroup(canvasGroupCheckmark.get(), show);
}
void PK3_LLK_DRP::ShowCheckmarkCircle(bool show) {
    if (canvasGroupCheckmarkCircle) ViewManager::ActiveCanvasGroup(canvasGroupCheckmarkCircle.get(), show);
}
void PK3_LLK_DRP::ShowCheckmark(bool show) {
    ShowCheckmarkCorrect(show);
    ShowCheckmarkCircle(show);
}

// Shows the check for one second, then the circle, and hands over to CallSetNewOption, which hides
// both before the next round is built.
engine::Routine PK3_LLK_DRP::DisplayCheckmark() {
    HideBarPosition();
    if (correctSound && correctSound->clip) correctSound->Play();
    if (animCheckmark) animCheckmark->SetAnimToTarget();
    ShowCheckmarkCorrect(true);
    PlayCongratsSound();
    co_await Wait::Seconds(1.0f);
    if (animCheckmark) animCheckmark->SetAnimToOrigin();
    if (animCheckmarkCircle) animCheckmarkCircle->SetAnimToTarget();
    ShowCheckmarkCircle(true);
    StartCoroutine(CallSetNewOption());
}

engine::Routine PK3_LLK_DRP::CallSetNewOption() {
    co_await Wait::Seconds(0.0f);
    engine::Debug::Log("- GO NewOption");
    ShowCheckmark(false);
    SetNewOption();
}

engine::Routine PK3_LLK_DRP::HideHand() {
    co_await Wait::Seconds(3.0f);
    if (handHint) handHint->HideHand();
}

void PK3_LLK_DRP::PlayCongratsSound() {
    ActivityManager* host = Host();
    if (!host) return;
    // Comes before the clip is read: the clip's name is the key of the banner's text, so words and
    // voice belong together. Without a clip neither appears.
    host->NextCongrat();
    if (!host->audioCompanion || !host->audioCompanion->clip) return;
    SetTextCongrats(host->audioCompanion->clip->name);
    host->audioCompanion->Play();
}

void PK3_LLK_DRP::SetTextCongrats(const std::string& n) {
    engine::Debug::Log(">> SetTextCongrats " + n);
    if (banner) banner->SetOneLineExpresion(DataManager::GetTextCompanion(n));
}

}  // namespace vandoria
