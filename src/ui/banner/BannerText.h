#pragma once
// The text box of a message banner: its size and offset (wT, hT, xT) and the line setters
// both banners share. Each banner writes the text and picks its box in WriteLines.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

#include "ui/banner/BannerLayout.h"

namespace vandoria {

class BannerText {
public:
    virtual ~BannerText() = default;

    engine::Ref<engine::RectTransform> textRect;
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
};

}  // namespace vandoria
