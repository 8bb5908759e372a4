#pragma once
// The deletion confirmation's spinner, shown while a deletion runs.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vandoria {

class UIWindowsConfirmationDelete : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> containerLoader;

    void ShowLoader() {
        if (containerLoader) containerLoader->SetActive(true);
    }
    void HideLoader() {
        if (containerLoader) containerLoader->SetActive(false);
    }
};

}  // namespace vandoria
