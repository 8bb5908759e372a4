/*
 * Runs an ordering question: event slots stand in shuffled places, number cards are dragged onto
 * them, and a confirmation judges the pairs. SetQuestion fills slots and cards and records the
 * slots' unshuffled places in sortedPos, which the shuffle and the final sorting both read. While
 * a card is held, currentDrag is set; Update highlights the slot below it and Drop seats it,
 * keeping the links between card and slot in step. Once the active slots are filled the confirm
 * button opens, and TouchButtonNext starts either AllRight, which ends in onRight, or Wrong, which
 * unlocks the screen for another try.
 */
#include "rewards/stories/questions/UIStoryQuestionOrdering.h"

#include <algorithm>

#include "engine/scene/ObjectCopy.h"

#include "core/data/DataManager.h"
#include "rewards/stories/questions/StoryQuestionSupport.h"
#include "util/math/MathUtils.h"
#include "util/scene/StaticGridLayout.h"

namespace vandoria {

ENGINE_COPYABLE(UIStoryQuestionOrdering);

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using S = StoryQuestionSupport;

namespace {
// Moves the left edge right and the right edge left by the same amount; the vertical offsets stay.
// A null rect is skipped.
void Inset(RectTransform* r, float by) {
    if (!r) return;
    r->SetOffsetMin(Vector2(r->offsetMin().x + by, r->offsetMin().y));
    r->SetOffsetMax(Vector2(r->offsetMax().x - by, r->offsetMax().y));
}
// Edges do not count: a point exactly on the border is outside.
bool StrictlyInside(const engine::Rect& r, const Vector2& p) {
    return p.x > r.xMin() && p.x < r.xMax() && p.y > r.yMin() && p.y < r.yMax();
}
}  // namespace

void UIStoryQuestionOrdering::Awake() {
    if (!S::Landscape()) return;
    // On a canvas 1600 wide the slots lose 400 on each side and the cards 200.
    const float w = S::CanvasSize().x;
    Inset(optionsContainer.get(), w * 0.25f);
    Inset(cardsContainer.get(), w * 0.125f);
}

// Runs its body once. Dropped cards leave their homes for the slots, so a second walk through
// cardsContainer would no longer find them all.
void UIStoryQuestionOrdering::Collect() {
    if (collected_) return;
    collected_ = true;
    cardsDrag = GetChildComponentsInOrder<UICardOrderSequence>(cardsContainer ? cardsContainer->transform() : nullptr);
    options =
        GetChildComponentsInOrder<UIOptionOrderSequence>(optionsContainer ? optionsContainer->transform() : nullptr);
    for (auto& card : cardsDrag) {
        if (!card) continue;
        // The handler keeps its own Ref to the card, because onDrag passes no argument that tells
        // which card moved.
        engine::Ref<UICardOrderSequence> c = card;
        card->onDrag = [this, c] { OnCardDrag(c); };
        card->onRelease = [this] { Drop(); };
        // The parent at this moment is the card's home, so it must be noted before the first drag
        // changes it.
        if (!card->referenceSlot && card->transform()->parent())
            card->referenceSlot = card->transform()->parent()->gameObject()->GetComponent<RectTransform>();
    }
    // Until a question sets the count, all collected slots take part.
    if (activeCount == 0) activeCount = static_cast<int>(options.size());
}

// Must run before ShuffleSlots: the places are read straight after the grid has laid the slots
// out. sortedPos gets one entry per element of options, a zero vector for a null slot, so that the
// indices stay aligned.
void UIStoryQuestionOrdering::TakeSortedPositions() {
    if (auto* grid = optionsContainer ? optionsContainer->GetComponent<StaticGridLayout>() : nullptr) grid->Arrange();
    sortedPos.clear();
    for (auto& slot : options) {
        sortedPos.push_back(slot ? slot->transform()->localPosition : Vector3());
        if (slot) slot->targetPos = slot->transform()->localPosition;
    }
}

void UIStoryQuestionOrdering::Start() {
    Collect();
    // If SetQuestion came first the places are already known, and only the shuffle is repeated.
    if (sortedPos.empty()) TakeSortedPositions();
    ShuffleSlots();
}

void UIStoryQuestionOrdering::ShuffleSlots() {
    const int n = std::min<int>(activeCount, static_cast<int>(options.size()));
    if (n <= 0 || static_cast<int>(sortedPos.size()) < n) return;
    // A slot with index k goes to sortedPos[p[k]]. With p = {2, 0, 1}, index 0 takes the third
    // place, index 1 the first and index 2 the second, so no two slots share a place.
    const std::vector<int> p = MathUtils::RandomPermut(n);
    for (int i = 0; i < n; ++i) {
        UIOptionOrderSequence* slot = options[i].get();
        if (!slot || slot->index < 0 || slot->index >= n) continue;
        slot->transform()->localPosition = sortedPos[p[slot->index]];
        slot->targetPos = sortedPos[p[slot->index]];
    }
}

void UIStoryQuestionOrdering::SetQuestion(const StoryScript::OrderingQuestion& q, VFS& sounds) {
    attempt1 = false;
    // A running AllRight or Wrong belongs to the previous question; left alive, it would call
    // onRight or unlock the cards in the middle of this one.
    StopAllCoroutines();
    wrongOptions = sounds.Get<engine::AudioClip>(TRY_AGAIN);
    Collect();
    introText = DataManager::GetTextCompanion(INTRO);
    introClip = sounds.Get<engine::AudioClip>(INTRO);
    introText2 = DataManager::GetTextCompanion(INTRO_2);
    introClip2 = sounds.Get<engine::AudioClip>(INTRO_2);
    // The shortest of the three lists sets the count, so each event used has both a slot and a
    // card.
    const int n = std::min(
        {static_cast<int>(q.options.size()), static_cast<int>(options.size()), static_cast<int>(cardsDrag.size())});
    activeCount = n;
    // The grid holds this question's events only; the slots beyond them are hidden.
    if (auto* grid = optionsContainer ? optionsContainer->GetComponent<StaticGridLayout>() : nullptr)
        if (n > 0 && grid->cols > 0) grid->rows = (n + grid->cols - 1) / grid->cols;
    // Taken after the row count has changed, since the layout depends on it. The count rounds up:
    // five events in two columns make three rows.
    TakeSortedPositions();
    currentDrag = nullptr;
    currentOption = nullptr;
    // The first n cards are this question's, in shuffled places of the row.
    std::vector<engine::Ref<UICardOrderSequence>> cards = cardsDrag;
    // Only the copy is shuffled; cardsDrag keeps the order in which the cards were collected.
    MathUtils::Shuffle(cards);
    for (size_t i = 0; i < cards.size(); ++i) {
        UICardOrderSequence* card = cards[i].get();
        if (!card) continue;
        // Unused cards go home too, which clears the placings of the previous question before they
        // are hidden.
        if (card->referenceSlot) card->transform()->SetParent(card->referenceSlot->transform(), false);
        card->transform()->localPosition = Vector3();
        card->option = nullptr;
        card->dragging = false;
        const bool used = static_cast<int>(i) < n;
        card->gameObject()->SetActive(used);
        if (!used) continue;
        card->SetNormal();
        card->enableDrag = true;
        // Label and number run in opposite directions: with three events the cards 0, 1, 2 show 3,
        // 2, 1.
        const std::string label = std::to_string(n - static_cast<int>(i));
        if (card->text) card->text->text = label;
        card->numOrderSequence = static_cast<int>(i);
        if (card->audioSource) card->audioSource->clip = sounds.Get<engine::AudioClip>(label);
    }
    normalizer.Clear();
    for (size_t i = 0; i < options.size(); ++i) {
        UIOptionOrderSequence* slot = options[i].get();
        if (!slot) continue;
        const bool used = static_cast<int>(i) < n;
        slot->gameObject()->SetActive(used);
        slot->cardOrderSequence = nullptr;
        if (!used) continue;
        if (slot->text) slot->text->text = S::Shape(q.options[i].text, true);
        slot->audioSource = audioSource;
        slot->clip = sounds.Get<engine::AudioClip>(q.options[i].audioId);
        // Counts down like the card labels. The first of three events gets index 2, the number of
        // the card labelled 1, so equal numbers mean a right pair.
        slot->index = n - 1 - static_cast<int>(i);
        slot->SetNormal();
        slot->SetDisabled(false);
        slot->SetPressed(false);
        normalizer.AddText(slot->text.get());
    }
    if (buttonNext) buttonNext->SetDisable();
    ShuffleSlots();
    AskQuestion();
}

void UIStoryQuestionOrdering::AskQuestion() {
    S::AskOnBanner(attempt1 ? introText2 : introText);
    S::Play(audioSource.get(), attempt1 ? introClip2 : introClip);
}

void UIStoryQuestionOrdering::OnCardDrag(engine::Ref<UICardOrderSequence> card) {
    if (!card) return;
    currentDrag = card;
    // Noted before the card moves to the screen itself, because Drop returns it there after a
    // miss.
    lastParent = card->transform()->parent();
    card->transform()->SetParent(transform(), true);
    card->transform()->SetAsLastSibling();  // drawn over the slots
    S::Play(card->audioSource.get());
}

// The card's own position decides, not the finger's. It must lie within the container first; where
// slots overlap, the last match wins.
UIOptionOrderSequence* UIStoryQuestionOrdering::SlotUnder(const UICardOrderSequence& card) const {
    if (!optionsContainer) return nullptr;
    const Vector3 at = card.transform()->position();
    const Vector3 inContainer = optionsContainer->InverseTransformPoint(at);
    if (!StrictlyInside(optionsContainer->rect(), Vector2(inContainer.x, inContainer.y))) return nullptr;
    UIOptionOrderSequence* under = nullptr;
    for (int i = 0; i < activeCount && i < static_cast<int>(options.size()); ++i) {
        UIOptionOrderSequence* slot = options[i].get();
        auto* rt = slot ? slot->GetComponent<RectTransform>() : nullptr;
        if (!rt) continue;
        const Vector3 local = rt->InverseTransformPoint(at);
        if (rt->rect().Contains(Vector2(local.x, local.y))) under = slot;
    }
    return under;
}

void UIStoryQuestionOrdering::Update() {
    normalizer.Update();
    if (!currentDrag) return;
    UIOptionOrderSequence* under = SlotUnder(*currentDrag);
    if (under != currentOption.get()) {
        if (currentOption) currentOption->SetPressed(false);
        if (under) under->SetPressed(true);
        currentOption = under;
    }
}

void UIStoryQuestionOrdering::Drop() {
    UICardOrderSequence* card = currentDrag.get();
    if (!card) return;
    // Looked up afresh, as the card may have moved since Update last set currentOption.
    UIOptionOrderSequence* target = SlotUnder(*card);
    if (currentOption && currentOption.get() != target) currentOption->SetPressed(false);
    if (target) {
        target->SetPressed(false);
        UIOptionOrderSequence* former = card->option.get();
        // Emptying the old slot first also covers a card dropped back on its own slot: no other
        // card is found there and it is simply seated again.
        if (former) former->cardOrderSequence = nullptr;
        if (UICardOrderSequence* other = target->cardOrderSequence.get(); other && other != card) {
            // An occupied slot leads to a trade: the card already there moves to the slot the
            // dragged one came from, or back home if it came from none.
            if (former) {
                other->transform()->SetParent(former->cardSlot ? former->cardSlot->transform() : former->transform(),
                                              true);
                other->option = former;
                former->cardOrderSequence = other;
            } else {
                other->transform()->SetParent(
                    other->referenceSlot ? other->referenceSlot->transform() : lastParent.get(), true);
                other->option = nullptr;
            }
        }
        card->transform()->SetParent(target->cardSlot ? target->cardSlot->transform() : target->transform(), true);
        card->option = target;
        target->cardOrderSequence = card;
    } else if (lastParent) {
        // On a miss the links between card and slot were never touched, so a card that was seated
        // still counts as seated.
        card->transform()->SetParent(lastParent.get(), true);
    }
    currentDrag = nullptr;
    currentOption = nullptr;
    // Once full, the slots stay full, since cards can then only trade places. That is why nothing
    // here closes the button again.
    bool full = activeCount > 0;
    for (int i = 0; i < activeCount && i < static_cast<int>(options.size()); ++i)
        if (!options[i] || !options[i]->cardOrderSequence) full = false;
    if (full && buttonNext) buttonNext->SetEnable();
}

void UIStoryQuestionOrdering::TouchButtonNext() {
    if (buttonNext && !buttonNext->enabledTouch) return;
    bool allRight = true;
    for (int i = 0; i < activeCount && i < static_cast<int>(options.size()); ++i) {
        UIOptionOrderSequence* slot = options[i].get();
        if (!slot) continue;
        UICardOrderSequence* card = slot->cardOrderSequence.get();
        if (card && slot->index == card->numOrderSequence) {
            slot->SetCorrect();
        } else {
            slot->SetIncorrect();
            if (card) card->SetIncorrect();
            allRight = false;
        }
        slot->SetDisabled(true);
    }
    for (auto& card : cardsDrag)
        if (card) card->enableDrag = false;
    // Closed until a later Drop finds the slots full, so after a wrong answer a card has to be
    // picked up and released before confirming again.
    if (buttonNext) buttonNext->SetDisable();
    StartCoroutine(allRight ? AllRight() : Wrong());
}

engine::Routine UIStoryQuestionOrdering::AllRight() {
    if (audioSource) audioSource->Stop();
    S::Play(rightAudio.get());
    for (int i = 0; i < activeCount && i < static_cast<int>(options.size()); ++i) {
        UIOptionOrderSequence* slot = options[i].get();
        if (!slot || !slot->cardOrderSequence) continue;
        // Sends each slot to the sorted place of its card's number: of three events, the one
        // holding the card labelled 1 (number 2) goes to sortedPos[2].
        const int at = slot->cardOrderSequence->numOrderSequence;
        if (at >= 0 && at < static_cast<int>(sortedPos.size())) slot->targetPos = sortedPos[at];
    }
    co_await engine::Wait::Seconds(4.0f);
    if (onRight) onRight();
}

engine::Routine UIStoryQuestionOrdering::Wrong() {
    if (onWrong) onWrong();
    S::Play(wrongAudio.get());
    S::AskOnBanner(DataManager::GetTextCompanion(TRY_AGAIN));
    S::Play(audioSource.get(), wrongOptions);
    // The slots and cards stay locked, with their marks showing, until the prompt has ended and
    // one more second has passed.
    co_await engine::Wait::Seconds(S::Length(wrongOptions) + 1.0f);
    for (int i = 0; i < activeCount && i < static_cast<int>(options.size()); ++i) {
        if (!options[i]) continue;
        options[i]->SetNormal();
        options[i]->SetDisabled(false);
    }
    for (int i = 0; i < static_cast<int>(cardsDrag.size()); ++i) {
        // Cards the question does not use are inactive and stay locked. Placed cards keep their
        // slots, so the child corrects the order instead of starting over.
        if (!cardsDrag[i] || !cardsDrag[i]->gameObject()->activeSelf()) continue;
        cardsDrag[i]->enableDrag = true;
        cardsDrag[i]->SetNormal();
    }
    AskQuestion();
}

}  // namespace vandoria
