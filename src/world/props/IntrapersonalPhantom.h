#pragma once
// A follower whose companion celebrates at every step it follows or walks home.
#include "world/props/FollowObject.h"

namespace vandoria {

class IntrapersonalPhantom : public FollowObject {
protected:
    void BeforeFollowStep() override;
};

}  // namespace vandoria
