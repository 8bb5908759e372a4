#pragma once
// A tile of the coding board, with its cell code ("1" start, "2" end, "3" cube, "4" narrow).
#include <string>

#include "engine/scene/Component.h"

namespace vandoria {

class CodingTile : public engine::Behaviour {
public:
    ~CodingTile() override;
    std::string id, type;
};

// A character template and the prize shown over the portal with it.
struct CodingPlayer {
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> prize;
};

}  // namespace vandoria
