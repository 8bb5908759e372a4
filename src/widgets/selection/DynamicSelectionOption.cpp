/*
 * Turns a tap into a report to the owning `DynamicSelection`, which answers by calling `GoRight`
 * or `GoWrong` on this same option. The option's own clip follows in a coroutine.
 */
#include "widgets/selection/DynamicSelectionOption.h"

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "widgets/selection/DynamicSelection.h"

namespace vandoria {

ENGINE_COPYABLE(DynamicSelectionOption);

void DynamicSelectionOption::Start() { input = GetComponentInParent<DynamicSelection>(); }

void DynamicSelectionOption::Select() {
    // Sibling order affects drawing only: the layout places options by its rows, so this moves
    // nothing.
    transform()->SetAsLastSibling();
    // Covers a selection made before `Start` has found the owner. Without an owner the clip plays
    // with no delay.
    if (!input) input = GetComponentInParent<DynamicSelection>();
    if (input) input->OnOptionSelected(this);
    if (audio) StartCoroutine(PlayAudioAfter(input ? input->optionAudioDelay : 0.0f));
}

engine::Routine DynamicSelectionOption::PlayAudioAfter(float seconds) {
    co_await engine::Wait::Seconds(seconds);
    // Tested again because the source may have gone during the wait.
    if (audio) audio->Play();
}

void DynamicSelectionOption::GoRight() {
    if (animator) animator->SetTrigger("right");
}

void DynamicSelectionOption::GoWrong() {
    if (animator) animator->SetTrigger("wrong");
}

DynamicSelectionOption* DynamicSelectionOption::GetByCode(const std::string& /*code*/, std::string* error) {
    engine::Debug::LogError("<widgets> - DynamicSelectionOption.GetByCode is not implemented");
    if (error) *error = "not implemented";
    return nullptr;
}

}  // namespace vandoria
