#pragma once
// What both message banners share: the banner's size and offset (wB, hB, xB), the portrait's
// (sC, xC), the text box's (wT, hT, xT) and the line setters. Each banner picks its layout,
// writes the text and picks its box in WriteLines.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

#include "ui/banner/BannerLayout.h"

namespace vandoria {

class BannerText {
public:
    virtual ~BannerText() = default;

    engine::Ref<engine::RectTransform> bannerMessage;
    engine::Ref<engine::RectTransform> textRect;
    float wB = 0.0f, hB = 0.0f, xB = 0.0f;
    float sC = 0.0f, xC = 0.0f;
    float wT = 0.0f, hT = 0.0f, xT = 0.0f;

    void SetOneLine(const std::string& msg);
    void SetDobleLineSize(const std::string& msg);
    void SetOneLineExpresion(const std::string& msg);
    // One line for a short text, two for a long one.
    void SetLinesByLeght(const std::string& msg);
    // Applies wT, hT and xT to the text's rectangle.
    void SetTextRect();

protected:
    // Writes `msg` with `alignment`, sets the box for `lines`, then calls SetTextRect.
    virtual void WriteLines(const std::string& msg, BannerLines lines, engine::TextAnchor alignment) = 0;
    // Keeps `l`, takes its sizes into wB..xC and lays the banner's rectangle out by them.
    void ApplyLayout(const BannerLayout& l);
    // Takes the box into wT, hT and xT, then calls SetTextRect.
    void SetTextBox(const BannerTextBox& box);

    BannerLayout layout_;
};

}  // namespace vandoria
