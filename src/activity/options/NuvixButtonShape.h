#pragma once
// The shapes of the round option buttons and their built-in pictures.
#include <map>
#include <string>

namespace vandoria {

class NuvixButtonShape {
public:
    enum class shape { CIRCLE = 0 };

    // CIRCLE -> "Images/circle".
    static const std::map<shape, std::string>& buttonShape();
};

}  // namespace vandoria
