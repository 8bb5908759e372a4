/*
 * Runs the teacher's school requests through the generic GET, PUT, POST and DELETE helpers, with
 * callbacks in place of a reply routine. The PUT and POST bodies pass through Sent on their way
 * out, and failures of the requests come back through Mapped. DownloadSchool builds on GET_School
 * and looks only at the mapped code. DoParse_Student stands apart: it fills a shared static that
 * API_Pet reads right after the call.
 */
#include "backend/endpoints/API_School.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"

#include "backend/Endpoints.h"
#include "backend/records/JsonRecord.h"

using engine::Debug;

namespace vandoria {

ENGINE_COPYABLE(API_School);

// The generic request gets this wrapper, not the caller's callback, so the caller may pass an
// empty one: the test inside keeps an empty std::function from being called, which would throw.
API::ErrorCallback API_School::Mapped(ErrorCallback onError) {
    return [onError = std::move(onError)](std::int64_t status, std::string error) {
        if (onError) onError(ResultCode(ResultMapping::Session, static_cast<long>(status)), std::move(error));
    };
}

// Hands the body back so that logging fits inside the argument list of the request.
std::string API_School::Sent(const char* operation, std::string body) {
    Debug::Log(std::string("<api><school> JSON SENT - ") + operation + ": " + body);
    return body;
}

void API_School::GET_School(SchoolCallback onSuccess, ErrorCallback onError) {
    const ZukaUser* account = Backend().Account();
    // Both tests come before the school is dereferenced for its id below.
    if (!account || !account->parent.school) {
        Debug::LogError("<api><school> - No school in the account");
        // No request was made, so there is no HTTP status to map and 0 is passed directly.
        // IsSessionOver(0) is false, so DownloadSchool does not run onSessionOver for an account
        // without a school.
        if (onError) onError(0, "No school in the account");
        return;
    }
    Debug::Log("<api><school> - GETTING SCHOOL");
    GET_Generic<School>(Endpoints::SchoolById(account->parent.school->schoolId), std::move(onSuccess),
                        Mapped(std::move(onError)));
}

void API_School::POST_School(const School& school, SchoolCallback onSuccess, ErrorCallback onError) {
    Debug::Log("<api><school> MAKING UPDATE INFO SCHOOL");
    // Only the four fields copied here are sent; a change to anything else in `school` does not
    // reach the back end through this call.
    SchoolDTO body;
    body.schoolId = school.schoolId;
    body.name = school.name;
    body.slug = school.slug;
    body.accessCode = school.accessCode;
    POST_Generic<School>(Endpoints::SCHOOL, Sent("POST_School", ToJsonText(body)), std::move(onSuccess),
                         Mapped(std::move(onError)));
}

void API_School::PUT_Level(const SchoolLevelDTO2& level, TextCallback onSuccess, ErrorCallback onError) {
    Debug::Log("<api><school> MAKING ADD NEW LEVEL");
    PUT_Generic<std::string>(Endpoints::SCHOOL_LEVEL, Sent("PUT_Level", ToJsonText(level)), std::move(onSuccess),
                             Mapped(std::move(onError)));
}

void API_School::POST_Level(const SchoolLevelDTO3& level, TextCallback onSuccess, ErrorCallback onError) {
    Debug::Log("<api><school> MAKING EDIT LEVEL");
    POST_Generic<std::string>(Endpoints::SCHOOL_LEVEL, Sent("POST_Level", ToJsonText(level)), std::move(onSuccess),
                              Mapped(std::move(onError)));
}

void API_School::PUT_Course(const SchoolCourseDTO& course, TextCallback onSuccess, ErrorCallback onError) {
    Debug::Log("<api><school> MAKING ADD NEW COURSE");
    PUT_Generic<std::string>(Endpoints::COURSE, Sent("PUT_Course", ToJsonText(course)), std::move(onSuccess),
                             Mapped(std::move(onError)));
}

void API_School::POST_Course(const SchoolCourseDTO2& course, TextCallback onSuccess, ErrorCallback onError) {
    Debug::Log("<api><school> MAKING EDIT COURSE");
    POST_Generic<std::string>(Endpoints::COURSE, Sent("POST_Course", ToJsonText(course)), std::move(onSuccess),
                              Mapped(std::move(onError)));
}

// Adding and editing a student use the same record and the same endpoint, the one for children;
// only the verb, PUT here and POST below, tells them apart.
void API_School::PUT_Student(const Student& student, TextCallback onSuccess, ErrorCallback onError) {
    Debug::Log("<api><school> MAKING ADD STUDENT");
    PUT_Generic<std::string>(Endpoints::CHILD, Sent("PUT_Student", ToJsonText(student)), std::move(onSuccess),
                             Mapped(std::move(onError)));
}

void API_School::POST_Student(const Student& student, TextCallback onSuccess, ErrorCallback onError) {
    Debug::Log("<api><school> MAKING EDIT STUDENT");
    POST_Generic<std::string>(Endpoints::CHILD, Sent("POST_Student", ToJsonText(student)), std::move(onSuccess),
                              Mapped(std::move(onError)));
}

// The id travels in the address and the body is empty, so nothing but courseId is used from the
// record.
void API_School::DELETE_Course(const Course& course, TextCallback onSuccess, ErrorCallback onError) {
    DELETE_Generic<std::string>(Endpoints::CourseById(course.courseId), "", std::move(onSuccess),
                                Mapped(std::move(onError)));
}

void API_School::DELETE_Level(const Level& level, TextCallback onSuccess, ErrorCallback onError) {
    DELETE_Generic<std::string>(Endpoints::SchoolLevelById(level.schoolLevelId), "", std::move(onSuccess),
                                Mapped(std::move(onError)));
}

void API_School::DELETE_Student(const Student& student, TextCallback onSuccess, ErrorCallback onError) {
    DELETE_Generic<std::string>(Endpoints::ChildById(std::int64_t{student.childId}), "", std::move(onSuccess),
                                Mapped(std::move(onError)));
}

// Either callback may be empty. A failure with code 41 runs onSessionOver; one with 503 is logged
// and runs neither callback.
void API_School::DownloadSchool(SchoolCallback onSchool, std::function<void()> onSessionOver) {
    GET_School(
        [onSchool = std::move(onSchool)](School school) {
            Debug::Log("<api> - DONE GET SCHOOL");
            if (onSchool) onSchool(std::move(school));
        },
        [onSessionOver = std::move(onSessionOver)](std::int64_t code, std::string) {
            Debug::LogError("<api> - ERROR - General");
            if (IsSessionOver(code) && onSessionOver) onSessionOver();
        });
}

bool API_School::DoParse_Student(const std::string& reply) {
    Student student;
    if (!TryParseJson(reply, student)) return false;
    // The whole student is replaced, so a field the reply leaves out has its default here, not the
    // previous student's value.
    studentParse = std::move(student);
    return true;
}

}  // namespace vandoria
