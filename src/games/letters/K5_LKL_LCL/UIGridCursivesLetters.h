#pragma once
// The scrollable grid of the cursive letters: rows of two letters (three on a tablet), each
// with its picture and stars; rows for ceil(letters / 2) are made and the rows past the last
// letter stay empty.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

#include "games/letters/K5_LKL_LCL/UITemplateCursiveLetter.h"

namespace vandoria {

enum class CURSIVE_LETTER { UPPER = 0, LOWER = 1 };

class UIGridCursivesLetters : public engine::Behaviour {
public:
    // The template and row builders (scene objects in the original).
    std::function<UITemplateCursiveLetter*(engine::Transform* parent)> letterPrefab;
    std::function<engine::RectTransform*(engine::Transform* parent)> rowLineContainer;
    engine::Ref<engine::RectTransform> contenScrollView;
    std::vector<engine::Ref<UITemplateCursiveLetter>> templates;
    std::vector<engine::Ref<engine::RectTransform>> rows;
    bool gridCreated = false;
    int LETTERS_BY_ROWS = 2;
    int numRows = 0;
    float initialSpace = 0, initialPosRowY = 0, hRow = 0, wRow = 0, initialPosTemplateX = 0, hTemp = 0, wTemp = 0,
          space = 0;
    // The card slug prefix of the templates ("UAC_RLCL" or "UAC_RLCU").
    std::string cardPrefix;

    void BuildGridLetters(const std::vector<std::string>& letters, std::function<void(const std::string&)> onSelect,
                          const std::vector<engine::SpritePtr>& images, CURSIVE_LETTER type);
    // Shows the grid (its stars refreshed first once built) or hides it.
    void Show(bool flag);
    void RefreshGridValues();
};

}  // namespace vandoria
