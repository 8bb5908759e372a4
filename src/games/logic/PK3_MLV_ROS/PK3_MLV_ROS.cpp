/*
 * Runs a joining game of six levels, driven by callbacks from the join widget. Awake and Start
 * prepare the camera, sounds, pairs and host, then the intro routine hands over to SetNewOption,
 * which starts either a level or the finish. The level routine fills the widget through
 * CreateNewDynamic; joined pairs come back through OnConnected and wrong ones through OnError,
 * while OnCompleted raises the level and calls SetNewOption again. The pairs on screen sit in the
 * static currentOption, so instances share them.
 */
#include "games/logic/PK3_MLV_ROS/PK3_MLV_ROS.h"

#include <algorithm>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/ObjectCopy.h"

#include "activity/bar/ActivityBar.h"
#include "activity/host/ActivityManager.h"
#include "activity/host/GameShortcuts.h"
#include "activity/rounds/RoundLocator.h"
#include "activity/rounds/RoundSounds.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "widgets/relations/RelationPoint.h"

namespace vandoria {

ENGINE_COPYABLE(PK3_MLV_ROS);

using DynamicRelations::DynamicRelationWorldObject;
using DynamicRelations::RelationPair;
using engine::GameObject;
using engine::Vector3;
namespace Wait = engine::Wait;

namespace {

// InitOptions gives the first slug to levels 0 to 3 and the second to levels 4 and 5.
// GetNameOptionByAC must know both, or results would be recorded with an empty name.
const char* const kCards[] = {"UAC_EESL", "UAC_EESA"};
const char* const kIntro = "companion_intro_help_me_recognize_similar";
const char* const kConnect = "companion_connect_points_similar";

// The name serves as folder, as file and as the record's own name: "crab" loads
// "AssetBundle/Experiences/Models/crab/Models/crab". InitOptions tells models apart by that name,
// so no two may share it.
DynamicRelationWorldObject Model(const std::string& name, const std::string& family, Vector3 rotation, float scale,
                                 Vector3 fix) {
    return DynamicRelationWorldObject("AssetBundle/Experiences/Models/" + name + "/Models/" + name, rotation,
                                      Vector3(scale, scale, scale), fix, family, name);
}

}  // namespace

PK3_MLV_ROS::PK3_MLV_ROS() {
    // The nine models, in this order.
    options = {
        Model("airplane", "airplane", Vector3(0, 0, 0), 1.4f, Vector3(0, -0.55f, 0)),
        Model("chicken", "bird", Vector3(0, 180, 0), 1.4f, Vector3(0, -0.5f, 0)),
        Model("crab", "shellfish", Vector3(0, -180, 0), 2.0f, Vector3(0, -0.4f, -0.08f)),
        Model("elephant", "mammal", Vector3(0, -180, 0), 1.4f, Vector3(0, -0.6f, 0)),
        Model("giraffe", "mammal", Vector3(0, -180, 0), 1.4f, Vector3(0, -0.9f, 0)),
        Model("organ", "music", Vector3(0, -180, 0), 0.8f, Vector3(0, -0.475f, 0)),
        Model("tiger", "feline", Vector3(0, -180, 0), 2.0f, Vector3(0, -0.64f, 0)),
        Model("unicorn", "horse", Vector3(0, -180, 0), 1.8f, Vector3(0, -0.6f, 0)),
        Model("wolf", "dog", Vector3(0, -180, 0), 1.6f, Vector3(0, -0.65f, 0)),
    };
}

void PK3_MLV_ROS::Awake() {
    if (!banner && ViewManager::instance)
        banner = dynamic_cast<UICompanionMessage*>(ViewManager::instance->bannerCompanion.get());
    // The blur pass needs its program; without one the blur camera waits for a blurred model.
    if (blurShader && cameraBlurPostEffect) {
        cameraBlurPostEffect->SetActive(true);
        if (engine::Camera* main = engine::Camera::main()) {
            const int layer = engine::LayerMask::NameToLayer(BLUR_LAYER);
            // A negative index means the layer name is unknown, and shifting by it would be
            // undefined. With layer 21, bit 21 is cleared and the main camera no longer draws that
            // layer.
            if (layer >= 0) main->cullingMask &= ~(1 << layer);
        }
    }
    if (banner) banner->SetBannerBlue();
}

void PK3_MLV_ROS::Start() {
    ActivityManager* host = ActivityManager::instance;
    if (host) host->PrepareCongratsCompanion();
    const std::string lang = RoundLocator::Lang();
    // The sound folders must be known to vfs before PrepareInstructions looks up its clips there.
    RoundLocator::Build(vfs, {"AssetBundle/PK3_MLV_ROS/", "AssetBundle/Companion/Instructions/Sounds/" + lang + "/"},
                        {});
    if (cameraBlurPostEffect) cameraBlurPostEffect->SetActive(false);
    // The pairs must exist before the bar is told its total, which is counted from them.
    InitOptions();
    if (host) {
        if (host->bar) host->bar->SetInfo(CountTotalOptions(), false);
        host->LoadInfoIntelligenceSimulate(CODE, false);
        host->InitAttemps(CODE, false);
    }
    if (banner) {
        banner->PutInTop();
        banner->SetBannerBlue();
    }
    SetupDynamic();
    if (dynamicRelation) dynamicRelation->handHint = handHint;
    PrepareInstructions();
    if (host) {
        host->PrepareCongratsCompanion();
        host->PlayTimer();
    }
    StartCoroutine(PlayIntro());
}

// Deals the models like a deck of cards. The levels need 2+2+3+3+4+4 = 18 pairs from nine models,
// so the deck is shuffled at least twice. The second shuffle falls inside the fourth level: the
// first three use seven models and the fourth takes the last two before it needs a third.
void PK3_MLV_ROS::InitOptions() {
    size_t cursor = options.size();  // past the end: the first pair shuffles
    for (int lv = 0; lv < LEVELS; ++lv) {
        auto& pairs = optionsByLevel[static_cast<size_t>(lv)];
        pairs.clear();
        const std::string card = kCards[lv < 4 ? 0 : 1];
        std::vector<std::string> taken;
        while (static_cast<int>(pairs.size()) < PAIRS_BY_LEVEL[static_cast<size_t>(lv)]) {
            // The shuffle comes before the reference below is taken, since reordering the list
            // would change what that reference shows.
            if (cursor >= options.size()) {
                ActivityManager::DisorderOptions(options);
                cursor = 0;
            }
            const DynamicRelationWorldObject& model = options[cursor++];
            // After a shuffle inside a level, a model already dealt to it can come up again. It is
            // passed over and stays unused until the next shuffle. The loop ends because a level
            // needs at most four different models out of nine.
            if (std::find(taken.begin(), taken.end(), model.assetName) != taken.end()) continue;
            taken.push_back(model.assetName);
            pairs.emplace_back(model, card);
        }
    }
}

int PK3_MLV_ROS::CountTotalOptions() const {
    int total = 0;
    for (const auto& pairs : optionsByLevel) total += static_cast<int>(pairs.size());
    return total;
}

void PK3_MLV_ROS::SetupDynamic() {
    if (cameraBlurPostEffect) cameraBlurPostEffect->SetActive(false);
    if (dynamicRelation) {
        engine::Ref<PK3_MLV_ROS> self(this);
        // Each callback tests its Ref before use, so that the widget may outlive the game.
        dynamicRelation->onConnected = [self] {
            if (self) self->OnConnected();
        };
        dynamicRelation->onError = [self] {
            if (self) self->OnError();
        };
        dynamicRelation->onCompleted = [self] {
            if (self) self->OnCompleted();
        };
    }
    DestroyBlurredQuads();
    if (!container3DObjs || !cameraBlurPostEffect) return;
    const int blurLayer = cameraBlurPostEffect->layer;
    // The layer is read from the first child of each holder, so empty holders are skipped. New
    // panels go below a model and not below the container, which leaves the list being walked
    // unchanged.
    for (engine::Transform* child : container3DObjs->children()) {
        if (child->childCount() == 0) continue;
        engine::Transform* first = child->GetChild(0);
        engine::Debug::Log("LAYER " + std::to_string(first->gameObject()->layer) + " = " + std::to_string(blurLayer));
        if (first->gameObject()->layer != blurLayer) continue;
        cameraBlurPostEffect->SetActive(true);
        if (GameObject* quad = MakeBlurPanel(first)) {
            quad->transform()->localPosition = Vector3(0, 0, 1);
            quad->transform()->localScale = Vector3(1, 1, 1);
        }
    }
}

void PK3_MLV_ROS::PrepareInstructions() {
    instructionsCompanion = {vfs.Get<engine::AudioClip>(kIntro), vfs.Get<engine::AudioClip>(kConnect)};
}

engine::Routine PK3_MLV_ROS::PlayIntro() {
    const engine::AudioClipPtr clip = instructionsCompanion.empty() ? nullptr : instructionsCompanion[0];
    const float length = PlayRoundClip(audioSource.get(), clip, CODE, kIntro);
    if (banner) {
        banner->SetDobleLineSize(DataManager::GetTextActivities(kIntro));
        banner->ShowMessage(0, false);
    }
    co_await Wait::Seconds(length + 2.0f);
    SetNewOption();
}

void PK3_MLV_ROS::SetNewOption() {
    ActivityManager* host = ActivityManager::instance;
    // The bar decides when the game is over, if there is one; otherwise the level number does. The
    // second test on level also keeps the index into optionsByLevel in range.
    const bool full = host && host->bar ? host->bar->Finish() : level >= LEVELS;
    if (!full && level < LEVELS) {
        engine::Debug::Log("Level at instance: " + std::to_string(level));
        currentOption = optionsByLevel[static_cast<size_t>(level)];
        StartCoroutine(PlayHelpMeConnectSimilar());
    } else if (!finishing_) {
        // Set before the routine starts, so that a later call cannot show the finish view twice.
        finishing_ = true;
        StartCoroutine(ShowFinishView());
    } else {
        engine::Debug::Log("CONTINUE");
    }
}

engine::Routine PK3_MLV_ROS::PlayHelpMeConnectSimilar() {
    // On the first level the widget is still empty and both waits are skipped. Later the joined
    // pairs stay for two seconds, are cleared, and the space stays empty for one more.
    if (dynamicRelation && !dynamicRelation->relations.empty()) {
        co_await Wait::Seconds(2.0f);
        // The widget is tested again because it may have gone during the wait.
        if (dynamicRelation) dynamicRelation->CleanDynamic();
        co_await Wait::Seconds(1.0f);
    }
    SetTextIntruction();
    const engine::AudioClipPtr clip = instructionsCompanion.size() > 1 ? instructionsCompanion[1] : nullptr;
    const float length = PlayRoundClip(audioSource.get(), clip, CODE, kConnect);
    // The models appear while the instruction is still being spoken: with a clip of three seconds,
    // after one second.
    co_await Wait::Seconds(length / 3.0f);
    if (cameraBlurPostEffect) cameraBlurPostEffect->SetActive(false);
    CreateNewDynamic();
    DestroyBlurredQuads();
    co_await Wait::Seconds(1.0f);
    if (!container3DObjs || !cameraBlurPostEffect) co_return;
    const int blurLayer = cameraBlurPostEffect->layer;
    // This scan must follow CreateNewDynamic, as it looks for the blurred models of the new level.
    for (engine::Transform* child : container3DObjs->children()) {
        if (child->childCount() == 0) continue;
        engine::Transform* first = child->GetChild(0);
        if (first->gameObject()->layer != blurLayer) continue;
        cameraBlurPostEffect->SetActive(true);
        if (GameObject* quad = MakeBlurPanel(child)) {
            const Vector3 at = first->position();
            // The panel takes the model's x and y but stands at z -1 in world space. Its rotation
            // is reset so that a turned parent does not tilt it.
            quad->transform()->SetPosition(Vector3(at.x, at.y, -1.0f));
            quad->transform()->SetRotation(engine::Quaternion::identity());
            quad->transform()->localScale = Vector3(3, 2, 1);
        }
    }
}

void PK3_MLV_ROS::CreateNewDynamic() {
    if (!dynamicRelation) return;
    // Clamped so that a call made after the last level still reads valid table rows.
    const size_t lv = static_cast<size_t>(std::clamp(level, 0, LEVELS - 1));
    const auto& c = levelsComplexity[lv];
    const auto& pad = paddingByLevel[lv];
    dynamicRelation->StartDynamic(currentOption, c.rotationPercentage, c.colorPercentage, c.silhouettePercentage,
                                  c.blurPercentage, pad.topPadding, pad.bottomPadding);
    // The hint belongs to the first two levels and is skipped once it has been shown. The hand
    // needs its two targets before its routine starts.
    if (level <= 1 && handHint && !handHint->showed) {
        AimHandAtFirstPair();
        handHint->StartCoroutine(handHint->ShowHandHintDrag(1.0f));
    }
}

void PK3_MLV_ROS::AimHandAtFirstPair() {
    if (!dynamicRelation || !handHint) return;
    // The first pair's box is found by the name "relation0", which the widget must keep using.
    // Without the box or two points in it, the hand keeps the targets it had.
    engine::Transform* box = dynamicRelation->transform()->Find("relation0");
    if (!box) return;
    auto points = box->gameObject()->GetComponentsInChildren<DynamicRelations::RelationPoint>();
    if (points.size() < 2) return;
    handHint->interaction = UIHandMove::MODE_INTERACTION::DRAG;
    handHint->firstTargetHand = points[0]->GetComponent<engine::RectTransform>();
    handHint->finalTargetHand = points[1]->GetComponent<engine::RectTransform>();
}

void PK3_MLV_ROS::SetTextIntruction() {
    if (!banner) return;
    banner->SetDobleLineSize(DataManager::GetTextActivities(kConnect));
    banner->ShowMessage(0, false);
}

std::string PK3_MLV_ROS::GetNameOptionByAC(const std::string& id) {
    if (id == "UAC_EESA") return "BY_ABSTRACTION";
    if (id == "UAC_EESL") return "BY_LITERALITY";
    return "";
}

// InitOptions gives all pairs of a level the same slug, so the first pair speaks for the level.
// The widget's own records come first, and currentOption serves when the widget holds none.
std::string PK3_MLV_ROS::CurrentCard() const {
    if (dynamicRelation && !dynamicRelation->relations.empty())
        return dynamicRelation->relations.front().achievementCardID;
    return currentOption.empty() ? std::string() : currentOption.front().achievementCardID;
}

void PK3_MLV_ROS::Record(bool ok) {
    ActivityManager* host = ActivityManager::instance;
    if (!host) return;
    const std::string card = CurrentCard();
    host->SetOptionInCard(ok, card, GetNameOptionByAC(card), false);
    host->AddAttempt(card, GetNameOptionByAC(card), ok);
}

void PK3_MLV_ROS::OnConnected() {
    if (handHint && handHint->showed) handHint->HideHand();
    // One step for each joined pair. The last step has to come before OnCompleted, because
    // SetNewOption asks the bar whether the game is over.
    if (ActivityManager::instance && ActivityManager::instance->bar) ActivityManager::instance->bar->Increase();
    StartCoroutine(PlaySuccessAndCongrats());
    engine::Debug::Log(" - CORRECT - RELATION CONNECTED " + CurrentCard());
    Record(true);
}

void PK3_MLV_ROS::OnError() {
    engine::Debug::Log(" - INCORRECT - RELATION CONNECTED " + CurrentCard());
    Record(false);
    PlayWrongSound();
}

// The level is raised first, since SetNewOption picks the next pairs by it.
void PK3_MLV_ROS::OnCompleted() {
    ++level;
    SetNewOption();
}

void PK3_MLV_ROS::PlayWrongSound() {
    if (!audioSource || !wrongClip) return;
    audioSource->clip = wrongClip;
    audioSource->Play();
}

void PK3_MLV_ROS::PlaySuccessSound() { StartCoroutine(PlaySuccessAndCongrats()); }

void PK3_MLV_ROS::PlayCongratsSound() { PlayNextCongrat(nullptr); }

// A routine of its own, so the half second between the success sound and the praise does not hold
// up the recording in OnConnected.
engine::Routine PK3_MLV_ROS::PlaySuccessAndCongrats() {
    if (successAudioSource) successAudioSource->Play();
    co_await Wait::Seconds(0.5f);
    PlayCongratsSound();
}

engine::Routine PK3_MLV_ROS::ShowFinishView() {
    engine::Debug::Log("FINISH ACTIVITY");
    if (dynamicRelation) dynamicRelation->CleanDynamic();
    co_await Wait::Seconds(2.0f);
    if (ActivityManager::instance) ActivityManager::instance->DisplayFinishView();
}

void PK3_MLV_ROS::DestroyBlurredQuads() {
    // A panel hangs below a model or its holder and may have gone together with it, so each Ref is
    // tested.
    for (auto& quad : blurredQuads)
        if (quad) engine::Destroy(quad.get());
    blurredQuads.clear();
}

// Returns null when no prefab is set, and both callers test for that. Panels are noted in
// blurredQuads so that DestroyBlurredQuads can find them later.
GameObject* PK3_MLV_ROS::MakeBlurPanel(engine::Transform* parent) {
    if (!blurPrefab) return nullptr;
    GameObject* quad = engine::ObjectTemplates::Instantiate(*blurPrefab, parent);
    if (quad) blurredQuads.emplace_back(quad);
    return quad;
}

}  // namespace vandoria
