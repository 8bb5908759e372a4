#pragma once
// The account tab's action items: the extended one with a second line and a switch (the
// screen-time limit), and the normal ones (delete the account, log out).
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vandoria {

class UIParentsSection;

enum class TYPE_FUCTION_ACCOUT { LOGOUT = 0, ELIMINATE_ACCOUNT = 1, TIME_LIMIT = 2, EMPTY = 3 };

class UIItemAccount : public engine::Behaviour {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> background;
};

class UIItemAccountExtended : public UIItemAccount {
public:
    engine::Ref<engine::Text> textExtended;
    engine::Ref<engine::GameObject> checkmark;  // carries a UICheckmarkEnabled
    std::vector<engine::SpritePtr> imagesList;
    TYPE_FUCTION_ACCOUT typeItem = TYPE_FUCTION_ACCOUT::EMPTY;
    engine::Ref<UIParentsSection> uIParentsSection;

    // TIME_LIMIT flips its switch; other types do nothing.
    void TouchButton();
    void EnableCheckmark();
};

class UIItemAccountNormal : public UIItemAccount {
public:
    TYPE_FUCTION_ACCOUT typeItem = TYPE_FUCTION_ACCOUT::EMPTY;
    engine::Ref<engine::GameObject> line;
    engine::Ref<engine::GameObject> adviceExpired;
    std::vector<engine::SpritePtr> imagesList;
    engine::Ref<UIParentsSection> uIParentsSection;

    // LOGOUT opens or closes the logout question, ELIMINATE_ACCOUNT the deletion's.
    void TouchButton();
    void LogoutUser();
    void EliminateAccount();
};

// The logout question's spinner, switched by a control of its window.
class UIWindowsConfirmationLogout : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> containerLoader;
    void ShowLoader() {
        if (containerLoader) containerLoader->SetActive(!containerLoader->activeSelf());
    }
};

}  // namespace vandoria
