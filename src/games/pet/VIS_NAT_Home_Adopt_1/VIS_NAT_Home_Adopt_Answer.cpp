/*
 * Shows one option of a question and passes its press to the running search. The check mark's
 * active state is also the record that the option is taken: Complete turns it on, OnClick then
 * ignores presses, and Set turns it off for the next question.
 */
#include "games/pet/VIS_NAT_Home_Adopt_1/VIS_NAT_Home_Adopt_Answer.h"

#include "engine/scene/ObjectCopy.h"
#include "engine/ui/RectTransform.h"

#include "games/pet/VIS_NAT_Home_Adopt_1/Challenge_VIS_NAT_Home_Adopt_1.h"

namespace vandoria {

ENGINE_COPYABLE(VIS_NAT_Home_Adopt_Answer);

void VIS_NAT_Home_Adopt_Answer::Awake() {
    if (!button) button = GetComponent<engine::Button>();
    if (button) {
        // The listener holds a Ref and tests it, so a press that arrives after this component is
        // gone does nothing.
        engine::Ref<VIS_NAT_Home_Adopt_Answer> self(this);
        button->onClick.AddListener([self] {
            if (self) self->OnClick();
        });
    }
}

void VIS_NAT_Home_Adopt_Answer::Set(const LostPetQuestion& lpq, float blockSize, engine::SpritePtr spr,
                                    bool isSpecial) {
    lostPetQuestion = lpq;
    if (checkMark) checkMark->SetActive(false);
    if (icon) {
        icon->sprite = std::move(spr);
        icon->gameObject()->SetActive(true);
    }
    if (special) {
        // The badge scales with the option: a block of 200 gives 40 by 40.
        if (auto* rt = special->GetComponent<engine::RectTransform>())
            rt->SetSizeDelta(engine::Vector2(blockSize / 5.0f, blockSize / 5.0f));
        special->SetActive(isSpecial);
    }
}

void VIS_NAT_Home_Adopt_Answer::Complete() {
    if (checkMark) checkMark->SetActive(true);
}

void VIS_NAT_Home_Adopt_Answer::OnClick() {
    if (checkMark && checkMark->activeSelf()) return;
    if (auto* game = Challenge_VIS_NAT_Home_Adopt_1::instance) game->OnTouchAnswer(this);
}

}  // namespace vandoria
