#pragma once
// A small "Comp Prt" immediate-mode button at the top left; a press logs "comp: " and the type
// name once for each kind of component in the scene.
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace vandoria {

class PrintAllComponents : public engine::Behaviour {
public:
    static inline const std::string LABEL = "Comp Prt";
    // The button's place from the screen's top-left corner and its size, in pixels.
    static constexpr float X = 10, Y = 70, WIDTH = 50, HEIGHT = 30;

    void OnGUI() override;
    // The distinct component types of the active scene's objects, in the order first met,
    // each logged once.
    std::vector<std::string> Print() const;
    // A class name without its namespaces ("engine::Button" -> "Button").
    static std::string TypeName(const engine::Component& c);
};

}  // namespace vandoria
