#pragma once
// What a colour option asks of the child form it belongs to (the sign-up, the parents'
// section); the forms live above this library and implement it.
#include <string>

#include "engine/math/Math.h"

namespace vandoria {

class ColorOptionForm {
public:
    virtual ~ColorOptionForm() = default;
    // Every option's checkmark off (and, when `initial`, the first colour chosen).
    virtual void ResetColorOptions(bool initial) = 0;
    // colorSelected and, where the form keeps it, colorReady.
    virtual void SetColorSelected(const engine::Color& color) = 0;
    // Re-checks the form's continue button.
    virtual void ReviewColorChild() = 0;
    // After a choice, with the colour's name: the form's own reaction (the sign-up's cloud).
    virtual void ColorChosen(const std::string&) {}
};

}  // namespace vandoria
