#pragma once
// A course row of the teacher's view (selectable; choosing it builds its students' cards;
// edit and delete icons for a director) and the add-course row that ends a level's courses.
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "backend/records/School.h"

namespace vandoria {

class UIParentsSection;
class UIHeaderLevel;

class UIHeaderCourse : public engine::Behaviour {
public:
    // The course's id and name; its students stay in the stored school.
    Course courseInfo;
    engine::Ref<UIHeaderLevel> levelOwner;
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Image> banner, arrow, trashDelete, pencilEdit;
    engine::Color greenSelected = engine::Color::FromBytes(22, 204, 144);
    engine::Color greenUnselected = engine::Color::FromBytes(214, 245, 234);
    engine::Ref<UIParentsSection> uIParentsSection;
    bool isToAdd = false;

    void SetSelected();
    void SetUnselected();
    void OnTouch();
    virtual void OnOver();
    virtual void OnExit();
    void OnTouchEditCourse();
    void OnTouchDeletedCourse();

    void OnPointerEnter(engine::PointerEventData&) override { OnOver(); }
    void OnPointerExit(engine::PointerEventData&) override { OnExit(); }
};

class UIHeaderAddCourse : public UIHeaderCourse {
public:
    engine::Color greyColor = engine::Color::FromBytes(200, 200, 200);

    // A touch: the course and level window set to add a course to the owner level, and shown.
    void OnTouchAddCourse();
    void OnOverAddCourse();
    void OnExitAddCourse();
    void OnOver() override { OnOverAddCourse(); }
    void OnExit() override { OnExitAddCourse(); }
};

}  // namespace vandoria
