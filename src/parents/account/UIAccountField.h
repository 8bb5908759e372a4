#pragma once
// A field of the account tab: its value shortened and grey while shown, whole and green while
// edited; only one field edits at a time (every touch first ends the others' editing).
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

class UIParentsSection;

class UIAccountField : public engine::Behaviour {
public:
    enum class TypeAccountField { FN = 0, LN = 1, AGE = 2, SCHOOL_NAME = 3, SCHOOL_POS = 4, SCHOOL_CODE = 5 };

    TypeAccountField typeField = TypeAccountField::FN;
    bool doubleField = false, leftField = false;
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::RectTransform> nameField;
    engine::Ref<engine::Image> imgBorder;
    engine::Color green = engine::Color::FromBytes(22, 204, 144);
    engine::Color grey = engine::Color::FromBytes(139, 139, 139);
    engine::Color greyBlack = engine::Color::FromBytes(51, 51, 51);
    engine::Ref<UIParentsSection> parentsSection;
    std::string oldText;
    std::string nameInitialCompleted;
    std::string nameShort;
    bool editing = false;
    int characterLimit = 0, characterToSet = 0;

    // Called before the first update: shown, not taking input.
    void Start() override;
    // The label above the field: (w, h / 2), at h / 1.7 above its middle.
    void ResizeNameField(float w, float h);
    // The controller's value: kept whole, shown shortened.
    void SetText(const std::string& t);
    // Shortened to 40 UTF-16 units and "..." past 41 on a tablet, 27 past 28 on a phone.
    std::string GetNameShortAccountField(const std::string& name);
    // A touch on the field: ends every field's editing, then starts or ends this one's.
    void Touch();
    void TouchEdit();
    void TouchReady();
    void SetNormalStatus();

private:
    engine::Routine Closing();
    void Paint(const engine::Color& border, const engine::Color& text);
    void Show(const std::string& text);
};

}  // namespace vandoria
