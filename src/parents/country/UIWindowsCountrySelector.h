#pragma once
// The modal window in which the parent picks the country the application works for: a
// dropdown of every region of the locale data, named in the current language and sorted, and
// a continue button enabled once a country is chosen. The dropdown's open list is a scrolling
// column of rows (`listPanel`), one per option; a row's tap chooses its option.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "core/Links.h"
#include "parents/country/CountryInfo.h"

namespace vandoria {

class UIWindowsCountrySelector : public engine::Behaviour, public CountrySelectorLink {
public:
    engine::Ref<engine::Dropdown> dropdown;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> rectWindows, textTitle, textDescription, textDropdown, button;
    engine::Ref<engine::Image> buttonContinue;
    // The texts, written in each showing's language.
    engine::Ref<engine::Text> labelTitle, labelDescription, labelContinue;
    engine::Color yellow = engine::Color::FromBytes(247, 206, 13);
    engine::Color grey = engine::Color::FromBytes(190, 190, 190);
    bool enableButton = false;
    std::vector<CountryInfo> baseList;
    std::vector<CountryInfo> translateList;
    std::vector<std::string> listHandler;
    CountryInfo countrySelected;
    float wW = 0.0f, hW = 0.0f, hD = 0.0f, wTextQuestionTest = 0.0f, hTextQuestionTest = 0.0f, wB = 0.0f, hB = 0.0f;

    // The open list: its panel, the scrolled column and one row per option (index i is
    // option i). Rebuilt with the options.
    engine::Ref<engine::RectTransform> listPanel, listContent;
    std::vector<engine::Ref<engine::RectTransform>> listRows;
    std::vector<engine::Ref<engine::Text>> listLabels;

    void SetSizeUI() override;
    void SetInfo() override;
    engine::CanvasGroup* CountrySelectorGroup() const override { return canvasGroup.get(); }

    void PopulateBaseList();
    void DropdownChangeIndex(int index);
    void ReviewCountrySelection();
    void SetEnableButtonContinue();
    void SetDisableButtonContinue();
    void TouchButtonContinue();
    void TouchContainer();

    // Shows the open list while the dropdown is expanded.
    void Update() override;

private:
    void BuildListRows();
    void SizeListRows();
};

}  // namespace vandoria
