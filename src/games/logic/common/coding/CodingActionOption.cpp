#include "games/logic/common/coding/CodingActionOption.h"

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(CodingActionOption);

void CodingActionOption::Stack(int n) {
    if (stackQtty) {
        stackQtty->gameObject()->SetActive(n >= 2);
        stackQtty->text = std::to_string(n);
    }
    if (raycastImage) raycastImage->raycastTarget = n < 2;
}

void CodingActionOption::ShowRemoveButton() {
    if (removeBtn) removeBtn->SetActive(true);
}

void CodingActionOption::HideRemoveButton() {
    if (removeBtn) removeBtn->SetActive(false);
}

}  // namespace vandoria
