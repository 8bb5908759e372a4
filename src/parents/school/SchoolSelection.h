#pragma once
// The teacher's view's shared selection, kept across rebuilds of its rows: the selected
// level and course, the course opened last, the rows whose delete icon was touched (ids as
// text) and the card selected last. The rows and cards read and write them under the names
// of their classes.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"

#include "core/data/DataManager.h"

namespace vandoria {

class UIStudentCardProfile;

struct SchoolSelection {
    struct State {
        std::string levelSelected;                           // UIHeaderLevel.levelSelected
        std::string levelToDelete;                           // UIHeaderLevel.levelToDelete
        std::string courseSelected;                          // UIHeaderCourse.courseSelected
        std::string courseCurrentOpen;                       // UIHeaderCourse.courseCurrentOpen
        std::string courseToDelete;                          // UIHeaderCourse.courseToDelete
        engine::Ref<UIStudentCardProfile> lastCardSelected;  // UIStudentCardProfile.lastCardSelected
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline std::string& levelSelected = state().levelSelected;
    static inline std::string& levelToDelete = state().levelToDelete;
    static inline std::string& courseSelected = state().courseSelected;
    static inline std::string& courseCurrentOpen = state().courseCurrentOpen;
    static inline std::string& courseToDelete = state().courseToDelete;
    static inline engine::Ref<UIStudentCardProfile>& lastCardSelected = state().lastCardSelected;

    // The account is a school's director: it may add, rename and delete levels and courses.
    static bool IsDirector() {
        return DataManager::instance && DataManager::instance->zukaUser.parent.accessLevel == "DIRECTOR";
    }
};

}  // namespace vandoria
