#pragma once
// One element of a horizontal strip (`FillHorizontalWith3DObjects`): its slot number and its
// neighbours. Element templates are "StripElement" objects: a "Parts" template with this
// component on its root.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace vandoria {

class FillHorizontalWith3DObjects;

class FillHorizontalChild : public engine::Behaviour {
public:
    // The builder of element templates: {"prefab": "StripElement", "parts": [...]}.
    static constexpr const char* BUILDER = "StripElement";

    engine::Ref<FillHorizontalWith3DObjects> parent;  // the holder
    engine::Ref<FillHorizontalChild> siblingLeft;     // at the next lower position
    engine::Ref<FillHorizontalChild> siblingRight;    // at the next higher position
    int position = 0;                                 // 0 the centre

    // Removes this element from its strip; nothing when it is not in one.
    void UnlinkOfParent();

    // Whether the element is still part of its strip (false once unlinked, also in the frame
    // its component is destroyed).
    bool inStrip() const { return !unlinked_; }
    // `r` when it refers to an element still in a strip: links to a removed one count as absent.
    static FillHorizontalChild* Present(const engine::Ref<FillHorizontalChild>& r);

    // Registers the "StripElement" builder once per player.
    static void Register();
    static engine::GameObject* Build(const std::string& name, const nlohmann::json& data);

private:
    friend class FillHorizontalWith3DObjects;
    bool unlinked_ = false;
};

}  // namespace vandoria
