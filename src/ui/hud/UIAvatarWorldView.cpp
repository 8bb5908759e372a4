/*
 * Fits the child's name and the coins container into the top bar. SetNameChildren shortens the
 * name and starts a chain: ResizeSizeNameBar turns the text into widthNameBar, then
 * ResizeCoinsContainer takes that width off the bar's, places the container and has the bar's coin
 * counter review its size. UIMain's mode and scaler are read at the moment of the call, so a
 * change in either needs another ResizeCoinsContainer.
 */
#include "ui/hud/UIAvatarWorldView.h"

#include <algorithm>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/Image.h"

#include "backend/API.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "ui/topbar/UIMain.h"
#include "util/text/Utf16.h"

namespace vandoria {

ENGINE_COPYABLE(UIAvatarWorldView);

namespace {

// Empty pieces are kept: an empty string gives one empty word and a double blank gives an empty
// word in between, so the result has at least one entry. For the last word blank is npos, and
// substr then runs to the end of the string.
std::vector<std::string> Words(const std::string& s) {
    std::vector<std::string> words;
    std::string::size_type start = 0;
    while (true) {
        auto blank = s.find(' ', start);
        words.push_back(s.substr(start, blank - start));
        if (blank == std::string::npos) break;
        start = blank + 1;
    }
    return words;
}

int Units(const std::string& s) { return static_cast<int>(Utf16::Length(s)); }

float CanvasWidth() {
    if (ViewManager::instance) ViewManager::instance->ReviewSizeDevice();
    return ViewManager::canvasWidth;
}

// The top bar's own width: its canvas is scaled for touch apart from the others.
float BarWidth() {
    if (ViewManager::instance)
        if (auto* bar = LinkOf<UIMain>(ViewManager::instance->uIMain))
            if (auto* rt = dynamic_cast<engine::RectTransform*>(bar->transform()); rt && rt->rect().width > 0.0f)
                return rt->rect().width;
    return CanvasWidth();
}

bool Tablet() { return ViewManager::instance && ViewManager::instance->IsTablet(); }

}  // namespace

// Three words lose the middle one. With four or more, a second word of four units or longer is
// skipped, while short particles stay: "Juan Carlos Perez Gomez" becomes "Juan Perez", "Ana de
// Leon Ruiz" becomes "Ana de Leon", and "Ana de la Torre" stays whole. A fifth word is dropped in
// every case.
std::string UIAvatarWorldView::GetNameShort(const std::string& name) {
    const std::vector<std::string> w = Words(name);
    if (w.size() <= 2) return name;
    if (w.size() == 3) return w[0] + " " + w[2];
    if (Units(w[1]) >= 4) return w[0] + " " + w[2];
    if (Units(w[2]) >= 4) return w[0] + " " + w[1] + " " + w[2];
    return w[0] + " " + w[1] + " " + w[2] + " " + w[3];
}

std::string UIAvatarWorldView::NameShown(const std::string& name, bool tablet) {
    std::string shown = GetNameShort(name);
    if (tablet || Units(shown) <= 15) return shown;
    std::string rebuilt;
    // "Maximiliano de la Torre" has 23 units and becomes "Maximiliano Torre" with a trailing
    // blank. The result cannot be empty: the short form has at most four words, and four words of
    // three units with three blanks make just 15, which has already returned above.
    for (const std::string& word : Words(shown))
        if (Units(word) > 3) rebuilt += word + " ";
    return rebuilt;
}

void UIAvatarWorldView::SetNameChildren(const std::string& name) {
    if (!textNameChildren) {
        engine::Debug::LogError("<avatar> - NULL textNameChildren");
        return;
    }
    textNameChildren->text = NameShown(name, Tablet());
    ResizeSizeNameBar();
}

void UIAvatarWorldView::SetNameCourseStudent(const std::string& course_name) {
    if (textNameCourse) textNameCourse->text = course_name;
}

void UIAvatarWorldView::SetAvatarColorBackground(const std::string& colorId) {
    engine::Image* image = backgroundColor ? backgroundColor->GetComponent<engine::Image>() : nullptr;
    // When disconnected, colorId is a palette name, and an unknown one clears color but leaves the
    // image's tint. Otherwise it is read as a hexadecimal colour and color is not touched.
    if (API::disconnect) {
        ViewManager::SetColorsAvatars();
        color = ViewManager::GetNuvixColorAvatar(colorId);
        if (color && image) image->color = color->color;
        return;
    }
    if (image) image->color = ViewManager::GetColorByHexadecimal(colorId);
}

void UIAvatarWorldView::ResizeSizeNameBar() {
    if (!textNameChildren) {
        engine::Debug::LogError("<avatar> - NULL textNameChildren");
        return;
    }
    // At least the name's own width at its font size, so a short name does not wrap.
    const float textWidth = std::max(LETTER_SIZE * static_cast<float>(Units(textNameChildren->text)),
                                     (textNameChildren->preferredWidth() + 2.0f * MARGIN_LEFT) * 100.0f / 70.0f);
    // The factor 70/100 cancels the 100/70 above. With the default sizes, ten units and a
    // preferred width of 40, textWidth is the larger of 50 and 71.4, so the bar is 30 + 50 = 80.
    // The text box below then gets 50 - 10 = 40, exactly the preferred width, centred at 55.
    widthNameBar = CIRCLE_SIZE_SPACE + textWidth * 70.0f / 100.0f;
    if (nameBar) nameBar->SetSizeDelta({widthNameBar, nameBar->sizeDelta().y});
    if (textName) {
        // The name sits in the bar right of the circle (which covers the bar's left end), a
        // margin clear of either end, so none of it hides under the circle or meets the rim.
        const float inBar = std::max(0.0f, widthNameBar - CIRCLE_SIZE_SPACE);
        textName->SetSizeDelta({std::max(0.0f, inBar - 2.0f * MARGIN_LEFT), textName->sizeDelta().y});
        textName->localPosition = {CIRCLE_SIZE_SPACE + inBar * 0.5f, 0.0f, 0.0f};
    }
    ResizeCoinsContainer();
}

void UIAvatarWorldView::ResizeCoinsContainer() {
    const bool home = UIMain::currentMode == UIMain::MODE_UI_MAIN::Home;
    NAME_BAR_SPACE = widthNameBar + (home ? MARGIN_RIGHT : 1.5f * MARGIN_RIGHT);
    BUTTON_LANG_SPACE = WIDTH_BUTTON_LANG + MARGIN_LEFT;
    if (UIMain::scaler == 1.0f) {
        myScale = 1.0f;
        scaleSecundary = 1.0f;
    } else {
        // A smaller scaler gives a larger factor: 0.8 gives 1.2, which with 1.045 multiplies the
        // bar width by about 1.254.
        myScale = 2.0f - UIMain::scaler;
        scaleSecundary = myScale == 1.3f ? 1.1f : 1.045f;
    }
    const float width = BarWidth();
    // REST_SPACE keeps this full remainder, while the phone branch below trims SIZE_CONTAINER
    // alone. At scale 1 in home mode, a 400 wide bar with a name bar of 80 leaves 400 - (105 + 40)
    // = 255.
    REST_SPACE = SIZE_CONTAINER = width * myScale * scaleSecundary - (NAME_BAR_SPACE + BUTTON_LANG_SPACE);
    if (coinsContainer) {
        // The badge's own place in the bar (after the back button outside the home mode):
        // the coins start after it.
        auto* own = dynamic_cast<engine::RectTransform*>(transform());
        const float lead = own ? own->anchoredPosition().x : 0.0f;
        const engine::Vector2 at = coinsContainer->anchoredPosition();
        const float h = coinsContainer->sizeDelta().y;
        // This branch leaves the container's own width alone; the other two set it to
        // SIZE_CONTAINER. A tablet whose bar is narrower than 330 goes to the last branch, as does
        // a phone in home mode.
        if (Tablet() && width >= 330.0f) {
            // Centred, unless that covers the language button in the middle of the bar: then
            // beside the name bar.
            const float w = coinsContainer->sizeDelta().x;
            const float centred = width * 0.5f - w * 0.5f;
            const float langLeft = width * 0.5f - BUTTON_LANG_SPACE * 0.5f;
            const float langRight = width * 0.5f + BUTTON_LANG_SPACE * 0.5f;
            const bool covers = centred < langRight && centred + w > langLeft;
            coinsContainer->SetAnchoredPosition({covers ? lead + NAME_BAR_SPACE : centred, at.y});
        } else if (!Tablet() && !home) {
            SIZE_CONTAINER -= 2.0f * MARGIN_LEFT;
            coinsContainer->SetSizeDelta({SIZE_CONTAINER, h});
            coinsContainer->SetAnchoredPosition({lead + NAME_BAR_SPACE + 3.0f * MARGIN_LEFT, at.y});
        } else {
            coinsContainer->SetSizeDelta({SIZE_CONTAINER, h});
            coinsContainer->SetAnchoredPosition({lead + NAME_BAR_SPACE, at.y});
        }
    }
    if (ViewManager::instance)
        if (auto* bar = LinkOf<UIMain>(ViewManager::instance->uIMain); bar && bar->coinsIndicator)
            bar->coinsIndicator->ReviewSizeCoinCounter();
}

}  // namespace vandoria
