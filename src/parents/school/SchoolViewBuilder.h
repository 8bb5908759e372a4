#pragma once
// Builds the teacher's view under the profiles section (levels and courses beside the
// students' cards, the playing student's header, the grouping buttons, the add-a-student
// button), its row, header and card templates, and the course and level window under `root`.
#include "engine/ui/RectTransform.h"

namespace vandoria {

class UIParentsSection;

class SchoolViewBuilder {
public:
    static void Build(UIParentsSection& s, engine::RectTransform* schoolView, engine::RectTransform* root);
};

}  // namespace vandoria
