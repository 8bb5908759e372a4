#pragma once
// A portal of the sample world: a tap on it opens its game through the Loader, as a world
// portal does once the companion stands on it.
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace vandoria {

class SamplePortal : public engine::Behaviour {
public:
    // The games behind the sample world's portals, left to right: the letters' drag game
    // (the test game in the test-games build), tracing the vowels, tracing the digits.
    static inline std::vector<std::string> codes = {"PK3_LLK_DRP", "PK3_LKV_TVL", "PK3_MKV_TN5"};

    std::string code;

    // A finger lifted where it went down, on the portal.
    void OnMouseUpAsButton() override;
    // Stores the code and calls the Loader; false (logged) without the view service.
    bool Open();
};

}  // namespace vandoria
