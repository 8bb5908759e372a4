// The party's answer buttons and the companion's speech bubble.
#include <algorithm>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Time.h"

#include "activity/host/ActivityManager.h"
#include "companion/CompanionBehavior.h"
#include "core/data/DataManager.h"
#include "games/social/K6_LIA_PEM/K6_LIA_PEM.h"
#include "ui/effects/AnimateScaleUpDown.h"
#include "ui/effects/ScaleOnClick.h"
#include "util/buttons/ButtonBasicsAnimations.h"
#include "util/orientation/OrientationMan.h"
#include "widgets/drag/Drag3DSimple.h"
#include "widgets/scene/BubbleDialogue3D.h"

namespace vandoria {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// Fills the party scene with a question's answer buttons and carries an answer from press to
// check. The question 0 buttons go from click to `ValidateAnswer`, while the draggable ones cast a
// ray during the drag and are checked on release by what that ray hit. While the drag is over the
// bubble, the button's icon is lent to the bubble as a preview, and `RemovePreviewBtnAnswer` gives
// it back. The creation methods and `DestroyButtons` share the `current...` lists, and the preview
// state lives in the `btnInPreview...` members. `ResetBubbleDialogue` has to run before a new
// bubble collider is added, which `CreateDraggableButtons` takes care of.
engine::SpriteRenderer* SpriteAt(engine::Transform* root, const char* path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
}

}  // namespace

// The name comes from the answer table first, so an unknown id and a missing file give different
// log lines. Both end in null, which the callers here hand on to `SayWithCompanion`.
engine::AudioClipPtr K6_LIA_PEM::GetButtonAudioClip(const std::string& buttonRefId) {
    const std::string name = ButtonClipName(buttonRefId);
    if (name.empty()) {
        engine::Debug::LogWarning("<K6_LIA_PEM> no clip for the answer " + buttonRefId + "; silent");
        return nullptr;
    }
    engine::AudioClipPtr clip = vfs.Get<engine::AudioClip>(name, true, true);
    if (!clip) engine::Debug::LogWarning("<K6_LIA_PEM> the clip " + name + " is missing; silent");
    return clip;
}

// Compares object identity, so a hit on a child object of the bubble does not count. Without a
// bubble the result is false, even for a null `go`.
bool K6_LIA_PEM::IsBubble(const GameObject* go) const {
    return go && companionBubbleDialogue && go == companionBubbleDialogue.get();
}

void K6_LIA_PEM::CreateClickButtons(const engine::ObjectTemplatePtr& affirmative,
                                    const engine::ObjectTemplatePtr& negative,
                                    const std::array<Vector3, 2>& positions) {
    // A copy, so the shuffle changes where the answers stand on screen and leaves the table's own
    // order alone.
    std::vector<std::string> ids = BUTTON_ANSWER_IDS[0];
    ActivityManager::DisorderOptions(ids);
    for (size_t i = 0; i < positions.size() && i < ids.size(); ++i) {
        // The model and the text follow the id, not the position, because after the shuffle
        // "ashamed_yes" can stand on either side.
        const bool yes = ids[i] == "ashamed_yes";
        const engine::ObjectTemplatePtr& model = yes ? affirmative : negative;
        if (!model) continue;
        GameObject* button = engine::ObjectTemplates::Instantiate(*model, buttonsParent.get());
        if (!button) continue;
        currentBtns.emplace_back(button);
        button->transform()->localPosition = positions[i];
        auto* scale = button->GetComponent<ScaleOnClick>();
        // Pushed even when the component is missing, so the three lists keep one entry per button
        // at the same index. Loops over them must therefore test for null.
        currentButtonsScaleOnClickScr.emplace_back(scale);
        currentButtonsAnimations.emplace_back(button->GetComponentInChildren<ButtonBasicsAnimations>());
        if (scale) {
            scale->id = ids[i];
            scale->actionOnPointerDown = [this](ScaleOnClick* b) { ButtonDown(b); };
            scale->actionOnPointerUp = [this](ScaleOnClick* b) { ButtonDownReleased(b); };
            scale->actionOnPointerClick = [this](ScaleOnClick* b) { ButtonClicked(b); };
        }
        if (auto* text = button->GetComponentInChildren<engine::TextMesh>())
            text->text = DataManager::GetTextUI(yes ? "ui_yes" : "ui_no");
    }
    if (gyroArrowHint) gyroArrowHint->SetActive(true);
    EnableOrientationMan(false);
    engine::Debug::Log("<K6_LIA_PEM> buttons of question 0");
}

// The template and positions are taken by value, so the coroutine holds its own copies across its
// wait. These buttons get no click action: an answer counts only when dropped on the bubble.
engine::Routine K6_LIA_PEM::CreateDraggableButtons(engine::ObjectTemplatePtr buttonModel,
                                                   std::array<Vector3, 3> positions, int questionsIndex) {
    // Keeps the index inside the table, so 7 would use question 5 and -1 question 0.
    const int q = std::clamp(questionsIndex, 0, QUESTIONS - 1);
    std::vector<std::string> ids = BUTTON_ANSWER_IDS[static_cast<size_t>(q)];
    ActivityManager::DisorderOptions(ids);
    for (size_t i = 0; i < positions.size() && i < ids.size() && buttonModel; ++i) {
        GameObject* button = engine::ObjectTemplates::Instantiate(*buttonModel, buttonsParent.get());
        if (!button) continue;
        currentBtns.emplace_back(button);
        button->transform()->localPosition = positions[i];
        auto* scale = button->GetComponent<ScaleOnClick>();
        currentButtonsScaleOnClickScr.emplace_back(scale);
        currentButtonsAnimations.emplace_back(button->GetComponentInChildren<ButtonBasicsAnimations>());
        if (scale) {
            scale->id = ids[i];
            scale->actionOnPointerDown = [this](ScaleOnClick* b) { ButtonDown(b); };
            scale->actionOnPointerUp = [this](ScaleOnClick* b) { ButtonDownReleased(b); };
        }
        if (auto* drag = button->GetComponent<Drag3DSimple>()) {
            drag->id = ids[i];
            drag->SetRayZPos(companionBubbleDialogue.get());
            drag->actionOnMouseDown = [this](Drag3DSimple* d) { SayWithCompanion(GetButtonAudioClip(d->id)); };
            // The check reads the hits stored in `lastHits3D`, not the button's position, so the
            // button can be sent back first.
            drag->actionOnMouseUp = [this](Drag3DSimple* d) {
                d->ReturnToInitialPosition();
                ValidateDraggedAnswer(d);
            };
            // Each drag event casts again. Off the bubble the preview is undone; over it the
            // preview is started once.
            drag->actionOnMouseDrag = [this](Drag3DSimple* d) {
                d->Trigger3DRaycast();
                const bool over = std::any_of(d->lastHits3D.begin(), d->lastHits3D.end(),
                                              [this](const auto& h) { return IsBubble(h.gameObject()); });
                if (!over) {
                    RemovePreviewBtnAnswer();
                    return;
                }
                // Without this test each further drag event over the bubble would restart the
                // animation from its beginning.
                if (alreadyInPreview) return;
                if (animatingPreviewAnswer.IsRunning()) StopCoroutine(animatingPreviewAnswer);
                animatingPreviewAnswer = StartCoroutine(AnimatePreviewAnswer(Ref<Drag3DSimple>(d)));
            };
        }
        if (engine::SpriteRenderer* icon = SpriteAt(button->transform(), "Container/Wrapper/Icon"))
            icon->sprite = vfs.Get<engine::Sprite>("UI/" + GetIconSpriteId(ids[i]));
    }
    if (bubbleDialoguePositionScr) bubbleDialoguePositionScr->SetEnabled(true);
    ResetBubbleDialogue();
    if (companionBubbleDialogueScaleAnim) companionBubbleDialogueScaleAnim->SetAnimToTarget();
    co_await engine::Wait::Seconds(1.0f);
    if (companionBubbleDialogue) {
        // The collider drags are tested against is added only after the one-second wait. In the
        // bubble's local units it spans x from -0.14 to 2.92 (1.39 ± 1.53) and y from 0.36 to 2.28
        // (1.32 ± 0.96).
        auto* box = companionBubbleDialogue->AddComponent<engine::BoxCollider>();
        box->size = Vector3(3.06f, 1.92f, 0.2f);
        box->center = Vector3(1.39f, 1.32f, 0);
        bubbleDialogueCollider = box;
    }
    if (gyroArrowHint) gyroArrowHint->SetActive(true);
    EnableOrientationMan(false);
    engine::Debug::Log("<K6_LIA_PEM> buttons of question " + std::to_string(q));
}

// Changes the idle state of all current buttons, not just the pressed one; `ButtonDownReleased`
// switches them back together.
void K6_LIA_PEM::ButtonDown(ScaleOnClick* button) {
    for (const auto& a : currentButtonsAnimations)
        if (a) a->SetIdleStatic();
    if (button) SayWithCompanion(GetButtonAudioClip(button->id));
}

void K6_LIA_PEM::ButtonDownReleased(ScaleOnClick*) {
    for (const auto& a : currentButtonsAnimations)
        if (a) a->SetIdleHeartbeat();
}

void K6_LIA_PEM::ButtonClicked(ScaleOnClick* button) {
    engine::Debug::Log("Button Clicked");
    if (button) ValidateAnswer(button->id);
}

// Looks for the bubble among the hits of the drag's ray. If it is not there nothing is answered,
// and the child can try again.
void K6_LIA_PEM::ValidateDraggedAnswer(Drag3DSimple* btnDragged) {
    engine::Debug::Log("Validating dragged answer");
    if (!btnDragged) return;
    for (const auto& hit : btnDragged->lastHits3D) {
        GameObject* go = hit.gameObject();
        engine::Debug::Log("Hits: " + (go ? go->name : std::string()));
        if (!IsBubble(go)) continue;
        engine::Debug::Log("Dropped over the dialogue");
        const int q = std::clamp(currentQuestionsIndex, 0, QUESTIONS - 1);
        const auto& right = BUTTON_ANSWER_IDS_CORRECT[static_cast<size_t>(q)];
        if (std::find(right.begin(), right.end(), btnDragged->id) != right.end()) {
            engine::Debug::Log("Correct dropped on bubble");
            engine::Debug::Log("Correct Answer");
            StartCoroutine(CorrectAnswer(btnDragged->id));
        } else {
            engine::Debug::Log("Incorrect Answer");
            StartCoroutine(WrongAnswer(btnDragged->id));
        }
        // The first bubble hit decides; going on could start a second answer routine for the same
        // drop.
        return;
    }
}

engine::Routine K6_LIA_PEM::AnimatePreviewAnswer(Ref<Drag3DSimple> draggedBtn) {
    if (!draggedBtn) co_return;
    // Set before the first wait, so the next drag event already sees the preview as running.
    alreadyInPreview = true;
    btnInPreview = draggedBtn;
    engine::Transform* root = draggedBtn->transform();
    engine::Transform* icon = root->Find("Container/Wrapper/Icon");
    btnInPreviewIconTransform = icon;
    btnInPreviewContainer = SpriteAt(root, "Container");
    btnInPreviewWrapper = SpriteAt(root, "Container/Wrapper");
    if (!icon) co_return;
    const Vector3 fromPos = icon->position();
    const Vector3 fromScale = icon->localScale;
    // Kept for `RemovePreviewBtnAnswer`, which needs the scale the icon had on its button.
    initialScalebtnInPreviewIconTransform = fromScale;
    // `true` keeps the world position, so the icon does not jump when it changes parent.
    if (bubbleDialogueIconContainer) icon->SetParent(bubbleDialogueIconContainer->transform(), true);
    const float duration = 0.25f;
    float t = 0.0f;
    while (t < 1.0f) {
        // Clamping makes the last step land exactly on the target: with frames of 0.1 s, t runs
        // 0.4, 0.8, 1.
        t = engine::Mathf::Clamp01(t + engine::Time::deltaTime() / duration);
        // The icon can be destroyed between two frames, for instance by `ResetBubbleDialogue`.
        if (!btnInPreviewIconTransform) co_return;
        // Read anew each frame, so the icon still arrives if the bubble moves meanwhile.
        const Vector3 toPos = bubbleDialogueIcon ? bubbleDialogueIcon->transform()->position() : fromPos;
        const Vector3 toScale =
            (bubbleDialogueIcon ? static_cast<Vector3>(bubbleDialogueIcon->transform()->localScale) : Vector3::one()) *
            1.5f;
        btnInPreviewIconTransform->SetPosition(Vector3::Lerp(fromPos, toPos, t));
        btnInPreviewIconTransform->localScale = Vector3::Lerp(fromScale, toScale, t);
        if (btnInPreviewContainer)
            btnInPreviewContainer->color = engine::Color::Lerp(btnShadowColor, btnShadowColorTransp, t);
        if (btnInPreviewWrapper) btnInPreviewWrapper->color = engine::Color::Lerp(btnColor, btnColorTransp, t);
        if (bubbleDialogueIconContainer)
            bubbleDialogueIconContainer->color =
                engine::Color::Lerp(bubbleIconContainerNormalColor, bubbleIconContainerHighlightedColor, t);
        if (bubbleDialogueTxt) bubbleDialogueTxt->color = engine::Color::Lerp(btnColor, btnColorTransp, t);
        co_await engine::Wait::Frame();
    }
}

void K6_LIA_PEM::RemovePreviewBtnAnswer() {
    // Stopped before anything is restored, or its next frame would overwrite the restored colours
    // and scale.
    if (animatingPreviewAnswer.IsRunning()) StopCoroutine(animatingPreviewAnswer);
    if (!alreadyInPreview) return;
    if (btnInPreviewIconTransform) {
        if (btnInPreviewWrapper) {
            // The parent is changed first, because the zero position and the saved scale below are
            // relative to the wrapper.
            btnInPreviewIconTransform->SetParent(btnInPreviewWrapper->transform(), false);
            btnInPreviewWrapper->color = btnColor;
        }
        btnInPreviewIconTransform->localPosition = Vector3::zero();
        btnInPreviewIconTransform->localScale = initialScalebtnInPreviewIconTransform;
    }
    if (btnInPreviewContainer) btnInPreviewContainer->color = btnShadowColor;
    if (bubbleDialogueIconContainer) bubbleDialogueIconContainer->color = bubbleIconContainerNormalColor;
    if (bubbleDialogueTxt) bubbleDialogueTxt->color = btnColor;
    alreadyInPreview = false;
}

// Starts from the colours a finished preview leaves, such as the highlighted icon container. Over
// half a second the lines and the icon container fade out while the bubble turns opaque: halfway,
// its alpha is 0.75, between 0.5 and 1.
engine::Routine K6_LIA_PEM::AnimateCorrectAnswer() {
    const Vector3 from =
        bubbleDialogueIcon ? static_cast<Vector3>(bubbleDialogueIcon->transform()->localScale) : Vector3::one();
    const float duration = 0.5f;
    float t = 0.0f;
    while (t < 1.0f) {
        t = engine::Mathf::Clamp01(t + engine::Time::deltaTime() / duration);
        if (btnInPreviewIconTransform)
            btnInPreviewIconTransform->localScale = Vector3::Lerp(from, iconCorrectAnswerScale, t);
        if (bubbleDiagogueLines) bubbleDiagogueLines->color = engine::Color::Lerp(btnColor, btnColorTransp, t);
        if (bubbleDialogueIconContainer)
            bubbleDialogueIconContainer->color =
                engine::Color::Lerp(bubbleIconContainerHighlightedColor, btnColorTransp, t);
        if (bubbleDialogueContainer)
            bubbleDialogueContainer->color = engine::Color::Lerp(emptyBubbleDialogueColor, engine::Color::white(), t);
        co_await engine::Wait::Frame();
    }
}

void K6_LIA_PEM::ResetBubbleDialogue() {
    if (bubbleDialogueCollider) engine::Destroy(bubbleDialogueCollider.get());
    bubbleDialogueCollider = nullptr;
    // Must come before the icon is destroyed: it stops the animation that moves the icon and
    // resets the bubble's colours.
    RemovePreviewBtnAnswer();
    if (btnInPreviewIconTransform) engine::Destroy(btnInPreviewIconTransform->gameObject());
    btnInPreviewIconTransform = nullptr;
    if (bubbleDialogueContainer) bubbleDialogueContainer->color = emptyBubbleDialogueColor;
}

// The buttons stay visible and in the lists; only their box colliders stop taking hits.
void K6_LIA_PEM::DisableButtonColliders() {
    for (const auto& b : currentBtns)
        if (b)
            if (auto* box = b->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
}

engine::Routine K6_LIA_PEM::DestroyButtons() {
    for (const auto& a : currentButtonsAnimations)
        if (a) a->DestroyAnimated();
    // Leaves time for the closing animation. The lists are read again afterwards, so a button
    // added during these two seconds would be destroyed too; new ones should wait for this routine
    // to end.
    co_await engine::Wait::Seconds(2.0f);
    for (const auto& b : currentBtns)
        if (b) engine::Destroy(b.get());
    currentBtns.clear();
    currentButtonsScaleOnClickScr.clear();
    currentButtonsAnimations.clear();
}

// Takes the first active group under `UI` that has children, leaving out the bubble.
bool K6_LIA_PEM::AimPoint(Vector3& out) const {
    if (!UI) return false;
    for (int i = 0; i < UI->childCount(); ++i) {
        engine::Transform* child = UI->GetChild(i);
        if (child->gameObject()->name == "Companion DialogueBubble" || !child->gameObject()->activeSelf() ||
            child->childCount() == 0)
            continue;
        const int n = child->childCount();
        // Of three children the second is the aim, otherwise the first. With exactly two, x
        // becomes their midpoint, so -0.5 and 0.5 give 0, while y and z stay those of the first.
        out = child->GetChild(n == 3 ? 1 : 0)->position();
        if (n == 2) out.x = (child->GetChild(0)->position().x + child->GetChild(1)->position().x) / 2;
        return true;
    }
    return false;
}

// Enabling only switches the control on. Disabling also turns the main camera once toward a point
// 1.1 above the aim, so y 0.61 becomes 1.71; with no group to aim at, the camera keeps its
// rotation. Call it after the buttons are placed, since their positions are read here.
void K6_LIA_PEM::EnableOrientationMan(bool enabled) {
    if (cameraGyroCtrl) cameraGyroCtrl->SetEnabled(enabled);
    if (enabled) return;
    Vector3 at;
    if (!AimPoint(at)) return;
    if (engine::Camera* cam = engine::Camera::main()) cam->transform()->LookAt(Vector3(at.x, at.y + 1.1f, at.z));
}

}  // namespace vandoria
