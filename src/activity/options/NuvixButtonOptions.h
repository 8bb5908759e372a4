#pragma once
// The catalogue of round options: for each, its achievement card, colour, shape, icon and
// name clip.
#include <map>
#include <memory>

#include "activity/options/ButtonOptions.h"
#include "activity/options/NuvixUIButton.h"

namespace vandoria {

class NuvixButtonOptions {
public:
    // Filled on first use; the entries are not on any object.
    static const std::map<ButtonOptions, std::shared_ptr<const NuvixUIButton>>& buttonOptions();
};

}  // namespace vandoria
