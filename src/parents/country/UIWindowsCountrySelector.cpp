/*
 * Sizes, fills and runs a window in which a country is picked from a dropdown and confirmed.
 * SetInfo loads the names for the current language, rebuilds the options and their rows, and
 * selects the stored country again. A row's tap sets the dropdown's value; ReviewCountrySelection
 * turns that value into countrySelected and switches the continue button, whose tap stores the
 * code and loads the main scene. The option texts, translateList and the rows share one index,
 * with the placeholder at 0, so they must change together.
 */
#include "parents/country/UIWindowsCountrySelector.h"

#include <algorithm>

#include "engine/core/Ascii.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "core/data/DataManager.h"
#include "core/text/LanguageCode.h"
#include "core/text/TextTable.h"
#include "core/view/ViewManager.h"
#include "parents/ParentsUiKit.h"
#include "parents/country/CountryCatalogue.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(UIWindowsCountrySelector);

namespace {

void Place(RectTransform* rt, Vector2 size, Vector2 at) {
    if (!rt) return;
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
}

// The regions do not depend on the language, so they are collected once, on the first call, and
// reused by later showings.
const std::vector<CountryInfo>& PlatformRegions() {
    static const std::vector<CountryInfo> regions = CountryCatalogue::Regions();
    return regions;
}

}  // namespace

void UIWindowsCountrySelector::SetSizeUI() {
    ViewManager* vm = ViewManager::instance;
    if (vm) vm->ReviewSizeDevice();
    const float W = ViewManager::canvasWidth, H = ViewManager::canvasHeight;
    const bool tablet = vm && vm->IsTablet();
    // The button and dropdown sizes chain from the canvas width. On a phone with W = 1000, wB is
    // about 556, hB 397 and hD 132, and the window's side is 800.
    wB = tablet ? W / 2.5f : W / 1.8f;
    hB = tablet ? wB / 1.3f : wB / 1.4f;
    hD = tablet ? hB / 3.5f : hB / 3.0f;
    float w = tablet ? W * 57.0f / 100.0f : W * 80.0f / 100.0f;
    // On a wide screen the square would run past the top and bottom: all of it shrinks to fit.
    const float fit = H > 0.0f && w > 0.86f * H ? 0.86f * H / w : 1.0f;
    w *= fit;
    wB *= fit;
    hB *= fit;
    hD *= fit;
    wW = hW = w;
    wTextQuestionTest = 0.9f * w;
    hTextQuestionTest = 0.225f * w;
    // The parts hang from the window's top edge by their own top edge.
    Place(rectWindows.get(), {w, w}, {0.0f, H * 0.05f});
    Place(textTitle.get(), {0.9f * w, 0.1f * w}, {0.0f, -0.07f * w});
    Place(textDescription.get(), {wTextQuestionTest, hTextQuestionTest}, {0.0f, -0.2f * w});
    Place(textDropdown.get(), {1.25f * wB, hD}, {0.0f, -w / 1.8f});
    // Below the dropdown, never over it.
    Place(button.get(), {wB, hB / 2.5f}, {0.0f, std::min(-0.7f * w, -w / 1.8f - hD - 0.03f * w)});
    // The rows take their measures from wB, hD and wW, so they are resized only after those are
    // final.
    SizeListRows();
}

void UIWindowsCountrySelector::SetInfo() {
    // The names must be loaded before PopulateBaseList, whose lookup reads them.
    DataManager::LoadI18NTextCountriesName(TextTable::FileNameFor(DataManager::lang));
    if (labelTitle) labelTitle->text = DataManager::GetTextUI("ui_choose_country_title");
    if (labelDescription) labelDescription->text = DataManager::GetTextUI("ui_choose_country_desc");
    if (labelContinue) labelContinue->text = DataManager::GetTextUI("ui_continue");
    PopulateBaseList();
    // The stored country is found by its code, because its index moves when another language sorts
    // the names differently. If the code is not in the list, the dropdown keeps its value.
    if (dropdown && !DataManager::COUNTRY_APP.empty()) {
        for (size_t i = 0; i < translateList.size(); ++i)
            if (translateList[i].codeCountry == DataManager::COUNTRY_APP) {
                dropdown->SetValueWithoutNotify(static_cast<int>(i));
                break;
            }
    }
    // The value was set without notifying, so the button's state and countrySelected have to be
    // brought up to date here.
    ReviewCountrySelection();
}

void UIWindowsCountrySelector::PopulateBaseList() {
    const std::string placeholder = DataManager::GetTextUI("ui_your_country");
    // Index 0 is the placeholder in both lists; its empty code marks that no country is chosen.
    listHandler = {placeholder};
    translateList = {CountryInfo(placeholder, "")};
    baseList = CountryCatalogue::Build(
        PlatformRegions(),
        [](const std::string& code) { return DataManager::GetTextCountryName("ui_country_" + Ascii::ToLower(code)); },
        LanguageLowerName(DataManager::lang));
    translateList.insert(translateList.end(), baseList.begin(), baseList.end());
    // Starts at 1 because the placeholder is already in listHandler; from there on, both lists
    // match index by index.
    for (size_t i = 1; i < translateList.size(); ++i) listHandler.push_back(translateList[i].nameCountry);
    if (dropdown) {
        // Read before the options are cleared, so the same index can be put back. It is the index
        // that survives, not the country; SetInfo then selects again by code.
        const int value = dropdown->value();
        dropdown->ClearOptions();
        dropdown->AddOptions(listHandler);
        dropdown->SetValueWithoutNotify(value);
    }
    BuildListRows();
}

// The index passed in is ignored; the review reads the dropdown's own value.
void UIWindowsCountrySelector::DropdownChangeIndex(int) { ReviewCountrySelection(); }

void UIWindowsCountrySelector::ReviewCountrySelection() {
    const int index = dropdown ? dropdown->value() : 0;
    // A missing dropdown counts as index 0, the placeholder. On this path countrySelected keeps
    // its earlier value, so enableButton must be checked before it is used.
    if (index <= 0 || index >= static_cast<int>(translateList.size())) {
        SetDisableButtonContinue();
        return;
    }
    countrySelected = translateList[static_cast<size_t>(index)];
    SetEnableButtonContinue();
}

void UIWindowsCountrySelector::SetEnableButtonContinue() {
    if (!buttonContinue) return;
    if (auto* b = buttonContinue->gameObject()->GetComponent<Button>()) b->interactable = true;
    buttonContinue->color = yellow;
    // Set last and only when the button image exists; without that image the flag stays false and
    // TouchButtonContinue does nothing.
    enableButton = true;
}

void UIWindowsCountrySelector::SetDisableButtonContinue() {
    if (!buttonContinue) return;
    if (auto* b = buttonContinue->gameObject()->GetComponent<Button>()) b->interactable = false;
    buttonContinue->color = grey;
    enableButton = false;
}

void UIWindowsCountrySelector::TouchButtonContinue() {
    // Guards against storing an empty or outdated code while no country is chosen.
    if (!enableButton) return;
    // The country is stored before the scene changes, and also when there is no view service to
    // leave through.
    DataManager::SetCountry(countrySelected.codeCountry);
    if (!ViewManager::instance) return;
    ViewManager::instance->HideWindowsCountrySelector();
    ViewManager::instance->LoadScene(SCENE::MainApp);
}

// Leaves without storing anything; the dropdown is closed first so that its list does not stay
// expanded behind the hidden window.
void UIWindowsCountrySelector::TouchContainer() {
    if (dropdown) dropdown->Hide();
    if (ViewManager::instance) ViewManager::instance->HideWindowsCountrySelector();
}

void UIWindowsCountrySelector::Update() {
    if (!listPanel) return;
    const bool open = dropdown && dropdown->isExpanded();
    // SetActive is called only when the state differs, not on every frame.
    if (listPanel->gameObject()->activeSelf() != open) listPanel->gameObject()->SetActive(open);
}

void UIWindowsCountrySelector::BuildListRows() {
    if (!listContent) return;
    // Rows of an earlier showing are kept and relabelled; only the missing ones are made.
    while (listRows.size() > listHandler.size()) {
        if (listRows.back()) engine::Destroy(listRows.back()->gameObject());
        listRows.pop_back();
        listLabels.pop_back();
    }
    // The tap handler outlives this call, so it carries its own Ref and tests it at the tap.
    Ref<UIWindowsCountrySelector> self(this);
    for (size_t i = listRows.size(); i < listHandler.size(); ++i) {
        RectTransform* row = parentsui::Box("Option_" + std::to_string(i), listContent.get(), Vector2(0.5f, 1.0f),
                                            Vector2(), Vector2(100, 30));
        // Copied into the handler, so a row selects the same index for as long as it exists. That
        // is why a kept row needs only a new label when the names change.
        const int index = static_cast<int>(i);
        parentsui::MakeButton(row, i % 2 ? Color::FromBytes(240, 244, 250) : Color::white(), [self, index] {
            if (self && self->dropdown) self->dropdown->SetValue(index);
        });
        Text* label = parentsui::Label(row);
        label->color = Color::FromBytes(60, 60, 60);
        listRows.emplace_back(row);
        listLabels.emplace_back(label);
    }
    for (size_t i = 0; i < listLabels.size(); ++i)
        if (listLabels[i]) listLabels[i]->text = listHandler[i];
    // New rows were made with a provisional size of 100 by 30 and no position; this puts them in
    // place.
    SizeListRows();
}

void UIWindowsCountrySelector::SizeListRows() {
    if (!listContent || !listPanel) return;
    // The floors keep rows usable on small canvases and before SetSizeUI has run, when hD and wB
    // are still 0. With hD = 128 a row is 76.8 high.
    const float rowH = std::max(0.6f * hD, 36.0f);
    const float rowW = std::max(1.25f * wB, 100.0f);
    // Over the description, the dropdown and the continue button, down to the window's edge.
    const float top = -0.2f * wW;
    // Starting 0.2 of the window's side below its top and spanning 0.78 of it, the panel ends at
    // 0.98, just inside the bottom edge.
    listPanel->SetSizeDelta({rowW, std::max(rowH, 0.78f * wW)});
    listPanel->SetAnchoredPosition({0.0f, top});
    listContent->SetSizeDelta({rowW, rowH * static_cast<float>(listRows.size())});
    for (size_t i = 0; i < listRows.size(); ++i) {
        if (!listRows[i]) continue;
        listRows[i]->SetSizeDelta({rowW, rowH});
        // The half places a row by its middle: at a height of 40, row 0 sits at -20 and row 2 at
        // -100.
        listRows[i]->SetAnchoredPosition({0.0f, -rowH * (static_cast<float>(i) + 0.5f)});
    }
}

}  // namespace vandoria
