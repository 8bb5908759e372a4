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

void BannerText::SetTextRect() {
    if (!textRect) return;
    textRect->SetSizeDelta(engine::Vector2(wT, hT));
    textRect->SetAnchoredPosition(engine::Vector2(-xT, 0.0f));
}

}  // namespace vandoria
