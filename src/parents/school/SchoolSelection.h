#pragma once
// The teacher's view's shared selection, kept across rebuilds of its rows: the selected
// level and course, the course opened last and the rows whose delete icon was touched (ids as
// text). The level and course rows read and write them under the names of their classes.
#include <string>

#include "engine/core/StaticReset.h"

namespace vandoria {

struct SchoolSelection {
    struct State {
        std::string levelSelected;      // UIHeaderLevel.levelSelected
        std::string levelToDelete;      // UIHeaderLevel.levelToDelete
        std::string courseSelected;     // UIHeaderCourse.courseSelected
        std::string courseCurrentOpen;  // UIHeaderCourse.courseCurrentOpen
        std::string courseToDelete;     // UIHeaderCourse.courseToDelete
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline std::string& levelSelected = state().levelSelected;
    static inline std::string& levelToDelete = state().levelToDelete;
    static inline std::string& courseSelected = state().courseSelected;
    static inline std::string& courseCurrentOpen = state().courseCurrentOpen;
    static inline std::string& courseToDelete = state().courseToDelete;
};

}  // namespace vandoria
