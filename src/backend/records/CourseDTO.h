#pragma once
#include <string>
#include <utility>

#include "backend/records/JsonRecord.h"

namespace vandoria {

// A school course by id (course ids are texts).
struct CourseDTO {
    std::string courseId;

    CourseDTO() = default;
    explicit CourseDTO(std::string courseId) : courseId(std::move(courseId)) {}
};
VANDORIA_JSON_RECORD(CourseDTO, courseId)

}  // namespace vandoria
