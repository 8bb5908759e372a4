#pragma once
#include "engine/scene/Component.h"

namespace vandoria {

// Starts activity "PK3_MKV_TN5" through the Loader, as a portal does.
class TestOpenActivity : public engine::Behaviour {
public:
    static constexpr const char* ACTIVITY = "PK3_MKV_TN5";

    // Called before the first frame: asks the view service to load the activity.
    void Start() override;
};

}  // namespace vandoria
