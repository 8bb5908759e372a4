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

void CodingActionOption::RunAction() {
    if (overlay) overlay->SetActive(true);
}

void CodingActionOption::StopAction() {
    if (overlay) overlay->SetActive(false);
    HideRunStatusIcon();
}

void CodingActionOption::ShowRunStatusIcon(bool success) {
    if (overlay) overlay->SetActive(false);
    runMark = success ? 1 : -1;
    if (runStatusSuccessIcon) runStatusSuccessIcon->SetActive(success);
    if (runStatusErrorIcon) runStatusErrorIcon->SetActive(!success);
    if (runStatus) runStatus->SetActive(true);
}

void CodingActionOption::HideRunStatusIcon() {
    runMark = 0;
    if (runStatus) runStatus->SetActive(false);
}

void CodingActionOption::ShowRemoveButton() {
    if (removeBtn) removeBtn->SetActive(true);
}

void CodingActionOption::HideRemoveButton() {
    if (removeBtn) removeBtn->SetActive(false);
}

}  // namespace vandoria
