#pragma once
// Paths of the REST back end, appended to API::urlServer. Ids and ISO codes go in as they
// are; values typed by the user or taken from a link are percent-encoded for their place.
#include <cstdint>
#include <string>

#include "engine/net/WebRequest.h"

namespace vandoria::Endpoints {

inline constexpr const char* LANGUAGE = "/language";
inline constexpr const char* TIME = "/time";

inline constexpr const char* PARENT = "/parent";  // POST, DELETE; GET with an id
inline constexpr const char* PARENT_SIGNUP_CREDENTIALS = "/parent/signup/credentials";
inline constexpr const char* PARENT_SIGNUP_PERSONAL = "/parent/signup/personal";
inline constexpr const char* PARENT_LOGIN = "/parent/login";
inline constexpr const char* PARENT_LOGOUT = "/parent/logout";
inline constexpr const char* PARENT_RESET_PASSWORD = "/parent/reset-password";
inline constexpr const char* RECOVERY = "/recovery";
inline constexpr const char* PARENT_CHANGE_PASSWORD = "/parent/change-password";
inline constexpr const char* PARENT_INFO_DEVICE = "/parent/info/device";
inline constexpr const char* PARENT_INFO_USER = "/parent/info/user";
inline constexpr const char* USER = "/user";
inline constexpr const char* USER_LOGOUT = "/user/logout";

inline constexpr const char* CHILD = "/child";  // GET, PUT, POST; DELETE with an id
inline constexpr const char* CHILD_COINS = "/child/coins";
inline constexpr const char* CHILD_ITEMS = "/child/items";  // PUT, DELETE
inline constexpr const char* CHILD_PETS = "/child/pets";
inline constexpr const char* ITEM_TYPE = "/item-type";
inline constexpr const char* ITEM_CATALOG = "/item-catalog";

inline constexpr const char* ATTEMPT = "/attempt";
inline constexpr const char* INTELLIGENCE = "/intelligence";

inline constexpr const char* SCHOOL = "/school";
inline constexpr const char* SCHOOL_LEVEL = "/school-level";
inline constexpr const char* COURSE = "/course";

// "/parent/<parentId>"
inline std::string ParentById(std::int64_t parentId) { return std::string(PARENT) + "/" + std::to_string(parentId); }
// "/parent/reset-password?email=<address>", the address encoded as a query value.
inline std::string ParentResetPassword(const std::string& email) {
    return std::string(PARENT_RESET_PASSWORD) + "?email=" + engine::WebRequest::EscapeURL(email);
}
// "/recovery/<recovery token>", the token encoded as a path segment.
inline std::string Recovery(const std::string& recoveryToken) {
    return std::string(RECOVERY) + "/" + engine::WebRequest::EscapeURL(recoveryToken);
}
// "/parent/change-password/<recovery token>"
inline std::string ParentChangePassword(const std::string& recoveryToken) {
    return std::string(PARENT_CHANGE_PASSWORD) + "/" + engine::WebRequest::EscapeURL(recoveryToken);
}
// "/child/<childId>"
inline std::string ChildById(std::int64_t childId) { return std::string(CHILD) + "/" + std::to_string(childId); }
// "/item-type/<itemTypeId>"
inline std::string ItemTypeById(std::int64_t itemTypeId) {
    return std::string(ITEM_TYPE) + "/" + std::to_string(itemTypeId);
}
// "/intelligence/<ISO code>/child/<childId>"
inline std::string ChildIntelligences(const std::string& isoCode, std::int64_t childId) {
    return std::string(INTELLIGENCE) + "/" + isoCode + "/child/" + std::to_string(childId);
}
// "/intelligence/<ISO code>/child/<childId>/la"
inline std::string ChildAllIntelligences(const std::string& isoCode, std::int64_t childId) {
    return ChildIntelligences(isoCode, childId) + "/la";
}
// "/school/<schoolId>"
inline std::string SchoolById(std::int64_t schoolId) { return std::string(SCHOOL) + "/" + std::to_string(schoolId); }
// "/school-level/<schoolLevelId>"
inline std::string SchoolLevelById(std::int64_t schoolLevelId) {
    return std::string(SCHOOL_LEVEL) + "/" + std::to_string(schoolLevelId);
}
// "/course/<courseId>"; course ids are texts, encoded as a path segment.
inline std::string CourseById(const std::string& courseId) {
    return std::string(COURSE) + "/" + engine::WebRequest::EscapeURL(courseId);
}
// "/parent/<parentId>" with the id as text, encoded as a path segment.
inline std::string ParentById(const std::string& parentId) {
    return std::string(PARENT) + "/" + engine::WebRequest::EscapeURL(parentId);
}
// "/child/<childId>" with the id as text, encoded as a path segment.
inline std::string ChildById(const std::string& childId) {
    return std::string(CHILD) + "/" + engine::WebRequest::EscapeURL(childId);
}

}  // namespace vandoria::Endpoints
