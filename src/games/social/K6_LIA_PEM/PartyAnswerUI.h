#pragma once
// The party's answer interface, as the scene makes it: the 3D interface root "UI" with the
// companion's speech bubble ("Companion DialogueBubble": body, icon frame, icon slot, line
// drawing, text, grow animation, positioner) and the buttons' parent, and the templates of
// the yes, no and drag buttons ("PartyAnswerButton": a box collider, `ScaleOnClick`, for
// drags a `Drag3DSimple`, the sprites "Container", "Container/Wrapper",
// "Container/Wrapper/Icon", the animations' child and, for yes and no, a 3D label).
namespace engine {
class Transform;
}

namespace vandoria {

class K6_LIA_PEM;

struct PartyAnswerUI {
    static constexpr const char* BUTTON_BUILDER = "PartyAnswerButton";
    static void RegisterTemplates();
    // Makes the parts under `parent` and sets the game's fields for them.
    static void Build(K6_LIA_PEM& game, engine::Transform* parent);
};

}  // namespace vandoria
