/*
 * Holds the size handling common to both banners. The public line setters choose a line count and
 * alignment and pass them to the derived WriteLines, which writes the text and returns through
 * SetTextBox. ApplyLayout has to come first, because the text box is computed from layout_, which
 * starts at zero.
 */
#include "ui/banner/BannerText.h"

namespace vandoria {

void BannerText::SetOneLine(const std::string& msg) {
    WriteLines(msg, BannerLines::One, engine::TextAnchor::MiddleLeft);
}

void BannerText::SetDobleLineSize(const std::string& msg) {
    WriteLines(msg, BannerLines::Two, engine::TextAnchor::MiddleLeft);
}

void BannerText::SetOneLineExpresion(const std::string& msg) {
    WriteLines(msg, BannerLines::Expression, engine::TextAnchor::MiddleCenter);
}

void BannerText::SetLinesByLeght(const std::string& msg) {
    if (BannerLayouts::LinesByLength(msg) == BannerLines::One)
        SetOneLine(msg);
    else
        SetDobleLineSize(msg);
}

// The text box is left as it was; it takes the new sizes at the next line setter.
void BannerText::ApplyLayout(const BannerLayout& l) {
    layout_ = l;
    wB = l.wB;
    hB = l.hB;
    xB = l.xB;
    sC = l.sC;
    xC = l.xC;
    if (bannerMessage) {
        bannerMessage->SetSizeDelta(engine::Vector2(wB, hB));
        bannerMessage->SetAnchoredPosition(engine::Vector2(xB, 0.0f));
    }
}

void BannerText::SetTextBox(const BannerTextBox& box) {
    wT = box.wT;
    hT = box.hT;
    xT = box.xT;
    SetTextRect();
}

void BannerText::SetTextRect() {
    if (!textRect) return;
    textRect->SetSizeDelta(engine::Vector2(wT, hT));
    textRect->SetAnchoredPosition(engine::Vector2(-xT, 0.0f));
}

}  // namespace vandoria
