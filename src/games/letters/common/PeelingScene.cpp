/*
 * Assembles the vowel-peeling scene in two halves around the creation of the game component. Begin
 * builds the common scene and an inactive object for the game; BuildWith adds the component;
 * Finish fills in its references and activates the object. The scene's parts travel from Begin to
 * Finish in one static slot, so the two calls must be paired and builds must not overlap.
 */
#include "games/letters/common/PeelingScene.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "activity/base/CameraObject3DLoader.h"
#include "games/letters/common/LetterRoundUi.h"
#include "games/letters/common/TracingScene.h"
#include "games/letters/common/VowelPeelingGame.h"
#include "games/letters/common/VowelScene.h"
#include "ui/helpers/CentredRect.h"
#include "util/scene/PartsTemplate.h"

namespace vandoria {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;

namespace {

// The scene's parts kept from Begin to Finish (one scene is built at a time).
TracingScene& Current() {
    static TracingScene scene;
    return scene;
}

// The filling area carries the UIHandMove component and the small picture inside it is what moves.
// The picture ignores touches, so it cannot cover the control it points at.
UIHandMove* Hand(const char* name, engine::Transform* canvas, RectTransform* target) {
    RectTransform* area = RectTransform::CreateFilling(name, canvas, Vector2(0, 0), Vector2(1, 1));
    RectTransform* hand = CreateCentredRect("Hand", area, Vector2(0, 0), Vector2(96, 96));
    auto* image = hand->gameObject()->AddComponent<engine::Image>();
    image->raycastTarget = false;
    auto* animator = hand->gameObject()->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::Load(UIHandMove::HAND_CONTROLLER));
    auto* move = area->gameObject()->AddComponent<UIHandMove>();
    move->startHidden = true;
    move->handToMove = hand;
    move->handImage = image;
    move->handAnimator = animator;
    move->finalTargetHand = target;
    return move;
}

}  // namespace

engine::GameObject* PeelingScene::Begin(const char* code) {
    PartsTemplate::Register();
    TracingScene& scene = Current();
    // With false the reward loader sits on the reward camera itself; Finish finds it by type.
    scene = TracingScene::Build(false);
    RectTransform* own = RectTransform::CreateFilling(code, scene.parts.canvasRect.get(), Vector2(0, 0), Vector2(1, 1));
    // While the object is inactive, adding the component does not yet run Awake, which would
    // otherwise look for a banner before Finish has supplied one.
    own->gameObject()->SetActive(false);  // its references first, then its creation step
    return own->gameObject();
}

void PeelingScene::Finish(VowelPeelingGame& game) {
    const TracingScene scene = Current();
    // The parts are copied out first, then the slot is emptied, so the static keeps no references
    // to this scene once it is built.
    Current() = TracingScene();
    const ActivityScene& parts = scene.parts;
    engine::Transform* canvas = parts.canvasRect.get();
    game.Use(parts);
    ActivitySceneBuilder::Attach(game, parts);
    game.camLoader = engine::FindObjectOfType<CameraObject3DLoader>();

    // Touches beside the vowel go nowhere while it is scratched.
    RectTransform* block = RectTransform::CreateFilling("Blocker", canvas, Vector2(0, 0), Vector2(1, 1));
    auto* clear = block->gameObject()->AddComponent<engine::Image>();
    clear->color = Color(1, 1, 1, 0);
    // Starts switched off, since an active blocker would cover the canvas from the first round on.
    block->gameObject()->SetActive(false);
    game.blocker = engine::Ref<engine::GameObject>(block->gameObject());

    // The vowel: drawn in the scratch colour, painted darker where rubbed, its outline on top.
    RectTransform* holder = CreateCentredRect("Peeling", canvas, Vector2(0, 40), Vector2(WIDGET_SIZE, WIDGET_SIZE));
    DynamicScrapping* widget = DynamicScrapping::Create(holder, Vector2(WIDGET_SIZE, WIDGET_SIZE));
    widget->penThickness = 0.08f;  // a finger's width
    // The lookup may find no "Base" child, in which case there is nothing to hide.
    if (engine::Transform* base = widget->hidder->transform()->Find("Base")) base->gameObject()->SetActive(false);
    widget->imageTemplate->gameObject()->tag = "COLOR_BASE";
    widget->wmMask->color = Color(1, 1, 1, 0);
    game.dynamic = widget;

    // The word under the vowel, hidden until the vowel is done.
    const VowelScene::WordBar bar = VowelScene::MakeWordBar(canvas, Vector2(960, 240), 1.0f);
    game.canvasWordContainer = bar.group;
    game.animWord = bar.anim;
    game.worldBar = bar.word;

    // The checkmark beside the character; the Next button bottom right.
    engine::Button* next = LetterRoundUi::AttachCheckAndNext(game, canvas, Vector2(400, 80), Vector2(500, -290));
    // The handler holds a Ref and tests it on each press, so a press without a live game does
    // nothing.
    engine::Ref<VowelPeelingGame> self(&game);
    next->onClick.AddListener([self] {
        if (self) self->NextOption();
    });

    if (parts.handHint) {
        parts.handHint->interaction = UIHandMove::MODE_INTERACTION::PEELING;
        parts.handHint->finalTargetHand = holder;
        // Later siblings are drawn on top. The hint was built before the widget and the blocker,
        // so without this move it would lie beneath them.
        parts.handHint->transform()->SetAsLastSibling();
    }
    // Needs the Next button's rectangle as its target, so it comes after AttachCheckAndNext.
    game.handHintTouch = Hand("HandHintNext", canvas, next->GetComponent<RectTransform>());
    // Must stay last: activation triggers Awake, and Start follows, by which time the references
    // have to be in place.
    game.gameObject()->SetActive(true);
}

}  // namespace vandoria
