#pragma once
// A student's card in the teacher's view: face, name and age; a touch makes the student the
// one who plays, the "see" button opens the student's form.
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "backend/records/Student.h"

namespace vandoria {

class UIParentsSection;
class UIChildAvatarFace;

class UIStudentCardProfile : public engine::Behaviour {
public:
    Student student;
    engine::Ref<UIChildAvatarFace> avatar;
    engine::Ref<engine::Text> name, age;
    engine::Ref<engine::Image> border;
    engine::Ref<engine::GameObject> checkmark;
    engine::Ref<engine::Image> imageCheckmark;
    engine::Color colorGreen = engine::Color::FromBytes(22, 204, 144);
    engine::Color colorGrey = engine::Color::FromBytes(139, 139, 139);
    engine::Color colorBlue = engine::Color::FromBytes(82, 151, 253);
    engine::Ref<engine::GameObject> barButtons;
    engine::Ref<UIParentsSection> uIParentsSection;
    // The level and course whose cards this card is one of (ids as text).
    std::string levelId, courseId;

    void SetUnselected();
    void SetSelected();
    void OnOver();
    void OnExit();
    // A touch on the card: the student plays from now on.
    void OnTouchChoose();
    // The "see" button: the student's form, which can delete this student.
    void OnTouchSee();
    bool Selected() const { return checkmark && checkmark->activeSelf(); }

    void OnPointerEnter(engine::PointerEventData&) override { OnOver(); }
    void OnPointerExit(engine::PointerEventData&) override { OnExit(); }
};

}  // namespace vandoria
