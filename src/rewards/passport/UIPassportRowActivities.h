#pragma once
// One games row of the passport grid: the scroll area of its books and their content.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

class UIPassportRowActivities : public engine::Behaviour {
public:
    ~UIPassportRowActivities() override;
    engine::Ref<engine::RectTransform> rectScrollBooks;
    engine::Ref<engine::RectTransform> contentScrollBooks;  // parent of the row's books
};

}  // namespace vandoria
