/*
 * Lays the letters out as rows of cards in a scrolling content and keeps their stars current. The
 * builders, the content, and the card prefix must be set before BuildGridLetters, which measures
 * from the canvas width and hands each card its letter, picture, callback and slug. Show then
 * refreshes the stars from the activity host before the grid appears again.
 */
#include "games/letters/K5_LKL_LCL/UIGridCursivesLetters.h"

#include <cmath>

#include "engine/core/Ascii.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "activity/host/ActivityManager.h"
#include "core/view/ViewManager.h"

namespace vandoria {

ENGINE_COPYABLE(UIGridCursivesLetters);

using engine::RectTransform;
using engine::Vector2;

void UIGridCursivesLetters::BuildGridLetters(const std::vector<std::string>& letters,
                                             std::function<void(const std::string&)> onSelect,
                                             const std::vector<engine::SpritePtr>& images, CURSIVE_LETTER) {
    // Without a view manager the phone layout is used on a width of 1280.
    ViewManager* vm = ViewManager::instance;
    if (vm) vm->ReviewSizeDevice();
    const float W = vm ? vm->canvasWidth : 1280.0f;
    numRows = static_cast<int>(std::ceil(static_cast<float>(letters.size()) / 2.0f));
    if (vm && vm->IsTablet()) {
        wRow = 0.85f * W;
        hRow = 0.35f * wRow;
        hTemp = hRow;
        initialSpace = hRow;
        LETTERS_BY_ROWS = 3;
        // Three cards of 0.25 and four gaps of 0.18 * 0.35 = 0.063 take 1.002 of the row, so the
        // cards fill it evenly.
        wTemp = 0.25f * wRow;
        space = 0.18f * hRow;
    } else {
        wRow = W;
        hRow = 0.5f * W;
        hTemp = hRow;
        initialSpace = 0.8f * hRow;
        LETTERS_BY_ROWS = 2;
        // Two cards of 0.35 and three gaps of 0.21 * 0.5 = 0.105 take 1.015 of the width.
        wTemp = 0.35f * W;
        space = 0.21f * hRow;
    }
    // Rows are placed by their centres, downwards from the content's top. The first one leaves 0.3
    // of a row height above it on a phone and 0.5 on a tablet.
    initialPosRowY = -initialSpace;
    size_t next = 0;
    for (int r = 0; r < numRows; ++r) {
        if (next >= letters.size() || !rowLineContainer || !letterPrefab) break;
        RectTransform* row = rowLineContainer(contenScrollView.get());
        row->SetAnchors(Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f));
        row->SetPivot(Vector2(0.5f, 0.5f));
        row->SetAnchoredPosition(Vector2(0.0f, initialPosRowY));
        row->SetSizeDelta(Vector2(wRow, hRow));
        rows.emplace_back(row);
        for (int p = 1; p <= LETTERS_BY_ROWS && next < letters.size(); ++p, ++next) {
            UITemplateCursiveLetter* t = letterPrefab(row);
            t->gameObject()->name = "Template_" + std::to_string(p);
            auto* rt = static_cast<RectTransform*>(t->transform());
            rt->SetAnchors(Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f));
            rt->SetPivot(Vector2(0.0f, 0.5f));
            // p counts from 1, so there is a gap before the first card too. On a phone with W =
            // 1000 the cards start at 105 and 560.
            rt->SetAnchoredPosition(Vector2(p * space + (p - 1) * wTemp, 0.0f));
            rt->SetSizeDelta(Vector2(wTemp, hTemp));
            if (t->imgLetter && next < images.size()) t->imgLetter->sprite = images[next];
            t->letter = letters[next];
            t->onTouch = onSelect;
            // For example "UAC_RLCL" and "a" give "UAC_RLCLA"; RefreshGridValues looks the card up
            // by this same slug.
            t->idAC = cardPrefix + engine::Ascii::ToUpper(letters[next]);
            if (ActivityManager::instance)
                t->SetStars(ActivityManager::instance->GetPercentageOfAchievementCard(t->idAC));
            templates.emplace_back(t);
        }
        initialPosRowY -= hRow + space;
    }
    if (contenScrollView) contenScrollView->SetSizeDelta(Vector2(W, initialSpace + numRows * (hRow + space)));
    gridCreated = true;
}

void UIGridCursivesLetters::Show(bool flag) {
    if (flag && gridCreated) RefreshGridValues();
    gameObject()->SetActive(flag);
}

void UIGridCursivesLetters::RefreshGridValues() {
    if (!ActivityManager::instance) return;
    for (auto& t : templates)
        if (t && !t->idAC.empty()) t->SetStars(ActivityManager::instance->GetPercentageOfAchievementCard(t->idAC));
}

}  // namespace vandoria
