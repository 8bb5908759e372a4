// The party's scripted scenes: the pinata's candies, sharing a candy, the children to the cake.
#include <memory>

#include "engine/assets/ObjectTemplates.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"

#include "activity/host/ActivityManager.h"
#include "activity/host/AudioManager.h"
#include "companion/CompanionBehavior.h"
#include "companion/eyes/EyeLook.h"
#include "companion/movement/CharacterMovementSimple.h"
#include "games/social/K6_LIA_PEM/K6_LIA_PEM.h"
#include "util/behaviours/RotateTowards.h"
#include "util/scene/EngineComplements.h"

namespace vandoria {

using engine::GameObject;
using engine::Vector3;

// Refills each slot of candies: slot i takes model i % 4, so slot 5 becomes a chocolate. A slot
// whose model fails to load or instantiate stays null, and HandOutCandies skips it, so the indices
// of the other candies do not shift.
void K6_LIA_PEM::CreateCandiesOnPinnata() {
    const char* names[4] = {"Prefabs/activity_intra_party_candy", "Prefabs/activity_intra_party_chocolate",
                            "Prefabs/activity_intra_party_chupeta", "Prefabs/activity_intra_party_cookie"};
    engine::ObjectTemplatePtr models[4];
    for (int i = 0; i < 4; ++i) models[i] = vfs.Get<engine::ObjectTemplate>(names[i]);
    // Without a pinata the candies appear around the world origin instead of the scene failing.
    const Vector3 at = pinhataScr ? pinhataScr->transform()->position() : Vector3::zero();
    for (size_t i = 0; i < candies.size(); ++i) {
        candies[i] = nullptr;
        const engine::ObjectTemplatePtr& model = models[i % 4];
        if (!model) continue;
        GameObject* candy = engine::ObjectTemplates::Instantiate(*model, world.get());
        if (!candy) continue;
        candy->transform()->SetPosition(at + engine::Random::insideUnitSphere() * 0.5f);
        candy->transform()->SetRotation(engine::Quaternion::identity());
        candies[i] = candy;
    }
}

// Moves the candies into the hands while they are shrunk to nothing, so the jump is not seen:
// shrink, wait, re-parent, grow. Two consecutive slots share one entry of childrenHands, so slots
// 0 and 1 go to the left and right hand of entry 0, and slot 7 to the right hand of entry 3.
engine::Routine K6_LIA_PEM::HandOutCandies() {
    for (const auto& c : candies)
        if (c) {
            // Physics has to let go of the candy first, or it would keep moving it during the
            // scaling and later in the hand.
            if (auto* body = c->GetComponent<engine::Rigidbody>()) body->isKinematic = true;
            StartCoroutine(EngineComplements::ScaleAnim(c->transform(), Vector3::zero(), 0.25f, LERP_TYPE::LINEAR));
        }
    // As long as the shrinking animation above, which runs in its own coroutines. A shorter wait
    // would show candies jumping and start the growing while the shrinking still runs.
    co_await engine::Wait::Seconds(0.25f);
    for (size_t i = 0; i < candies.size(); ++i) {
        GameObject* candy = candies[i].get();
        if (!candy) continue;
        const size_t anchor = i / 2;
        // At most twelve candies, for six entries, are kept. With four entries slot 8 gives anchor
        // 4, so slots 8 and up are destroyed and cleared.
        if (i >= 12 || anchor >= childrenHands.size()) {
            engine::Destroy(candy);
            candies[i] = nullptr;
            continue;
        }
        const CompanionHands& hands = childrenHands[anchor];
        engine::Transform* hand = (i % 2 == 0 ? hands.leftHand : hands.rightHand).get();
        if (!hand) continue;
        // The parent is set first because the local position and rotation below are measured from
        // the hand.
        candy->transform()->SetParent(hand, true);
        candy->transform()->localPosition = Vector3::zero();
        candy->transform()->localRotation = engine::Quaternion::identity();
        StartCoroutine(EngineComplements::ScaleAnim(candy->transform(), Vector3::one(), 0.25f, LERP_TYPE::LINEAR));
    }
}

namespace {

// Path from a character's root to its left eye. The companion and the crying child are both
// searched with it, so their hierarchies must match here.
constexpr const char* LEFT_EYE = "companion_container/body_controller/body/eyes/eye_left";

}  // namespace

// Runs once the pinata breaks, through the onBroke callback set in CompanionOnPinhataArea. The
// order matters to the story: candies fall, the children gather them, HandOutCandies fills the
// hands, and only then do the tears and the sharing question come.
engine::Routine K6_LIA_PEM::AnimatePinhataDown() {
    CreateCandiesOnPinnata();
    if (AudioManager::instance) AudioManager::instance->PlaySuccessSound();
    co_await engine::Wait::Seconds(0.5f);
    PlayCongratsSound();
    co_await engine::Wait::Seconds(1.5f);
    if (companionScr) companionScr->GrabFromGround();
    ActivityManager::DisorderOptions(childrenOnPinnata);
    // Iterates over a copy because the routine suspends inside the loop, and a change to the
    // member vector in between would invalidate the iteration. It is taken after DisorderOptions,
    // so the children bend down in the order that call leaves.
    const std::vector<engine::Ref<engine::Animator>> children = childrenOnPinnata;
    for (const auto& child : children) {
        if (child) {
            child->SetTrigger("grab_from_ground");
            SetEyesHappy(child.get(), true);
        }
        // The short random pause keeps the children from bending down in unison. It also runs for
        // a null entry, so the pace does not depend on gaps in the list.
        co_await engine::Wait::Seconds(engine::Random::Range(0.125f, 0.25f));
    }
    if (companionScr) SetEyesHappy(companionScr->animator.get(), true);
    // Comes after the loop on purpose: if this child is also among childrenOnPinnata, the sad face
    // has to overwrite the happy one.
    if (childCryingOnPinnata) {
        childCryingOnPinnata->SetTrigger("sad");
        SetEyesHappy(childCryingOnPinnata.get(), false);
    }
    co_await engine::Wait::Seconds(1.0f);
    // Awaited rather than started, so the four seconds below count from the moment the candies are
    // in the hands.
    co_await HandOutCandies();
    co_await engine::Wait::Seconds(4.0f);
    for (const auto& tears : childCryingTears)
        if (tears) tears->SetActive(true);
    if (companionScr && childCryingOnPinnata)
        if (engine::Transform* eye = childCryingOnPinnata->transform()->Find(LEFT_EYE)) companionScr->LookTo(eye);
    if (companionScr) SetEyesHappy(companionScr->animator.get(), false);
    FlyTo(5, 60);
    ShowCompanionBanner(16, false, 0.0f);
    // The question starts one second after the length of the spoken line: a 3 s clip gives a 4 s
    // wait.
    co_await engine::Wait::Seconds(LengthOf(Instruction(16)) + 1.0f);
    StartCoroutine(CreateDraggableQuestion(4, 7, 2, true));
}

// The companion walks to the child, raises its left hand, and the candy there passes to the
// child's right hand. The walk's end is signalled through atShareCandyPosition. The scene closes
// by starting SetFreeWalk with the given index, which picks the next area.
engine::Routine K6_LIA_PEM::AnimateCompanionSharingCandy(int nextQuestionIndex) {
    if (companionRotationScr) companionRotationScr->SetEnabled(false);
    // True from the start when no walk is possible, because then no arrival callback would raise
    // the flag and the wait below would never end.
    atShareCandyPosition = !companionMvmtScr || !shareCandyPosition;
    if (!atShareCandyPosition) {
        companionMvmtScr->onMove = nullptr;
        // Installed before WalkTo, so an arrival is caught however soon it comes.
        companionMvmtScr->movementFinished = [this](CharacterMovementSimple*) {
            if (companionScr) companionScr->LeftHandUp();
            atShareCandyPosition = true;
            ClearArrival();
        };
        companionMvmtScr->WalkTo(shareCandyPosition->position());
    }
    co_await engine::Wait::Until([this] { return atShareCandyPosition; });
    co_await engine::Wait::Seconds(1.0f);
    engine::Transform* crying = childCryingOnPinnata ? childCryingOnPinnata->transform() : nullptr;
    if (childCryingOnPinnata) childCryingOnPinnata->SetBool("right_hand_up", true);
    if (crying && companionTransform) {
        if (auto* turn = crying->gameObject()->GetComponent<RotateTowards>()) {
            turn->target = companionTransform;
            turn->SetEnabled(true);
        }
        engine::Transform* eye = companionTransform->Find(LEFT_EYE);
        const auto eyes = crying->gameObject()->GetComponentsInChildren<EyeLook>();
        // At most two eyes are turned, even if the child has more EyeLook components.
        for (size_t i = 0; i < eyes.size() && i < 2; ++i) eyes[i]->setTarget(eye);
    }
    // Whatever hangs first in the companion's left hand counts as the candy. An empty hand leaves
    // this null, and the scene goes on without the hand-over.
    engine::Ref<engine::Transform> candy;
    if (companionHands.leftHand && companionHands.leftHand->childCount() > 0)
        candy = companionHands.leftHand->GetChild(0);
    co_await engine::Wait::Seconds(0.5f);
    if (candy && childCryingHands.rightHand) {
        candy->SetParent(childCryingHands.rightHand.get(), true);
        StartCoroutine(EngineComplements::LocalPositionAnim(candy.get(), Vector3::zero(), 0.25f, LERP_TYPE::LINEAR));
        StartCoroutine(EngineComplements::LocalRotationAnim(candy.get(), engine::Quaternion::identity(), 0.25f,
                                                            LERP_TYPE::LINEAR));
    }
    co_await engine::Wait::Seconds(1.0f);
    if (companionScr) companionScr->NormalizeHands();
    // Only the emission stops, so tears already falling can finish. The objects themselves are
    // destroyed after the celebration.
    for (const auto& tears : childCryingTears)
        if (tears)
            if (auto* ps = tears->GetComponent<engine::ParticleSystem>()) ps->emission.enabled = false;
    if (companionScr) companionScr->Celebrate();
    if (childCryingOnPinnata) {
        childCryingOnPinnata->SetBool("right_hand_up", false);
        childCryingOnPinnata->SetTrigger("celebrate");
        SetEyesHappy(childCryingOnPinnata.get(), true);
    }
    if (companionScr) SetEyesHappy(companionScr->animator.get(), true);
    co_await engine::Wait::Seconds(4.0f);
    SetCompanionMoveCallback();
    // Started, not awaited, so the tears below are removed right away rather than after the whole
    // free walk.
    StartCoroutine(SetFreeWalk(nextQuestionIndex));
    for (const auto& tears : childCryingTears)
        if (tears) engine::Destroy(tears.get());
}

// Sends the children off one after another; child i goes to cakePositions[i]. The lists are
// parallel by index but may differ in length, hence a bounds check before each access. The routine
// ends when the last child has set off, not when it has arrived.
engine::Routine K6_LIA_PEM::MoveCharactersToCake() {
    ActivityManager::DisorderOptions(cakePositions);
    const size_t n = childrenMvmtScr.size();
    for (size_t i = 0; i < n; ++i) {
        engine::Ref<CharacterMovementSimple> mover = childrenMvmtScr[i];
        engine::Ref<RotateTowards> turn = i < childrenRotateScr.size() ? childrenRotateScr[i] : nullptr;
        engine::Ref<engine::NavMeshObstacle> obstacle =
            i < childrenNavMeshObstacle.size() ? childrenNavMeshObstacle[i] : nullptr;
        if (i < childrenColliders.size() && childrenColliders[i]) childrenColliders[i]->SetEnabled(false);
        if (turn) {
            turn->SetEnabled(false);
            // The target is set while turning is disabled. The arrival callback enables it, so a
            // child faces the cake only once it stands there.
            turn->target = cake ? cake->transform() : nullptr;
        }
        if (obstacle) obstacle->SetEnabled(false);
        // Arrival turns a walker into a standing obstacle. The mover and its agent go off before
        // the obstacle goes on, since an agent and an obstacle active on one character would work
        // against each other. The references are captured by value because the callback runs long
        // after this iteration.
        if (mover)
            mover->movementFinished = [this, turn, obstacle](CharacterMovementSimple* c) {
                if (!c) return;
                c->SetEnabled(false);
                if (c->navMeshAgent) c->navMeshAgent->SetEnabled(false);
                if (obstacle) obstacle->SetEnabled(true);
                if (turn) turn->SetEnabled(true);
                for (auto* eye : c->gameObject()->GetComponentsInChildren<EyeLook>())
                    eye->setTarget(cake ? cake->transform() : nullptr);
            };
        // The pauses add up, since each one precedes that child's start: the third child sets off
        // between 3 and 12 seconds after the routine began.
        co_await engine::Wait::Seconds(engine::Random::Range(1.0f, 4.0f));
        if (mover && i < cakePositions.size() && cakePositions[i]) {
            mover->SetEnabled(true);
            mover->WalkTo(cakePositions[i]->position());
        }
    }
}

}  // namespace vandoria
