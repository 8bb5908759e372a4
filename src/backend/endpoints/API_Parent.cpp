#include "backend/endpoints/API_Parent.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ObjectCopy.h"

#include "backend/Endpoints.h"
#include "backend/endpoints/API_Child.h"
#include "util/json/NotSoSimpleJSON.h"

using engine::Debug;
using Method = engine::WebRequest::Method;

namespace vandoria {

ENGINE_COPYABLE(API_Parent);

bool API_Parent::IsSchoolAccount(const Parent& parent) {
    return parent.school.has_value() && !parent.accessLevel.empty() && parent.accessLevel != "null";
}

engine::WebRequestPtr API_Parent::PUT_Parent_Credentials(const std::string& email, const std::string& password) const {
    return NewRequest(Method::Put, Endpoints::PARENT_SIGNUP_CREDENTIALS, false,
                      ParentCredentialDTO(email, password, engine::SystemInfo::deviceUniqueIdentifier()));
}

engine::Routine API_Parent::WFR_PUT_Parent_Credentials(engine::WebRequestPtr request,
                                                       std::function<void(int)> callback) {
    return WaitForReply(
        std::move(request), ResultMapping::SignUp, "<api><signup>",
        [this](const std::string& reply) { return DoParse_TokenDTO(reply); }, std::move(callback));
}

engine::WebRequestPtr API_Parent::PUT_Parent_Personal(const Parent& parent, const ChildDTO& firstChild) const {
    return NewRequest(Method::Put, Endpoints::PARENT_SIGNUP_PERSONAL, true, ParentPersonalDataDTO(parent, firstChild));
}

engine::Routine API_Parent::WFR_PUT_Parent_Personal(engine::WebRequestPtr request, std::function<void(int)> callback) {
    return WaitForReply(std::move(request), ResultMapping::Maintenance, "<api><signup>", &API_Parent::DoParse_Parent,
                        std::move(callback));
}

engine::WebRequestPtr API_Parent::GET_Parent(const std::string& parentId) const {
    return NewRequest(Method::Get, Endpoints::ParentById(parentId), true);
}

engine::Routine API_Parent::WFR_GET_Parent(engine::WebRequestPtr request, std::function<void(int)> callback) {
    return WaitForReply(std::move(request), ResultMapping::Maintenance, "<api><parent>", &API_Parent::DoParse_Parent,
                        std::move(callback));
}

engine::WebRequestPtr API_Parent::POST_Parent_Login(const std::string& email, const std::string& password) const {
    return NewRequest(Method::Post, Endpoints::PARENT_LOGIN, false, ParentCredentialDTO(email, password, ""));
}

engine::Routine API_Parent::WFR_POST_Parent_Login(engine::WebRequestPtr request, std::function<void(int)> callback) {
    return WaitForReply(
        std::move(request), ResultMapping::PassThrough, "<api><login>",
        [this](const std::string& reply) {
            // The reply carries the access token: only its masked form is logged.
            if (Debug::Listening()) Debug::Log("<api><login> - Received response: " + LoggableReply(reply));
            if (!DoParse_TokenDTO(reply) || !DoParse_Parent_Login(reply)) return false;
            const ZukaUser* account = Backend().AccountToFill();
            const bool school = Backend().refreshSchoolMode ? Backend().RefreshSchoolMode()
                                                            : account && IsSchoolAccount(account->parent);
            if (!school) API_Child::DoParse_Children_From_Parent(reply);
            return true;
        },
        std::move(callback));
}

engine::WebRequestPtr API_Parent::POST_Parent_Logout() const {
    // No token header and no body: the back end ends the session of the connection's client.
    return NewRequest(Method::Post, Endpoints::PARENT_LOGOUT, false);
}

engine::Routine API_Parent::WFR_POST_Parent_Logout(engine::WebRequestPtr request, std::function<void(int)> callback) {
    return WaitForReply(std::move(request), ResultMapping::PassThrough, "<api><logout>", nullptr, std::move(callback));
}

engine::WebRequestPtr API_Parent::POST_Parent_ResetPassword(const std::string& email) const {
    return NewRequest(Method::Post, Endpoints::ParentResetPassword(email), false);
}

engine::Routine API_Parent::WFR_Parent_ResetPassword(engine::WebRequestPtr request, std::function<void(int)> callback) {
    return WaitForReply(std::move(request), ResultMapping::PassThrough, "<api><password>", nullptr,
                        std::move(callback));
}

engine::WebRequestPtr API_Parent::POST_Parent_ValidateRecoveyToken(const std::string& recoveryToken) const {
    return NewRequest(Method::Post, Endpoints::Recovery(recoveryToken), false);
}

engine::Routine API_Parent::WFR_Parent_ValidateRecoveyToken(engine::WebRequestPtr request,
                                                            std::function<void(int)> callback) {
    return WaitForReply(std::move(request), ResultMapping::PassThrough, "<api><password>", nullptr,
                        std::move(callback));
}

engine::WebRequestPtr API_Parent::POST_Parent_ChangePassword(const std::string& recoveryToken,
                                                             const std::string& newPassword) const {
    return NewRequest(Method::Post, Endpoints::ParentChangePassword(recoveryToken), false,
                      ParentPasswordDTO(newPassword));
}

engine::Routine API_Parent::WFR_Parent_ChangePassword(engine::WebRequestPtr request,
                                                      std::function<void(int)> callback) {
    return WaitForReply(std::move(request), ResultMapping::PassThrough, "<api><password>", nullptr,
                        std::move(callback));
}

engine::WebRequestPtr API_Parent::POST_Parent(const Parent& parent) const {
    return NewRequest(Method::Post, Endpoints::PARENT, true, ParentProfileDTO(parent));
}

engine::Routine API_Parent::WFR_POST_Parent(engine::WebRequestPtr request, std::function<void(int)> callback) {
    return WaitForReply(std::move(request), ResultMapping::Session, "<api><parent>", &API_Parent::DoParse_Parent,
                        std::move(callback));
}

engine::WebRequestPtr API_Parent::DELETE_Parent() const { return NewRequest(Method::Delete, Endpoints::PARENT, true); }

engine::Routine API_Parent::WFR_DELETE_Parent(engine::WebRequestPtr request, std::function<void(int)> callback) {
    return WaitForReply(std::move(request), ResultMapping::Session, "<api><parent>", nullptr, std::move(callback));
}

engine::WebRequestPtr API_Parent::PUT_Parent_DeviceInfo(const ParentDeviceInfo& info) const {
    return NewRequest(Method::Put, Endpoints::PARENT_INFO_DEVICE, true, info);
}

engine::Routine API_Parent::WFR_PUT_Parent_DeviceInfo(engine::WebRequestPtr request,
                                                      std::function<void(int)> callback) {
    return WaitForReply(std::move(request), ResultMapping::Maintenance, "<api><device>", nullptr, std::move(callback));
}

engine::WebRequestPtr API_Parent::PUT_User_AppInfo(const UserAppInfo& info) const {
    return NewRequest(Method::Put, Endpoints::PARENT_INFO_USER, false, info);
}

engine::Routine API_Parent::WFR_PUT_User_AppInfo(engine::WebRequestPtr request, std::function<void(int)> callback) {
    return WaitForReply(std::move(request), ResultMapping::Maintenance, "<api><campaign>", nullptr,
                        std::move(callback));
}

bool API_Parent::DoParse_TokenDTO(const std::string& reply) {
    auto login = NotSoSimpleJSON::Parse<ParentLogin>(reply);
    if (!login) return false;
    parentIDAux = login->parent.parentId;
    if (ZukaUser* account = Backend().AccountToFill()) account->token = TokenDTO{login->accessToken, login->tokenType};
    Debug::Log("<api><token> - Token set");
    return true;
}

bool API_Parent::DoParse_Parent_Login(const std::string& reply) {
    auto login = NotSoSimpleJSON::Parse<ParentLogin>(reply);
    if (!login) return false;
    if (!login->parent.school) login->parent.position.clear();
    if (ZukaUser* account = Backend().AccountToFill()) account->parent = std::move(login->parent);
    return true;
}

bool API_Parent::DoParse_Parent(const std::string& reply) {
    auto parent = NotSoSimpleJSON::Parse<Parent>(reply);
    if (!parent) return false;
    API_Child::DoParse_Children_From_Parent(reply);
    parent->children = API_Child::childrenParse;
    if (ZukaUser* account = Backend().AccountToFill()) account->parent = std::move(*parent);
    return true;
}

void API_Parent::ProcessUserLogged() {
    if (SameUserLogged()) return;
    Backend().UserLogged();
}

bool API_Parent::SameUserLogged() {
    if (currentUsernameLogged.empty()) return false;
    const ZukaUser* account = Backend().AccountToFill();
    return account && account->parent.email == newUsernameLogged;
}

}  // namespace vandoria
