#pragma once
// One row of the profiles tab: the child's face and (shortened) name, a green border for the
// playing child, and its edit and delete buttons; a touch on the row makes the child play.
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vandoria {

class UIParentsSection;
class UIChildAvatarFace;

class UIChildProfileField : public engine::Behaviour {
public:
    int numProfile = 0;
    engine::Ref<UIParentsSection> parentsSection;
    engine::Ref<UIChildAvatarFace> avatar;
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Image> borderField;
    engine::Ref<engine::GameObject> buttonEdit, buttonEliminate, buttonEditExtra;
    engine::Color green = engine::Color::FromBytes(22, 204, 144);
    engine::Color grey = engine::Color::FromBytes(139, 139, 139);
    int characterLimit = 0, characterToSet = 0;
    std::string nameShort;

    // The name shown: whole when shorter than the limit (20 on a tablet, 12 on a phone, in
    // UTF-16 units), else its first 19 / 11 units and "..."; a character is never split.
    std::string GetNameShortInputField(const std::string& name);
    static std::string ShortName(const std::string& name, int limit, int kept);
    void SetActived();
    void SetDisabled();
    void SetOnlyButtonEdit();
    void SetButtonsEditEliminate();
    // The row's touch: this child plays.
    void SelectChildProfile();
    void EditChildProfile();
    void EliminateChildProfile();
};

}  // namespace vandoria
