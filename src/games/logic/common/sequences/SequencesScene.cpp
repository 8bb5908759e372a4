/*
 * Builds a sequence puzzle's scene in one pass: the shared activity parts, the coding board on
 * them, a clear veil behind, and the game's own object. The caller's `add` chooses which game
 * component goes on that object, which stays inactive until its references are set, so its
 * creation step finds them filled in. Two hint hands are prepared, the activity's own for dragging
 * a block and a second one for the play button.
 */
#include "games/logic/common/sequences/SequencesScene.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "games/logic/common/coding/CodingScene.h"

namespace vandoria {

UIHandMove* SequencesScene::Hand(const std::string& name, engine::RectTransform* canvas,
                                 engine::RectTransform* target) {
    engine::RectTransform* area =
        engine::RectTransform::CreateFilling(name, canvas, engine::Vector2(0, 0), engine::Vector2(1, 1));
    // The area fills the canvas and holds the mover, while this small child is the part that moves
    // and shows the picture.
    engine::RectTransform* hand = engine::RectTransform::Create("Hand", area);
    hand->SetAnchors(engine::Vector2(0.5f, 0.5f), engine::Vector2(0.5f, 0.5f));
    hand->SetSizeDelta(engine::Vector2(96, 96));
    auto* image = hand->gameObject()->AddComponent<engine::Image>();
    // The hand takes no touches, so the control it points at can still be pressed through it.
    image->raycastTarget = false;
    auto* animator = hand->gameObject()->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::Load(UIHandMove::HAND_CONTROLLER));
    auto* move = area->gameObject()->AddComponent<UIHandMove>();
    move->startHidden = true;
    move->handToMove = hand;
    move->handImage = image;
    move->handAnimator = animator;
    move->finalTargetHand = target;
    area->SetAsLastSibling();
    return move;
}

S1G7_MLV_PR* SequencesScene::Build(const std::string& code,
                                   const std::function<S1G7_MLV_PR*(engine::GameObject*)>& add) {
    const ActivityScene parts = ActivitySceneBuilder::Build();
    CodingManager* manager = CodingScene::Build(parts);
    engine::RectTransform* veil = engine::RectTransform::CreateFilling("Veil", parts.canvasRect.get(),
                                                                       engine::Vector2(0, 0), engine::Vector2(1, 1));
    auto* image = veil->gameObject()->AddComponent<engine::Image>();
    image->color = engine::Color(0.1f, 0.1f, 0.2f, 0.0f);
    image->raycastTarget = false;
    // First among its siblings, the veil is drawn behind the rest of the canvas.
    veil->SetAsFirstSibling();

    engine::GameObject* go = engine::GameObject::Create(code);
    go->SetActive(false);  // its references first, then its creation step
    S1G7_MLV_PR* game = add(go);
    ActivitySceneBuilder::Attach(*game, parts);
    game->manager = manager;
    game->banner = parts.banner;
    // The intro's hand drags a block from the palette into the first slot.
    CodingSequenceControl* editor = manager->sequenceControl.get();
    // Without a hint hand or an editor the drag hint is left as the activity scene made it.
    if (UIHandMove* drag = parts.handHint.get(); drag && editor) {
        drag->interaction = UIHandMove::MODE_INTERACTION::DRAG;
        drag->firstTargetHand = editor->optionsRect;
        // An editor with no slots leaves the hand's final target unchanged, since there is no slot
        // 0 to point at.
        if (!editor->allActionsSlots.empty()) drag->finalTargetHand = editor->allActionsSlots[0];
        drag->transform()->SetAsLastSibling();
    }
    if (editor) game->playButtonIntructions = Hand("PlayButtonHint", parts.canvasRect.get(), editor->playBtnRect.get());
    game->bg = image;
    // Waking comes last: `Awake` works on the veil and the banner, so both must be assigned by
    // now.
    go->SetActive(true);
    return game;
}

}  // namespace vandoria
