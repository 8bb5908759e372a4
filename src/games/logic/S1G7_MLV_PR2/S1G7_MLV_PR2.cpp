/*
 * Runs the shared sequence game with stacks on and adds two guided moments. The intro plays
 * banners while the editor is locked, then unlocks it and shows the drag hint. After the second
 * added block, a second hand points into the last filled slot; running the sequence or starting a
 * drag hides it. Right and wrong sequences go to the base handling first and are then recorded.
 */
#include "games/logic/S1G7_MLV_PR2/S1G7_MLV_PR2.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

#include "activity/host/ActivityManager.h"
#include "games/logic/common/coding/CodingRecord.h"
#include "games/logic/common/sequences/SequencesScene.h"

namespace vandoria {

ENGINE_COPYABLE(S1G7_MLV_PR2);

S1G7_MLV_PR2::S1G7_MLV_PR2()
    : UAC_RPSBPI_IDS(CodingRecord::CompletedConcepts(5)), UAC_CRPSB_IDS(CodingRecord::CorrectedConcepts(5)) {
    firstCard = "UAC_RPSCPI";
    secondCard = "UAC_CRPSC";
}

void S1G7_MLV_PR2::Start() {
    levels = LEVELS;
    stacks = true;
    // The host is set up before the start steps here, whereas S1G7_MLV_PR1 does it after its base
    // start.
    if (ActivityManager* host = ActivityManager::instance) {
        host->LoadInfoIntelligenceSimulate(CODE, false);
        host->InitAttemps(CODE, false);
        host->stopTimer = false;
    }
    OverridedBaseStart();
}

namespace {
// A missing clip counts as zero length, so a banner time built from it is just the added 3.
float Length(const engine::AudioClipPtr& c) { return c ? c->length : 0.0f; }
}  // namespace

// Banners 0, 1 and 2 play one at a time, each waited for through `showingBanner`. The background
// is dimmed from the second banner until the loop ends.
engine::Routine S1G7_MLV_PR2::Intro() {
    CodingSequenceControl* editor = manager ? manager->sequenceControl.get() : nullptr;
    if (editor) editor->DisableUIInteraction(false);
    for (int banner = 0; banner < 3; ++banner) {
        StartCoroutine(ShowCompanionBanner(banner, 0, true));
        if (banner == 1 && bg) bg->color.a = 0.6f;
        co_await engine::Wait::While([this] { return showingBanner; });
    }
    if (bg) bg->color.a = 0.0f;
    // Read again from the manager, as `editor` is a raw pointer taken before the waits.
    if (manager && manager->sequenceControl) manager->sequenceControl->EnableUIInteraction();
    if (handHint) StartCoroutine(handHint->ShowHandHintDrag(0));
    StartCoroutine(ShowCompanionBanner(5, Length(Instruction(5)) + 3.0f, true));
}

void S1G7_MLV_PR2::SetEvents() {
    // The base events are set first; the drag handler is added on top.
    S1G7_MLV_PR::SetEvents();
    if (manager && manager->sequenceControl)
        manager->sequenceControl->actionOptionDragEvent = [this] { OnDragStart(); };
}

void S1G7_MLV_PR2::OnSuccessSequence() {
    S1G7_MLV_PR::OnSuccessSequence();
    Record(true);
}

void S1G7_MLV_PR2::OnWrongSequence() {
    S1G7_MLV_PR::OnWrongSequence();
    Record(false);
}

engine::Routine S1G7_MLV_PR2::OnActionAddedToSequence() {
    // The old count is tested: the first call sees 0 and leaves, the second sees 1 and goes on,
    // and later calls see 2 or more and leave.
    if (actionsAdded++ != 1) co_return;
    if (handHint) handHint->HideHand();
    // The top of the last stack: the helper of the last block under the bar.
    CodingSequenceControl* editor = manager ? manager->sequenceControl.get() : nullptr;
    // Searches from the last slot back and stops at the first one holding blocks, so empty slots
    // at the end are passed over. If its last block has no helper, the target keeps its earlier
    // value.
    if (editor)
        for (int s = static_cast<int>(editor->slots.size()) - 1; s >= 0; --s) {
            const auto chain = editor->BlocksOf(s);
            if (chain.empty()) continue;
            if (engine::Transform* helper = chain.back()->transform()->Find("Stack Qtty Pos Helper"))
                stackHintTarget = helper->gameObject()->GetComponent<engine::RectTransform>();
            break;
        }
    if (stackQuantityInstruction) stackQuantityInstruction->targetInUI = stackHintTarget;
    // Lets a banner still on screen finish before banner 6 starts.
    co_await engine::Wait::While([this] { return showingBanner; });
    co_await engine::Wait::Frame();
    if (stackQuantityInstruction) StartCoroutine(stackQuantityInstruction->ShowHandHint(0));
    StartCoroutine(ShowCompanionBanner(6, Length(Instruction(6)) + 3.0f, true));
}

void S1G7_MLV_PR2::OnRunningSequence() {
    if (stackQuantityInstruction && stackQuantityInstruction->showed) stackQuantityInstruction->HideHand();
}

void S1G7_MLV_PR2::OnDragStart() {
    if (stackQuantityInstruction && stackQuantityInstruction->showed) stackQuantityInstruction->HideHand();
}

void S1G7_MLV_PR2::Build(engine::Scene) {
    S1G7_MLV_PR* game =
        SequencesScene::Build(CODE, [](engine::GameObject* go) { return go->AddComponent<S1G7_MLV_PR2>(); });
    // The stack-count hand: its target is the top of the last stack when the hint comes.
    auto* pr2 = static_cast<S1G7_MLV_PR2*>(game);
    // The hand is made under the same parent as the drag hint. Without that hint, or with a parent
    // that is no RectTransform, the reference stays null, which is why its users test it.
    if (auto* canvas =
            dynamic_cast<engine::RectTransform*>(pr2->handHint ? pr2->handHint->transform()->parent() : nullptr))
        pr2->stackQuantityInstruction = SequencesScene::Hand("StackCountHint", canvas, nullptr);
}

}  // namespace vandoria
