#pragma once
// The companion's speech cloud of the login views: which message it says, its object, and
// where it stands beside the companion.
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/RectTransform.h"

#include "startup/forms/UICloudMessages.h"
#include "startup/forms/UIPositionObject.h"

namespace vandoria {

class LsuCloud : public engine::Behaviour {
public:
    engine::Ref<UICloudMessages> cloud;
    engine::Ref<engine::GameObject> cloudObject;
    // Glides the cloud back to its place after the companion's entrance.
    engine::Ref<UIPositionObject> cloudPosition;
    engine::Vector2 originalPosCloud{0.0f, 0.0f};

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

    // Gives the cloud its normal size and remembers its place.
    void Init();
    // The cloud's size from the hub's input field: (w, 1.8 h), or 1.1 times wider.
    void SetSizeCloudNormal();
    void SetSizeCloudExtend();
    // Starts below the screen (0.8 of the hub's width), then after 1 s glides back up.
    void MoveCloudEnterCompanion();
    engine::Routine MoveCloudTop();
    // Its height scaled by 0.65 / 1.35.
    void MoveCloudUp();
    void MoveCloudCenter();
    void MoveCloudOriginalPos();

private:
    engine::RectTransform* Rect() const;
    void ScaleHeight(float k);
    void SetSize(float widthFactor);
};

}  // namespace vandoria
