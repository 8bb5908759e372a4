/*
 * Drives one block's clip, stack label, remove button and run marks. A run switches the overlay on
 * with RunAction, a result replaces it with an icon that grows in, and StopAction clears both.
 * Stacked blocks are children of the block beneath them, which is how a block knows it is not the
 * top one.
 */
#include "games/logic/common/coding/CodingActionOption.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"

#include "activity/rounds/RoundLocator.h"
#include "core/bundles/ABManager.h"
#include "games/logic/common/coding/CodingManager.h"
#include "util/math/LerpUtils.h"

namespace vandoria {

ENGINE_COPYABLE(CodingActionOption);

namespace {
// The remove button stays active (so its rectangle follows its block) and is shown or hidden
// through its canvas group.
void SetShown(engine::GameObject* button, bool shown) {
    if (!button) return;
    auto* group = button->GetComponent<engine::CanvasGroup>();
    // The group is added on first use, so a button needs no set-up for this.
    if (!group) group = button->AddComponent<engine::CanvasGroup>();
    group->alpha = shown ? 1.0f : 0.0f;
    group->blocksRaycasts = shown;
    group->interactable = shown;
}
}  // namespace

std::string CodingActionOption::ClipName(const std::string& id) {
    if (id == "MOVE_UP") return "ahead";
    if (id == "MOVE_DOWN") return "behind";
    if (id == "MOVE_LEFT") return "left";
    if (id == "MOVE_RIGHT") return "right";
    return "";
}

void CodingActionOption::Start() {
    DragUI::Start();
    const std::string lang = RoundLocator::Lang();
    // Starts from an empty lookup, so locations from an earlier start do not pile up.
    vfs = VFS();
    if (ABManager::instance) {
        vfs.useAB = true;
        vfs.AddLocation("/" + lang + "/");
        vfs.AddLocation("/");
    } else {
        vfs.AddLocation("AssetBundle/Companion/Directions/" + lang + "/");
    }
    CodingManager* manager = CodingManager::instance();
    // The debug start loads no clip, but the locations above are set already.
    if (manager && manager->debugMode) return;
    const std::string clip = ClipName(id);
    if (!clip.empty()) audioClip = vfs.Get<engine::AudioClip>(clip);
}

// Reads the state back from the group's alpha, as the button object itself stays active. A button
// that has no group yet counts as not shown.
bool CodingActionOption::removeShown() const {
    if (!removeBtn) return false;
    auto* group = removeBtn->GetComponent<engine::CanvasGroup>();
    return group && group->alpha > 0.5f;
}

void CodingActionOption::Stack(int n) {
    // The label stays active so its rectangle follows the block; below 2 it shows nothing.
    if (stackQtty) stackQtty->text = n >= 2 ? std::to_string(n) : "";
    // A block at place 1 takes touches; at place 3 it shows "3" and lets them through.
    if (raycastImage) raycastImage->raycastTarget = n < 2;
}

void CodingActionOption::RunAction() {
    if (overlay) overlay->SetActive(true);
}

void CodingActionOption::StopAction() {
    if (overlay) overlay->SetActive(false);
    HideRunStatusIcon();
}

void CodingActionOption::ShowRunStatusIcon(bool success) {
    runMark = success ? 1 : -1;
    // Stops the earlier animation so that two never scale the same mark at once.
    StopCoroutine(statusAnim_);
    statusAnim_ = StartCoroutine(ShowStatusIconRtn(success));
}

// The overlay goes off on every block, but only a block with no other block as a direct child goes
// on to show an icon. An error also triggers the trembling, even where there is no `runStatus` to
// scale.
engine::Routine CodingActionOption::ShowStatusIconRtn(bool success) {
    if (overlay) overlay->SetActive(false);
    // A block with another stacked on it leaves the mark to the top one.
    for (engine::Transform* c : transform()->children())
        if (c->gameObject()->GetComponent<CodingActionOption>()) co_return;
    if (runStatusSuccessIcon) runStatusSuccessIcon->SetActive(success);
    if (runStatusErrorIcon) runStatusErrorIcon->SetActive(!success);
    if (!success)
        if (auto* a = GetComponent<engine::Animator>()) a->SetTrigger("trembling");
    if (!runStatus) co_return;
    runStatus->SetActive(true);
    // The loop tests this reference after each wait, so it ends if the mark is gone by then.
    engine::Ref<engine::GameObject> mark = runStatus;
    // `t` runs from 0 to 1 in 0.25 s: a frame of 0.05 s adds 0.2. The loop ends before drawing `t`
    // at 1, so the full size is set after it.
    for (float t = 0; t < 1.0f && mark; t += engine::Time::deltaTime() / 0.25f) {
        const float k = LerpUtils::EaseOut(t);
        mark->transform()->localScale = engine::Vector3(k, k, k);
        co_await engine::Wait::Frame();
    }
    if (mark) mark->transform()->localScale = engine::Vector3::one();
}

void CodingActionOption::HideRunStatusIcon() {
    runMark = 0;
    // The animation is stopped before the mark is hidden; otherwise it would go on scaling a
    // hidden mark.
    StopCoroutine(statusAnim_);
    if (runStatus) runStatus->SetActive(false);
    if (auto* a = GetComponent<engine::Animator>()) a->SetTrigger("reset");
}

void CodingActionOption::ShowRemoveButton() { SetShown(removeBtn.get(), true); }

void CodingActionOption::HideRemoveButton() { SetShown(removeBtn.get(), false); }

}  // namespace vandoria
