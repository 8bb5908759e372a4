/*
 * Turns a helper's trigger contacts into help for the citizen that was touched. For the wheelchair
 * and the grandpa a coroutine asks first, walks the helper along the citizen's nodes, and leaves a
 * callback on the mover that starts the matching "Placed" routine. That routine eases the helper
 * into position, makes the citizen his child and hands the mover over to him. The dog needs no
 * walk and follows at once. A flag for each kind is raised at the first accepted contact and isn't
 * lowered here, so later contacts of that kind are ignored.
 */
#include "games/social/K6_LIE_RRH/CompanionContactTriggers.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "companion/movement/CharacterMovementSimple.h"
#include "games/social/K6_LIE_RRH/CompanionGrandPa.h"
#include "games/social/K6_LIE_RRH/CompanionOnWheelchair.h"
#include "games/social/K6_LIE_RRH/DogMovement.h"
#include "games/social/K6_LIE_RRH/GameobjectNode.h"
#include "games/social/K6_LIE_RRH/PetMasterController.h"

namespace vandoria {

ENGINE_COPYABLE(CompanionContactTriggers);

using engine::Vector3;

namespace {

// Dead entries are dropped, so the result can be shorter than the path and its indices needn't
// match.
std::vector<engine::Ref<engine::GameObject>> Objects(const std::vector<engine::Ref<engine::Transform>>& path) {
    std::vector<engine::Ref<engine::GameObject>> out;
    for (const auto& p : path)
        if (p) out.emplace_back(p->gameObject());
    return out;
}

}  // namespace

void CompanionContactTriggers::Start() {
    t = transform();
    companionMvmt = GetComponent<CharacterMovementSimple>();
    rb = GetComponent<engine::Rigidbody>();
}

// The tag picks the kind of help, but a tagged object without a GameobjectNode is ignored and
// leaves the flag down, so a later contact can still start the help.
void CompanionContactTriggers::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* go = other.gameObject();
    if (go->tag == CompanionOnWheelchair::TAG && !helpingCompanionOnWheelchair) {
        if (auto* node = go->GetComponent<GameobjectNode>()) StartCoroutine(HelpCompanionOnWheelchair(node));
    } else if (go->tag == CompanionGrandPa::TAG && !helpingGrandPa) {
        if (auto* node = go->GetComponent<GameobjectNode>()) StartCoroutine(HelpGrandPa(node));
    } else if (go->tag == PET_TAG && !helpingDog) {
        HelpDog(go);
    }
}

engine::Routine CompanionContactTriggers::AskFirst() {
    if (contactTriggered) {
        // The callback may call ContinueToHelp at once, in which case the loop doesn't wait at
        // all. Nothing in this class clears the flag again, so a later kind of contact still calls
        // back but goes straight on.
        contactTriggered();
        while (!continueHelpAnimation) co_await engine::Wait::Frame();
    } else {
        engine::Debug::Log("Trigger event on contact is null");
    }
}

engine::Routine CompanionContactTriggers::HelpCompanionOnWheelchair(engine::Ref<GameobjectNode> node) {
    // Raised before the first wait, because the ring's triggers overlap and a second node touched
    // during the question would otherwise start a second walk.
    helpingCompanionOnWheelchair = true;
    co_await AskFirst();
    // The wait can last many frames, so the node may be gone by now.
    if (!node) co_return;
    companionOnWheelchair = node->GetComponentInParent<CompanionOnWheelchair>();
    if (!companionOnWheelchair || !companionMvmt) co_return;
    // Stops the chair from pushing itself along while the helper walks round it.
    companionOnWheelchair->SetIdle();
    const auto path =
        GameobjectNode::GetNodes(companionOnWheelchair->helpingPathNodes, node->nodeIndex, WHEELCHAIR_NODE_INDEX);
    if (path.empty()) co_return;
    engine::Ref<CompanionContactTriggers> self(this);
    engine::Ref<engine::Transform> back = path.back();
    // Set before the walk starts, so that even a very short path can't finish without the
    // callback. It holds a Ref and not a bare pointer, as the helper may be destroyed on the way.
    companionMvmt->onSequenceFinished = [self, back] {
        if (self) self->StartCoroutine(self->HelpCompanionOnWheelchairPlaced(back));
    };
    companionMvmt->StartCoroutine(companionMvmt->MoveSequence(Objects(path)));
}

void CompanionContactTriggers::Place(const Vector3& to, float time) {
    const Vector3 here = transform()->position();
    const Vector3 next = Vector3::Lerp(here, to, std::clamp(time, 0.0f, 1.0f));
    if (rb)
        rb->MovePosition(next);
    else
        transform()->SetPosition(next);
}

engine::Routine CompanionContactTriggers::HelpCompanionOnWheelchairPlaced(
    engine::Ref<engine::Transform> wheelchairBack) {
    float time = 0.0f;
    for (;;) {
        if (time >= 1.0f) break;
        // With frames of 0.02 s each step adds 0.04, about 25 frames in all. The check is at the
        // top of the loop, so the last pass runs with time at 1 or more and lands exactly on the
        // target.
        time += engine::Time::deltaTime() / PLACE_SECONDS;
        if (companionOnWheelchair) {
            Vector3 look = companionOnWheelchair->transform()->position() - transform()->position();
            look.y = 0;
            // A helper standing right on the chair's centre has no direction to look in, so he
            // keeps his rotation.
            if (look.sqrMagnitude() > 1e-8f)
                transform()->SetRotation(
                    engine::Quaternion::Slerp(transform()->rotation(), engine::Quaternion::LookRotation(look), time));
        }
        if (wheelchairBack)
            Place(Vector3(wheelchairBack->position().x, transform()->position().y, wheelchairBack->position().z), time);
        co_await engine::Wait::Frame();
    }
    if (!companionOnWheelchair) co_return;
    // Must come before SetKinematic, which records the chair's local position and angles: they
    // have to be relative to the helper.
    companionOnWheelchair->transform()->SetParent(transform(), true);
    companionOnWheelchair->SetKinematic(companionMvmt.get());
    if (animtr) animtr->SetBool("wheelchair_assistant", true);
}

engine::Routine CompanionContactTriggers::HelpGrandPa(engine::Ref<GameobjectNode> node) {
    helpingGrandPa = true;
    co_await AskFirst();
    if (!node) co_return;
    grandPa = node->GetComponentInParent<CompanionGrandPa>();
    if (!grandPa || !companionMvmt) co_return;
    // The same walk as for the wheelchair, ending at node 0 of the grandpa's own list.
    const auto path = GameobjectNode::GetNodes(grandPa->helpingPathNodes, node->nodeIndex, 0);
    if (path.empty()) co_return;
    engine::Ref<CompanionContactTriggers> self(this);
    engine::Ref<engine::Transform> side = path.back();
    companionMvmt->onSequenceFinished = [self, side] {
        if (self) self->StartCoroutine(self->HelpGrandPaPlaced(side));
    };
    companionMvmt->StartCoroutine(companionMvmt->MoveSequence(Objects(path)));
}

engine::Routine CompanionContactTriggers::HelpGrandPaPlaced(engine::Ref<engine::Transform> grandPaLeftPos) {
    float time = 0.0f;
    for (;;) {
        if (time >= 1.0f) break;
        time += engine::Time::deltaTime() / PLACE_SECONDS;
        // He takes over the grandpa's facing, since the two will walk side by side, where the
        // wheelchair's helper turns towards the chair.
        if (grandPa)
            transform()->SetRotation(
                engine::Quaternion::Slerp(transform()->rotation(), grandPa->transform()->rotation(), time));
        if (grandPaLeftPos)
            Place(Vector3(grandPaLeftPos->position().x, transform()->position().y, grandPaLeftPos->position().z), time);
        co_await engine::Wait::Frame();
    }
    if (!grandPa) co_return;
    grandPa->transform()->SetParent(transform(), true);
    grandPa->SetKinematic();
    // The grandpa is already a child and is carried along by this step, as is "Companion 2", so
    // each is then moved back by 0.25. The helper alone ends up shifted.
    transform()->Translate(Vector3(0.25f, 0, 0));
    if (engine::Transform* second = transform()->Find("Companion 2")) second->Translate(Vector3(-0.25f, 0, 0));
    grandPa->transform()->Translate(Vector3(-0.25f, 0, 0));
    if (engine::Transform* hold = transform()->Find("GrandPaCollider")) hold->gameObject()->SetActive(true);
    if (animtr) animtr->SetBool("hand_assistant", true);
    engine::Debug::Log("Hand Assistant mode");
    grandPa->SetNormalEyes();
    grandPa->AcceptHelp(companionMvmt.get());
    if (companionMvmt) companionMvmt->SetSpeed(0.25f, 2.5f);
}

void CompanionContactTriggers::HelpDog(engine::GameObject* node) {
    helpingDog = true;
    dogCtrl = node ? node->GetComponentInParent<DogMovement>() : nullptr;
    if (dogCtrl) {
        dogCtrl->FollowTarget(transform());
        dogCtrl->movementArea = 1.2f;
    }
    // The caller is optional: without a PetMasterController the dog still follows.
    if (auto* caller = GetComponent<PetMasterController>(); caller && dogCtrl)
        caller->SetPetTarget(dogCtrl->transform());
}

}  // namespace vandoria
