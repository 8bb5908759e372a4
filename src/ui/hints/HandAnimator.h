#pragma once
// The hint hand's gesture player: named bool parameters ("touch", "peeling"); a gesture
// repeats for as long as its flag is set.
#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace vandoria {

class HandAnimator : public engine::Behaviour {
public:
    void SetBool(const std::string& name, bool value) { flags_[name] = value; }
    bool GetBool(const std::string& name) const {
        auto it = flags_.find(name);
        return it != flags_.end() && it->second;
    }

private:
    std::map<std::string, bool> flags_;
};

}  // namespace vandoria
