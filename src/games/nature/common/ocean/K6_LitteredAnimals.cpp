// The littered sea animals of the ocean game: from the second level on, a piece of waste
// falls onto an animal, the animal comes to the camera and waits until the child pulls it off.
#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"

#include "games/nature/common/ocean/DragWasteObject.h"
#include "games/nature/common/ocean/K6_LNK_RCA.h"
#include "games/nature/common/ocean/UnderwaterAnimals.h"
#include "util/behaviours/RandomMovement.h"
#include "util/behaviours/RotateTowards.h"
#include "util/math/LerpUtils.h"

namespace vandoria {

using engine::Debug;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// Slash-separated paths of child names, walked by Transform::Find from the animal's own transform
// down to one joint. Each part must match the model's joint name exactly, odd spellings such as
// Ypper included, or the lookup fails and the waste hangs on the animal's root instead.
const std::string CRAB_BODY =
    "crab/crab_joints/animal_crab_rig_wip_01_grp_scale_joints/animal_crab_rig_wip_01_jnt_cog_01/"
    "animal_crab_rig_wip_01_jnt_Body_01";
const std::string CRAB_HEAD = CRAB_BODY + "/animal_crab_rig_wip_01_jnt_Head_01";
const std::string SHARK_JAWS =
    "animal_shark_animation/shark_joints/animal_shark_rig_wip_02_grp_scale_joint/animal_shark_rig_wip_02_jnt_COG_01/"
    "animal_shark_rig_wip_02_jnt_spine_01/animal_shark_rig_wip_02_jnt_spine_02/animal_shark_rig_wip_02_jnt_spine_03/"
    "animal_shark_rig_wip_02_jnt_spine_05/animal_shark_rig_wip_02_jnt_head_01/animal_shark_rig_wip_02_jnt_head_02/"
    "animal_shark_rig_wip_02_jnt_jaw_01";
const std::string TURTLE_CHEST = "turtle/JOINTS/COG_joint/CHEST_joint";
const std::string FISH_SPINE =
    "animal_fish_animation/fish_joints/animal_fish_rig_wip_01_grp_scale_joint/animal_fish_rig_wip_01_jnt_COG_01/"
    "animal_fish_rig_wip_01_jnt_spine_01/animal_fish_rig_wip_01_jnt_spine_02/animal_fish_rig_wip_01_jnt_spine_03/"
    "animal_fish_rig_wip_01_jnt_spine_04/animal_fish_rig_wip_01_jnt_spine_05/animal_fish_rig_wip_01_jnt_spine_06/"
    "animal_fish_rig_wip_01_jnt_spine_07/animal_fish_rig_wip_01_jnt_spine_08/animal_fish_rig_wip_01_jnt_spine_09/"
    "animal_fish_rig_wip_01_jnt_spine_010";
const std::string OCTOPUS_COG =
    "animal_octopus_animation/octopus_joints/animal_octopus_rig_wip_01_grp_scale_joint/"
    "animal_octopus_rig_wip_01_jnt_COG_01";

// Appends one joint per step to the octopus root path, because every tentacle joint is a child of
// the one before it. Tentacle("L_Tentacle_A", 2) yields the root path followed by the joints
// ending in L_Tentacle_A_01 and L_Tentacle_A_02. The zero is a fixed prefix, so joint 10 would
// come out as _010, the way the fish spine is numbered.
std::string Tentacle(const std::string& side, int last) {
    std::string path = OCTOPUS_COG;
    for (int i = 1; i <= last; ++i) path += "/animal_octopus_rig_wip_01_jnt_" + side + "_0" + std::to_string(i);
    return path;
}

// The values are the numbers ThrowWasteOnAnimal draws, so they must stay contiguous from 0 and
// agree with the range there.
enum Kind { CRAB = 0, SHARK = 1, TURTLE = 2, FISH = 3, OCTOPUS = 4 };

}  // namespace

// These members are built from the constants above when the program starts. Initialisation within
// one source file runs from top to bottom, so they must stay below the constants and below
// OCTOPUS_COG, which Tentacle reads; moved above, they would copy strings that are not built yet.
const std::string K6_LNK_RCA::crabBodyPath = CRAB_BODY;
const std::string K6_LNK_RCA::crabHeadPath = CRAB_HEAD;
const std::string K6_LNK_RCA::crabLArm =
    CRAB_HEAD + "/animal_crab_rig_wip_01_jnt_L_Ypper_Arm_01/animal_crab_rig_wip_01_jnt_L_LowerArm_01";
const std::string K6_LNK_RCA::crabRArm =
    CRAB_HEAD + "/animal_crab_rig_wip_01_jnt_R_Ypper_Arm_01/animal_crab_rig_wip_01_jnt_R_LowerArm_01";
const std::string K6_LNK_RCA::sharkJawsPath = SHARK_JAWS;
const std::string K6_LNK_RCA::turtleChestPath = TURTLE_CHEST;
const std::string K6_LNK_RCA::turtleRFinPath = TURTLE_CHEST + "/R_FRONT_FIN_Joint2";
const std::string K6_LNK_RCA::fishSpinePath = FISH_SPINE;
const std::string K6_LNK_RCA::fishHeadPath =
    FISH_SPINE +
    "/animal_fish_rig_wip_01_jnt_spine_011/animal_fish_rig_wip_01_jnt_spine_012/animal_fish_rig_wip_01_jnt_spine_013/"
    "animal_fish_rig_wip_01_jnt_spine_014/animal_fish_rig_wip_01_jnt_spine_015/animal_fish_rig_wip_01_jnt_spine_016/"
    "animal_fish_rig_wip_01_jnt_Head_01";
const std::string K6_LNK_RCA::octopusCogPath = OCTOPUS_COG;
const std::string K6_LNK_RCA::octopusTentacleLA2 = Tentacle("L_Tentacle_A", 2);
const std::string K6_LNK_RCA::octopusTentacleLB8 = Tentacle("L_Tentacle_B", 8);
const std::string K6_LNK_RCA::octopusTentacleRA2 = Tentacle("R_Tentacle_A", 2);
const std::string K6_LNK_RCA::octopusTentacleRB7 = Tentacle("R_Tentacle_B", 7);

// Fills one table per kind of animal. A row names the animal, the waste, the joint that wears it,
// and then position, scale and Euler angles, all local to that joint. The numbers fit one joint
// only, so changing a row's path means tuning its three vectors again.
K6_LNK_RCA::K6_LNK_RCA() {
    using C = CharacterId;
    using W = WasteId;
    // Shorthand for an even scale: s(0.24f) is (0.24, 0.24, 0.24). Rows that stretch a piece
    // unevenly write the vector out.
    const auto s = [](float v) { return Vector3(v, v, v); };
    wasteOnCrab = {{C::crab, W::DIAPER, crabBodyPath, {-0.175f, -0.142f, 0.009f}, s(0.24f), {0.303f, -9.65f, -62.536f}},
                   {C::crab, W::PLASTIC_BAG, crabRArm, {-0.291f, 0.074f, 0.354f}, s(0.1f), {35.2f, 25.37f, -151.87f}},
                   {C::crab, W::SANDAL, crabLArm, {0, 0, 0}, s(0.15f), {0, 0, 0}}};
    // Both rows hang on the jaw joint and differ in the piece and its placement.
    wasteOnShark = {{C::shark,
                     W::BICYCLE_RING,
                     sharkJawsPath,
                     {-0.3067f, -0.0054f, -0.0796f},
                     s(0.03318f),
                     {24.008f, -129.52f, 6.474f}},
                    {C::shark,
                     W::PLASTIC_FISH_NET,
                     sharkJawsPath,
                     {-0.473f, 0.037f, -0.19f},
                     s(0.05f),
                     {-7.335f, -103.36f, 7.483f}}};
    // The same waste may appear in several rows. Here the plastic bag has one row for the chest
    // and one for the right fin, so it takes two of the four rows a draw can hit.
    wasteOnTurtle = {
        {C::turtle, W::DIAPER, turtleChestPath, {-0.0719f, -0.064f, -0.0021f}, s(0.065f), {5.674f, 3.674f, 56.653f}},
        {C::turtle,
         W::PLASTIC_BAG,
         turtleChestPath,
         {-0.191f, -0.0332f, 0.009f},
         {0.05f, 0.05f, 0.0586f},
         {81.569f, -89.514f, -180.16f}},
        {C::turtle,
         W::PLASTIC_BAG,
         turtleRFinPath,
         {-0.0008f, -0.195f, 0.1049f},
         {0.05f, 0.05f, 0.0586f},
         {42.2f, 237.0f, -30.15f}},
        {C::turtle, W::SANDAL, turtleRFinPath, {-0.0813f, -0.0202f, 0.067f}, s(0.03f), {-11.743f, 179.332f, -0.12f}}};
    wasteOnFish = {{C::fish,
                    W::DIAPER,
                    fishSpinePath,
                    {-0.014f, 0.065f, -0.007f},
                    {0.12f, 0.14f, 0.15f},
                    {-3.751f, -8.408f, 121.4f}},
                   {C::fish,
                    W::PLASTIC_BAG,
                    fishHeadPath,
                    {0.263f, 0.001f, -0.061f},
                    {0.12f, 0.1f, 0.2f},
                    {-122.7f, -188.85f, 90.843f}}};
    wasteOnOctopus = {
        {C::octopus, W::DIAPER, octopusTentacleRA2, {0.011f, 0.034f, -0.007f}, s(0.07f), {-28.487f, 10.833f, -21.346f}},
        {C::octopus,
         W::PLASTIC_BAG,
         octopusTentacleLA2,
         {-0.061f, -0.143f, 0.009f},
         s(0.05f),
         {17.541f, -13.01f, 41.358f}},
        {C::octopus, W::SANDAL, octopusTentacleLB8, {0.035f, -0.026f, -0.071f}, s(0.05f), {-35.87f, 5.843f, 22.709f}},
        {C::octopus,
         W::BICYCLE_RING,
         octopusTentacleRB7,
         {-0.013f, -0.011f, 0.12f},
         s(0.05f),
         {0.12f, 8.45f, -91.49f}}};
}

// Fills in what is known when the animal is chosen. The waste and its drag component are left
// alone, since they exist only once the piece has been created and has landed.
void K6_LNK_RCA::AnimalToHelp::SetAnimalToHelp(engine::Transform* t, RandomMovement* m, RotateTowards* r,
                                               engine::Animator* a, engine::BoxCollider* c) {
    animalTransform = t;
    mvmtScr = m;
    rotationScr = r;
    animator = a;
    collider = c;
}

// Endless loop that litters one animal at a time, with helpingAnimal as its gate. The Set...On...
// routines are started and not awaited, so the loop comes straight back to the first wait and
// stays there until LitterKind gives up or OnWasteRemovedFromAnimal clears the flag. The random
// delay therefore counts from the moment the last animal was freed.
engine::Routine K6_LNK_RCA::ThrowWasteOnAnimal() {
    while (true) {
        Debug::Log("Waiting until animal be helped");
        co_await engine::Wait::While([this] { return helpingAnimal; });
        Debug::Log("Throwing another waste to an animal");
        co_await engine::Wait::Seconds(engine::Random::Range(minDelayThrowWasteOnAnimal, maxDelayThrowWasteOnAnimal));
        // Tested after the delay because the emptying may begin while the loop sleeps. The flag is
        // still false here, so the next pass goes directly to a fresh delay.
        if (cleaningBasket) continue;  // a pass while the basket is emptied litters nothing
        // Has to be undone by whoever ends the pass: both places here that clear helpingAnimal
        // also call EnableWasteDragging.
        DisableWasteDragging();
        // Set first: a kind without animals clears it again at once.
        helpingAnimal = true;
        // The upper bound is exclusive, so the draw gives 0 to 4 and the default branch takes 4,
        // OCTOPUS.
        switch (engine::Random::Range(0, 5)) {
            case CRAB: StartCoroutine(SetWasteOnCrab()); break;
            case SHARK: StartCoroutine(SetWasteOnShark()); break;
            case TURTLE: StartCoroutine(SetWasteOnTurtle()); break;
            case FISH: StartCoroutine(SetWasteOnFish()); break;
            default: StartCoroutine(SetWasteOnOctopus()); break;
        }
    }
}

// The five wrappers differ only in the list, table, camera point and kind they hand on. A missing
// animal script becomes a null list, which LitterKind treats like a kind without animals.
// LitterKind reads both pointers before its first wait.
engine::Routine K6_LNK_RCA::SetWasteOnCrab() {
    co_await LitterKind(underwaterAnimalsScr ? &underwaterAnimalsScr->crabsInstances : nullptr, &wasteOnCrab,
                        crabCameraPosition, CRAB);
}
engine::Routine K6_LNK_RCA::SetWasteOnShark() {
    co_await LitterKind(underwaterAnimalsScr ? &underwaterAnimalsScr->sharkInstances : nullptr, &wasteOnShark,
                        sharkCameraPosition, SHARK);
}
engine::Routine K6_LNK_RCA::SetWasteOnTurtle() {
    co_await LitterKind(underwaterAnimalsScr ? &underwaterAnimalsScr->turtlesInstances : nullptr, &wasteOnTurtle,
                        turtleCameraPosition, TURTLE);
}
engine::Routine K6_LNK_RCA::SetWasteOnFish() {
    co_await LitterKind(underwaterAnimalsScr ? &underwaterAnimalsScr->fishesInstances : nullptr, &wasteOnFish,
                        fishCameraPosition, FISH);
}
engine::Routine K6_LNK_RCA::SetWasteOnOctopus() {
    co_await LitterKind(underwaterAnimalsScr ? &underwaterAnimalsScr->octopusesInstances : nullptr, &wasteOnOctopus,
                        octopusCameraPosition, OCTOPUS);
}

// Runs one littering on a fixed timeline: the waste falls from 0 to 3 seconds, the animal travels
// to the camera from 3 to 7, turns into its pose from 7 to 8, and then the piece can be dragged.
// The steps are separate coroutines that are not awaited, so each wait must equal the duration
// passed to the step before it; changing one number alone makes the steps overlap or leaves a gap.
engine::Routine K6_LNK_RCA::LitterKind(const std::vector<Ref<GameObject>>* animals,
                                       const std::vector<WasteOnAnimal>* table, Ref<engine::Transform> cameraPoint,
                                       int kind) {
    // Drops empty references first, so that the random index below can only land on an animal that
    // is still there.
    std::vector<GameObject*> alive;
    if (animals)
        for (const auto& a : *animals)
            if (a) alive.push_back(a.get());
    // Must come before the draw, which would have no valid index for an empty list.
    if (alive.empty() || !cameraPoint) {
        // No animal of the kind: the pass litters nothing.
        Debug::LogWarning("<ocean> no animal to litter of kind " + std::to_string(kind));
        helpingAnimal = false;
        EnableWasteDragging();
        co_return;
    }
    GameObject* animal = alive[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(alive.size())))];
    SetAnimalToHelp(animal);
    engine::Animator* animator = animalToHelp.animator.get();
    if (animator && kind == CRAB) animator->SetBool("walking", false);
    if (animator && kind == OCTOPUS) animator->SetTrigger("idle");
    // The table is copied into the coroutine, which goes on running after this statement.
    StartCoroutine(CreateWasteAndMoveToAnimal(3.0f, *table));
    co_await engine::Wait::Seconds(3.0f);
    ActivateArrowHint();
    // Fetched again after the wait, as the animal may be gone by then and a raw pointer kept
    // across it would dangle. The same is done before the last animation change.
    animator = animalToHelp.animator.get();
    if (animator && kind == CRAB) animator->SetBool("walking", true);
    if (animator && kind == OCTOPUS) animator->SetTrigger("swim");
    // Keeps the animal turned towards the camera while it travels. FixAnimalRotationOnCamera
    // switches this off before it sets the final pose.
    if (animalToHelp.rotationScr) {
        animalToHelp.rotationScr->target = Cam();
        animalToHelp.rotationScr->SetEnabled(true);
    }
    StartCoroutine(MoveAnimalToFrontOfCamera(cameraPoint, 4.0f));
    co_await engine::Wait::Seconds(4.0f);
    // The rotation is passed by value, so the animal turns to the pose the camera point has at
    // this moment, even if the point moves during the turn.
    if (cameraPoint) StartCoroutine(FixAnimalRotationOnCamera(1.0f, cameraPoint->rotation()));
    co_await engine::Wait::Seconds(1.0f);
    animator = animalToHelp.animator.get();
    if (animator && kind == CRAB) animator->SetBool("walking", false);
    if (animator && kind == OCTOPUS) animator->SetTrigger("idle");
    // SetWasteDragValues stores the component when the fall ends, about five seconds earlier.
    // Enabling it last means the child can pull only once the animal has come to rest.
    if (animalToHelp.dragWasteObject) animalToHelp.dragWasteObject->SetEnabled(true);
}

// Starts from an empty record so that the previous animal's waste and drag component do not carry
// over. Movement and collider go off because the coroutines now place the animal themselves;
// ReleaseAnimalToHelp turns them on again. The turner and the box collider are looked up on the
// animal itself, while the movement script and the animator may sit on a child.
void K6_LNK_RCA::SetAnimalToHelp(GameObject* animal) {
    animalToHelp = AnimalToHelp();
    if (!animal) return;
    animalToHelp.SetAnimalToHelp(
        animal->transform(), animal->GetComponentInChildren<RandomMovement>(), animal->GetComponent<RotateTowards>(),
        animal->GetComponentInChildren<engine::Animator>(), animal->GetComponent<engine::BoxCollider>());
    if (animalToHelp.mvmtScr) animalToHelp.mvmtScr->SetEnabled(false);
    if (animalToHelp.collider) animalToHelp.collider->SetEnabled(false);
}

// Drops a randomly chosen piece onto its joint. The fall is blended in the joint's local space, so
// the piece keeps closing in on the right spot even while the animal's animation moves the joint.
engine::Routine K6_LNK_RCA::CreateWasteAndMoveToAnimal(float fallingDuration,
                                                       std::vector<WasteOnAnimal> wasteOnAnimals) {
    if (wasteOnAnimals.empty() || !animalToHelp.animalTransform) co_return;
    const WasteOnAnimal entry =
        wasteOnAnimals[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(wasteOnAnimals.size())))];
    engine::Transform* animal = animalToHelp.animalTransform.get();
    engine::Transform* joint = animal->Find(entry.bodyPartName);
    // With no such joint the root wears the piece, using offsets meant for the joint, so the pass
    // can still go on.
    if (!joint) {
        Debug::LogWarning("<ocean> no joint " + entry.bodyPartName + " on " + animal->gameObject()->name);
        joint = animal;
    }
    auto prefab = vfs.Get<engine::ObjectTemplate>(getWastePath(entry.wasteId));
    GameObject* copy = prefab ? engine::ObjectTemplates::Instantiate(*prefab) : nullptr;
    if (!copy) co_return;
    copy->name += "(Clone)";
    const Vector3 a = animal->position();
    // The order matters. The piece is placed in the world above the animal, then parented with its
    // world placement kept, which makes p0 the drop point expressed in joint space. Rotation and
    // scale follow because they are relative to the joint, and parenting would otherwise rewrite
    // them.
    copy->transform()->SetPosition(Vector3(a.x, initWasteYPosition, a.z));
    copy->transform()->SetParent(joint, true);
    copy->transform()->SetLocalEulerAngles(entry.localRotation);
    copy->transform()->localScale = entry.localScale;
    animalToHelp.waste = copy;
    Ref<engine::Transform> piece = copy->transform();
    const Vector3 p0 = piece->localPosition;
    float i = 0.0f;
    while (true) {
        // Progress grows by the frame's share of the duration: with 3 seconds and a frame of 0.03
        // seconds, i gains 0.01. A duration of zero or less gives 1 at once, and the piece lands
        // without a fall.
        i += fallingDuration > 0.0f ? engine::Time::deltaTime() / fallingDuration : 1.0f;
        // Checked on every pass, since the piece may have been destroyed during the frame wait.
        if (!piece) co_return;
        if (i >= 1.0f) break;
        piece->localPosition = p0 + (entry.localPosition - p0) * engine::Mathf::Clamp01(LerpUtils::EaseOut(i));
        co_await engine::Wait::Frame();
    }
    // Sets the exact resting place, because the loop leaves before blending the last step. Only a
    // landed piece is then wired for dragging.
    piece->localPosition = entry.localPosition;
    SetWasteDragValues();
}

void K6_LNK_RCA::SetWasteDragValues() {
    if (!animalToHelp.waste) return;
    auto* piece = animalToHelp.waste->GetComponent<DragWasteObject>();
    if (!piece) return;
    piece->basket = basketTarget;
    Ref<K6_LNK_RCA> self(this);
    // The callback can fire long after this call, so it holds a checked reference to the component
    // instead of a bare this.
    piece->onCollected = [self](GameObject* collected) {
        if (self) self->OnWasteRemovedFromAnimal(collected);
    };
    // Both lists grow together, after the checks above, so a piece without a drag component enters
    // neither.
    wasteDragScr.push_back(piece);
    wasteObjects.push_back(animalToHelp.waste);
    animalToHelp.dragWasteObject = piece;
}

// Blends from a fixed start to the camera point, whose position is read anew each frame so that
// the animal still arrives if the point moves. The animal is held in a local reference, which
// keeps the coroutine on it even if animalToHelp is replaced.
engine::Routine K6_LNK_RCA::MoveAnimalToFrontOfCamera(Ref<engine::Transform> cameraPosition, float duration) {
    Ref<engine::Transform> animal = animalToHelp.animalTransform;
    if (!animal || !cameraPosition) co_return;
    // The kind is not passed in, so a crab is recognised by finding its transform in the crab
    // list. It then keeps its starting height: from y 1 towards a point at y 4 it moves in x and z
    // and stays at 1.
    bool crab = false;
    if (underwaterAnimalsScr)
        for (const auto& c : underwaterAnimalsScr->crabsInstances)
            if (c && c->transform() == animal.get()) crab = true;
    const Vector3 p0 = animal->position();
    float i = 0.0f;
    while (i < 1.0f) {
        i += duration > 0.0f ? engine::Time::deltaTime() / duration : 1.0f;
        if (!animal || !cameraPosition) co_return;
        Vector3 target = cameraPosition->position();
        if (crab) target.y = p0.y;  // a crab walks on the sea floor
        animal->SetPosition(p0 + (target - p0) * engine::Mathf::Clamp01(LerpUtils::EaseOut(i)));
        co_await engine::Wait::Frame();
    }
}

engine::Routine K6_LNK_RCA::FixAnimalRotationOnCamera(float rotationDuration,
                                                      engine::Quaternion animalOnCameraRotation) {
    Ref<engine::Transform> animal = animalToHelp.animalTransform;
    if (!animal) co_return;
    const engine::Quaternion r0 = animal->rotation();
    // Left on, the turner would work against the blend below.
    if (animalToHelp.rotationScr) animalToHelp.rotationScr->SetEnabled(false);
    float i = 0.0f;
    while (i < 1.0f) {
        i += rotationDuration > 0.0f ? engine::Time::deltaTime() / rotationDuration : 1.0f;
        if (!animal) co_return;
        // The cap makes the last pass land exactly on the target: with frames of 0.3 seconds and a
        // duration of 1, the blend uses 0.3, 0.6, 0.9 and then 1 instead of 1.2.
        animal->SetRotation(engine::Quaternion::Slerp(r0, animalOnCameraRotation, std::min(i, 1.0f)));
        co_await engine::Wait::Frame();
    }
}

void K6_LNK_RCA::ActivateArrowHint() {
    if (!hintArrow) return;
    hintArrow->gameObject()->SetActive(true);
    // Set on each activation, as DeactivateArrowHint hides the arrow but leaves the old target in
    // place.
    hintArrow->target = animalToHelp.animalTransform;
}

void K6_LNK_RCA::DeactivateArrowHint() {
    if (hintArrow) hintArrow->gameObject()->SetActive(false);
}

// Ends a pass when the piece's onCollected callback fires. The answer code is stored before
// CorrectAnswer runs, so that call already finds the code for this piece. Clearing helpingAnimal
// reopens the loop in ThrowWasteOnAnimal, which still waits out its delay before it picks another
// animal.
void K6_LNK_RCA::OnWasteRemovedFromAnimal(GameObject* piece) {
    if (!piece) return;
    Debug::Log("- Waste Removed from Animal: " + piece->name);
    currentAC = isMiniGame ? "UAC_RITOX" : "UAC_RAPMMA";
    CorrectAnswer(piece);
    EnableWasteDragging();
    helpingAnimal = false;
    ReleaseAnimalToHelp();
    StartCoroutine(ActivateGyro());
}

// Undoes what SetAnimalToHelp and the routines after it changed, skipping components the animal
// lacks. The movement script is reset while still disabled, so it starts afresh from here. The
// record itself is kept until the next SetAnimalToHelp, and helpingAnimal is left to the caller.
void K6_LNK_RCA::ReleaseAnimalToHelp() {
    if (animalToHelp.mvmtScr) {
        animalToHelp.mvmtScr->Reset();
        animalToHelp.mvmtScr->SetEnabled(true);
    }
    if (animalToHelp.collider) animalToHelp.collider->SetEnabled(true);
    if (animalToHelp.rotationScr) animalToHelp.rotationScr->SetEnabled(true);
    if (animalToHelp.animator) animalToHelp.animator->SetBool("walking", true);
    DeactivateArrowHint();
}

}  // namespace vandoria
