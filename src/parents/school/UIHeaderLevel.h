#pragma once
// A level row of the teacher's view (selectable, folding its course rows, with edit and
// delete icons for a director) and the add-level row that ends the levels for a director.
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "backend/records/School.h"

namespace vandoria {

class UIParentsSection;
class UIHeaderCourse;

class UIHeaderLevel : public engine::Behaviour {
public:
    // The level's id and name; its courses stay in the stored school.
    Level levelInfo;
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Image> banner, arrowOpen, trashDelete, pencilEdit;
    engine::Color blueSelected = engine::Color::FromBytes(82, 151, 253);
    engine::Color blueUnselected = engine::Color::FromBytes(219, 233, 255);
    std::vector<engine::Ref<UIHeaderCourse>> bannersCourses;
    engine::Ref<UIParentsSection> uIParentsSection;
    bool isToAdd = false;
    bool selected = false;
    bool open = false;

    void SetSelected();
    void SetUnselected();
    void ShowCourses();
    void HideCourses();
    // A touch on the row.
    void OnTouch();
    // The pointer enters or leaves the row.
    virtual void OnOver();
    virtual void OnExit();
    void OnTouchEditLevel();
    void OnTouchDeletedLevel();

    void OnPointerEnter(engine::PointerEventData&) override { OnOver(); }
    void OnPointerExit(engine::PointerEventData&) override { OnExit(); }

protected:
    void ShowIcons(bool show);
};

class UIHeaderAddLevel : public UIHeaderLevel {
public:
    engine::Color greyColor = engine::Color::FromBytes(200, 200, 200);

    // A touch: the course and level window set to add a level, and shown.
    void OnTouchAddLevel();
    void OnOverAddLevel();
    void OnExitAddLevel();
    void OnOver() override { OnOverAddLevel(); }
    void OnExit() override { OnExitAddLevel(); }
};

}  // namespace vandoria
