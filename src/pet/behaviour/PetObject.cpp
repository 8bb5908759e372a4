/*
 * Runs the pet's behaviour from flags and deadlines checked in Update instead of one state
 * variable. Update copies the pet's needs, settles sleep and the hint balloon, starts a random
 * action when its deadline has passed, and then moves the pet towards a chased item, the user or
 * targetWalk. Named messages enter through OnMessage and touches through OnMouseDown. MoveTo does
 * the walking and AnimationHandler turns a state into a random animator trigger. StopAllMovements
 * is the common reset: it clears walk target and chase, so a new target must be set after it.
 */
#include "pet/behaviour/PetObject.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Debug.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

#include "core/navigation/SceneNames.h"
#include "core/pets/PetNeeds.h"
#include "pet/behaviour/PetEye.h"
#include "pet/behaviour/PetHint.h"
#include "pet/items/PetObjectItem.h"
#include "pet/scene/PetsManager.h"
#include "pet/view/UIPetValueIndicator.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(PetObject);

namespace {
// The horizontal distance between two points.
float Flat(Vector3 a, Vector3 b) { return Vector2(a.x - b.x, a.z - b.z).magnitude(); }
}  // namespace

// MoveTo shifts the pet only while one of these clips plays.
const std::vector<std::string>& PetObject::MovementClips() {
    static const std::vector<std::string> clips = {"p_dog_sniff", "p_dog_walk", "p_dog_run", "pet_cat_run",
                                                   "pet_cat_walk"};
    return clips;
}

const std::vector<std::string>& PetObject::ObstacleNames() {
    static const std::vector<std::string> names = {"land_tree_basic", "hills_1",   "hills_2", "hills_3",
                                                   "hills_4",         "hills_5",   "hills_6", "pet_dog_house",
                                                   "pet_cat_house",   "tree_trunk"};
    return names;
}

// A key is a state or item name, an underscore and the pet object's name. An unknown key yields a
// shared empty list, so the returned reference stays valid. A trigger listed twice, like
// bite_tail, is drawn twice as often as its neighbours.
const std::vector<std::string>& PetObject::Triggers(const std::string& key) {
    static const std::map<std::string, std::vector<std::string>> table = {
        {"idle_pet_dog_1", {"idle"}},
        {"idle_pet_cat_1", {"idle"}},
        {"walk_pet_dog_1", {"walk", "sniff"}},
        {"walk_pet_cat_1", {"walk", "sniff"}},
        {"run_pet_dog_1", {"run"}},
        {"run_pet_cat_1", {"run"}},
        {"stare_drag_pet_dog_1", {"up_two_legs", "up_left_leg"}},
        {"stare_drag_pet_cat_1", {"up_two_legs", "up_left_leg"}},
        {"stare_item_pet_dog_1", {"curious", "jump_woof_happy", "woof"}},
        {"stare_item_pet_cat_1", {"curious", "jump_woof_happy", "woof"}},
        {"touched_pet_dog_1", {"up_two_legs", "jump_woof_happy", "up_left_leg"}},
        {"touched_pet_cat_1", {"up_two_legs", "jump_woof_happy", "up_left_leg"}},
        {"performance_pet_dog_1", {"bite_tail", "roll", "up_two_legs", "up_left_leg", "woof", "bite_tail"}},
        {"performance_pet_cat_1", {"bite_tail", "roll", "up_two_legs", "up_left_leg", "woof", "bite_tail"}},
        {"pet_dog_cookies_pet_dog_1", {"drinking", "jump_woof_happy"}},
        {"pet_cat_cookies_pet_cat_1", {"drinking", "jump_woof_happy"}},
        {"pet_cat_milk_pet_cat_1", {"drinking"}},
        {"pet_dog_bone_pet_dog_1", {"jump", "jump_woof_happy", "roll", "drinking"}},
        {"pet_dog_bone_return_pet_dog_1", {"jump", "jump_woof_happy"}},
        {"pet_cat_bed_normal_pet_cat_1", {"sleeping"}},
    };
    static const std::vector<std::string> none;
    auto it = table.find(key);
    return it == table.end() ? none : it->second;
}

void PetObject::Awake() {
    rb = GetComponent<Rigidbody>();
    am = GetComponentInChildren<Animator>(true);
    au = GetComponent<AudioSource>();
    if (petEye) petEye->Init(eyeLidColor);
    waitTimeBeforeAI = Time::time() + idleWaitTime;
}

void PetObject::Start() { waitTimeBeforeSleep = Time::time() + sleepWaitTime; }

// The point 1.5 units ahead of the camera, used as the user's place when the pet brings something;
// zero without a camera.
Vector3 PetObject::CameraFront() const {
    Camera* cam = Camera::main();
    if (!cam) return Vector3::zero();
    return cam->transform()->position() + 1.5f * cam->transform()->forward();
}

void PetObject::Update() {
    if (SceneManager::GetActiveScene().name() == SceneName(SCENE::MenuHouses)) return;
    if (inPreviewMode) {
        transform()->SetLocalEulerAngles(Vector3(0.0f, 150.0f, 0.0f));
        return;
    }
    Vector3 at = transform()->position();
    // A pet that has dropped below the ground is lifted to height 10 above the same spot.
    if (at.y < -10.0f) transform()->SetPosition(Vector3(at.x, 10.0f, at.z));
    const ZukaPet* pet = PetNeeds::currentZukaPet();
    // Without a current pet the last copied values stay in use. healthAmount holds the play value,
    // which is compared with the love limit below.
    if (pet) {
        sleepAmount = pet->sleep;
        healthAmount = pet->play;
    }
    PetsManager* manager = PetsManager::instance.get();
    const float minSleep = manager ? manager->minSleepRequired : 30.0f;
    const float minLove = manager ? manager->minLoveRequired : 50.0f;

    // With a limit of 30, an awake pet at 8 falls asleep at once and gains 2 points on waking,
    // while one at 20 does so only after its sleep deadline and gains none. A pet already asleep
    // earns 1 energy about every 10 seconds. At 30 or more a sleeping pet is woken.
    if (sleepAmount < minSleep) {
        if (isSleeping) {
            sleepTimeAmount += Time::deltaTime();
            if (sleepTimeAmount > 10.0f) {
                if (ZukaPet* p = PetNeeds::currentZukaPet()) p->AddEnergy(1);
                sleepTimeAmount = 0.0f;
            }
        } else if (sleepAmount <= 10.0f) {
            FallAsleep(2.0f);
        } else if (Time::time() > waitTimeBeforeSleep) {
            FallAsleep(0.0f);
        }
    } else if (isSleeping) {
        isSleeping = false;
        StopAllMovements("idle");
    }

    if (PetHint* hint = PetHint::instance.get()) {
        if (isSleeping) {
            hint->HideHint();
            return;
        }
        if (healthAmount < minLove)
            hint->ShowHint(manager ? manager->iconHeart : nullptr);
        else
            hint->HideHint();
    }

    // A chase holds back random actions, and each action starts a new idle wait.
    if (Time::time() > waitTimeBeforeAI && !petObjectItemChase) {
        Action();
        waitTimeBeforeAI = Time::time() + idleWaitTime;
    }

    const float bound = manager && manager->inARMode ? 30.0f : 10.0f;
    at = transform()->position();
    // Leaving the square around the origin ends the chase: with a bound of 10, an x of 10.5 is
    // enough whatever z is.
    if (std::abs(at.x) > bound || std::abs(at.z) > bound) petObjectItemChase = nullptr;

    if (petObjectItemChase && !isReturningItem) {
        StepChase();
        // StepChase can put the pet to sleep, and a sleeping pet must not go on to the walking
        // steps below.
        if (isSleeping) return;
    }
    if (isReturningItem) StepReturn();
    // Pushes the deadline on in each frame of the walk to rest, so that no random action
    // interrupts it.
    if (wasWalkingToSleep && !isSleeping) waitTimeBeforeAI = Time::time() + idleWaitTime;
    // The zero vector means that there is no walk target.
    if (targetWalk != Vector3::zero() && !isReturningItem) {
        if (MoveTo(targetWalk, 0.0f)) StopAllMovements("idle");
    }
}

// Expects petObjectItemChase to be set, which Update checks. Until the delay from FollowItem is
// over the pet waits; then it runs, and on arrival the item's flags decide between reaction,
// return, destruction and another hit.
void PetObject::StepChase() {
    // Drops any earlier walk, which would otherwise pull the pet towards a second target in the
    // same frame.
    targetWalk = Vector3::zero();
    if (Time::time() <= waitTimeBeforeChaseItem) return;
    PetObjectItem* item = petObjectItemChase.get();
    const Vector3 at = item->transform()->position();
    const bool arrived = MoveTo(Vector3(at.x, transform()->position().y, at.z), item->radiusOfDetection);
    if (!arrived) {
        AnimationHandler("run");
        return;
    }
    waitTimeBeforeAI = Time::time() + idleWaitTime;
    // An item reached on the way to rest counts as the place to sleep: 10 energy now, and 15
    // points more when the nap ends.
    if (wasWalkingToSleep) {
        isSleeping = true;
        StopAllMovements("sleep");
        if (ZukaPet* p = PetNeeds::currentZukaPet()) p->AddEnergy(10);
        if (nap_) StopCoroutine(nap_);
        nap_ = StartCoroutine(AwakeFromSleepCR(15.0f));
        return;
    }
    // When the item keeps its animation for the return, no idle is started here.
    if (item->doAnimationOnReached)
        AnimationHandler(item->referenceItemName);
    else if (!item->doAnimationOnReturned)
        AnimationHandler("idle");
    if (item->putInMouth && mouthPoint) item->PutInMouth(mouthPoint.get());
    if (item->lookUserOnReached) SmoothLookAt(CameraFront(), true);
    if (item->returnToUserOnCatch) {
        // The chase reference is kept, because StepReturn still needs the item; the flag alone
        // moves Update from chasing to returning.
        isReturningItem = true;
        return;
    }
    if (item->destroyIfReachedByPet)
        item->DestroyItem();
    else if (item->loopHitOnReached)
        item->HitWithPet();
    petObjectItemChase = nullptr;
}

// The goal is computed anew at each call, so the pet follows a camera that moves.
void PetObject::StepReturn() {
    const Vector3 front = CameraFront();
    if (!MoveTo(front, 0.0f)) {
        AnimationHandler("run");
        return;
    }
    // The bounds check in Update may have dropped the item on the way; the return then ends
    // without a reaction.
    if (PetObjectItem* item = petObjectItemChase.get()) {
        if (item->lookUserOnReturned) SmoothLookAt(front, true);
        // A referenceItemName of pet_dog_bone becomes pet_dog_bone_return, which for pet_dog_1
        // draws jump or jump_woof_happy.
        AnimationHandler(item->doAnimationOnReturned ? item->referenceItemName + "_return" : "idle");
        if (item->destroyIfReturnedToOwner)
            item->DestroyItem();
        else
            item->ReleaseOfMouth();
    }
    petObjectItemChase = nullptr;
    isReturningItem = false;
}

// An earlier nap is stopped first, so that two coroutines cannot both wake the pet.
void PetObject::FallAsleep(float restAmount) {
    isSleeping = true;
    StopAllMovements("sleep");
    if (nap_) StopCoroutine(nap_);
    nap_ = StartCoroutine(AwakeFromSleepCR(restAmount));
}

Routine PetObject::AwakeFromSleepCR(float sleepRestAmount) {
    co_await Wait::Seconds(PetsManager::instance ? PetsManager::instance->sleepNapTime : 15.0f);
    if (sleepRestAmount > 0.0f) {
        // Added directly: no cap at 100 and no fizz, unlike ZukaPet::AddEnergy.
        if (ZukaPet* p = PetNeeds::currentZukaPet()) {
            p->sleep += sleepRestAmount;
            if (UIPetValueIndicator* bar = UIPetValueIndicator::instance.get()) bar->ChangeValueFilled(p->sleep);
        }
    }
    isSleeping = false;
    // A fresh deadline keeps a pet that is tired, but above 10, from dozing off again right after
    // waking.
    waitTimeBeforeSleep = Time::time() + sleepWaitTime;
    wasWalkingToSleep = false;
    StopAllMovements("idle");
}

// The idle wait restarts too, which gives the requested animation time before the next random
// action.
void PetObject::StopAllMovements(const std::string& animationState) {
    targetWalk = Vector3::zero();
    petObjectItemChase = nullptr;
    waitTimeBeforeAI = Time::time() + idleWaitTime;
    AnimationHandler(animationState);
}

// 49 of the 100 possible numbers pass each test. A walk therefore has a 49 percent chance; with
// sleep under 50, rest gets about 25 percent and a performance about 26, otherwise a performance
// takes the whole remainder.
void PetObject::Action() {
    if (inPreviewMode || isSleeping) return;
    if (Random::Range(0, 100) >= 51) {
        ActionWalk();
        return;
    }
    if (sleepAmount < 50.0f && Random::Range(0, 100) >= 51) {
        ActionWantToRest(PetsManager::instance ? PetsManager::instance->housePosition : Vector3::zero());
        return;
    }
    ActionPerformance();
}

void PetObject::ActionWalk() {
    // Each number runs from -5 to 4, so after adding 1 the target lies between -4 and 5 on both
    // axes. It is a place in the world, not an offset from the pet, and stays inside the chase
    // bounds of Update.
    const int a = Random::Range(-5, 5), b = Random::Range(-5, 5);
    targetWalk = Vector3(static_cast<float>(a + 1), transform()->position().y, static_cast<float>(b + 1));
    AnimationHandler("walk");
}

void PetObject::ActionWantToRest(Vector3 houseLocation) {
    if (inPreviewMode || isSleeping) return;
    // A pet already standing at the house starts no walk.
    if (Flat(transform()->position(), houseLocation) < 0.00001f) return;
    targetWalk = houseLocation;
    wasWalkingToSleep = true;
    AnimationHandler("walk");
}

void PetObject::ActionPerformance() {
    // The turn runs in its own coroutine, which StopAllMovements does not stop, so the pet keeps
    // turning while it performs.
    SmoothLookAt(Camera::main() ? Camera::main()->transform()->position() : Vector3::zero(), true);
    StopAllMovements("performance");
}

void PetObject::ActionStareNewItem(PetObjectItem* item) {
    if (inPreviewMode || isSleeping || !item) return;
    StopAllMovements("stare_item");
    SmoothLookAt(item->transform()->position(), true);
}

void PetObject::ActionGiveItToOwner(PetObjectItem*) {
    targetWalk = CameraFront();
    AnimationHandler("walk");
}

// The pet idles until chaseWaitTime has passed, and only then does StepChase start to move it.
void PetObject::FollowItem(PetObjectItem* item) {
    if (inPreviewMode || isSleeping) return;
    AnimationHandler("idle");
    waitTimeBeforeChaseItem = Time::time() + chaseWaitTime;
    petObjectItemLook = nullptr;
    petObjectItemChase = item;
}

void PetObject::LookDragItem(PetObjectItem* item) {
    if (inPreviewMode || isSleeping || !item) return;
    // Must be tested before StopAllMovements, which clears the chase. A chasing pet turns to the
    // item, another one to the camera, by one step per call.
    if (petObjectItemChase)
        SmoothLookAt(item->transform()->position(), false);
    else if (Camera* cam = Camera::main())
        SmoothLookAt(cam->transform()->position(), false);
    StopAllMovements("stare_drag");
    petObjectItemLook = item;
    waitTimeBeforeAI = Time::time() + idleWaitTime;
}

// Walks at 1.5 units per second on the pet's own height. Arrival is judged by the distance before
// the step, which must be under radius / 50 + 0.03: a radius of 10 gives 0.23 and a radius of 0
// gives 0.03.
bool PetObject::MoveTo(Vector3 target, float radius) {
    if (am) {
        const std::string clip = am->GetCurrentAnimatorClipName(0);
        if (!clip.empty()) {
            const auto& moving = MovementClips();
            // Stops the pet from sliding during other animations. False reads as not yet arrived,
            // so callers simply try again in a later frame.
            if (std::find(moving.begin(), moving.end(), clip) == moving.end()) return false;
        }
    }
    const Vector3 at = transform()->position();
    const Vector3 flat(target.x, at.y, target.z);
    // Already on the spot, so there is no direction to turn to.
    if (Vector3(flat - at).sqrMagnitude() < 1e-10f) return true;
    const float before = Flat(at, flat);
    transform()->SetPosition(Vector3::MoveTowards(at, flat, 1.5f * Time::deltaTime()));
    SmoothLookAt(target, false);
    return before < radius / 50.0f + 0.03f;
}

// Turns part of the way about the vertical axis. A zero target counts as none, and a target
// straight above or below gives no direction to face.
void PetObject::TurnStep(Vector3 target) {
    if (target == Vector3::zero()) return;
    Vector3 direction = target - transform()->position();
    direction.y = 0.0f;
    if (direction == Vector3::zero()) return;
    transform()->SetRotation(
        Quaternion::Slerp(transform()->rotation(), Quaternion::LookRotation(direction), 6.0f * Time::deltaTime()));
}

// With simulate the turn continues in a coroutine for about a second; without it the caller gets a
// single step and must call again. Starting a new turn replaces the running one, since both would
// share the time stamp.
void PetObject::SmoothLookAt(Vector3 target, bool simulate) {
    if (inPreviewMode || isSleeping) return;
    if (!simulate) {
        TurnStep(target);
        return;
    }
    smoothLookTimeStamp = 0.0f;
    if (look_) StopCoroutine(look_);
    look_ = StartCoroutine(SmoothLookAtCR(target));
}

Routine PetObject::SmoothLookAtCR(Vector3 target) {
    bool first = true;
    while (true) {
        TurnStep(target);
        // The first pass adds no time, as it runs before a frame has been waited for.
        if (!first) smoothLookTimeStamp += Time::deltaTime();
        first = false;
        if (smoothLookTimeStamp > 1.0f) co_return;
        co_await Wait::Frame();
    }
}

void PetObject::OnMouseDown() {
    const std::string scene = SceneManager::GetActiveScene().name();
    if (scene == SceneName(SCENE::MenuHouses)) return;
    PetTouchedByPlayer();
}

void PetObject::PetTouchedByPlayer() {
    if (inPreviewMode || isSleeping || isReturningItem) return;
    PetsManager* manager = PetsManager::instance.get();
    if (Camera* cam = Camera::main(); cam && manager) {
        RaycastHit hit;
        // The tap effect needs a hit on the pet's layer, but the touch is counted either way.
        if (Physics::Raycast(cam->ScreenPointToRay(Input::mousePosition()), hit, Mathf::Infinity, manager->petLayer) &&
            manager->fxPetTap) {
            manager->fxPetTap->transform()->SetPosition(hit.point);
            manager->fxPetTap->Play();
        }
    }
    // Five touches show just the tap effect; the sixth brings the reaction and restarts the count.
    if (++petTouchCount < 6) return;
    if (manager) manager->PlaySound("touched", false);
    const float minLove = manager ? manager->minLoveRequired : 50.0f;
    // Play points are given only below the love limit; a contented pet still reacts but gains
    // nothing.
    if (healthAmount < minLove) {
        if (manager && manager->fxPetLove) manager->fxPetLove->Play();
        if (ZukaPet* p = PetNeeds::currentZukaPet()) p->AddPlay(5);
    }
    SmoothLookAt(Camera::main() ? Camera::main()->transform()->position() : Vector3::zero(), true);
    StopAllMovements("touched");
    petTouchCount = 0;
}

void PetObject::AnimationHandler(const std::string& state) {
    // StepChase and StepReturn ask for run in frame after frame, and without this check the
    // animation would restart each time.
    if ((state == "run" || state == "stare_drag" || state == "sleep") && state == lastAnimation) return;
    if (am)
        for (int i = 0; i < 3; ++i) am->SetTrigger("refresh");
    // Sleep is held by an animator flag, not a trigger, and the other states below clear it and
    // open the eyes.
    if (state == "sleep") {
        if (petEye) petEye->CloseEyes();
        if (am) am->SetBool("is_sleeping", true);
        return;
    }
    if (am) am->SetBool("is_sleeping", false);
    if (petEye) petEye->OpenEyes();
    // The state walk on the object pet_dog_1 gives walk_pet_dog_1, which draws walk or sniff.
    const std::string key = state + "_" + gameObject()->name;
    // Picks an idle variant from 0 to 2 before the idle trigger is set.
    if (state == "idle" && am) am->SetInteger("idle_state", Random::Range(0, 3));
    const auto& triggers = Triggers(key);
    if (!triggers.empty()) {
        const std::string trigger = GetRandomState(triggers, true);
        if (am) am->SetTrigger(trigger);
    }
    lastAnimation = state;
}

std::string PetObject::GetRandomState(const std::vector<std::string>& randomStates, bool sound) {
    if (randomStates.empty()) return {};
    const std::string& entry =
        randomStates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(randomStates.size())))];
    // The sound is requested under the trigger's own name, so it matches the animation drawn.
    if (sound && PetsManager::instance) PetsManager::instance->PlaySound(entry, false);
    return entry;
}

void PetObject::OnCollisionEnter(const Collision& c) {
    GameObject* other = c.gameObject;
    if (!other) return;
    const auto& names = ObstacleNames();
    if (std::find(names.begin(), names.end(), other->name) == names.end()) return;
    // The order matters: the stop clears targetWalk, and ActionWalk then sets a new one away from
    // the old plan.
    StopAllMovements("idle");
    ActionWalk();
}

// The pointer form of any_cast gives null for another type, so a message with the wrong argument
// is ignored. Item messages need exactly a PetObjectItem pointer.
void PetObject::OnMessage(const std::string& name, const std::any& arg) {
    if (name == "ActionWantToRest") {
        if (const auto* at = std::any_cast<Vector3>(&arg)) ActionWantToRest(*at);
    } else if (name == "FollowItem") {
        if (const auto* item = std::any_cast<PetObjectItem*>(&arg)) FollowItem(*item);
    } else if (name == "LookDragItem") {
        if (const auto* item = std::any_cast<PetObjectItem*>(&arg)) LookDragItem(*item);
    } else if (name == "SetClothes") {
        if (const auto* on = std::any_cast<bool>(&arg)) SetClothes(*on);
    }
}

void PetObject::SetClothes(bool on) {
    if (clothes) clothes->SetActive(on);
}

void PetObject::EnablePreviewMode(Transform* hotspot) {
    StopAllMovements("idle");
    // A second call keeps the place remembered by the first, not the hot spot.
    if (!inPreviewMode) {
        prevPosition = transform()->position();
        prevParent = transform()->parent();
    }
    inPreviewMode = true;
    transform()->SetParent(hotspot, true);
    transform()->localPosition = Vector3::zero();
    // Physics must not pull the pet off the hot spot during the preview.
    if (rb) rb->isKinematic = true;
}

void PetObject::DisablePreviewMode() {
    // Only a pet in preview has a place to go back to; closing views that never showed it
    // leaves it where it stands.
    if (!inPreviewMode) return;
    transform()->SetParent(prevParent.get(), true);
    // The pet returns one unit above its remembered place, before physics take hold again.
    prevPosition.y += 1.0f;
    transform()->SetPosition(prevPosition);
    inPreviewMode = false;
    if (rb) rb->isKinematic = false;
}

// Aims at the pet's own height so that it does not tilt, and turns at once instead of step by
// step.
void PetObject::LookAtAxis(Vector3 target) {
    if (inPreviewMode || isSleeping) return;
    transform()->LookAt(Vector3(target.x, transform()->position().y, target.z));
}

// Lets a caller put off the next random action by a full idle wait.
void PetObject::SetWaitTimeAI() { waitTimeBeforeAI = Time::time() + idleWaitTime; }

}  // namespace vandoria
