#pragma once
// The companion's speech cloud of the login views: which message it says, and its object.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include "startup/forms/UICloudMessages.h"

namespace vandoria {

class LsuCloud : public engine::Behaviour {
public:
    engine::Ref<UICloudMessages> cloud;
    engine::Ref<engine::GameObject> cloudObject;

    void Say(UICloudMessages::CloudMsgLogin m) {
        if (cloud) cloud->SetMsgLogin(m);
    }
    void Say(UICloudMessages::CloudMsgGeneral m) {
        if (cloud) cloud->SetMsgGeneral(m);
    }
    void Say(UICloudMessages::CloudMsgSignUp m) {
        if (cloud) cloud->SetMsgSignUp(m);
    }
    void Show(bool show) {
        if (cloudObject) cloudObject->SetActive(show);
    }
    std::string text() const { return cloud ? cloud->text() : std::string(); }
};

}  // namespace vandoria
