#pragma once
// The teacher's requests on the school: the school itself, its levels, courses and
// students. Every operation is a generic request run on this component; the error callback
// receives the session mapping's code of the failure (41 refused token, 503 maintenance,
// 0 anything else, no answer included) and the error text.
#include <functional>
#include <string>

#include "engine/core/StaticReset.h"

#include "backend/API.h"
#include "backend/records/School.h"
#include "backend/records/SchoolDTO.h"
#include "backend/records/Student.h"

namespace vandoria {

class API_School : public API {
public:
    struct State {
        Student studentParse;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    // The student read last by DoParse_Student.
    static inline Student& studentParse = state().studentParse;

    using TextCallback = std::function<void(std::string)>;
    using SchoolCallback = std::function<void(School)>;

    // GET "/school/<schoolId>" of the account's school. Without an account school it calls
    // onError(0, ...) at once.
    void GET_School(SchoolCallback onSuccess, ErrorCallback onError);
    void POST_School(const School& school, SchoolCallback onSuccess, ErrorCallback onError);
    void PUT_Level(const SchoolLevelDTO2& level, TextCallback onSuccess, ErrorCallback onError);
    void POST_Level(const SchoolLevelDTO3& level, TextCallback onSuccess, ErrorCallback onError);
    void PUT_Course(const SchoolCourseDTO& course, TextCallback onSuccess, ErrorCallback onError);
    void POST_Course(const SchoolCourseDTO2& course, TextCallback onSuccess, ErrorCallback onError);
    void PUT_Student(const Student& student, TextCallback onSuccess, ErrorCallback onError);
    void POST_Student(const Student& student, TextCallback onSuccess, ErrorCallback onError);
    void DELETE_Course(const Course& course, TextCallback onSuccess, ErrorCallback onError);
    void DELETE_Level(const Level& level, TextCallback onSuccess, ErrorCallback onError);
    void DELETE_Student(const Student& student, TextCallback onSuccess, ErrorCallback onError);

    // One student into studentParse; false (unchanged) when unreadable.
    static bool DoParse_Student(const std::string& reply);
    // The code of a failed school request that ends the session (only 41): the school
    // download logs the teacher out on it and on nothing else.
    static bool IsSessionOver(std::int64_t code) { return code == 41; }

private:
    // onError with the session mapping's code in place of the HTTP status.
    static ErrorCallback Mapped(ErrorCallback onError);
    // Logs the body behind "<api><school> JSON SENT - <operation>: ".
    static std::string Sent(const char* operation, std::string body);
};

}  // namespace vandoria
