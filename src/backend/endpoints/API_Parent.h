#pragma once
// Parent and account requests: sign-up in two steps, login and logout, password recovery,
// the account download, profile update, account deletion, device and campaign reports.
// Replies go into the context's account (BackendContext::AccountToFill).
#include <functional>
#include <string>

#include "engine/core/StaticReset.h"

#include "backend/API.h"
#include "backend/records/ChildDTO.h"
#include "backend/records/Parent.h"
#include "backend/records/ParentDTO.h"
#include "backend/records/ParentDeviceInfo.h"

namespace vandoria {

class API_Parent : public API {
public:
    struct State {
        std::string newUsernameLogged;
        std::string currentUsernameLogged;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    // The e-mail typed at the last successful login (set by the login flow).
    static inline std::string& newUsernameLogged = state().newUsernameLogged;
    // The user name of a previous login; nothing sets it.
    static inline std::string& currentUsernameLogged = state().currentUsernameLogged;

    // The parent id of the last sign-up credentials or login reply.
    int parentIDAux = 0;

    // A school account: a school and an access level that is neither empty (absent or
    // null in the reply) nor "null".
    static bool IsSchoolAccount(const Parent& parent);

    // Sign-up, first step: no token; sign-up mapping (406 -> 46, 422 -> 22).
    engine::WebRequestPtr PUT_Parent_Credentials(const std::string& email, const std::string& password) const;
    engine::Routine WFR_PUT_Parent_Credentials(engine::WebRequestPtr request, std::function<void(int)> callback);
    // Sign-up, second step: the parent's data and `firstChild`; maintenance mapping.
    engine::WebRequestPtr PUT_Parent_Personal(const Parent& parent, const ChildDTO& firstChild) const;
    engine::Routine WFR_PUT_Parent_Personal(engine::WebRequestPtr request, std::function<void(int)> callback);
    // The account download; maintenance mapping.
    engine::WebRequestPtr GET_Parent(const std::string& parentId) const;
    engine::Routine WFR_GET_Parent(engine::WebRequestPtr request, std::function<void(int)> callback);
    // Login: no token; pass-through mapping. On success the token and the parent are
    // replaced, school mode is decided, and outside school mode the children are cut out of
    // the reply into API_Child::childrenParse.
    engine::WebRequestPtr POST_Parent_Login(const std::string& email, const std::string& password) const;
    engine::Routine WFR_POST_Parent_Login(engine::WebRequestPtr request, std::function<void(int)> callback);
    // Logout: no token header and no body; pass-through mapping.
    engine::WebRequestPtr POST_Parent_Logout() const;
    engine::Routine WFR_POST_Parent_Logout(engine::WebRequestPtr request, std::function<void(int)> callback);
    // Password recovery: no token; pass-through mapping.
    engine::WebRequestPtr POST_Parent_ResetPassword(const std::string& email) const;
    engine::Routine WFR_Parent_ResetPassword(engine::WebRequestPtr request, std::function<void(int)> callback);
    engine::WebRequestPtr POST_Parent_ValidateRecoveyToken(const std::string& recoveryToken) const;
    engine::Routine WFR_Parent_ValidateRecoveyToken(engine::WebRequestPtr request, std::function<void(int)> callback);
    engine::WebRequestPtr POST_Parent_ChangePassword(const std::string& recoveryToken,
                                                     const std::string& newPassword) const;
    engine::Routine WFR_Parent_ChangePassword(engine::WebRequestPtr request, std::function<void(int)> callback);
    // Profile update; session mapping.
    engine::WebRequestPtr POST_Parent(const Parent& parent) const;
    engine::Routine WFR_POST_Parent(engine::WebRequestPtr request, std::function<void(int)> callback);
    // Account deletion; session mapping.
    engine::WebRequestPtr DELETE_Parent() const;
    engine::Routine WFR_DELETE_Parent(engine::WebRequestPtr request, std::function<void(int)> callback);
    // Device report (with token) and install campaign (without); maintenance mapping.
    engine::WebRequestPtr PUT_Parent_DeviceInfo(const ParentDeviceInfo& info) const;
    engine::Routine WFR_PUT_Parent_DeviceInfo(engine::WebRequestPtr request, std::function<void(int)> callback);
    engine::WebRequestPtr PUT_User_AppInfo(const UserAppInfo& info) const;
    engine::Routine WFR_PUT_User_AppInfo(engine::WebRequestPtr request, std::function<void(int)> callback);

    // Readers (false when the reply cannot be read; nothing changed then).
    // The reply as a login: parentIDAux and the account's token.
    bool DoParse_TokenDTO(const std::string& reply);
    // The reply's parent becomes the account's; without a school its position is emptied.
    static bool DoParse_Parent_Login(const std::string& reply);
    // The reply as a parent, with the children cut out of the same text.
    static bool DoParse_Parent(const std::string& reply);

    // After a successful login: the new user's preference resets, unless SameUserLogged.
    static void ProcessUserLogged();
    // False when no previous user name is known; else whether the account's e-mail is the
    // one just typed.
    static bool SameUserLogged();
};

}  // namespace vandoria
