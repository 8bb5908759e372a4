#pragma once
// The value a word cloud carries: its key and its card slug.
#include <string>

#include "engine/scene/Component.h"

namespace vandoria {

class UIInfoCloudOption : public engine::Behaviour {
public:
    std::string id;
    std::string card;
};

}  // namespace vandoria
